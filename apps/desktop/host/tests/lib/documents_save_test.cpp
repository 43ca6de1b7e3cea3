// documents_save through the command surface: all files or none, create-new only, the path rule.
#include <gtest/gtest.h>

#include <filesystem>

#include "lib/dispatcher.hpp"
#include "lib/documents_save.hpp"
#include "support/temp_dir.hpp"

namespace tessarin::lib {
namespace {

namespace fs = std::filesystem;

// The vault folder is only named here, never created, so a test can tell whether a save made it;
// the documents folder must exist before each test.
class Documents : public ::testing::Test {
 protected:
  test::TempDir root;
  fs::path vault_dir = root / "vault";
  fs::path docs = root / "docs";
  Dispatcher dispatcher{vault_dir};

  void SetUp() override { fs::create_directories(docs); }

  // The error code, "ok", or "framework" for the framework's own error.
  std::string save(const Json& files) {
    Outcome out = dispatcher.call("documents_save", Json{{"files", files}}.dump());
    // Success must carry a null value; anything else comes back as a text that no expectation
    // matches.
    if (out.kind == Outcome::Kind::ok) return out.value.is_null() ? "ok" : "non-null result";
    if (out.kind == Outcome::Kind::framework_error) return "framework";
    return out.value["code"].get<std::string>();
  }
  static Json file(const fs::path& path, const std::string& base64) { return {{"path", path.string()}, {"data", base64}}; }
};

TEST_F(Documents, WritesEveryFileDecoded) {
  // "UEsDBA==" is the zip signature; "QWQ7VMO8cg0K" is "Ad;Tür\r\n".
  EXPECT_EQ(save(Json::array({file(docs / "Pelundo kayıtları.xlsx", "UEsDBA=="), file(docs / "K - Kartlar.csv", "QWQ7VMO8cg0K")})), "ok");
  EXPECT_EQ(test::read_text(docs / "Pelundo kayıtları.xlsx"), std::string("PK\x03\x04"));
  EXPECT_EQ(test::read_text(docs / "K - Kartlar.csv"), "Ad;Tür\r\n");
  // Saving documents must not bring the vault folder into being.
  EXPECT_FALSE(fs::exists(vault_dir));
}

TEST_F(Documents, OneTakenNameWritesNone) {
  test::write_text(docs / "taken.csv", "mine");
  // The free name comes first on purpose: a save that wrote file by file would leave new.xlsx
  // behind before it met the taken name.
  EXPECT_EQ(save(Json::array({file(docs / "new.xlsx", "eA=="), file(docs / "taken.csv", "eQ==")})), "already_exists");
  EXPECT_FALSE(fs::exists(docs / "new.xlsx"));
  EXPECT_EQ(test::read_text(docs / "taken.csv"), "mine");
}

TEST_F(Documents, RefusesWhatDoesNotFit) {
  // Made beforehand so that the refusal below comes from the path rule; a missing parent folder
  // would answer io instead.
  fs::create_directories(vault_dir / "yedekler");
  struct Case {
    Json files;
    std::string code;
  } cases[] = {
      {Json::array(), "invalid_input"},
      {Json::array({file(docs / "a.xlsx", "not base64!")}), "invalid_input"},
      {Json::array({file(docs / "a.xlsx", "eA=="), file(docs / "a.xlsx", "eA==")}), "invalid_input"},
      {Json::array({file(docs / "a.txt", "eA==")}), "path_not_allowed"},
      {Json::array({file(docs / "a.XLSX", "eA==")}), "path_not_allowed"},
      {Json::array({file(vault_dir / "yedekler" / "a.xlsx", "eA==")}), "path_not_allowed"},
      {Json::array({file("relative.csv", "eA==")}), "path_not_allowed"},
      {Json::array({file(docs / "missing" / "a.csv", "eA==")}), "io"},
      {Json::array({Json{{"path", (docs / "a.csv").string()}}}), "framework"},
  };
  // One path given twice is bad input, not already_exists, and the extension check is
  // case-sensitive, so a.XLSX is refused. An entry without "data" fails earlier, as the
  // framework's own error.
  for (const auto& c : cases) EXPECT_EQ(save(c.files), c.code) << c.files.dump();
  Json many = Json::array();
  // The <= makes kMaxDocuments + 1 entries, one past the limit. Their names differ and each is
  // valid by itself, so only the count can be refused.
  for (std::size_t i = 0; i <= kMaxDocuments; ++i) many.push_back(file(docs / ("f" + std::to_string(i) + ".csv"), "eA=="));
  EXPECT_EQ(save(many), "invalid_input");
  // Covers every call above: no refused save may leave a file behind.
  EXPECT_TRUE(test::entries(docs).empty());
}

}  // namespace
}  // namespace tessarin::lib
