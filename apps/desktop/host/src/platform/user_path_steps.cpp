/*
 * Holds the refusal, trimming and containment steps; the caller supplies the name comparison that
 * containment uses.
 */
#include "platform/user_path_steps.hpp"

#include "base/error.hpp"

namespace tessarin::platform::user_path_steps {

void refuse() { throw base::VaultError(base::ErrorCode::path_not_allowed); }

std::string_view trim(std::string_view s) {
  constexpr std::string_view ws = " \t\n\r\f\v";
  const auto first = s.find_first_not_of(ws);
  if (first == std::string_view::npos) return {};
  // For " ab " the first kept index is 1 and the last is 2, giving length 2.
  return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

bool inside(const std::filesystem::path& p, const std::filesystem::path& base, SameName same) {
  auto q = p.begin();
  for (auto b = base.begin(); b != base.end(); ++b, ++q) {
    if (b->empty()) continue;  // the empty last component of a trailing separator
    // Whole components are compared, so "/a/bc" is not inside "/a/b".
    if (q == p.end() || !same(*q, *b)) return false;
  }
  return true;
}

}  // namespace tessarin::platform::user_path_steps
