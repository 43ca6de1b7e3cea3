/*
 * Checks the text's size and its path, then hands the bytes to the atomic creation, so a failed
 * write leaves no partial template under the chosen name.
 */
#include "lib/template_save.hpp"

#include "base/error.hpp"
#include "platform/user_path.hpp"

namespace tessarin::lib {

void save_template(const platform::Files& files, const std::filesystem::path& vault_dir, std::string_view path,
                   std::string_view text) {
  if (text.size() > kMaxTemplateBytes) throw vault::VaultError(vault::ErrorCode::invalid_input);
  // The checked path is the one written to, not the caller's text.
  const std::filesystem::path target = platform::check_user_path(path, vault_dir, true, "csv");
  files.create_new_atomic(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                          0644);  // a document of the user's, not a vault file
}

}  // namespace tessarin::lib
