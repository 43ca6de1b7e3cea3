#include "platform/user_path.hpp"

#include <array>
#include <string>

#include "base/error.hpp"
#include "platform/user_path_steps.hpp"
#include "platform/win32.hpp"

namespace tessarin::platform {
namespace fs = std::filesystem;
using base::ErrorCode;
using base::VaultError;

namespace {

using user_path_steps::refuse;
using user_path_steps::trim;

bool same_name(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

// Without regard to case, as the file system compares names.
bool inside(const fs::path& p, const fs::path& base) {
  return user_path_steps::inside(p, base, [](const fs::path& a, const fs::path& b) { return same_name(a.native(), b.native()); });
}

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9, with any extension: the system opens a device for them.
bool device_name(const fs::path& name) {
  std::wstring stem = name.native().substr(0, name.native().find(L'.'));
  while (!stem.empty() && stem.back() == L' ') stem.pop_back();
  for (const wchar_t* reserved : {L"CON", L"PRN", L"AUX", L"NUL"})
    if (same_name(stem, reserved)) return true;
  if (stem.size() == 4 && stem[3] >= L'1' && stem[3] <= L'9')
    for (const wchar_t* prefix : {L"COM", L"LPT"})
      if (same_name(stem.substr(0, 3), prefix)) return true;
  return false;
}

// The final path of an existing file or folder in drive-letter form. Nothing when it cannot be
// opened; `network` when it resolves to a share, a volume or a device rather than a drive.
struct Resolved {
  std::optional<fs::path> path;
  bool network = false;
  DWORD attributes = 0;
  DWORD type = FILE_TYPE_UNKNOWN;
};

Resolved resolve(const fs::path& p) {
  Resolved r;
  Handle h(::CreateFileW(p.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!h.valid()) return r;
  r.type = ::GetFileType(h.get());
  BY_HANDLE_FILE_INFORMATION info{};
  if (r.type == FILE_TYPE_DISK && ::GetFileInformationByHandle(h.get(), &info)) r.attributes = info.dwFileAttributes;
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetFinalPathNameByHandleW(h.get(), buffer.data(), static_cast<DWORD>(buffer.size()),
                                                FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n == 0) return r;
    if (n < buffer.size()) {
      buffer.resize(n);
      break;
    }
    buffer.resize(n + 1);
  }
  // "\\?\C:\…" is a drive; "\\?\UNC\…" (a mapped network drive) and anything else is not.
  constexpr std::wstring_view verbatim = L"\\\\?\\";
  const std::wstring_view text = buffer;
  if (text.starts_with(verbatim) && text.size() >= 7 && text[5] == L':' && text[6] == L'\\' &&
      ((text[4] >= L'A' && text[4] <= L'Z') || (text[4] >= L'a' && text[4] <= L'z')))
    r.path = fs::path(std::wstring(text.substr(verbatim.size())));
  else if (text.size() >= 3 && text[1] == L':' && text[2] == L'\\')
    r.path = fs::path(buffer);
  else
    r.network = true;
  return r;
}

bool drive_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

fs::path check_user_path(std::string_view text, const fs::path& vault_dir, bool write_mode,
                         std::string_view extension) {
  const std::string_view t = trim(text);
  if (t.empty()) refuse();
  auto slash = [](char c) { return c == '/' || c == '\\'; };
  // Network shares and the device namespaces (\\server\share, \\.\, \\?\, //?/).
  if (t.size() >= 2 && slash(t[0]) && slash(t[1])) refuse();
  // A drive letter, a colon and a backslash; a colon anywhere later names a stream or a device.
  if (t.size() < 3 || !drive_letter(t[0]) || t[1] != ':' || t[2] != '\\') refuse();
  if (t.find_first_of(std::string_view(":\0", 2), 2) != std::string_view::npos) refuse();
  const auto wide = to_wide(t);
  if (!wide) refuse();

  const fs::path given(*wide);
  const fs::path name = given.filename();
  const auto want = to_wide("." + std::string(extension));
  if (name.empty() || name == L"." || name == L".." || !want || name.extension().native() != *want ||
      name.stem().empty() || device_name(name))
    refuse();
  const fs::path parent = given.parent_path();
  if (parent.empty()) refuse();

  const Resolved real_parent = resolve(parent);
  if (real_parent.network) refuse();
  if (!real_parent.path || (real_parent.attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) throw VaultError(ErrorCode::io);
  const fs::path joined = *real_parent.path / name;

  const Resolved real_vault_found = resolve(vault_dir);
  const fs::path real_vault = real_vault_found.path.value_or(vault_dir.lexically_normal());
  const fs::path backups = real_vault / L"yedekler";

  if (write_mode) {
    if (inside(joined, real_vault)) refuse();
    const DWORD attrs = ::GetFileAttributesW(joined.c_str());
    if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY)) refuse();
    return joined;
  }

  if (inside(joined, real_vault) && !inside(joined, backups)) refuse();
  const Resolved real_file = resolve(joined);
  if (real_file.network) refuse();
  if (!real_file.path) throw VaultError(ErrorCode::io);
  if (real_file.type != FILE_TYPE_DISK || (real_file.attributes & FILE_ATTRIBUTE_DIRECTORY)) refuse();
  if (inside(*real_file.path, real_vault) && !inside(*real_file.path, backups)) refuse();
  return *real_file.path;
}

}  // namespace tessarin::platform
