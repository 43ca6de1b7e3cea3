// The restore note left in the vault directory during a restore into a new vault: one that
// does not describe a real, interrupted restore is set aside and reported, never obeyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.hpp"
#include "support/backup_fixture.hpp"
#include "vault/backup/restore_marker.hpp"
#include "vault/store/status.hpp"
#include "vault/store/store.hpp"

namespace tessarin::vault {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

struct ClosedVault : test::OpenVaultFixture {
  std::string keys;
  std::vector<std::string> warnings;
  log::ScopedSink sink{[this](std::string_view, std::string_view text) { warnings.emplace_back(text); }};
  ClosedVault() {
    create(test::sample_records());
    close_vault(state);
    keys = test::read_text(dir / "keys.json");
  }
  // Opens as the interface does, with a fresh state.
  std::string opened() {
    VaultState fresh(dir);
    vault_open(clean(), fresh);
    return test::describe(list_records(fresh.open->db));
  }
};

TEST(RestoreNote, NamingNoQuarantineFolderIsSetAsideAndDeletesNothing) {
  for (const char* note : {R"({"bozuk":"bozuk-20250101-000000","tasinan":["tessarin.db"]})",
                           R"({"bozuk":"bozuk-20250101-000000","tasinan":["tessarin.db","keys.json"]})",
                           R"({"bozuk":"bozuk-20250101-000000","tasinan":[]})"}) {
    SCOPED_TRACE(note);
    ClosedVault v;
    test::write_text(v.dir / "geri-yukleme.json", note);
    EXPECT_EQ(v.status(), "ready");
    EXPECT_EQ(v.opened(), test::describe(test::sample_records()));
    EXPECT_EQ(test::read_text(v.dir / "keys.json"), v.keys);
    EXPECT_FALSE(fs::exists(v.dir / "geri-yukleme.json"));
    EXPECT_EQ(test::read_text(v.dir / "geri-yukleme.json.gecersiz"), note);
    EXPECT_EQ(v.warnings, (Names{"gecersiz geri yukleme notu kenara kondu: geri-yukleme.json.gecersiz"}));
  }
}

TEST(RestoreNote, ADirectoryOrAnUnreadableNoteIsSetAsideLikeAnyOther) {
  ClosedVault v;
  fs::create_directory(v.dir / "geri-yukleme.json");
  test::write_text(v.dir / "geri-yukleme.json" / "x", "x");
  EXPECT_EQ(v.opened(), test::describe(test::sample_records()));
  EXPECT_TRUE(fs::is_directory(v.dir / "geri-yukleme.json.gecersiz"));

  // A second one finds the first set-aside name taken.
  test::write_text(v.dir / "geri-yukleme.json", "{");
  EXPECT_EQ(v.opened(), test::describe(test::sample_records()));
  EXPECT_EQ(test::read_text(v.dir / "geri-yukleme.json.gecersiz-2"), "{");
  EXPECT_EQ(test::read_text(v.dir / "keys.json"), v.keys);
}

TEST(RestoreNote, UndoingARealRestoreMovesTheNewFilesAsideInsteadOfDeletingThem) {
  ClosedVault v;
  // The old vault's files were moved aside; the restore had written only a new key file.
  const fs::path folder = v.dir / "bozuk-20250101-000000";
  fs::create_directory(folder);
  fs::rename(v.dir / "tessarin.db", folder / "tessarin.db");
  fs::rename(v.dir / "keys.json", folder / "keys.json");
  test::write_text(v.dir / "keys.json", "yeni");
  test::write_text(v.dir / "geri-yukleme.json",
                   R"({"bozuk":"bozuk-20250101-000000","tasinan":["tessarin.db","keys.json"]})");
  EXPECT_EQ(v.opened(), test::describe(test::sample_records()));
  EXPECT_EQ(test::read_text(v.dir / "keys.json"), v.keys);
  EXPECT_EQ(test::read_text(folder / "yarim-keys.json"), "yeni");
  EXPECT_FALSE(fs::exists(v.dir / "geri-yukleme.json"));
  EXPECT_TRUE(v.warnings.empty());
}

}  // namespace
}  // namespace tessarin::vault
