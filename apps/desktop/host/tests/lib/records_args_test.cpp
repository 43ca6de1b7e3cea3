// The argument reader of records_write: shapes accepted and the framework's errors.
#include <gtest/gtest.h>

#include "lib/records_args.hpp"

namespace tessarin::lib {
namespace {

// The Args object is gone once this returns, so the tests also rely on the batch holding its own
// copies of what was read.
WriteBatch read(const std::string& text) { return read_write_batch(Args::parse("records_write", text).root()); }

TEST(RecordsArgs, ReadsRecordsAndIgnoresExtraMembers) {
  WriteBatch b = read(R"({"upserts":[{"id":"1","entity":"e","data":{"b":1,"a":[2.0]},"extra":true}],
                          "deletes":[{"entity":"e","id":"2","x":null}],"more":1})");
  ASSERT_EQ(b.upserts.size(), 1u);
  EXPECT_EQ(b.upserts[0].entity, "e");
  EXPECT_EQ(b.upserts[0].id, "1");
  // Record data comes out with sorted keys, a before b, unlike Args, which keeps the order given.
  // 2.0 must stay a float and not become 2.
  EXPECT_EQ(b.upserts[0].data.dump(), R"({"a":[2.0],"b":1})");
  ASSERT_EQ(b.deletes.size(), 1u);
  EXPECT_EQ(b.deletes[0].id, "2");
  // Data of any JSON type is read; the record rules refuse non-objects later.
  EXPECT_TRUE(read(R"({"upserts":[{"entity":"e","id":"1","data":[1]}],"deletes":[]})").upserts[0].data.is_array());
}

// Both lists are required even when empty, and every record needs string values for entity and id.
// An upsert also needs data. A repeated list or id is refused too, because there would be no
// telling which value was meant.
TEST(RecordsArgs, ShapeErrorsAreTheFrameworksOwn) {
  for (const char* text : {
           R"({"upserts":[]})",
           R"({"deletes":[]})",
           R"({"upserts":{},"deletes":[]})",
           R"({"upserts":[1],"deletes":[]})",
           R"({"upserts":[{"entity":"e","id":"1"}],"deletes":[]})",
           R"({"upserts":[{"entity":"e","id":1,"data":{}}],"deletes":[]})",
           R"({"upserts":[{"entity":"e","id":"1","id":"2","data":{}}],"deletes":[]})",
           R"({"upserts":[],"deletes":[{"entity":"e"}]})",
           R"({"upserts":[],"deletes":[],"deletes":[]})",
           R"({"upserts":[],"deletes":[{"entity":null,"id":"1"}]})",
       }) {
    EXPECT_THROW(read(text), ArgumentError) << text;
  }
}

}  // namespace
}  // namespace tessarin::lib
