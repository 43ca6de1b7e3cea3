/*
 * Hands the page's path and text to save_template together with the vault directory; the vault
 * need not be open for it.
 */
#include "lib/commands.hpp"
#include "lib/template_save.hpp"
#include "vault/store/env.hpp"

namespace tessarin::lib {

void register_template_commands(Registry& registry) {
  registry.add("sablon_kaydet", [](vault::VaultState& state, const ArgObject& args) -> Json {
    const std::string& path = args.string("path");
    const std::string& text = args.string("metin");
    save_template(vault::system_env().files, state.dir, path, text);
    return nullptr;
  });
}

}  // namespace tessarin::lib
