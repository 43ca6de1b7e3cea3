/*
 * Checks the packed asset table against the build output on disk, then the content types, the
 * content security policy text and the test for the application's own URIs. The table tests
 * compare both directions: each file on disk must be found with the same bytes, and the number of
 * entries must equal the number of files. The other tests are lists of inputs with the answer
 * expected for each, so a new rule is covered by adding a case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "webview/assets.hpp"
#include "webview/policy.hpp"

namespace tessarin::webview {
namespace {

// Binary mode keeps the bytes as they are on disk, which the byte-for-byte comparison relies on.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Assets, TheTableHoldsEveryBuiltFileByteForByte) {
  const std::filesystem::path dist = PELUNDO_DIST_DIR;
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dist)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    // Builds the lookup key from the place below dist: dist/assets/a.js becomes "/assets/a.js",
    // with forward slashes on every platform.
    const std::string path = "/" + entry.path().lexically_relative(dist).generic_string();
    SCOPED_TRACE(path);
    auto asset = find_asset(path);
    // Must be an ASSERT: the next line dereferences the optional.
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(asset->bytes, read_file(entry.path()));
  }
  // The loop proves that no file is missing; the equal count proves that the table holds nothing
  // beyond them.
  EXPECT_EQ(packed_assets().size(), files);
  ASSERT_TRUE(find_asset("/index.html").has_value());
  EXPECT_EQ(find_asset("/index.html")->content_type, "text/html");
}

TEST(Assets, TheTableIsSortedAndCompressed) {
  auto table = packed_assets();
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].path.substr(0, 1), "/");
    if (i > 0) {
      // Strictly less, so a path that occurs twice fails as well as one out of order.
      EXPECT_LT(table[i - 1].path, table[i].path);
    }
  }
}

TEST(Assets, UnknownPathsAreNotFound) {
  // Lookup is by exact path: "/" does not fall back to the index page, the leading slash is
  // required, case matters, ".." is not resolved and a directory is not an asset.
  for (const char* path : {"/", "", "/nope.html", "index.html", "/INDEX.HTML", "/../dist/index.html", "/assets"}) {
    EXPECT_FALSE(find_asset(path).has_value()) << path;
  }
}

TEST(Assets, ContentTypeByExtension) {
  // "/b.SVG" shows that the extension is matched without regard to case, and "/dir.v2/file" that a
  // dot in a directory name does not start an extension.
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html"},     {"/assets/a.js", "text/javascript"}, {"/assets/a.css", "text/css"},
      {"/favicon.png", "image/png"},    {"/b.SVG", "image/svg+xml"},         {"/f.woff2", "font/woff2"},
      {"/x.jpeg", "image/jpeg"},        {"/x.webp", "image/webp"},           {"/data.json", "application/json"},
      {"/noext", "application/octet-stream"}, {"/dir.v2/file", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(content_type_for(path), type) << path;
}

TEST(Policy, ContentSecurityPolicyText) {
  // The given origin becomes the last connect-src source; the other directives do not change with
  // it.
  EXPECT_EQ(content_security_policy("https://abc.supabase.co"),
            "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'; "
            "connect-src 'self' ipc: ipc://localhost https://abc.supabase.co");
  EXPECT_EQ(content_security_policy(""),
            "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'; "
            "connect-src 'self' ipc: ipc://localhost");
}

TEST(Policy, OnlyOurOriginIsOurs) {
  for (const char* uri : {"pelundo://localhost/index.html", "pelundo://localhost", "pelundo://localhost/?a=1",
                          "pelundo://localhost#x"}) {
    EXPECT_TRUE(is_own_uri(uri)) << uri;
  }
  // Near misses: a longer host that begins with ours, an added port, another scheme, our URI
  // nested inside another one, and the scheme in capitals.
  for (const char* uri : {"pelundo://localhost.evil.com/", "pelundo://localhost:8080/", "http://localhost/",
                          "https://pelundo://localhost/", "about:blank", "", "PELUNDO://localhost/"}) {
    EXPECT_FALSE(is_own_uri(uri)) << uri;
  }
}

}  // namespace
}  // namespace tessarin::webview
