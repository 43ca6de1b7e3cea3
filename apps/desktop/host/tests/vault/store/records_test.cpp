// Record listing and writing: key rules, payments append-only, one stamp per batch.
#include <gtest/gtest.h>

#include "platform/clock.hpp"
#include "support/db_util.hpp"
#include "support/expect.hpp"
#include "support/fakes.hpp"
#include "support/temp_dir.hpp"
#include "vault/store/db.hpp"
#include "vault/store/records.hpp"

namespace tessarin::vault {
namespace {

using nlohmann::json;

// The text goes through json::parse first, so malformed JSON throws here and never reaches the
// store. Text such as [1] parses, which lets a test hand over data that is valid JSON but not an
// object.
StoredRecord rec(std::string entity, std::string id, std::string data) {
  return {std::move(entity), std::move(id), json::parse(data)};
}

// Each test gets its own instance, so no records carry over. The member order matters: db is
// opened from dir and key, so both must be declared before it, and destruction in reverse closes
// the database before its directory goes.
class Records : public ::testing::Test {
 protected:
  test::TempDir dir;
  Key key = test::key_of(1);
  Database db = open_database(dir / "t.db", key.span(), true);
  test::FixedClock clock;

  std::string column(const std::string& sql) {
    auto st = db.prepare(sql);
    return st.step() ? st.column_text(0) : "<none>";
  }
  // Keeps the order list_records returns, so comparing this string checks the order as well as the
  // content. An empty store gives an empty string.
  std::string dump_all() {
    std::string out;
    for (const auto& r : list_records(db)) out += r.entity + "/" + r.id + "=" + r.data.dump() + ";";
    return out;
  }
};

// A key needs at least one byte and at most 200, must be well-formed UTF-8, and may hold no
// control character, including U+0080 to U+009F in their two-byte form.
TEST(RecordKey, LengthAndControlCharacters) {
  struct Case {
    std::string text;
    bool ok;
  } cases[] = {
      {"", false},
      {std::string(200, 'a'), true},
      {std::string(201, 'a'), false},
      {std::string(100, '\xC5') + std::string(), false},  // broken UTF-8
      {"a|b", true},
      {"kayıt ş", true},
      {"tab\there", false},
      {"nl\n", false},
      {"del\x7F", false},
      {"nel\xC2\x85", false},      // U+0085
      {"c1end\xC2\x9F", false},    // U+009F
      {"nbsp\xC2\xA0", true},      // U+00A0 is printable
      {"\xF0\x9F\x98\x80", true},  // emoji
      {"\xED\xA0\x80", false},     // surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(valid_record_key(c.text), c.ok) << c.text;
  // 200 bytes made of two-byte letters counts bytes, not characters.
  std::string s;
  // Each pass adds the bytes C5 9F, so s ends at exactly 200 and one more letter makes 201 bytes
  // in 101 characters. The 9F here is a continuation byte and must not be mistaken for the control
  // character U+009F.
  for (int i = 0; i < 100; ++i) s += "ş";
  EXPECT_TRUE(valid_record_key(s));
  EXPECT_FALSE(valid_record_key(s + "a"));
}

// Stricter than the == of nlohmann::json, which converts between number kinds: that would equate
// 100 with 100.0, and -5 with 18446744073709551611, which is 2^64 - 5 and wraps to -5 as a signed
// value. 1e2 parses as a floating-point number, so it does equal 100.0.
TEST(JsonEqual, ValueEqualityOfJson) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {R"({"a":1,"b":[1,2]})", R"({"b":[1,2],"a":1})", true},
      {R"({"amount":100})", R"({"amount":100.0})", false},
      {R"({"amount":1e2})", R"({"amount":100.0})", true},
      {R"(100)", R"(18446744073709551615)", false},
      {R"(5)", R"(5)", true},
      {R"(-5)", R"(18446744073709551611)", false},
      {R"([1,2])", R"([2,1])", false},
      {R"([1])", R"([1,1])", false},
      {R"({"a":1})", R"({"a":1,"b":null})", false},
      {R"(true)", R"(1)", false},
      {R"(null)", R"({})", false},
      {R"("ş")", R"("s")", false},
      {R"({"x":{"y":[{"z":0.5}]}})", R"({"x":{"y":[{"z":0.50}]}})", true},
  };
  // Both argument orders are tried, because a check that walks only the members of its first
  // argument could miss the extra b in the second.
  for (const auto& c : cases) {
    EXPECT_EQ(json_equal(json::parse(c.a), json::parse(c.b)), c.equal) << c.a << " vs " << c.b;
    EXPECT_EQ(json_equal(json::parse(c.b), json::parse(c.a)), c.equal) << c.b << " vs " << c.a;
  }
  // The parser stores non-negative integers as unsigned, so a signed 7 has to be built by hand.
  // Signed and unsigned storage of one value must still compare equal.
  EXPECT_TRUE(json_equal(json(std::uint64_t{7}), json(std::int64_t{7})));
}

TEST_F(Records, RoundTripInKeyOrderWithCanonicalDataAndOneStamp) {
  EXPECT_TRUE(list_records(db).empty());
  write_records(db,
                {rec("sources", "b", R"({"z":1,"a":{"y":"ş","b":[1.5,true,null]}})"),
                 rec("labels", "x", R"({})"), rec("sources", "a", R"({"n":100.0})")},
                {}, clock);
  EXPECT_EQ(dump_all(), R"(labels/x={};sources/a={"n":100.0};sources/b={"a":{"b":[1.5,true,null],"y":"ş"},"z":1};)");
  // Reads the column directly, since list_records parses the text again and would hide the member
  // order in which it was stored.
  EXPECT_EQ(column("SELECT data FROM records WHERE id = 'b'"), R"({"a":{"b":[1.5,true,null],"y":"ş"},"z":1})");
  // The query joins the number of distinct stamps with the smallest one, so the leading 1 shows
  // that all three rows share a single stamp.
  EXPECT_EQ(column("SELECT count(DISTINCT updated_at) || ' ' || min(updated_at) FROM records"),
            "1 2025-03-14T09:26:53.589Z");
}

// One batch holds a/1 twice and both writes and deletes a/2. The second a/1 stays, a/2 is gone
// because deletes come last, and deleting an absent record is no error.
TEST_F(Records, LaterUpsertWinsAndDeletesRunAfterUpserts) {
  write_records(db, {rec("a", "1", R"({"v":1})"), rec("a", "1", R"({"v":2})"), rec("a", "2", R"({})")},
                {{"a", "2"}, {"a", "missing"}}, clock);
  EXPECT_EQ(dump_all(), R"(a/1={"v":2};)");
  write_records(db, {}, {}, clock);
  EXPECT_EQ(dump_all(), R"(a/1={"v":2};)");
}

// In most rows a valid a/1 comes before the bad entry. Were records written as they are checked,
// a/1 would remain and the listing after the loop would not be empty. The last row puts the bad
// key among the deletes, so those are checked before any upsert is kept.
TEST_F(Records, InvalidInputWritesNothing) {
  const std::vector<std::pair<std::vector<StoredRecord>, std::vector<RecordKey>>> bad = {
      {{rec("a", "1", "{}"), rec("a", "2", "[1]")}, {}},
      {{rec("a", "1", "{}"), rec("a", "2", R"("text")")}, {}},
      {{rec("a", "1", "{}"), rec("", "2", "{}")}, {}},
      {{rec("a", "1", "{}"), rec(std::string(201, 'e'), "2", "{}")}, {}},
      {{rec("a", "tab\t", "{}")}, {}},
      {{rec("a", "1", "{}")}, {{"a", "nel\xC2\x85"}}},
  };
  for (const auto& [ups, dels] : bad) EXPECT_VAULT_ERROR(write_records(db, ups, dels, clock), ErrorCode::invalid_input);
  EXPECT_TRUE(list_records(db).empty());
  write_records(db, {rec(std::string(200, 'e'), "a|ş", "{}")}, {}, clock);
  EXPECT_EQ(list_records(db).size(), 1u);
}

TEST_F(Records, PaymentsAreAppendOnly) {
  write_records(db, {rec("payments", "p1", R"({"amount":100,"item":"x"})"), rec("notes", "n", R"({"v":1})")}, {},
                clock);
  const std::string first_stamp = column("SELECT updated_at FROM records WHERE id = 'p1'");
  // Moves the stamp from 53.589 to 58.589 seconds, so a kept stamp can be told from a rewritten
  // one further down.
  clock.advance(std::chrono::seconds(5));

  // A delete of a payment is refused before anything else, even beside invalid upserts.
  EXPECT_VAULT_ERROR(write_records(db, {rec("", "", "[]")}, {{"payments", "p1"}}, clock),
                     ErrorCode::payments_delete_forbidden);

  // A changed payment refuses the whole batch, new payment and other records included.
  for (const char* changed : {R"({"amount":100.0,"item":"x"})", R"({"amount":101,"item":"x"})",
                              R"({"amount":100})", R"({"amount":100,"item":"x","note":null})"}) {
    // The new p2 comes ahead of the changed p1, and n is both updated and deleted, so any partial
    // work would show in the dump below. The four changes are a different number kind, another
    // amount, a missing member and an added null member.
    EXPECT_VAULT_ERROR(write_records(db,
                                     {rec("payments", "p2", R"({"amount":5})"), rec("payments", "p1", changed),
                                      rec("notes", "n", R"({"v":2})")},
                                     {{"notes", "n"}}, clock),
                       ErrorCode::payments_modify_forbidden);
  }
  EXPECT_EQ(dump_all(), R"(notes/n={"v":1};payments/p1={"amount":100,"item":"x"};)");

  // An unchanged resend, members reordered, is skipped and keeps its stamp.
  write_records(db, {rec("payments", "p1", R"({"item":"x","amount":100})"), rec("payments", "p2", R"({"amount":5})")},
                {}, clock);
  EXPECT_EQ(column("SELECT updated_at FROM records WHERE id = 'p1'"), first_stamp);
  EXPECT_EQ(column("SELECT updated_at FROM records WHERE id = 'p2'"), "2025-03-14T09:26:58.589Z");
}

TEST_F(Records, CorruptStoredPaymentIsADatabaseError) {
  // Inserted by plain SQL because write_records would refuse such data. Writing a payment means
  // parsing the stored one to compare it, and that is what fails here.
  db.execute("INSERT INTO records VALUES ('payments', 'p', 'not json', 't')");
  EXPECT_VAULT_ERROR(write_records(db, {rec("payments", "p", "{}")}, {}, clock), ErrorCode::db);
  // Other records are not compared with what is stored.
  db.execute("INSERT INTO records VALUES ('notes', 'n', 'not json', 't')");
  write_records(db, {rec("notes", "n", "{}")}, {}, clock);
  // The note was overwritten with valid data just above, so it is the payment row, still
  // unreadable, that makes the whole listing fail.
  EXPECT_VAULT_ERROR(list_records(db), ErrorCode::db);
}

TEST_F(Records, ReplaceAllIsOneTransaction) {
  write_records(db, {rec("payments", "p1", R"({"amount":1})"), rec("a", "1", "{}")}, {}, clock);
  // Payments rules do not apply; data need not be an object.
  replace_all_records(db, {rec("payments", "p1", R"({"amount":2})"), rec("z", "list", "[1,2]")}, clock);
  EXPECT_EQ(dump_all(), R"(payments/p1={"amount":2};z/list=[1,2];)");

  // The same empty id that write_records reports as invalid_input is backup_corrupt here.
  EXPECT_VAULT_ERROR(replace_all_records(db, {rec("a", "ok", "{}"), rec("a", "", "{}")}, clock),
                     ErrorCode::backup_corrupt);
  // A repeated key is an error here, whereas in write_records the later one wins. The old records
  // must survive this failure too, so their removal has to roll back with the inserts.
  EXPECT_VAULT_ERROR(replace_all_records(db, {rec("a", "dup", "{}"), rec("a", "dup", "{}")}, clock), ErrorCode::db);
  EXPECT_EQ(dump_all(), R"(payments/p1={"amount":2};z/list=[1,2];)");
  replace_all_records(db, {}, clock);
  EXPECT_TRUE(list_records(db).empty());
}

}  // namespace
}  // namespace tessarin::vault
