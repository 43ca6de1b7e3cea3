// Files on Windows: the atomic replacement's calls in their order (the flush before the move
// is what makes it durable), failures that leave the target as it was, and UTF-16 names.
#include <gtest/gtest.h>

#include <regex>

#include "base/error.hpp"
#include "platform/atomic_file.hpp"
#include "platform/random.hpp"
#include "platform/win32_test_support.hpp"
#include "support/expect.hpp"

namespace tessarin::platform {
namespace {

using base::ErrorCode;
using test::names;
using test::read_all;
using test::RecordingCalls;
using test::WinTempDir;

// Fails every step of one kind, whatever the path, and lets the other steps run for real.
struct FailAt : FileFaults {
  FileOp op;
  explicit FailAt(FileOp o) : op(o) {}
  bool fail(FileOp o, const std::filesystem::path&) override { return o == op; }
  void done(FileOp, const std::filesystem::path&) override {}
};

TEST(FilesWin32, AtomicWriteFlushesTheTemporaryFileThenMovesItOverTheTargetWrittenThrough) {
  WinTempDir dir;
  test::write_all(dir / L"keys.json", "old");
  RecordingCalls rec;
  Files files(system_random(), nullptr, &rec.calls);
  files.write_atomic(dir / L"keys.json", std::string("new"));

  EXPECT_EQ(read_all(dir / L"keys.json"), "new");
  // The target is the only name left, so the temporary file is gone.
  EXPECT_EQ(names(dir.path()), std::vector<std::wstring>{L"keys.json"});
  ASSERT_EQ(rec.log.size(), 5u) << "calls: create, write, flush, close, move";
  // The temporary name is a dot, the target's name, 12 hex digits and .tmp. The group captures it
  // so the move can be checked to start from this very file, and h1 ties write, flush and close to
  // the handle that create returned.
  const std::wregex temp(LR"(create (\.keys\.json\.[0-9a-f]{12}\.tmp) h1)");
  std::wsmatch m;
  ASSERT_TRUE(std::regex_match(rec.log[0], m, temp)) << rec.log[0];
  EXPECT_EQ(rec.log[1], L"write h1");
  EXPECT_EQ(rec.log[2], L"flush h1");
  EXPECT_EQ(rec.log[3], L"close h1");
  // The flags are logged as a decimal number: 1 | 8 gives 9.
  EXPECT_EQ(rec.log[4], L"move " + m[1].str() + L" keys.json " +
                            std::to_wstring(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

TEST(FilesWin32, EveryFailedStepLeavesTheTargetAndNoTemporaryFile) {
  // Each pass uses a fresh folder, so leftovers of one failed step cannot hide or cause a failure
  // in the next.
  for (FileOp op : {FileOp::write, FileOp::sync, FileOp::rename}) {
    SCOPED_TRACE(file_op_name(op));
    WinTempDir dir;
    test::write_all(dir / L"keys.json", "old");
    FailAt faults(op);
    Files files(system_random(), &faults);
    EXPECT_VAULT_ERROR(files.write_atomic(dir / L"keys.json", std::string("new")), ErrorCode::io);
    EXPECT_EQ(read_all(dir / L"keys.json"), "old");
    EXPECT_EQ(names(dir.path()), std::vector<std::wstring>{L"keys.json"});
  }
  // The system refuses the move: a folder stands where the file should go.
  WinTempDir dir;
  std::filesystem::create_directory(dir / L"keys.json");
  EXPECT_VAULT_ERROR(system_files().write_atomic(dir / L"keys.json", std::string("new")), ErrorCode::io);
  // Only the folder remains: the temporary file is removed after a real refusal too, not just
  // after an injected one.
  EXPECT_EQ(names(dir.path()), std::vector<std::wstring>{L"keys.json"});
}

TEST(FilesWin32, CreateNewNeverOpensAnExistingFileAndFlushesOnlyWhenAsked) {
  WinTempDir dir;
  const std::string bytes = "a;b\r\n";
  // Only a view: `bytes` has to stay alive and unchanged for all the calls below.
  const auto span = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  RecordingCalls rec;
  Files files(system_random(), nullptr, &rec.calls);
  files.create_new(dir / L"t.csv", span, false);
  EXPECT_EQ(read_all(dir / L"t.csv"), bytes);
  EXPECT_EQ(std::count_if(rec.log.begin(), rec.log.end(), [](auto& l) { return l.starts_with(L"flush"); }), 0);
  // Given no bytes, so a call that opened and truncated the existing file would show up in the
  // next check.
  EXPECT_VAULT_ERROR(files.create_new(dir / L"t.csv", {}, false), ErrorCode::already_exists);
  EXPECT_EQ(read_all(dir / L"t.csv"), bytes);
  files.create_new(dir / L"s.csv", span, true);
  // The log covers all calls so far; the earlier ones added no flush, so this one belongs to
  // s.csv.
  EXPECT_EQ(std::count_if(rec.log.begin(), rec.log.end(), [](auto& l) { return l.starts_with(L"flush"); }), 1);
  // create_new does not make missing parent folders.
  EXPECT_VAULT_ERROR(files.create_new(dir / L"missing" / L"t.csv", span, false), ErrorCode::io);
}

TEST(FilesWin32, NamesOutsideAsciiReachTheDiskAsUtf16) {
  WinTempDir dir;
  // Letters such as ş, ğ, ı and İ are absent from the Western code page, so a detour through
  // narrow text could lose them.
  const std::wstring name = L"Pelundo aktarma şablonu ĞÜŞİÖÇ ığüşöç.csv";
  system_files().write_atomic(dir / name, std::string("x"));
  EXPECT_EQ(names(dir.path()), std::vector<std::wstring>{name});
  // Found again by the system's own wide call, byte for byte.
  WIN32_FIND_DATAW found{};
  HANDLE h = ::FindFirstFileW((dir / name).c_str(), &found);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ::FindClose(h);
  EXPECT_EQ(std::wstring(found.cFileName), name);
  EXPECT_TRUE(path_exists(dir / name));
}

TEST(FilesWin32, FoldersAreMadeWithTheirParentsAndRemovingWhatIsGoneSucceeds) {
  WinTempDir dir;
  const auto deep = dir / L"a" / L"ğ" / L"c";
  system_files().make_dirs(deep);
  // Repeated on purpose: folders that already exist are no error.
  system_files().make_dirs(deep);
  EXPECT_TRUE(std::filesystem::is_directory(deep));
  test::write_all(dir / L"file", "x");
  // A file stands where a parent folder is needed, so this has to fail.
  EXPECT_VAULT_ERROR(system_files().make_dirs(dir / L"file" / L"sub"), ErrorCode::io);
  system_files().remove(dir / L"file");
  EXPECT_FALSE(path_exists(dir / L"file"));
  system_files().remove(dir / L"file");
  // remove_quietly reports by its result, and a file already gone counts as success.
  EXPECT_TRUE(system_files().remove_quietly(dir / L"file"));
}

TEST(FilesWin32, FileInfoAndNewFoldersSayWhatIsThere) {
  WinTempDir dir;
  test::write_all(dir / L"tessarin.db", "12345");
  const auto db = file_info(dir / L"tessarin.db");
  ASSERT_TRUE(db);
  EXPECT_TRUE(db->regular);
  EXPECT_EQ(db->size, 5u);
  // Nothing at the path gives an empty result, unlike a folder, which gives info with `regular`
  // false.
  EXPECT_FALSE(file_info(dir / L"absent"));
  EXPECT_TRUE(make_new_private_dir(dir / L"bozuk-1"));
  // False means the name was already taken, so a caller can tell a folder it made from one it
  // found.
  EXPECT_FALSE(make_new_private_dir(dir / L"bozuk-1"));
  EXPECT_FALSE(file_info(dir / L"bozuk-1")->regular);
  // NUL is a reserved device name on Windows: it yields info even though no such file was made,
  // and must not pass for a regular file.
  EXPECT_FALSE(file_info(dir / L"NUL")->regular);
}

TEST(FilesWin32, SweepRemovesStaleTemporaryFilesButNotOneBeingWritten) {
  WinTempDir dir;
  test::write_all(dir / L".a.tsb.0123456789ab.tmp", "stale");
  // Same pattern but another extension, so a sweep for "tsb" has to leave it alone.
  test::write_all(dir / L".k.json.0123456789ab.tmp", "other kind");
  test::write_all(dir / L"a.tsb", "backup");
  // Held the way a running atomic write holds its file: no delete sharing.
  HANDLE held = ::CreateFileW((dir / L".b.tsb.ba9876543210.tmp").c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // The open handle denies deletion, so the sweep must pass over that file without failing and
  // still remove the stale one.
  system_files().sweep_stale_temps(dir.path(), "tsb");
  ::CloseHandle(held);
  EXPECT_EQ(names(dir.path()),
            (std::vector<std::wstring>{L".b.tsb.ba9876543210.tmp", L".k.json.0123456789ab.tmp", L"a.tsb"}));
}

}  // namespace
}  // namespace tessarin::platform
