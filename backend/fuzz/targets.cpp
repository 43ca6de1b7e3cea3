/*
 * Feeds arbitrary text to the request parser, the SQL statement builders and the token verifier,
 * and aborts when a result breaks a rule. A builder may either return a statement, which is then
 * inspected, or refuse with a 4xx RestError; both count as normal. Input with several parts is cut
 * up line by line by one helper that moves its argument forward. The token check goes further and
 * signs the input itself, then compares the verdict with one worked out separately.
 */
#include "targets.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "jwt.hpp"
#include "rest_query.hpp"
#include "target.hpp"

namespace standin::fuzz {
namespace {

// Aborts instead of throwing, so that no catch block can swallow a broken rule and the fuzzer
// records the input as a crash.
void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

// Only column names from the table lists and "$n" placeholders may reach the SQL text.
void check_statement(const Statement& st) {
  std::string sql = st.sql;
  // The literal '[]' is the one quoted text a statement may hold, so it is taken out before the
  // search for quotes. Each round removes four characters, so the loop ends.
  for (size_t p; (p = sql.find("'[]'")) != std::string::npos;) sql.erase(p, 4);
  require(sql.find('\'') == std::string::npos, "a quote in the SQL text");
  require(sql.find(';') == std::string::npos, "a semicolon in the SQL text");
  require(sql.find("--") == std::string::npos, "a comment in the SQL text");
  // With two parameters the text must not contain "$3"; with none it must not contain "$1".
  require(sql.find('$' + std::to_string(st.params.size() + 1)) == std::string::npos,
          "a placeholder without a parameter");
}

// Takes the last path segment, "x" in "/rest/v1/x". An unknown name falls back to kayitlar, so the
// query part still reaches the builders.
const TableSpec& table_of(const Target& t) {
  std::string_view path = t.path;
  size_t slash = path.rfind('/');
  const TableSpec* table = find_table(slash == std::string_view::npos ? path : path.substr(slash + 1));
  return table ? *table : *find_table("kayitlar");
}

template <class Build>
void build(Build&& b) {
  try {
    // Only RestError is caught; another exception type escapes and ends the run as a finding.
    check_statement(b());
  } catch (const RestError& e) {
    require(e.status >= 400 && e.status < 500, "a refusal outside 4xx");
  }
}

constexpr std::string_view kSecret = "fuzz-secret";
// A fixed time makes a saved input give the same verdict on each replay.
constexpr int64_t kNow = 1800000000;

// Returns the text up to the first newline and moves rest past it: "a\nb" gives "a" and leaves
// "b". Without a newline the whole text is the line and rest becomes empty.
std::string_view next_line(std::string_view& rest) {
  size_t nl = rest.find('\n');
  std::string_view line = rest.substr(0, nl);
  rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
  return line;
}

}  // namespace

void request_target(std::string_view data) {
  auto target = parse_target(data);
  if (!target) return;
  const TableSpec& table = table_of(*target);
  Prefer rep;
  rep.representation = true;
  // Names a column that the table really has, so the update is not refused for an unknown column.
  const std::string body = "{\"" + table.columns.back() + "\":null}";
  build([&] { return build_select(table, *target); });
  build([&] { return build_count(table, *target); });
  build([&] { return build_delete(table, *target, rep); });
  build([&] { return build_update(table, *target, rep, body); });
}

void jwt(std::string_view data) {
  auto check = jwt_verify(data, kSecret, kNow);
  if (check.status == JwtStatus::ok) require(check.claims.is_object(), "claims that are not an object");
  auto decoded = base64url_decode(data);
  // Text that decodes must encode back to itself, so two different spellings of the same bytes
  // cannot both be accepted.
  if (decoded) require(base64url_encode(*decoded) == data, "a base64url text that is not canonical");

  // The same bytes as header and claims of a correctly signed token, to reach what the
  // verifier does after the signature holds.
  std::string_view claims_text = data;
  std::string_view header_text = next_line(claims_text);
  std::string signing = base64url_encode(header_text) + "." + base64url_encode(claims_text);
  auto result = jwt_verify(signing + "." + base64url_encode(hmac_sha256(kSecret, signing)), kSecret, kNow);
  // Parsing without exceptions yields a discarded value for bad JSON, which is not an object and
  // so counts as unfit below.
  auto header = nlohmann::json::parse(header_text, nullptr, false);
  auto claims = nlohmann::json::parse(claims_text, nullptr, false);
  bool good_header = header.is_object() && header.contains("alg") && header["alg"] == "HS256";
  bool live = claims.is_object() && claims.contains("exp") && claims["exp"].is_number_integer() &&
              claims["exp"] > kNow;
  // Checked in both directions: a good token must pass and any other must be refused. An exp of
  // 1800000001 is live, while 1800000000 equals kNow and is not.
  require((result.status == JwtStatus::ok) == (good_header && live), "a verdict on a signed token");
  if (result.status == JwtStatus::ok) require(result.claims == claims, "claims changed by the verifier");
}

void json_body(std::string_view data) {
  std::string_view rest = data;
  // The order of the two next_line calls fixes the input format: the query first, then the Prefer
  // header. What is left is the body and may itself contain newlines.
  auto target = parse_target("/rest/v1/kayitlar?" + std::string(next_line(rest)));
  Prefer prefer = parse_prefer(next_line(rest));
  if (!target) return;
  const std::string body(rest);
  for (const char* name : {"kayitlar", "uyelikler", "birimler"}) {
    const TableSpec& table = *find_table(name);
    build([&] { return build_insert(table, *target, prefer, body); });
    build([&] { return build_update(table, *target, prefer, body); });
  }
}

}  // namespace standin::fuzz
