#pragma once
// What the Windows implementations share: the table of file calls beneath Files and LockFile,
// a handle that closes itself, and the UTF-8 ↔ UTF-16 conversions every call goes through.
// Included only by *_win32.cpp files and the Windows platform tests.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tessarin::platform {

// One member per Win32 call, with the call's own arguments (CreateFileW without security
// attributes and template). Tests wrap system_calls() to watch the order of the calls.
struct SystemCalls {
  std::function<HANDLE(const wchar_t* name, DWORD access, DWORD share, DWORD disposition, DWORD flags)> create_file;
  std::function<BOOL(HANDLE file, const void* data, DWORD size, DWORD* written)> write_file;
  std::function<BOOL(HANDLE file)> flush_file_buffers;
  std::function<BOOL(HANDLE file)> close_handle;
  std::function<BOOL(const wchar_t* from, const wchar_t* to, DWORD flags)> move_file_ex;
  std::function<BOOL(const wchar_t* name)> delete_file;
  std::function<BOOL(HANDLE file, DWORD flags, DWORD low, DWORD high, OVERLAPPED* at)> lock_file_ex;
};

// The real calls.
const SystemCalls& system_calls();
inline const SystemCalls& calls_or_system(const SystemCalls* calls) { return calls ? *calls : system_calls(); }

// Strict UTF-8 to UTF-16; nothing for a text that is not UTF-8.
std::optional<std::wstring> to_wide(std::string_view text);
std::string to_utf8(std::wstring_view text);

// Owns a kernel handle; closes it once.
class Handle {
 public:
  explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) noexcept : h_(h) {}
  ~Handle() { close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle(Handle&& o) noexcept : h_(std::exchange(o.h_, INVALID_HANDLE_VALUE)) {}
  Handle& operator=(Handle&& o) noexcept {
    if (this != &o) {
      close();
      h_ = std::exchange(o.h_, INVALID_HANDLE_VALUE);
    }
    return *this;
  }
  HANDLE get() const noexcept { return h_; }
  bool valid() const noexcept { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  bool close() noexcept {
    if (!valid()) return true;
    const BOOL ok = ::CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
    return ok != FALSE;
  }

 private:
  HANDLE h_;
};

}  // namespace tessarin::platform
