#pragma once
// The steps of check_user_path that every system's rule shares.
#include <filesystem>
#include <string_view>

namespace tessarin::platform::user_path_steps {

[[noreturn]] void refuse();  // path_not_allowed

// Without surrounding blanks, tabs and line ends.
std::string_view trim(std::string_view s);

// Component-wise, with the system's own comparison of names: `p` is `base` or lies below it.
// Both are absolute and normalised.
using SameName = bool (*)(const std::filesystem::path& a, const std::filesystem::path& b);
bool inside(const std::filesystem::path& p, const std::filesystem::path& base, SameName same);

}  // namespace tessarin::platform::user_path_steps
