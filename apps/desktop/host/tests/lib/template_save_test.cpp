// sablon_kaydet through the command surface: size limit first, the path rule, create-new only.
#include <gtest/gtest.h>

#include <filesystem>

#include "lib/dispatcher.hpp"
#include "lib/template_save.hpp"
#include "support/expect.hpp"
#include "support/fakes.hpp"
#include "support/temp_dir.hpp"
#include "vault/store/lock.hpp"

namespace tessarin::lib {
namespace {

namespace fs = std::filesystem;

// root comes first because the other paths are built from it. SetUp creates docs but not the vault
// folder, so a test can tell whether a save made one.
class Template : public ::testing::Test {
 protected:
  test::TempDir root;
  fs::path vault_dir = root / "vault";
  fs::path docs = root / "docs";
  Dispatcher dispatcher{vault_dir};

  void SetUp() override { fs::create_directories(docs); }

  // The error code, "ok", or "framework" for the framework's own error.
  std::string save(const std::string& path, const std::string& text) {
    // Building the arguments as JSON and dumping them escapes quotes and line breaks, so a test
    // can pass any valid UTF-8 text.
    Json args = {{"path", path}, {"metin", text}};
    Outcome out = dispatcher.call("sablon_kaydet", args.dump());
    if (out.kind == Outcome::Kind::ok) return out.value.is_null() ? "ok" : "non-null result";
    if (out.kind == Outcome::Kind::framework_error) return "framework";
    return out.value["code"].get<std::string>();
  }
};

TEST_F(Template, WritesTheTextAsANewFile) {
  const std::string text = "Tür;Ad\r\nkart;Bonus ₺\n";
  EXPECT_EQ(save((docs / "Pelundo aktarma şablonu.csv").string(), text), "ok");
  EXPECT_EQ(test::read_text(docs / "Pelundo aktarma şablonu.csv"), text);
  // A second save to the same path is refused, and the first text must still be there unchanged.
  EXPECT_EQ(save((docs / "Pelundo aktarma şablonu.csv").string(), "other"), "already_exists");
  EXPECT_EQ(test::read_text(docs / "Pelundo aktarma şablonu.csv"), text);

  // White space around the path is dropped before the file is created, and an empty text is valid
  // and gives a file of 0 bytes.
  EXPECT_EQ(save("  " + (docs / "empty.csv").string() + "\n", ""), "ok");
  EXPECT_TRUE(fs::exists(docs / "empty.csv"));
  EXPECT_EQ(fs::file_size(docs / "empty.csv"), 0u);
  // Nothing of the vault is created by a template save.
  EXPECT_FALSE(fs::exists(vault_dir));
}

// The limit is inclusive: 65,536 characters pass and 65,537 do not. relative.txt breaks the path
// rule as well, so getting invalid_input for it shows that the size is checked first.
TEST_F(Template, SizeLimitComesBeforeThePath) {
  EXPECT_EQ(save((docs / "max.csv").string(), std::string(65536, 'a')), "ok");
  EXPECT_EQ(save((docs / "over.csv").string(), std::string(65537, 'a')), "invalid_input");
  EXPECT_EQ(save("relative.txt", std::string(65537, 'a')), "invalid_input");
  EXPECT_FALSE(fs::exists(docs / "over.csv"));
}

TEST_F(Template, PathRule) {
  fs::create_directories(vault_dir / "yedekler");
  // A folder whose name ends in .csv passes the suffix rule, so it tests that an existing folder
  // is refused as a path and not reported as already_exists.
  fs::create_directories(docs / "folder.csv");
  struct Case {
    std::string path;
    // The suffix is matched in lower case only, and the vault folder is refused at any depth. A
    // missing parent folder is not a matter of the path rule: it gets past it and fails as io.
    std::string code;
  } cases[] = {
      {"", "path_not_allowed"},
      {"sablon.csv", "path_not_allowed"},
      {(docs / "upper.CSV").string(), "path_not_allowed"},
      {(docs / "plain.txt").string(), "path_not_allowed"},
      {"//server/share/a.csv", "path_not_allowed"},
      {(vault_dir / "yedekler" / "a.csv").string(), "path_not_allowed"},
      {(vault_dir / "a.csv").string(), "path_not_allowed"},
      {(docs / "folder.csv").string(), "path_not_allowed"},
      {"/dev/shm/pelundo-template.csv", "path_not_allowed"},
      {(docs / "missing" / "a.csv").string(), "io"},
  };
  for (const auto& c : cases) EXPECT_EQ(save(c.path, "x"), c.code) << c.path;
  // No refused save may leave a file behind, so docs holds just the folder made above.
  EXPECT_EQ(test::entries(docs), std::vector<std::string>{"folder.csv"});
  Outcome missing = dispatcher.call("sablon_kaydet", R"({"path": "/tmp/a.csv"})");
  EXPECT_EQ(missing.kind, Outcome::Kind::framework_error);
}

TEST_F(Template, WorksWhileAnotherHolderHasTheVault) {
  vault::VaultState other(vault_dir);
  // The lock is held through a separate state, as another user of the vault would hold it. Saving
  // a template must not need it.
  vault::acquire_lock_file(other);
  EXPECT_EQ(save((docs / "a.csv").string(), "x"), "ok");
}

// A full disk stopped the write after the file was made under its real name; the next try
// then answered already_exists. Every failed step now leaves the name free.
TEST_F(Template, EveryFailedStepLeavesTheNameFreeAndNoTemporaryFile) {
  const fs::path target = docs / "Pelundo aktarma şablonu.csv";
  const std::string text = "Tür;Ad\r\n";
  std::size_t steps = 0;
  {
    test::FakeWorld world;
    save_template(world.files, vault_dir, (docs / "probe.csv").string(), text);
    steps = world.faults.steps().size();
  }
  ASSERT_GE(steps, 4u);  // create, write, sync, put in place
  for (std::size_t n = 1; n <= steps; ++n) {
    SCOPED_TRACE(n);
    test::FakeWorld world;
    world.faults.fail_at(n);
    EXPECT_VAULT_ERROR(save_template(world.files, vault_dir, target.string(), text), vault::ErrorCode::io);
    // Only a failed flush of the folder comes after the file is complete under its name.
    const bool complete = world.faults.steps()[n - 1].op == platform::FileOp::sync_dir;
    EXPECT_EQ(fs::exists(target), complete);
    EXPECT_TRUE(test::temp_leftovers(docs).empty());
    if (!complete) EXPECT_EQ(save(target.string(), text), "ok");
    EXPECT_EQ(test::read_text(target), text);
    fs::remove(target);
  }
}

}  // namespace
}  // namespace tessarin::lib
