#include "vault/keys/json_strict.hpp"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace tessarin::vault {

std::optional<nlohmann::json> parse_strict_object(std::string_view text) {
  // A leading byte-order mark is not JSON, although the parser would skip it.
  if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
  // The parser takes a NUL byte for the end of the input and would ignore what follows it;
  // raw NUL is never valid JSON anyway.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  std::vector<std::set<std::string>> seen;
  bool duplicate = false;
  auto watch = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& value) {
    using E = nlohmann::json::parse_event_t;
    if (event == E::object_start) {
      seen.emplace_back();
    } else if (event == E::object_end) {
      if (!seen.empty()) seen.pop_back();
    } else if (event == E::key && !seen.empty()) {
      if (!seen.back().insert(value.get<std::string>()).second) duplicate = true;
    }
    return true;
  };
  nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), watch, /*allow_exceptions=*/false);
  if (duplicate || parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

std::optional<std::uint32_t> json_u32(const nlohmann::json& v) {
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if (n <= 0xFFFFFFFFull) return static_cast<std::uint32_t>(n);
  } else if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    if (n >= 0 && n <= 0xFFFFFFFFll) return static_cast<std::uint32_t>(n);
  }
  return std::nullopt;
}

std::optional<KdfParams> parse_kdf_params(const nlohmann::json& v) {
  if (!v.is_object()) return std::nullopt;
  const auto alg = v.find("alg");
  if (alg == v.end() || !alg->is_string() || alg->get_ref<const std::string&>() != "argon2id") return std::nullopt;
  KdfParams kdf;
  for (auto [name, field] : {std::pair{"m_kib", &kdf.m_kib}, {"t", &kdf.t}, {"p", &kdf.p}}) {
    const auto it = v.find(name);
    if (it == v.end()) return std::nullopt;
    const auto value = json_u32(*it);
    if (!value) return std::nullopt;
    *field = *value;
  }
  return kdf;
}

}  // namespace tessarin::vault
