/*
 * Registers the two commands that save what the page sends to paths it names: a single text, or a
 * list of path and data pairs. Neither handler calls require_open.
 */
#include "lib/commands.hpp"
#include "lib/documents_save.hpp"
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
  // The export: a workbook and its CSV texts, into new files beside each other.
  registry.add("documents_save", [](vault::VaultState& state, const ArgObject& args) -> Json {
    const std::vector<ArgObject> given = args.objects("files");
    std::vector<DocumentArg> documents;
    // All entries are read before saving starts, so a missing path in the last one still means no
    // file is written.
    for (const ArgObject& file : given) documents.push_back({file.string("path"), file.string("data")});
    save_documents(vault::system_env().files, state.dir, documents);
    return nullptr;
  });
}

}  // namespace tessarin::lib
