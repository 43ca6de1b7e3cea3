/*
 * Resolves the data and state folders from XDG environment variables, with fallbacks under HOME.
 * The documents folder comes from user-dirs.dirs instead; an unreadable file or no usable entry
 * gives Documents under HOME. Without a usable HOME, data_dir and state_dir still work if their
 * own variable is set, while documents_dir gives nothing.
 */
#include "platform/paths.hpp"

#include "platform/read_file.hpp"

#include <cstdlib>
#include <sstream>
#include <string>

namespace tessarin::platform {
namespace {

std::optional<std::filesystem::path> absolute_env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;  // relative XDG values are to be ignored
  return path;
}

std::optional<std::filesystem::path> xdg_dir(const char* variable, const char* home_relative,
                                              std::string_view identifier) {
  auto base = absolute_env(variable);
  if (!base) {
    // With HOME=/home/u and XDG_DATA_HOME unset, data_dir("app") gives /home/u/.local/share/app.
    auto home = absolute_env("HOME");
    if (!home) return std::nullopt;
    base = *home / home_relative;
  }
  return *base / std::string(identifier);
}

// One line of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Belgeler".
std::optional<std::filesystem::path> parse_documents_line(const std::string& line,
                                                          const std::filesystem::path& home) {
  constexpr std::string_view key = "XDG_DOCUMENTS_DIR=\"";
  // The key is 19 characters with its opening quote, so a line needs at least 20; otherwise that
  // quote would also pass as the closing one.
  if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') return std::nullopt;
  // The example line above has 34 characters, so this takes 14 from position 19: $HOME/Belgeler.
  std::string value = line.substr(key.size(), line.size() - key.size() - 1);
  if (value.rfind("$HOME", 0) == 0) return home.string() + value.substr(5);
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace

std::optional<std::filesystem::path> data_dir(std::string_view identifier) {
  return xdg_dir("XDG_DATA_HOME", ".local/share", identifier);
}

std::optional<std::filesystem::path> state_dir(std::string_view identifier) {
  return xdg_dir("XDG_STATE_HOME", ".local/state", identifier);
}

std::optional<std::filesystem::path> documents_dir() {
  auto home = absolute_env("HOME");
  if (!home) return std::nullopt;
  auto config = absolute_env("XDG_CONFIG_HOME").value_or(*home / ".config");
  // A FIFO or a device in its place must not stall the start-up.
  base::SecretBytes text;
  // Any status but ok leaves the text empty, so the loop below finds no entry.
  if (read_regular_file(config / "user-dirs.dirs", 64 * 1024, text) != ReadStatus::ok) text = base::SecretBytes();
  std::istringstream dirs{std::string(text.view())};
  for (std::string line; std::getline(dirs, line);) {
    if (auto found = parse_documents_line(line, *home)) {
      auto inside = found->lexically_relative(*home);
      // A folder outside HOME passes too: /data/docs against /home/u gives ../../data/docs.
      if (!inside.empty() && inside != ".") return found;  // "$HOME/" alone means disabled
    }
  }
  return *home / "Documents";
}

}  // namespace tessarin::platform
