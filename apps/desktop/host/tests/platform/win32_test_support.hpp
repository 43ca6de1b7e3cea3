/*
 * Gives file tests a throwaway place to work and a way to see which system calls the code under
 * test makes, and in what order. A test passes the address of the recorder's call table to that
 * code; each entry notes a line in the log and forwards to the real call, so files really change
 * while the log grows. The test then compares the log with the expected lines. The recorder must
 * outlive whatever still holds its table, because closing a handle goes through it as well.
 */
#pragma once
// What the Windows platform tests share: a fresh folder under the system temporary folder, and
// a recording wrapper around the real file calls.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/hex.hpp"
#include "platform/random.hpp"
#include "platform/win32.hpp"

namespace tessarin::test {

class WinTempDir {
 public:
  WinTempDir() {
    std::uint8_t suffix[6];
    platform::system_random().fill(suffix);
    // Six random bytes become twelve hex digits, so parallel or repeated runs do not share a
    // folder.
    path_ = std::filesystem::temp_directory_path() / ("pelundo-" + base::to_hex(suffix));
    std::filesystem::create_directories(path_);
  }
  ~WinTempDir() {
    // The error code form keeps the destructor from throwing. A file still open can block the
    // removal, so handles should be closed before the folder goes out of scope.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same folder a second time, while the other object may still be using
  // it.
  WinTempDir(const WinTempDir&) = delete;
  WinTempDir& operator=(const WinTempDir&) = delete;
  const std::filesystem::path& path() const noexcept { return path_; }
  std::filesystem::path operator/(const std::wstring& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::vector<std::wstring> names(const std::filesystem::path& dir) {
  std::vector<std::wstring> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename().native());
  // Directory iteration has no fixed order, so the names are sorted to be comparable.
  std::sort(out.begin(), out.end());
  return out;
}

inline std::string read_all(const std::filesystem::path& file) {
  // Binary mode keeps line endings as they are. A missing file gives an empty string, not an
  // error.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void write_all(const std::filesystem::path& file, const std::string& text) {
  // Replaces any earlier content. The temporary stream closes at the end of the statement, so the
  // text can be read back at once.
  std::ofstream(file, std::ios::binary) << text;
}

// The real calls, each one written down as it is made ("flush <handle>", "move <from> <to> <flags>").
class RecordingCalls {
 public:
  RecordingCalls() {
    const platform::SystemCalls& real = platform::system_calls();
    // The real table is captured by value and the recorder by pointer.
    calls.create_file = [this, real](const wchar_t* name, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
      HANDLE h = real.create_file(name, access, share, disposition, flags);
      // Logged after the call because the handle is only known then; a failed open appears as
      // "invalid". The other entries log first, so they are noted even when the call fails.
      log.push_back(L"create " + std::filesystem::path(name).filename().native() + L" " + id(h));
      return h;
    };
    calls.write_file = [this, real](HANDLE h, const void* data, DWORD size, DWORD* written) {
      log.push_back(L"write " + id(h));
      return real.write_file(h, data, size, written);
    };
    calls.flush_file_buffers = [this, real](HANDLE h) {
      log.push_back(L"flush " + id(h));
      return real.flush_file_buffers(h);
    };
    calls.close_handle = [this, real](HANDLE h) {
      log.push_back(L"close " + id(h));
      return real.close_handle(h);
    };
    calls.move_file_ex = [this, real](const wchar_t* from, const wchar_t* to, DWORD flags) {
      log.push_back(L"move " + std::filesystem::path(from).filename().native() + L" " +
                    std::filesystem::path(to).filename().native() + L" " + std::to_wstring(flags));
      return real.move_file_ex(from, to, flags);
    };
    calls.delete_file = [this, real](const wchar_t* name) {
      log.push_back(L"delete " + std::filesystem::path(name).filename().native());
      return real.delete_file(name);
    };
    calls.lock_file_ex = [this, real](HANDLE h, DWORD flags, DWORD low, DWORD high, OVERLAPPED* at) {
      log.push_back(L"lock " + id(h));
      return real.lock_file_ex(h, flags, low, high, at);
    };
  }
  // The lambdas hold this object's address, so a copy would go on writing into the original's log.
  RecordingCalls(const RecordingCalls&) = delete;
  RecordingCalls& operator=(const RecordingCalls&) = delete;

  platform::SystemCalls calls;
  std::vector<std::wstring> log;

 private:
  // Handles as small numbers in order of appearance, so logs compare across runs.
  std::wstring id(HANDLE h) {
    if (h == INVALID_HANDLE_VALUE) return L"invalid";
    for (std::size_t i = 0; i < seen_.size(); ++i)
      if (seen_[i] == h) return L"h" + std::to_wstring(i + 1);
    // Values are never dropped, not even on close, so a handle value that Windows hands out again
    // keeps its first number.
    seen_.push_back(h);
    return L"h" + std::to_wstring(seen_.size());
  }
  std::vector<HANDLE> seen_;
};

}  // namespace tessarin::test
