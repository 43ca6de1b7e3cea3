// The user-path rule on Windows: drive-letter paths only, no shares, no device namespaces, no
// reserved device names, nothing inside the vault but its backups to read.
#include <gtest/gtest.h>

#include "base/error.hpp"
#include "platform/user_path.hpp"
#include "platform/win32_test_support.hpp"

namespace tessarin::platform {
namespace {

using base::ErrorCode;
using base::VaultError;
using platform::to_utf8;

// Without an error, path is the checked result; with one, path is empty.
struct Outcome {
  std::optional<ErrorCode> error;
  std::filesystem::path path;
};

// Turns a VaultError into a value so the tests can compare codes. Any other exception passes
// through and fails the test.
Outcome check(const std::string& text, const std::filesystem::path& vault, bool write, const char* ext) {
  try {
    return {std::nullopt, check_user_path(text, vault, write, ext)};
  } catch (const VaultError& e) {
    return {e.code(), {}};
  }
}

class UserPathWin32 : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(docs);
    std::filesystem::create_directories(vault / L"yedekler");
    // A folder whose name has the right extension, so only its kind can get it refused; dizin.tsb
    // below does the same for reading.
    std::filesystem::create_directory(docs / L"klasör.csv");
    test::write_all(docs / L"yedek.tsb", "x");
    test::write_all(vault / L"yedekler" / L"otomatik.tsb", "x");
    test::write_all(vault / L"keys.tsb", "x");
    std::filesystem::create_directory(docs / L"dizin.tsb");
  }
  std::string in(const std::filesystem::path& dir, const std::wstring& name) { return to_utf8((dir / name).native()); }

  // The order matters: docs and vault are built from root, so root must be declared first. It is
  // also destroyed last and removes the whole tree.
  test::WinTempDir root;
  std::filesystem::path docs = root.path() / L"Belgelerim ğüş";
  std::filesystem::path vault = root.path() / L"app.tessarin.desktop";
};

TEST_F(UserPathWin32, RefusesEverythingButALocalDrivePathOfTheRightKind) {
  const std::string d = to_utf8(docs.native());
  std::string upper_vault = to_utf8(vault.native());
  // Spells the vault in capitals to show that the vault check ignores case, since Windows would
  // open the same folder.
  for (auto& c : upper_vault) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  // Some rows look harmless but name something else on Windows: "C:a.csv" depends on the drive's
  // current folder, a trailing dot is dropped, "a.csv:gizli" is a second stream of a.csv, and NUL
  // or com1 stays a device even with an extension. The row with an embedded NUL passes its length
  // of 10, as the string would otherwise end at "C:\a".
  for (const std::string& text : std::vector<std::string>{
           "", "   ", "\\\\server\\share\\a.csv", "//server/share/a.csv", "\\/server/share/a.csv",
           "\\\\.\\C:\\a.csv", "\\\\?\\C:\\a.csv", "\\\\?\\UNC\\server\\share\\a.csv", "\\??\\C:\\a.csv",
           "C:a.csv", "a.csv", "\\a.csv", "C:/a.csv", "1:\\a.csv",
           d + "\\a.CSV", d + "\\a.txt", d + "\\.csv", d + "\\", d + "\\a.csv.", d + "\\NUL.csv", d + "\\com1.csv",
           d + "\\Aux .csv", d + "\\a.csv:gizli", d + "\\a:b.csv", d + "\\klasör.csv",
           in(vault, L"a.csv"), in(vault / L"yedekler", L"a.csv"), upper_vault + "\\a.csv",
           std::string("C:\\a\0b.csv", 10), "C:\\\xff.csv"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(check(text, vault, true, "csv").error, ErrorCode::path_not_allowed);
  }
  // The path itself is acceptable and only its folder is missing, so the code is io and not
  // path_not_allowed.
  EXPECT_EQ(check(d + "\\yok\\a.csv", vault, true, "csv").error, ErrorCode::io);
}

TEST_F(UserPathWin32, AcceptsALocalTargetTrimmedWithItsParentResolved) {
  const std::wstring name = L"Pelundo aktarma şablonu (2).csv";
  const Outcome ok = check("  " + in(docs, name) + "\n", vault, true, "csv");
  ASSERT_FALSE(ok.error);
  EXPECT_EQ(ok.path.filename().native(), name);
  // Compared as folders, not as text, because the resolved parent may be spelled differently from
  // docs.
  EXPECT_TRUE(std::filesystem::equivalent(ok.path.parent_path(), docs));
  // A lower-case drive letter and a "." step are the same folder.
  std::string lower = to_utf8((docs / L"." / name).native());
  lower[0] = static_cast<char>(tolower(static_cast<unsigned char>(lower[0])));
  const Outcome same = check(lower, vault, true, "csv");
  ASSERT_FALSE(same.error);
  EXPECT_TRUE(std::filesystem::equivalent(same.path.parent_path(), docs));
}

TEST_F(UserPathWin32, ReadsOnlyRegularFilesOutsideTheVaultOrInItsBackups) {
  EXPECT_FALSE(check(in(docs, L"yedek.tsb"), vault, false, "tsb").error);
  // Backups inside the vault may be read, though the test above refuses the same folder for
  // writing.
  EXPECT_FALSE(check(in(vault / L"yedekler", L"otomatik.tsb"), vault, false, "tsb").error);
  // Right extension and a regular file, so only its place in the vault outside the backups gets it
  // refused.
  EXPECT_EQ(check(in(vault, L"keys.tsb"), vault, false, "tsb").error, ErrorCode::path_not_allowed);
  EXPECT_EQ(check(in(docs, L"dizin.tsb"), vault, false, "tsb").error, ErrorCode::path_not_allowed);
  EXPECT_EQ(check(in(docs, L"yok.tsb"), vault, false, "tsb").error, ErrorCode::io);
  // Windows would find yedek.tsb under this name, but the extension is compared with case, so it
  // is refused before that matters.
  EXPECT_EQ(check(in(docs, L"yedek.TSB"), vault, false, "tsb").error, ErrorCode::path_not_allowed);
}

}  // namespace
}  // namespace tessarin::platform
