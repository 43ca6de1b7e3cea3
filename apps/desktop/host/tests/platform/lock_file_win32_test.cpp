// The single-instance lock on Windows: LockFileEx on the whole file, refused to a second handle
// and to a second process, released with the handle.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/lock_file.hpp"
#include "platform/win32_test_support.hpp"

namespace tessarin::platform {
namespace {

using Outcome = LockFile::Outcome;
using test::WinTempDir;

// run_child sets both variables and the child test reads them. In a normal run neither is set,
// which is how the child test knows to skip itself.
constexpr const wchar_t* kPathVar = L"PELUNDO_LOCK_PATH";
constexpr const wchar_t* kExpectVar = L"PELUNDO_LOCK_EXPECT";

// Runs this test program again with only the child test: its exit code (0 when it passed).
DWORD run_child(const std::filesystem::path& lock, const wchar_t* expect) {
  wchar_t exe[MAX_PATH];
  ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
  // The quotes keep a program path with spaces together as one argument.
  std::wstring command = L"\"" + std::wstring(exe) + L"\" --gtest_filter=LockFileChild.*";
  ::SetEnvironmentVariableW(kPathVar, lock.c_str());
  ::SetEnvironmentVariableW(kExpectVar, expect);
  // The child's report goes nowhere: the suite counts this program's own results.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  // The handle reaches the child only because it is marked inheritable here and CreateProcessW is
  // also told to inherit handles; either one alone would not do.
  HANDLE nul = ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW si{sizeof si};
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = si.hStdError = nul;
  si.hStdInput = nullptr;
  PROCESS_INFORMATION pi{};
  // CreateProcessW may write into the command line, so it gets the string's own mutable buffer.
  // The child receives a copy of the environment at this moment, so the variables can be cleared
  // straight afterwards.
  const BOOL started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  ::CloseHandle(nul);
  ::SetEnvironmentVariableW(kPathVar, nullptr);
  ::SetEnvironmentVariableW(kExpectVar, nullptr);
  // 255 stands for "could not start". Callers expect 0, so a child that never ran counts as a
  // failure.
  if (!started) return 255;
  ::WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 255;
  ::GetExitCodeProcess(pi.hProcess, &code);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return code;
}

TEST(LockFileWin32, ASecondHandleIsRefusedUntilTheFirstIsReleased) {
  WinTempDir dir;
  const auto path = dir / L"tessarin.lock";
  // All three start as failed, so an expectation cannot pass on a value that try_acquire left
  // untouched.
  Outcome first = Outcome::failed, second = Outcome::failed, third = Outcome::failed;
  {
    LockFile held = LockFile::try_acquire(path, first);
    ASSERT_EQ(first, Outcome::acquired);
    EXPECT_TRUE(held.held());
    LockFile refused = LockFile::try_acquire(path, second);
    EXPECT_EQ(second, Outcome::busy);
    EXPECT_FALSE(refused.held());
  }
  // The inner block has destroyed the first holder by now. The refused object must not have
  // disturbed the lock while it lived, nor left anything behind.
  LockFile again = LockFile::try_acquire(path, third);
  EXPECT_EQ(third, Outcome::acquired);
}

TEST(LockFileWin32, AnotherProcessIsRefusedWhileItIsHeldAndGetsItAfterwards) {
  WinTempDir dir;
  const auto path = dir / L"tessarin.lock";
  {
    Outcome outcome = Outcome::failed;
    LockFile held = LockFile::try_acquire(path, outcome);
    ASSERT_EQ(outcome, Outcome::acquired);
    // Zero means the child's own expectation held, here that it found the lock busy. run_child
    // waits for the child to exit, so the lock is held for the child's whole life.
    EXPECT_EQ(run_child(path, L"busy"), 0u);
  }
  EXPECT_EQ(run_child(path, L"acquired"), 0u);
}

TEST(LockFileWin32, TheFileIsCreatedNeverTruncatedAndLockedThroughLockFileEx) {
  WinTempDir dir;
  const auto path = dir / L"kilit ğ" / L"tessarin.lock";
  // Starts as acquired, the opposite of what is expected, so the call itself has to write failed.
  Outcome outcome = Outcome::acquired;
  LockFile missing_folder = LockFile::try_acquire(path, outcome);
  // The parent folder does not exist yet, and try_acquire reports that instead of creating it.
  EXPECT_EQ(outcome, Outcome::failed);
  std::filesystem::create_directory(path.parent_path());
  test::write_all(path, "left by an older version");
  test::RecordingCalls rec;
  {
    LockFile held = LockFile::try_acquire(path, outcome, &rec.calls);
    ASSERT_EQ(outcome, Outcome::acquired);
  }
  // The full list of recorded calls: one open, one lock, one close. The close comes from leaving
  // the block, and no write or delete appears, so the lock file stays on disk with its old text.
  EXPECT_EQ(rec.log, (std::vector<std::wstring>{L"create tessarin.lock h1", L"lock h1", L"close h1"}));
  EXPECT_EQ(test::read_all(path), "left by an older version");
}

// Run only as the child of the test above.
TEST(LockFileChild, TriesTheLock) {
  const wchar_t* path = _wgetenv(kPathVar);
  const wchar_t* expect = _wgetenv(kExpectVar);
  if (path == nullptr || expect == nullptr) GTEST_SKIP() << "runs only as a child process";
  Outcome outcome = Outcome::failed;
  LockFile lock = LockFile::try_acquire(path, outcome);
  // Any expectation other than "busy" is read as "acquired".
  EXPECT_EQ(outcome, std::wstring(expect) == L"busy" ? Outcome::busy : Outcome::acquired);
}

}  // namespace
}  // namespace tessarin::platform
