// The user path rule for backup export, restore and the template save.
#include <gtest/gtest.h>

#include "platform/user_path.hpp"
#include "support/expect.hpp"
#include "support/temp_dir.hpp"

namespace tessarin::platform {
namespace {

namespace fs = std::filesystem;
using vault::ErrorCode;

// A vault and a docs folder side by side, with links from docs into the vault. Members initialise
// in declaration order, so root has to stay above the two paths built from it.
struct Paths {
  test::TempDir root;
  fs::path vault = root / "vault";
  fs::path docs = root / "docs";
  Paths() {
    fs::create_directories(vault / "yedekler");
    // A folder whose name passes the extension rule, so refusing it has to come from its file
    // type.
    fs::create_directories(docs / "klasör.tsb");
    test::write_text(vault / "yedekler" / "a.tsb", "x");
    test::write_text(vault / "b.tsb", "x");
    test::write_text(docs / "c.tsb", "x");
    fs::create_symlink(vault / "b.tsb", docs / "link.tsb");
    // Links the whole vault, so a path spelled under docs can still land inside it. The link above
    // does the same for a single file.
    fs::create_symlink(vault, docs / "kasa");
  }
  std::string at(const fs::path& p) const { return p.string(); }
};

TEST(UserPath, RefusesPathsThatAreNotPlainLocalFiles) {
  Paths p;
  const std::string d = p.docs.string();
  // write selects the saving rules, where the file may be new; otherwise the file must already
  // exist. ext is given without a dot and matched by case: "yedek.TSB" fails for "tsb".
  struct Case {
    std::string text;
    bool write;
    std::string_view ext;
    ErrorCode code;
  } cases[] = {
      {"", true, "tsb", ErrorCode::path_not_allowed},
      {" \t ", true, "tsb", ErrorCode::path_not_allowed},
      {"yedek.tsb", true, "tsb", ErrorCode::path_not_allowed},
      {"docs/yedek.tsb", true, "tsb", ErrorCode::path_not_allowed},
      {"//server/share/yedek.tsb", true, "tsb", ErrorCode::path_not_allowed},
      {"/\\server/yedek.tsb", true, "tsb", ErrorCode::path_not_allowed},
      {"\\\\server\\share\\yedek.tsb", true, "tsb", ErrorCode::path_not_allowed},
      {"C:\\Users\\yedek.tsb", true, "tsb", ErrorCode::path_not_allowed},
      {d + "/yedek.TSB", true, "tsb", ErrorCode::path_not_allowed},
      {d + "/yedek.txt", true, "tsb", ErrorCode::path_not_allowed},
      {d + "/yedek.tsb", true, "csv", ErrorCode::path_not_allowed},
      {d + "/yedek", true, "tsb", ErrorCode::path_not_allowed},
      {d + "/.tsb", true, "tsb", ErrorCode::path_not_allowed},
      {d + "/", true, "tsb", ErrorCode::path_not_allowed},
      {"/", true, "tsb", ErrorCode::path_not_allowed},
      {d + "/klasör.tsb", true, "tsb", ErrorCode::path_not_allowed},  // an existing folder
      {d + "/yok/yedek.tsb", true, "tsb", ErrorCode::io},              // parent missing
      {d + "/c.tsb/yedek.tsb", true, "tsb", ErrorCode::io},            // parent is a file
      {"/dev/shm/yedek.tsb", true, "tsb", ErrorCode::path_not_allowed},
      {"/proc/self/yedek.tsb", true, "tsb", ErrorCode::path_not_allowed},
      {"/run/yedek.tsb", true, "tsb", ErrorCode::path_not_allowed},
      {(p.vault / "yeni.tsb").string(), true, "tsb", ErrorCode::path_not_allowed},
      {(p.vault / "yedekler" / "yeni.tsb").string(), true, "tsb", ErrorCode::path_not_allowed},
      {d + "/kasa/yeni.tsb", true, "tsb", ErrorCode::path_not_allowed},  // into the vault through a link
      {(p.vault / "b.tsb").string(), false, "tsb", ErrorCode::path_not_allowed},
      {d + "/link.tsb", false, "tsb", ErrorCode::path_not_allowed},  // resolves into the vault
      {d + "/kasa/b.tsb", false, "tsb", ErrorCode::path_not_allowed},
      {d + "/klasör.tsb", false, "tsb", ErrorCode::path_not_allowed},  // not a regular file
      {d + "/yok.tsb", false, "tsb", ErrorCode::io},
  };
  // The code tells the two kinds of refusal apart: a path the rule forbids gives path_not_allowed,
  // while an acceptable path whose parent or file is not there gives io. The same missing name
  // yok.tsb therefore fails only for reading.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + (c.write ? " (write)" : " (read)"));
    EXPECT_VAULT_ERROR(check_user_path(c.text, p.vault, c.write, c.ext), c.code);
  }
}

// The returned path is the resolved one, not the text passed in, so callers get a location with
// links, dots and surrounding blanks already removed.
TEST(UserPath, AcceptsLocalFilesAndBackupsOfTheVault) {
  Paths p;
  // The temporary folder may itself lie behind a link, so expectations are built from the
  // canonical form.
  const fs::path docs = fs::canonical(p.docs);
  EXPECT_EQ(check_user_path("  " + p.docs.string() + "/yeni.tsb \n", p.vault, true, "tsb"), docs / "yeni.tsb");
  // The "." and "klasör.tsb/.." parts cancel out, leaving docs/c.tsb. That file exists, which is
  // no obstacle to writing.
  EXPECT_EQ(check_user_path(p.docs.string() + "/./klasör.tsb/../c.tsb", p.vault, true, "tsb"), docs / "c.tsb");
  EXPECT_EQ(check_user_path(p.docs.string() + "/şablon.csv", p.vault, true, "csv"), docs / "şablon.csv");
  EXPECT_EQ(check_user_path(p.docs.string() + "/c.tsb", p.vault, false, "tsb"), docs / "c.tsb");
  // Reading from yedekler is the exception to the vault ban: a.tsb is accepted here, while b.tsb
  // directly in the vault is refused.
  EXPECT_EQ(check_user_path((p.vault / "yedekler" / "a.tsb").string(), p.vault, false, "tsb"),
            fs::canonical(p.vault) / "yedekler" / "a.tsb");
  // The exception is judged after resolving: docs/kasa leads to the vault, so this names the same
  // backup as the line above.
  EXPECT_EQ(check_user_path(p.docs.string() + "/kasa/yedekler/a.tsb", p.vault, false, "tsb"),
            fs::canonical(p.vault) / "yedekler" / "a.tsb");
  // A vault directory that does not exist yet is compared as written.
  EXPECT_VAULT_ERROR(check_user_path((p.root / "yeni-kasa" / "x.tsb").string(), p.root / "yeni-kasa", true, "tsb"),
                     ErrorCode::io);
}

}  // namespace
}  // namespace tessarin::platform
