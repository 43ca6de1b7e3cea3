// Reading a whole file with a limit on Windows: only regular files, never past the limit.
#include <gtest/gtest.h>

#include "platform/read_file.hpp"
#include "platform/win32_test_support.hpp"

namespace tessarin::platform {
namespace {

using test::WinTempDir;

TEST(ReadFileWin32, ReadsRegularFilesUpToTheLimitAndNothingElse) {
  WinTempDir dir;
  test::write_all(dir / L"anahtar ğ.json", "0123456789");
  test::write_all(dir / L"empty", "");
  std::filesystem::create_directory(dir / L"folder");
  // One file name with a limit, and the status and content that must come back.
  struct Case {
    std::wstring name;
    std::uint64_t limit;
    ReadStatus status;
    std::string content;
  };
  // The limit is inclusive: ten bytes pass with a limit of 10, and with 9 the answer is too_large
  // with no partial content. By the same rule an empty file passes with a limit of 0.
  for (const Case& c : std::vector<Case>{
           {L"anahtar ğ.json", 10, ReadStatus::ok, "0123456789"},
           {L"anahtar ğ.json", 9, ReadStatus::too_large, ""},
           {L"empty", 0, ReadStatus::ok, ""},
           {L"absent", 10, ReadStatus::absent, ""},
           {L"folder", 10, ReadStatus::not_regular, ""},
           {L"NUL", 10, ReadStatus::not_regular, ""},  // the null device, reached by its reserved name
       }) {
    SCOPED_TRACE(std::filesystem::path(c.name).string());
    // Filled beforehand so that every row, the failing ones included, shows that old content does
    // not survive the call.
    base::SecretBytes out(std::string_view("stale"));
    EXPECT_EQ(read_regular_file(dir / c.name, c.limit, out), c.status);
    EXPECT_EQ(std::string(out.view()), c.content);
  }
  base::SecretBytes out;
  // A missing parent folder counts as absent too, just like a missing file.
  EXPECT_EQ(read_regular_file(dir / L"missing folder" / L"x", 10, out), ReadStatus::absent);
}

TEST(ReadFileWin32, TheHeadIsTheFirstBytesOrTheWholeShorterFile) {
  WinTempDir dir;
  test::write_all(dir / L"db", "SQLite format 3\0tail");
  base::SecretBytes head;
  // Unlike the full read, a file longer than the limit is no error here; the read just stops after
  // six bytes.
  ASSERT_EQ(read_file_head(dir / L"db", 6, head), ReadStatus::ok);
  EXPECT_EQ(std::string(head.view()), "SQLite");
  ASSERT_EQ(read_file_head(dir / L"db", 64, head), ReadStatus::ok);
  // The literal becomes a std::string up to its NUL, so the file holds the 15 bytes of "SQLite
  // format 3", fewer than the 64 asked for.
  EXPECT_EQ(head.size(), 15u);
  EXPECT_EQ(read_file_head(dir / L"absent", 6, head), ReadStatus::absent);
  EXPECT_EQ(read_file_head(dir.path(), 6, head), ReadStatus::not_regular);
}

}  // namespace
}  // namespace tessarin::platform
