/*
 * Answers one REST request against the exposed tables. The caller is worked out from the bearer
 * token, the request is turned into a statement, and that runs in a transaction under the caller's
 * database role and claims. Everything that can be refused from the request alone is refused
 * before a connection is taken from the pool. Refusals and database errors share one JSON shape
 * with code, message, details and hint.
 */
#include "rest_service.hpp"

#include <nlohmann/json.hpp>

#include <ctime>
#include <optional>

#include "jwt.hpp"
#include "rest_query.hpp"

namespace standin {
namespace {

Reply db_error_reply(const DbError& e, bool anonymous) {
  const std::string& s = e.sqlstate;
  int status = 500;
  // For an anonymous caller a missing permission is 401, as logging in may help; a known one gets
  // 403. The specific conflict codes have to be tested before the general "23" prefix, or 23505
  // would become 400.
  if (s == "42501") status = anonymous ? 401 : 403;
  else if (s == "23505" || s == "23503" || s == "40001" || s == "40P01") status = 409;
  else if (s.rfind("22", 0) == 0 || s.rfind("23", 0) == 0 || s == "42703" || s == "42P10" ||
           s == "P0001" || s == "42804")
    status = 400;
  // Empty texts are sent as null.
  auto opt = [](const std::string& v) { return v.empty() ? nlohmann::json() : nlohmann::json(v); };
  return {status, nlohmann::json{{"code", s}, {"message", e.what()}, {"details", opt(e.detail)},
                                 {"hint", opt(e.hint)}}
                      .dump()};
}

Reply rest_error(int status, const std::string& code, const std::string& message) {
  return {status, nlohmann::json{{"code", code}, {"message", message}, {"details", nullptr},
                                 {"hint", nullptr}}
                      .dump()};
}

}  // namespace

// Gives either the database role with its claims or the refusal to send. No header, or the
// publishable key as bearer, makes the caller anon.
std::variant<Caller, Reply> rest_caller(const Config& config, const std::string& authorization) {
  if (authorization.empty()) return Caller{"anon", {{"role", "anon"}}};
  const std::string prefix = "Bearer ";
  if (authorization.compare(0, prefix.size(), prefix) != 0)
    return rest_error(401, "PGRST301", "Expected a Bearer token");
  std::string_view token = std::string_view(authorization).substr(prefix.size());
  // A general client sends the publishable key as its bearer until it has a login.
  if (token == config.api_key) return Caller{"anon", {{"role", "anon"}}};
  auto check = jwt_verify(token, config.jwt_secret, static_cast<int64_t>(std::time(nullptr)));
  // Expiry has its own code, so a client can tell a token to renew from one that is broken.
  if (check.status == JwtStatus::expired) return rest_error(401, "PGRST303", "JWT expired");
  if (check.status != JwtStatus::ok) return rest_error(401, "PGRST301", "JWT could not be decoded");
  std::string role = check.claims.value("role", "");
  // The role becomes the database role in handle, so even a correctly signed token may name just
  // these two.
  if (role != "authenticated" && role != "anon")
    return rest_error(401, "PGRST301", "JWT names a role this service does not grant");
  return Caller{role, std::move(check.claims)};
}

namespace {

// Content-Range as the hosted service writes it: "first-last/total", "*" where unknown or empty.
std::string content_range(long long first, long long rows, std::optional<long long> total) {
  // First 20 with 10 rows of 45 gives "20-29/45". With no rows last falls below first, and the
  // range is "*".
  long long last = first + rows - 1;
  bool shown = total != 0 && first <= last;
  return (shown ? std::to_string(first) + "-" + std::to_string(last) : "*") + "/" +
         (total ? std::to_string(*total) : "*");
}

// "[x]" → "x": a one-row array's only element, as the database wrote it.
std::string only_element(const std::string& array) {
  // Takes the first and the last bracket, so arrays inside the element stay whole. Call it only
  // for an array of one row.
  size_t a = array.find('['), b = array.rfind(']');
  return array.substr(a + 1, b - a - 1);
}

}  // namespace

Reply RestService::handle(const RestRequest& req) {
  auto caller = rest_caller(config_, req.authorization);
  if (auto* refusal = std::get_if<Reply>(&caller)) return *refusal;
  auto& [role, claims] = std::get<Caller>(caller);

  const bool read = req.method == "GET" || req.method == "HEAD";
  // Reads name their schema in one header and writes in another.
  const std::string& profile = read ? req.accept_profile : req.content_profile;
  if (!profile.empty() && profile != "public")
    return rest_error(406, "PGRST106", "The schema must be one of the following: public");
  const TableSpec* table = find_table(req.table);
  if (!table)
    return rest_error(404, "PGRST205",
                      "Could not find the table 'public." + req.table + "' in the schema cache");

  const std::string& accept = req.accept;
  bool single = accept.find("application/vnd.pgrst.object") != std::string::npos;
  if (!single && !accept.empty() && accept.find("application/json") == std::string::npos &&
      accept.find("*/*") == std::string::npos &&
      accept.find("application/vnd.pgrst.array") == std::string::npos)
    return rest_error(406, "PGRST107", "None of these media types are available: " + accept);

  Prefer prefer = parse_prefer(req.prefer);
  Statement st;
  // Built along with the main statement, so a bad filter is refused before the database is
  // involved.
  std::optional<Statement> count;
  int ok_status = 200;
  try {
    if (read) {
      st = build_select(*table, req.target);
      if (prefer.count) count = build_count(*table, req.target);
    } else if (req.method == "POST") {
      st = build_insert(*table, req.target, prefer, req.body);
      ok_status = 201;
    } else if (req.method == "PATCH") {
      st = build_update(*table, req.target, prefer, req.body);
      // Without a representation there is nothing to send, hence 204; an insert answers 201 either
      // way.
      ok_status = st.yields_rows ? 200 : 204;
    } else if (req.method == "DELETE") {
      st = build_delete(*table, req.target, prefer);
      ok_status = st.yields_rows ? 200 : 204;
    } else {
      return rest_error(405, "PGRST117", "Unsupported HTTP method: " + req.method);
    }
  } catch (const RestError& e) {
    return rest_error(e.status, e.code, e.what());
  }

  try {
    auto conn = pool_.acquire();
    Transaction tx(*conn);
    // Has to come before the statement so that it runs with the caller's rights. The third
    // argument, true, limits both settings to this transaction, so the pooled connection does not
    // carry them to the next request.
    tx.exec("select set_config('role', $1, true), set_config('request.jwt.claims', $2, true)",
            {role, claims.dump()});
    auto result = tx.exec(st.sql, st.params);
    std::string out = st.yields_rows && result.rows() > 0 ? result.text(0, 0) : std::string{};
    long long rows = st.yields_rows && result.rows() > 0 ? std::stoll(result.text(0, 1)) : 0;
    // A singular answer needs exactly one row; a change that touched more is undone.
    if (single && st.yields_rows && rows != 1)
      return {406, nlohmann::json{{"code", "PGRST116"},
                                  {"message", "JSON object requested, multiple (or no) rows returned"},
                                  {"details", "The result contains " + std::to_string(rows) + " rows"},
                                  {"hint", nullptr}}
                       .dump()};
    std::optional<long long> total;
    // Runs in the same transaction, so it counts under the same role and claims as the rows.
    if (count) total = std::stoll(tx.exec(count->sql, count->params).text(0, 0));
    tx.commit();

    Reply reply{ok_status, single && st.yields_rows ? only_element(out) : out};
    long long first = 0;
    // build_select has already checked that offset is a whole number in range, so stoll cannot
    // fail. Writes do not check it, hence the test of read.
    if (auto offset = req.target.get("offset"); read && offset) first = std::stoll(*offset);
    if (read && total && first > *total && first > 0)
      return rest_error(416, "PGRST103", "Requested range not satisfiable");
    // Fewer rows than the total, such as 10 of 45, makes it a partial answer. Without a requested
    // count the status stays 200.
    if (read && total && rows < *total) reply.status = 206;
    reply.headers.emplace_back("Content-Range", read ? content_range(first, rows, total) : "*/*");
    if (!reply.body.empty())
      reply.headers.emplace_back("Content-Type", single ? "application/vnd.pgrst.object+json; charset=utf-8"
                                                        : "application/json; charset=utf-8");
    return reply;
  } catch (const DbError& e) {
    return db_error_reply(e, role == "anon");
  }
}

}  // namespace standin
