// The web view's data folder: made private to the user, and an existing one tightened.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/private_dir.hpp"
#include "support/temp_dir.hpp"

namespace tessarin::platform {
namespace {

namespace fs = std::filesystem;

// Looks at the entry itself, not at a link's target, and keeps only the nine permission bits. The
// struct starts zeroed, so a failed lstat returns 0 after reporting the failure.
unsigned mode(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 0777;
}

TEST(PrivateTree, MissingFoldersAreMadeForTheUserAlone) {
  test::TempDir root;
  const fs::path dir = root / "state" / "app" / "webview";
  ASSERT_TRUE(make_private_tree(dir));
  // Each level that had to be created is checked, not just the last one.
  for (const fs::path& p : {root / "state", root / "state" / "app", dir}) EXPECT_EQ(mode(p), 0700u) << p;
}

TEST(PrivateTree, AnExistingTreeOpenToOthersIsTightened) {
  test::TempDir root;
  const fs::path dir = root / "webview";
  fs::create_directories(dir / "data" / "localstorage");
  test::write_text(dir / "data" / "localstorage" / "pelundo.sqlite3", "x");
  test::write_text(dir / "salt", "x");
  // Set by chmod because the modes given at creation depend on the umask of whoever runs the
  // tests.
  for (const fs::path& p : {dir, dir / "data", dir / "data" / "localstorage"}) ::chmod(p.c_str(), 0755);
  ::chmod((dir / "salt").c_str(), 0644);
  ::chmod((dir / "data" / "localstorage" / "pelundo.sqlite3").c_str(), 0664);
  fs::create_symlink("/tmp", dir / "link");
  // Read beforehand, so the later comparison holds whatever mode this machine gives the folder.
  const unsigned tmp_mode = mode("/tmp");

  ASSERT_TRUE(make_private_tree(dir));
  // Folders keep the execute bit, without which the owner could not enter them; the files below
  // end at 0600.
  for (const fs::path& p : {dir, dir / "data", dir / "data" / "localstorage"}) EXPECT_EQ(mode(p), 0700u) << p;
  EXPECT_EQ(mode(dir / "salt"), 0600u);
  EXPECT_EQ(mode(dir / "data" / "localstorage" / "pelundo.sqlite3"), 0600u);
  EXPECT_EQ(mode("/tmp"), tmp_mode);  // links are not followed
}

TEST(PrivateTree, AFileInThePlaceOfTheFolderFails) {
  test::TempDir root;
  test::write_text(root / "webview", "x");
  EXPECT_FALSE(make_private_tree(root / "webview"));
}

}  // namespace
}  // namespace tessarin::platform
