/*
 * Asks the shell for the user's known folders and appends the identifier for the data and state
 * folders; a folder that cannot be found gives nothing.
 */
#include "platform/paths.hpp"

#include "platform/win32.hpp"

#include <knownfolders.h>
#include <shlobj.h>

namespace tessarin::platform {
namespace {

std::optional<std::filesystem::path> known_folder(REFKNOWNFOLDERID id) {
  PWSTR found = nullptr;
  const HRESULT hr = ::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &found);
  std::optional<std::filesystem::path> out;
  // Copied into the path first, because the buffer is freed on the next line, whether or not the
  // call succeeded.
  if (SUCCEEDED(hr) && found != nullptr && *found != L'\0') out = std::filesystem::path(std::wstring(found));
  ::CoTaskMemFree(found);
  return out;
}

std::optional<std::filesystem::path> joined(REFKNOWNFOLDERID id, std::string_view identifier) {
  auto base = known_folder(id);
  auto name = to_wide(identifier);
  // An identifier that to_wide cannot convert also gives nothing.
  if (!base || !name) return std::nullopt;
  return *base / *name;
}

}  // namespace

std::optional<std::filesystem::path> data_dir(std::string_view identifier) {
  return joined(FOLDERID_RoamingAppData, identifier);
}

std::optional<std::filesystem::path> state_dir(std::string_view identifier) {
  return joined(FOLDERID_LocalAppData, identifier);
}

std::optional<std::filesystem::path> documents_dir() { return known_folder(FOLDERID_Documents); }

}  // namespace tessarin::platform
