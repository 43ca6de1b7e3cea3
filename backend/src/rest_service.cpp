#include "rest_service.hpp"

#include <nlohmann/json.hpp>

#include <ctime>

#include "jwt.hpp"
#include "rest_query.hpp"

namespace standin {
namespace {

Reply db_error_reply(const DbError& e, bool anonymous) {
  const std::string& s = e.sqlstate;
  int status = 500;
  if (s == "42501") status = anonymous ? 401 : 403;
  else if (s == "23505" || s == "23503" || s == "40001" || s == "40P01") status = 409;
  else if (s.rfind("22", 0) == 0 || s.rfind("23", 0) == 0 || s == "42703" || s == "42P10" ||
           s == "P0001" || s == "42804")
    status = 400;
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

std::variant<Caller, Reply> rest_caller(const Config& config, const std::string& authorization) {
  if (authorization.empty()) return Caller{"anon", {{"role", "anon"}}};
  const std::string prefix = "Bearer ";
  if (authorization.compare(0, prefix.size(), prefix) != 0)
    return rest_error(401, "PGRST301", "Expected a Bearer token");
  std::string_view token = std::string_view(authorization).substr(prefix.size());
  // A general client sends the publishable key as its bearer until it has a login.
  if (token == config.api_key) return Caller{"anon", {{"role", "anon"}}};
  auto check = jwt_verify(token, config.jwt_secret, static_cast<int64_t>(std::time(nullptr)));
  if (check.status == JwtStatus::expired) return rest_error(401, "PGRST303", "JWT expired");
  if (check.status != JwtStatus::ok) return rest_error(401, "PGRST301", "JWT could not be decoded");
  std::string role = check.claims.value("role", "");
  if (role != "authenticated" && role != "anon")
    return rest_error(401, "PGRST301", "JWT names a role this service does not grant");
  return Caller{role, std::move(check.claims)};
}

Reply RestService::handle(const std::string& method, const std::string& table_name,
                          const Target& target, const std::string& authorization,
                          const std::string& prefer_header, const std::string& body) {
  const TableSpec* table = find_table(table_name);
  if (!table)
    return rest_error(404, "PGRST205",
                      "Could not find the table 'public." + table_name + "' in the schema cache");

  auto caller = rest_caller(config_, authorization);
  if (auto* refusal = std::get_if<Reply>(&caller)) return *refusal;
  auto& [role, claims] = std::get<Caller>(caller);

  Prefer prefer = parse_prefer(prefer_header);
  Statement st;
  int ok_status = 200;
  try {
    if (method == "GET") {
      st = build_select(*table, target);
    } else if (method == "POST") {
      st = build_insert(*table, target, prefer, body);
      ok_status = 201;
    } else if (method == "PATCH") {
      st = build_update(*table, target, prefer, body);
      ok_status = st.yields_rows ? 200 : 204;
    } else if (method == "DELETE") {
      st = build_delete(*table, target, prefer);
      ok_status = st.yields_rows ? 200 : 204;
    } else {
      return rest_error(405, "PGRST117", "Unsupported HTTP method");
    }
  } catch (const RestError& e) {
    return rest_error(e.status, e.code, e.what());
  }

  try {
    auto conn = pool_.acquire();
    Transaction tx(*conn);
    tx.exec("select set_config('role', $1, true), set_config('request.jwt.claims', $2, true)",
            {role, claims.dump()});
    auto result = tx.exec(st.sql, st.params);
    std::string out = st.yields_rows && result.rows() > 0 ? result.text(0, 0) : std::string{};
    tx.commit();
    return {ok_status, out};
  } catch (const DbError& e) {
    return db_error_reply(e, role == "anon");
  }
}

}  // namespace standin
