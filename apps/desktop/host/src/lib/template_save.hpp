#pragma once
// sablon_kaydet: writes the import template the page proposes into a new .csv file, never
// over an existing file and never inside the vault directory.
#include <filesystem>
#include <string_view>

#include "platform/atomic_file.hpp"

namespace tessarin::lib {

inline constexpr std::size_t kMaxTemplateBytes = 65536;

// invalid_input (too long, checked first), path_not_allowed, io, already_exists.
void save_template(const platform::Files& files, const std::filesystem::path& vault_dir, std::string_view path,
                   std::string_view text);

}  // namespace tessarin::lib
