/*
 * Supplies the table of file calls that forwards to the Win32 API, and the conversions between
 * UTF-8 and UTF-16. Conversion to wide text rejects malformed input, while conversion to UTF-8
 * does not report it.
 */
#include "platform/win32.hpp"

namespace tessarin::platform {

const SystemCalls& system_calls() {
  // Entries are matched to members by position. Flush and close have the same signature, so
  // swapping them could still compile.
  static const SystemCalls calls{
      [](const wchar_t* name, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
        return ::CreateFileW(name, access, share, nullptr, disposition, flags, nullptr);
      },
      [](HANDLE file, const void* data, DWORD size, DWORD* written) {
        return ::WriteFile(file, data, size, written, nullptr);
      },
      [](HANDLE file) { return ::FlushFileBuffers(file); },
      [](HANDLE file) { return ::CloseHandle(file); },
      [](const wchar_t* from, const wchar_t* to, DWORD flags) { return ::MoveFileExW(from, to, flags); },
      [](const wchar_t* name) { return ::DeleteFileW(name); },
      [](HANDLE file, DWORD flags, DWORD low, DWORD high, OVERLAPPED* at) {
        return ::LockFileEx(file, flags, 0, low, high, at);
      },
  };
  return calls;
}

std::optional<std::wstring> to_wide(std::string_view text) {
  // Handled first because the API returns 0 for a zero length, which would look like a failure
  // below.
  if (text.empty()) return std::wstring();
  // The first call only measures: the two UTF-8 bytes of one accented letter give n = 1, and the
  // second call fills that many units.
  const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0);
  if (n <= 0) return std::nullopt;
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string to_utf8(std::wstring_view text) {
  if (text.empty()) return {};
  // With no flags, an unpaired surrogate is replaced rather than refused, so the text may not
  // convert back to the same value.
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                      nullptr);
  // A failed measurement gives an empty string.
  std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace tessarin::platform
