// Every seed of the fuzz targets, found crashes included, through the same entry points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "targets.hpp"

namespace {

void replay(const char* corpus, void (*entry)(std::string_view)) {
  size_t seen = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(FUZZ_CORPUS_DIR) / corpus)) {
    std::ifstream in(file.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    SCOPED_TRACE(file.path().string());
    entry(text.str());
    ++seen;
  }
  EXPECT_GT(seen, 0u);
}

TEST(FuzzSeeds, RequestTarget) { replay("request_target", standin::fuzz::request_target); }
TEST(FuzzSeeds, Jwt) { replay("jwt", standin::fuzz::jwt); }
TEST(FuzzSeeds, JsonBody) { replay("json_body", standin::fuzz::json_body); }

// Too large for a seed: a million levels once overflowed the stack while being written out.
TEST(FuzzSeeds, DeeplyNestedBody) {
  const size_t depth = 1'000'000;
  standin::fuzz::json_body("\n\n{\"sifreli\":" + std::string(depth, '[') + std::string(depth, ']') + "}");
}

}  // namespace
