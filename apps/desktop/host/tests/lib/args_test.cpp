/*
 * Fixes how command arguments are read from JSON text and the exact error texts this produces.
 * Args::parse, or Args::parse_request for a whole request line, builds the document, and root
 * gives the reader through which members are fetched. Errors come at two moments: broken JSON and
 * too much nesting fail while parsing, but a missing, mistyped or repeated member fails only when
 * it is read. The tests therefore run the failing step inside the helper failure, which turns the
 * exception into text to compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lib/args.hpp"

namespace tessarin::lib {
namespace {

using ::testing::HasSubstr;

// Returns the text of an ArgumentError. A read that succeeds gives "(no error)", which matches no
// expected text, so a missing failure cannot pass unnoticed. Exceptions of other types are not
// caught and fail the test.
std::string failure(const std::function<void()>& read) {
  try {
    read();
  } catch (const ArgumentError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(Args, ReadsRequiredAndOptionalMembers) {
  auto args = Args::parse("backup_restore", R"({"path":"/a.tsb","recoveryKey":"K","n":[1,2]})");
  auto root = args.root();
  EXPECT_EQ(root.string("path"), "/a.tsb");
  ASSERT_TRUE(root.optional_string("recoveryKey").has_value());
  EXPECT_EQ(root.optional_string("recoveryKey")->get(), "K");
  EXPECT_EQ(root.array("n").size(), 2u);
  EXPECT_EQ(root.value("n")[1], 2);
}

// Absent and null mean the same, but a value of another type is still an error, so a mistyped key
// is not silently taken for no key.
TEST(Args, OptionalStringAbsentOrNullIsNothing) {
  EXPECT_FALSE(Args::parse("c", R"({})").root().optional_string("recoveryKey"));
  EXPECT_FALSE(Args::parse("c", R"({"recoveryKey":null})").root().optional_string("recoveryKey"));
  EXPECT_THAT(failure([] { Args::parse("c", R"({"recoveryKey":7})").root().optional_string("recoveryKey"); }),
              HasSubstr("expected a string or null"));
}

// Text of nothing but white space counts as {}, so a command without arguments needs no JSON at
// all.
TEST(Args, EmptyTextIsAnEmptyObject) {
  auto args = Args::parse("vault_status", " \n");
  EXPECT_TRUE(args.root().json().is_object());
  EXPECT_TRUE(args.root().json().empty());
}

TEST(Args, FailuresNameTheMemberAndTheCommand) {
  struct Case {
    const char* json;
    std::function<void(const ArgObject&)> read;
    const char* text;
  };
  // Each row holds the arguments, the read to try and the full error text. Nested places are
  // written as a path with the array index, such as upserts/0/id. objects checks the type of all
  // elements at once, so the 3 at index 1 fails there, while a missing id shows only when string
  // asks for it. An array at the top level also parses, and fails at the first read.
  const Case cases[] = {
      {R"({})", [](const ArgObject& a) { a.string("path"); },
       "invalid args `path` for command `cmd`: missing required key `path`"},
      {R"({"path":1})", [](const ArgObject& a) { a.string("path"); },
       "invalid args `path` for command `cmd`: invalid type: a number, expected a string"},
      {R"({"path":null})", [](const ArgObject& a) { a.string("path"); },
       "invalid args `path` for command `cmd`: invalid type: null, expected a string"},
      {R"({"deletes":{}})", [](const ArgObject& a) { a.array("deletes"); },
       "invalid args `deletes` for command `cmd`: invalid type: an object, expected an array"},
      {R"({"path":"a","path":"b"})", [](const ArgObject& a) { a.string("path"); },
       "invalid args `path` for command `cmd`: duplicate field `path`"},
      {R"([1])", [](const ArgObject& a) { a.string("path"); },
       "invalid args `path` for command `cmd`: expected an object, found an array"},
      {R"({"upserts":[{"entity":"a","id":"1","id":"2"}]})",
       [](const ArgObject& a) { a.objects("upserts")[0].string("id"); },
       "invalid args `upserts/0/id` for command `cmd`: duplicate field `id`"},
      {R"({"upserts":[{"entity":"a"},3]})", [](const ArgObject& a) { a.objects("upserts"); },
       "invalid args `upserts/1` for command `cmd`: invalid type: a number, expected an object"},
      {R"({"upserts":[{"entity":"a"}]})", [](const ArgObject& a) { a.objects("upserts")[0].string("id"); },
       "invalid args `upserts/0/id` for command `cmd`: missing required key `id`"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto args = Args::parse("cmd", c.json);
    EXPECT_EQ(failure([&] { c.read(args.root()); }), c.text);
  }
}

TEST(Args, DuplicatesCountOnlyWhereTheyWereGiven) {
  // A repeated key inside record data, or in a member nobody reads, is no argument error.
  auto args = Args::parse("cmd", R"({"upserts":[{"entity":"e","id":"1","data":{"a":1,"a":2}}],"x":1,"x":2})");
  auto record = args.root().objects("upserts").at(0);
  EXPECT_EQ(record.string("entity"), "e");
  EXPECT_EQ(record.value("data")["a"], 2);  // the later value wins, as in a plain parse
  // The place of an object is given as a JSON Pointer, where ~1 stands for a slash inside a key.
  // The key "a/b" is thus /a~1b, while b inside a is /a/b; mixing them up would blame the second
  // object for the repeated k of the first.
  auto slashes = Args::parse("cmd", R"({"a/b":{"k":1,"k":2},"a":{"b":{"k":3}}})");
  EXPECT_TRUE(slashes.duplicated("/a~1b", "k"));
  EXPECT_FALSE(slashes.duplicated("/a/b", "k"));
}

TEST(Args, InvalidJsonAndDeepNestingAreArgumentErrors) {
  EXPECT_THAT(failure([] { Args::parse("cmd", R"({"path":)"); }), HasSubstr("invalid args for command `cmd`"));
  // With the object around them these are 301 levels, which must be refused, and below 101, which
  // must pass. The test leaves the exact limit between them open.
  std::string deep(300, '[');
  deep += std::string(300, ']');
  EXPECT_THAT(failure([&] { Args::parse("cmd", "{\"a\":" + deep + "}"); }), HasSubstr("nested too deeply"));
  std::string fine(100, '[');
  fine += std::string(100, ']');
  EXPECT_NO_THROW(Args::parse("cmd", "{\"a\":" + fine + "}"));
}

TEST(Args, KeepsMemberOrder) {
  auto args = Args::parse("cmd", R"({"z":1,"a":{"y":2,"b":3}})");
  EXPECT_EQ(args.root().json().dump(), R"({"z":1,"a":{"y":2,"b":3}})");
}

// For a request line, places are counted from the args member, so the error names path and not
// args/path, and the command name comes from cmd. A request without args reads as an empty object,
// but one without cmd is invalid.
TEST(Args, RequestLines) {
  auto call = Args::parse_request(R"({"cmd":"backup_export","args":{"path":"p","path":"q"}})");
  EXPECT_EQ(call.command(), "backup_export");
  EXPECT_EQ(failure([&] { call.root().string("path"); }),
            "invalid args `path` for command `backup_export`: duplicate field `path`");
  auto bare = Args::parse_request(R"({"cmd":"vault_status"})");
  EXPECT_TRUE(bare.root().json().is_object());
  EXPECT_THAT(failure([] { Args::parse_request(R"({"args":{}})"); }), HasSubstr("invalid request"));
  EXPECT_THAT(failure([] { Args::parse_request("nonsense"); }), HasSubstr("invalid request"));
}

}  // namespace
}  // namespace tessarin::lib
