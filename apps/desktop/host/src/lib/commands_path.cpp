#include <filesystem>
#include <system_error>

#include "lib/commands.hpp"
#include "platform/paths.hpp"

namespace tessarin::lib {

void register_path_commands(Registry& registry) {
  // The page's framework asks for the user's Documents folder under this name.
  registry.add("plugin:path|document_dir", [](vault::VaultState&, const ArgObject&) -> Json {
    const auto folder = platform::documents_dir();
    if (!folder) throw FrameworkError("documents folder not found");
    // A fresh account may have no Documents folder yet; a save into it must not fail for that.
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    return folder->string();
  });
}

}  // namespace tessarin::lib
