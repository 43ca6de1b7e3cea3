/*
 * Signs users in by e-mailed code or link and keeps their sessions. send_code stores hashes of a
 * fresh code and link token and writes the plain ones to the outbox; verify trades one of them for
 * a session; token exchanges a refresh token for the next one. The requests for a signed-in user
 * first go through signed_in, which wants both a valid access token and a session that has not
 * ended. Each request that touches the database runs in one transaction, and changes count only if
 * commit is reached.
 */
#include "auth_service.hpp"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "jwt.hpp"

namespace standin {
namespace {

// Shared by the refusals for a wrong, expired, used up or unknown code, so the answer does not
// tell them apart.
const char* const kCodeRefused = "Token has expired or is invalid";

// Trims and lowercases, so that one address has one spelling in the lock key, the code hash and
// the lower(email) lookups. Text of nothing but blanks becomes empty and then fails valid_email.
std::string normalize_email(std::string s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  size_t b = s.find_last_not_of(" \t\r\n");
  s = a == std::string::npos ? std::string{} : s.substr(a, b - a + 1);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A plausibility check, not the full address grammar: one "@" that is not first, no blanks or
// control characters, and a dot inside the domain.
bool valid_email(const std::string& e) {
  if (e.size() > 254) return false;
  size_t at = e.find('@');
  if (at == 0 || at == std::string::npos || e.find('@', at + 1) != std::string::npos) return false;
  for (unsigned char c : e)
    if (c <= ' ' || c == 0x7f) return false;
  size_t dot = e.find('.', at + 2);
  return dot != std::string::npos && dot + 1 < e.size();
}

// Six decimal digits, uniformly drawn.
std::string new_code() {
  while (true) {
    std::string raw = random_bytes(4);
    uint32_t n;
    std::memcpy(&n, raw.data(), 4);
    // 4294000000 is the largest multiple of 1000000 that 32 bits can hold. Drawing again above it
    // keeps every code equally likely; a plain remainder would favour the low ones.
    if (n >= 4294000000u) continue;
    std::string digits = std::to_string(n % 1000000);
    // Pads with zeros on the left: a remainder of 42 gives "000042".
    return std::string(6 - digits.size(), '0') + digits;
  }
}

// CRYPTO_memcmp takes the same time wherever the two differ. It needs equal lengths, so the size
// is compared first.
bool same_hash(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// A body object; none when the body is not an object or nests deeper than any form here does
// (writing a value out again recurses once per level).
std::optional<nlohmann::json> body_object(const std::string& body) {
  struct TooDeep {};
  try {
    // The callback throws as soon as the nesting passes 32, so the rest of a deep body is not even
    // parsed. The catch below turns this and any syntax error into the same empty result.
    auto j = nlohmann::json::parse(body, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
      if (depth > 32) throw TooDeep{};
      return true;
    });
    if (j.is_object()) return j;
  } catch (...) {
  }
  return std::nullopt;
}

// A bad body turns into an empty object, so callers report it as a missing field. update_user uses
// body_object directly because it has to tell the two apart.
nlohmann::json parse_object(const std::string& body) {
  return body_object(body).value_or(nlohmann::json::object());
}

// A missing key and a value of another type both read as empty, so callers need to test only for
// that.
std::string string_field(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

}  // namespace

void AuthService::write_outbox(const std::string& line) {
  // Append mode puts each record at the current end of the file, and mode 0600 keeps a newly
  // created one readable by its owner only, as it holds plain codes and tokens.
  int fd = ::open(config_.outbox.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot open the outbox");
  // Line and newline go out in one write call, so a record is appended in one piece.
  std::string text = line + "\n";
  ssize_t n = ::write(fd, text.data(), text.size());
  ::close(fd);
  // A short write counts as a failure too. The descriptor is already closed here, so the throw
  // does not leak it.
  if (n != static_cast<ssize_t>(text.size())) throw std::runtime_error("cannot write the outbox");
}

Reply AuthService::send_code(const std::string& body) {
  auto j = parse_object(body);
  std::string email = normalize_email(string_field(j, "email"));
  if (!valid_email(email))
    return error_reply(400, "validation_failed", "Unable to validate email address: invalid format");
  // Only an explicit false turns sign-up off; a missing key, null or any other value leaves it on.
  bool create = !j.contains("create_user") || j["create_user"] != false;

  auto conn = pool_.acquire();
  Transaction tx(*conn);
  // Held until the transaction ends. Requests for the same address wait for each other here, so
  // two of them cannot both count the recent codes before either has added its own.
  tx.exec("select pg_advisory_xact_lock(hashtextextended($1, 0))", {email});
  // Rows are kept for a day, well beyond the hour counted next, so this cleanup does not loosen
  // the limit.
  tx.exec("delete from auth.kodlar where olusturma < now() - interval '1 day'");
  auto recent = tx.exec(
      "select count(*) from auth.kodlar where eposta = $1 and olusturma > now() - interval '1 hour'",
      {email});
  // Used and expired codes still count, since verify only ends their validity and does not delete
  // them. With a limit of 3, the fourth request within an hour is refused.
  if (std::stoi(recent.text(0, 0)) >= config_.codes_per_hour)
    return error_reply(429, "over_email_send_rate_limit", "Email rate limit exceeded");

  auto user = tx.exec("select email_confirmed_at is not null from auth.users where lower(email) = $1",
                      {email});
  bool confirmed = false;
  if (user.rows() == 0) {
    // Reveals that the address has no account, but only to a caller that asked not to create one.
    if (!create) return error_reply(422, "otp_disabled", "Signups not allowed for otp");
    tx.exec("insert into auth.users (email) values ($1)", {email});
  } else {
    // PostgreSQL sends a boolean as "t" or "f" in text form.
    confirmed = user.text(0, 0) == "t";
  }

  std::string code = new_code();
  std::string token = base64url_encode(random_bytes(32));
  std::string type = confirmed ? "magiclink" : "signup";
  // Only hashes are stored. The code is hashed together with the address, so equal codes of two
  // addresses have different hashes; verify has to build the same "email:code" text. The token is
  // 32 random bytes and is hashed alone, because it is looked up without an address.
  tx.exec(
      "insert into auth.kodlar (eposta, kod_ozet, token_ozet, tur, gecerlilik) "
      "values ($1, $2, $3, $4, now() + make_interval(secs => $5::int))",
      {email, sha256_hex(email + ":" + code), sha256_hex(token), type,
       std::to_string(config_.code_lifetime)});
  std::string link = config_.public_url + "/auth/v1/verify?token=" + token + "&type=" + type;
  // Written before the commit: if it throws, the commit is not reached, and no code is stored that
  // nobody was sent.
  write_outbox(nlohmann::json{{"email", email}, {"code", code}, {"token", token}, {"type", type},
                              {"link", link}}
                   .dump());
  tx.commit();
  return {200, "{}"};
}

// Accepts either the token from a link or an address with its code. Both ways end with email set,
// and the rest is shared.
Reply AuthService::verify(const std::string& body) {
  auto j = parse_object(body);
  std::string type = string_field(j, "type");
  if (type != "email" && type != "signup" && type != "magiclink")
    return error_reply(400, "validation_failed", "Verify requires a verification type");
  std::string token_hash = string_field(j, "token_hash");

  auto conn = pool_.acquire();
  Transaction tx(*conn);
  std::string email;
  if (!token_hash.empty()) {
    // The link token identifies the row by itself, and the address is taken from that row and not
    // from the request. The row stays locked until the transaction ends.
    auto row = tx.exec(
        "select eposta from auth.kodlar where token_ozet = $1 and gecerlilik > now() for update",
        {sha256_hex(token_hash)});
    if (row.rows() == 0) return error_reply(403, "otp_expired", kCodeRefused);
    email = row.text(0, 0);
  } else {
    email = normalize_email(string_field(j, "email"));
    std::string code = string_field(j, "token");
    if (!valid_email(email) || code.empty())
      return error_reply(400, "validation_failed", "Verify requires an email and a token");
    // The same lock as in send_code, so guesses for one address are handled one at a time and each
    // sees the attempts counted before it.
    tx.exec("select pg_advisory_xact_lock(hashtextextended($1, 0))", {email});
    // Picks the newest code that is still valid and has attempts left; the id settles equal
    // creation times.
    auto row = tx.exec(
        "select id, kod_ozet from auth.kodlar where eposta = $1 and gecerlilik > now() "
        "and deneme < $2::int order by olusturma desc, id desc limit 1",
        {email, std::to_string(config_.code_attempts)});
    if (row.rows() == 0) return error_reply(403, "otp_expired", kCodeRefused);
    if (!same_hash(row.text(0, 1), sha256_hex(email + ":" + code))) {
      tx.exec("update auth.kodlar set deneme = deneme + 1 where id = $1::bigint", {row.text(0, 0)});
      // Committed although the request is refused; without it the failed attempt would not be
      // counted.
      tx.commit();
      return error_reply(403, "otp_expired", kCodeRefused);
    }
  }

  // A code or link is good once; every other open code of the address dies with it.
  tx.exec("update auth.kodlar set gecerlilik = now() where eposta = $1 and gecerlilik > now()",
          {email});
  // Touches only an unconfirmed user, so the time of the first confirmation is kept. Receiving the
  // code or link proves control of the address.
  tx.exec(
      "update auth.users set email_confirmed_at = now(), updated_at = now() "
      "where lower(email) = $1 and email_confirmed_at is null",
      {email});
  auto user = tx.exec("select id::text from auth.users where lower(email) = $1", {email});
  // The codes table refers to users by address, so the account may be gone by now. Leaving without
  // a commit also takes back the update of the codes.
  if (user.rows() == 0) return error_reply(403, "otp_expired", kCodeRefused);
  auto session = tx.exec("insert into auth.oturumlar (kullanici) values ($1::uuid) returning id::text",
                         {user.text(0, 0)});
  // Has to come before issue_tokens, whose answer reads the user back and so shows this sign-in
  // time.
  tx.exec("update auth.users set last_sign_in_at = now() where id = $1::uuid", {user.text(0, 0)});
  // The first token of a session has no parent.
  std::string reply = issue_tokens(tx, user.text(0, 0), session.text(0, 0), std::nullopt);
  tx.commit();
  return {200, reply};
}

// Derives the token from its row id and the secret, so it can be produced again although only its
// hash is stored. Changing the label or the secret would make the result differ from the stored
// hashes.
std::string AuthService::refresh_token_of(const std::string& row_id) const {
  return base64url_encode(hmac_sha256(config_.jwt_secret, "yenileme:" + row_id));
}

std::string AuthService::issue_tokens(Transaction& tx, const std::string& user_id,
                                      const std::string& session_id, const Param& parent) {
  // The id is drawn before the insert because the token, and with it the stored hash, is computed
  // from it.
  std::string id = tx.exec("select gen_random_uuid()::text").text(0, 0);
  std::string refresh = refresh_token_of(id);
  // The parent column ust links each token to the one it replaced; token() follows that link when
  // an answer was lost.
  tx.exec("insert into auth.yenileme (id, ozet, oturum, ust) values ($1::uuid, $2, $3::uuid, $4::uuid)",
          {id, sha256_hex(refresh), session_id, parent});
  return session_reply(tx, user_id, session_id, refresh);
}

namespace {

// The user as the hosted service describes it.
nlohmann::json user_json(Transaction& tx, const std::string& user_id) {
  // Built in SQL, so timestamps and stored JSON get PostgreSQL's own formatting. Expects the user
  // to exist, as row 0 is read without a check. Run within the caller's transaction, it sees
  // changes not yet committed.
  auto u = tx.exec(
      "select json_build_object('id', id, 'aud', 'authenticated', 'role', 'authenticated', "
      "'email', email, 'email_confirmed_at', email_confirmed_at, 'phone', '', "
      "'confirmed_at', email_confirmed_at, 'last_sign_in_at', last_sign_in_at, "
      "'app_metadata', raw_app_meta_data, 'user_metadata', raw_user_meta_data, "
      "'identities', '[]'::json, 'created_at', created_at, 'updated_at', updated_at, "
      "'is_anonymous', false)::text from auth.users where id = $1::uuid",
      {user_id});
  return nlohmann::json::parse(u.text(0, 0));
}

}  // namespace

// Signs a new access token for the session and packs it with the given refresh token. It writes
// nothing to the database, so token() can also use it to repeat an answer.
std::string AuthService::session_reply(Transaction& tx, const std::string& user_id,
                                       const std::string& session_id, const std::string& refresh) {
  nlohmann::json user = user_json(tx, user_id);
  int64_t now = static_cast<int64_t>(std::time(nullptr));
  // One value serves for both the exp claim and expires_at, so the client and the verifier agree
  // on the moment.
  int64_t exp = now + config_.token_lifetime;
  nlohmann::json claims{{"aud", "authenticated"}, {"exp", exp},
                        {"iat", now},             {"iss", config_.public_url + "/auth/v1"},
                        {"sub", user_id},         {"email", user["email"]},
                        {"role", "authenticated"}, {"session_id", session_id},
                        {"is_anonymous", false}};
  return nlohmann::json{{"access_token", jwt_sign(claims, config_.jwt_secret)},
                        {"token_type", "bearer"},
                        {"expires_in", config_.token_lifetime},
                        {"expires_at", exp},
                        {"refresh_token", refresh},
                        {"user", user}}
      .dump();
}

Reply AuthService::token(const Target& target, const std::string& body) {
  if (target.get("grant_type") != "refresh_token")
    return error_reply(400, "validation_failed", "unsupported_grant_type");
  std::string refresh = string_field(parse_object(body), "refresh_token");
  if (refresh.empty()) return error_reply(400, "validation_failed", "Refresh Token is required");

  auto conn = pool_.acquire();
  Transaction tx(*conn);
  // Columns by index: 0 token id, 1 already used, 2 used within the last refresh_reuse seconds, 3
  // session id, 4 session ended, 5 user id, 6 the child token if it is still unused. The code
  // below reads them by these numbers, so keep the order.
  auto row = tx.exec(
      "select y.id::text, y.kullanildi is not null, "
      "coalesce(y.kullanildi > now() - make_interval(secs => $2::int), false), "
      "o.id::text, o.bitti, o.kullanici::text, "
      "(select a.id::text from auth.yenileme a where a.ust = y.id and a.kullanildi is null) "
      "from auth.yenileme y join auth.oturumlar o on o.id = y.oturum where y.ozet = $1 "
      "for update of o",
      {sha256_hex(refresh), std::to_string(config_.refresh_reuse)});
  // An ended session answers just like an unknown token.
  if (row.rows() == 0 || row.text(0, 4) == "t")
    return error_reply(400, "refresh_token_not_found", "Invalid Refresh Token: Refresh Token Not Found");
  const std::string id = row.text(0, 0), session = row.text(0, 3), user = row.text(0, 5);
  if (row.text(0, 1) == "t") {
    // A client that lost the answer to its refresh may ask again for a short while: it gets
    // the token that answer held. Any other second use may be a stolen token.
    if (row.text(0, 2) == "t" && !row.is_null(0, 6)) {
      // Say A was exchanged for B and the answer was lost. A second try with A, while the window
      // is open and B is unused, derives B again from its row id and adds no row. Once B has been
      // used, column 6 is null and A is treated as reused.
      std::string reply = session_reply(tx, user, session, refresh_token_of(row.text(0, 6)));
      tx.commit();
      return {200, reply};
    }
    // Ends the whole session, not just this token: its newer refresh tokens stop working, and
    // signed_in refuses its access tokens. The commit is needed for this to outlast the refusal.
    tx.exec("update auth.oturumlar set bitti = true where id = $1::uuid", {session});
    tx.commit();
    return error_reply(400, "refresh_token_already_used", "Invalid Refresh Token: Already Used");
  }
  // Marked as used in the same transaction that adds its successor, so a failure in between leaves
  // the old token usable.
  tx.exec("update auth.yenileme set kullanildi = now() where id = $1::uuid", {id});
  // Passing the id as parent is what makes the lost-answer case above work on the next call.
  std::string reply = issue_tokens(tx, user, session, id);
  tx.commit();
  return {200, reply};
}

// Yields the user and session, or the refusal to send back as it is. Callers test for the Reply
// first and read SignedIn only after that.
std::variant<AuthService::SignedIn, Reply> AuthService::signed_in(Transaction& tx,
                                                                  const std::string& authorization) {
  const std::string prefix = "Bearer ";
  // The scheme is matched with its exact case and one space; an empty or shorter header fails here
  // too.
  if (authorization.compare(0, prefix.size(), prefix) != 0)
    return error_reply(401, "no_authorization", "This endpoint requires a Bearer token");
  auto check = jwt_verify(std::string_view(authorization).substr(prefix.size()), config_.jwt_secret,
                          static_cast<int64_t>(std::time(nullptr)));
  if (check.status == JwtStatus::expired)
    return error_reply(403, "bad_jwt", "invalid JWT: unable to parse or verify signature, token is expired");
  if (check.status != JwtStatus::ok || !check.claims.contains("sub") || !check.claims["sub"].is_string())
    return error_reply(403, "bad_jwt", "invalid JWT: unable to parse or verify signature");
  SignedIn who{check.claims.value("sub", ""), check.claims.value("session_id", "")};
  // The signature alone is not enough: the session must still be open, so a logout takes effect
  // before the access token expires. Comparing as text means that a claim which is no UUID, or an
  // empty one, finds no row instead of raising a cast error.
  auto live = tx.exec(
      "select 1 from auth.oturumlar where id::text = $1 and kullanici::text = $2 and not bitti",
      {who.session, who.user});
  if (live.rows() == 0)
    return error_reply(403, "session_not_found", "Session from session_id claim in JWT does not exist");
  return who;
}

// Only reads, so it needs no commit.
Reply AuthService::user(const std::string& authorization) {
  auto conn = pool_.acquire();
  Transaction tx(*conn);
  auto who = signed_in(tx, authorization);
  if (auto* refusal = std::get_if<Reply>(&who)) return *refusal;
  return {200, user_json(tx, std::get<SignedIn>(who).user).dump()};
}

Reply AuthService::update_user(const std::string& authorization, const std::string& body) {
  auto parsed = body_object(body);
  if (!parsed) return error_reply(400, "bad_json", "Could not parse request body as JSON");
  const nlohmann::json& j = *parsed;
  // A null value for one of these keys is let through, as it asks for no change.
  for (const char* key : {"email", "phone", "password", "nonce"})
    if (j.contains(key) && !j[key].is_null())
      return error_reply(422, "validation_failed",
                         std::string("Changing the ") + key + " is not offered: sign-in is by e-mailed code only");
  auto conn = pool_.acquire();
  Transaction tx(*conn);
  auto who = signed_in(tx, authorization);
  if (auto* refusal = std::get_if<Reply>(&who)) return *refusal;
  const std::string& id = std::get<SignedIn>(who).user;
  // Merges at the top level, with new values replacing old ones; null fields are then stripped, so
  // sending null removes a key. {"a":1,"b":2} with {"b":null,"c":3} becomes {"a":1,"c":3}. Without
  // a data object nothing is updated and the user is returned as stored.
  if (auto data = j.find("data"); data != j.end() && data->is_object())
    tx.exec(
        "update auth.users set raw_user_meta_data = jsonb_strip_nulls(raw_user_meta_data || $2::jsonb), "
        "updated_at = now() where id = $1::uuid",
        {id, data->dump()});
  // Read after the update and inside the same transaction, so the answer shows the new data.
  std::string reply = user_json(tx, id).dump();
  tx.commit();
  return {200, reply};
}

Reply AuthService::logout(const Target& target, const std::string& authorization) {
  // Without a scope every session of the user ends, so a client that wants to leave only this one
  // must say "local".
  std::string scope = target.get("scope").value_or("global");
  if (scope != "local" && scope != "others" && scope != "global")
    return error_reply(400, "validation_failed", "unsupported scope");
  auto conn = pool_.acquire();
  Transaction tx(*conn);
  auto who = signed_in(tx, authorization);
  if (auto* refusal = std::get_if<Reply>(&who)) return *refusal;
  // These are references into who, which must stay alive until the statements below have run.
  const auto& [user, session] = std::get<SignedIn>(who);
  // "local" ends the caller's session, "others" all but that one, and "global" all of them
  // including it. The rows are marked and not deleted, and token() and signed_in both check the
  // mark.
  if (scope == "local")
    tx.exec("update auth.oturumlar set bitti = true where id = $1::uuid", {session});
  else if (scope == "others")
    tx.exec("update auth.oturumlar set bitti = true where kullanici = $1::uuid and id <> $2::uuid",
            {user, session});
  else
    tx.exec("update auth.oturumlar set bitti = true where kullanici = $1::uuid", {user});
  tx.commit();
  return {204, ""};
}

}  // namespace standin
