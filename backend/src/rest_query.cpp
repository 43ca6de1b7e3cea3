#include "rest_query.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace standin {
namespace {

const std::array<TableSpec, 5> kTables{{
    {"profiller", {"kullanici", "eposta", "acik_anahtar", "olusturma"}, {"kullanici"}},
    {"profil_kurtarma", {"kullanici", "paket", "guncelleme"}, {"kullanici"}},
    {"birimler", {"id", "olusturan", "anahtar_surumu", "olusturma"}, {"id"}},
    {"uyelikler",
     {"birim", "eposta", "kullanici", "rol", "sarili_anahtar", "anahtar_surumu", "davet_eden",
      "olusturma"},
     {"birim", "eposta"}},
    {"kayitlar",
     {"birim", "varlik", "id", "sifreli", "anahtar_surumu", "silindi", "surum", "degisiklik"},
     {"birim", "varlik", "id"}},
}};

const std::array<std::string_view, 6> kReserved{"select", "order",     "limit",
                                                "offset", "on_conflict", "columns"};

std::string trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t");
  return std::string(s.substr(a, b - a + 1));
}

std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t p = s.find(sep, start);
    out.push_back(trim(s.substr(start, p - start)));
    if (p == std::string_view::npos) break;
    start = p + 1;
  }
  return out;
}

[[noreturn]] void bad_column(const TableSpec& t, const std::string& c) {
  throw RestError(400, "42703", "column " + t.name + "." + c + " does not exist");
}

std::string column(const TableSpec& t, const std::string& c) {
  if (!t.has(c)) bad_column(t, c);
  return "t.\"" + c + "\"";
}

std::string quoted(const std::string& c) { return "\"" + c + "\""; }

// Accumulates bound parameters; the SQL text only ever receives "$n".
struct Builder {
  Params params;
  std::string bind(std::string v) {
    params.emplace_back(std::move(v));
    return "$" + std::to_string(params.size());
  }
};

std::vector<std::string> parse_in_list(std::string_view v) {
  if (v.size() < 2 || v.front() != '(' || v.back() != ')')
    throw RestError(400, "PGRST100", "\"in\" needs a list in parentheses");
  v = v.substr(1, v.size() - 2);
  std::vector<std::string> items;
  if (trim(v).empty()) return items;
  std::string cur;
  bool in_quotes = false, was_quoted = false;
  for (size_t i = 0; i < v.size(); ++i) {
    char c = v[i];
    if (in_quotes) {
      if (c == '\\' && i + 1 < v.size()) cur.push_back(v[++i]);
      else if (c == '"') in_quotes = false;
      else cur.push_back(c);
    } else if (c == '"') {
      in_quotes = was_quoted = true;
    } else if (c == ',') {
      items.push_back(was_quoted ? cur : trim(cur));
      cur.clear();
      was_quoted = false;
    } else {
      cur.push_back(c);
    }
  }
  if (in_quotes) throw RestError(400, "PGRST100", "unterminated quote in \"in\" list");
  items.push_back(was_quoted ? cur : trim(cur));
  return items;
}

std::string filter(const TableSpec& t, const std::string& col, std::string_view expr, Builder& b) {
  std::string c = column(t, col);
  bool negate = false;
  if (expr.substr(0, 4) == "not.") {
    negate = true;
    expr.remove_prefix(4);
  }
  size_t dot = expr.find('.');
  if (dot == std::string_view::npos)
    throw RestError(400, "PGRST100", "malformed filter on " + col);
  std::string_view op = expr.substr(0, dot), value = expr.substr(dot + 1);

  static const std::array<std::pair<std::string_view, std::string_view>, 6> kCompare{{
      {"eq", "="}, {"neq", "<>"}, {"gt", ">"}, {"gte", ">="}, {"lt", "<"}, {"lte", "<="}}};
  for (const auto& [name, sql] : kCompare)
    if (op == name) {
      std::string cond = c + " " + std::string(sql) + " " + b.bind(std::string(value));
      return negate ? "not (" + cond + ")" : cond;
    }
  if (op == "is") {
    static const std::array<std::pair<std::string_view, std::string_view>, 4> kIs{{
        {"null", "null"}, {"true", "true"}, {"false", "false"}, {"unknown", "unknown"}}};
    for (const auto& [name, sql] : kIs)
      if (value == name) return c + (negate ? " is not " : " is ") + std::string(sql);
    throw RestError(400, "PGRST100", "\"is\" takes null, true, false or unknown");
  }
  if (op == "in") {
    auto items = parse_in_list(value);
    if (items.empty()) return negate ? "true" : "false";
    std::string list;
    for (auto& item : items) list += (list.empty() ? "" : ", ") + b.bind(std::move(item));
    return c + (negate ? " not in (" : " in (") + list + ")";
  }
  throw RestError(400, "PGRST100", "unknown operator " + std::string(op));
}

std::string where_clause(const TableSpec& t, const Target& target, Builder& b) {
  std::string out;
  for (const auto& [key, value] : target.query) {
    if (std::find(kReserved.begin(), kReserved.end(), key) != kReserved.end()) continue;
    out += (out.empty() ? " where " : " and ") + filter(t, key, value, b);
  }
  return out;
}

std::string select_list(const TableSpec& t, const Target& target) {
  auto sel = target.get("select");
  if (!sel || trim(*sel) == "*" || trim(*sel).empty()) return "t.*";
  std::string out;
  for (const auto& c : split(*sel, ',')) {
    if (c == "*") return "t.*";
    out += (out.empty() ? "" : ", ") + column(t, c);
  }
  return out;
}

std::string order_clause(const TableSpec& t, const Target& target) {
  auto order = target.get("order");
  if (!order) return {};
  std::string out;
  for (const auto& term : split(*order, ',')) {
    auto parts = split(term, '.');
    std::string sql = column(t, parts[0]);
    for (size_t i = 1; i < parts.size(); ++i) {
      if (parts[i] == "asc") sql += " asc";
      else if (parts[i] == "desc") sql += " desc";
      else if (parts[i] == "nullsfirst") sql += " nulls first";
      else if (parts[i] == "nullslast") sql += " nulls last";
      else throw RestError(400, "PGRST100", "malformed order " + term);
    }
    out += (out.empty() ? " order by " : ", ") + sql;
  }
  return out;
}

std::string count_clause(const Target& target, std::string_view name, Builder& b) {
  auto v = target.get(name);
  if (!v) return {};
  long long n = -1;
  auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
  if (ec != std::errc{} || end != v->data() + v->size() || n < 0)
    throw RestError(400, "PGRST100", std::string(name) + " must be a whole number");
  return " " + std::string(name) + " " + b.bind(*v) + "::bigint";
}

std::string as_json_array(const std::string& source) {
  return "select coalesce(json_agg(r), '[]'::json)::text from (" + source + ") r";
}

std::string with_returning(const std::string& dml, const std::string& selection, bool rows) {
  if (!rows) return dml;
  return "with r as (" + dml + " returning " + selection +
         ") select coalesce(json_agg(r), '[]'::json)::text from r";
}

}  // namespace

bool TableSpec::has(std::string_view c) const {
  return std::find(columns.begin(), columns.end(), c) != columns.end();
}

const TableSpec* find_table(std::string_view name) {
  for (const auto& t : kTables)
    if (t.name == name) return &t;
  return nullptr;
}

Prefer parse_prefer(std::string_view header) {
  Prefer p;
  for (const auto& token : split(header, ',')) {
    if (token == "return=representation") p.representation = true;
    else if (token == "return=minimal" || token == "return=headers-only") p.representation = false;
    else if (token == "resolution=merge-duplicates") p.resolution = Prefer::Resolution::merge;
    else if (token == "resolution=ignore-duplicates") p.resolution = Prefer::Resolution::ignore;
  }
  return p;
}

Statement build_select(const TableSpec& t, const Target& target) {
  Builder b;
  std::string sql = "select " + select_list(t, target) + " from public." + quoted(t.name) + " as t";
  sql += where_clause(t, target, b);
  sql += order_clause(t, target);
  sql += count_clause(target, "limit", b);
  sql += count_clause(target, "offset", b);
  return {as_json_array(sql), std::move(b.params), true};
}

Statement build_insert(const TableSpec& t, const Target& target, const Prefer& prefer,
                       const std::string& body) {
  auto json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_object()) json = nlohmann::json::array({json});
  if (!json.is_array()) throw RestError(400, "PGRST102", "Empty or invalid json");
  std::vector<std::string> cols;
  for (const auto& row : json) {
    if (!row.is_object()) throw RestError(400, "PGRST102", "All object keys must match");
    for (const auto& [k, _] : row.items()) {
      if (!t.has(k))
        throw RestError(400, "PGRST204",
                        "Could not find the '" + k + "' column of '" + t.name + "' in the schema cache");
      if (std::find(cols.begin(), cols.end(), k) == cols.end()) cols.push_back(k);
    }
  }
  if (json.empty()) return {"select '[]'::text", {}, true};
  if (cols.empty()) throw RestError(400, "PGRST102", "Empty or invalid json");

  Builder b;
  std::string list;
  for (const auto& c : cols) list += (list.empty() ? "" : ", ") + quoted(c);
  std::string sql = "insert into public." + quoted(t.name) + " as t (" + list + ") select " + list +
                    " from json_populate_recordset(null::public." + quoted(t.name) + ", " +
                    b.bind(json.dump()) + "::json)";

  std::vector<std::string> conflict = t.key;
  if (auto oc = target.get("on_conflict")) {
    conflict = split(*oc, ',');
    for (const auto& c : conflict)
      if (!t.has(c)) bad_column(t, c);
  }
  if (prefer.resolution != Prefer::Resolution::none) {
    std::string target_list;
    for (const auto& c : conflict) target_list += (target_list.empty() ? "" : ", ") + quoted(c);
    std::string sets;
    if (prefer.resolution == Prefer::Resolution::merge)
      for (const auto& c : cols)
        if (std::find(conflict.begin(), conflict.end(), c) == conflict.end())
          sets += (sets.empty() ? "" : ", ") + quoted(c) + " = excluded." + quoted(c);
    sql += " on conflict (" + target_list + ")";
    sql += sets.empty() ? " do nothing" : " do update set " + sets;
  }
  return {with_returning(sql, select_list(t, target), prefer.representation), std::move(b.params),
          prefer.representation};
}

Statement build_update(const TableSpec& t, const Target& target, const Prefer& prefer,
                       const std::string& body) {
  auto json = nlohmann::json::parse(body, nullptr, false);
  if (!json.is_object() || json.empty()) throw RestError(400, "PGRST102", "Empty or invalid json");
  Builder b;
  std::string sets;
  for (const auto& [k, _] : json.items()) {
    if (!t.has(k))
      throw RestError(400, "PGRST204",
                      "Could not find the '" + k + "' column of '" + t.name + "' in the schema cache");
    sets += (sets.empty() ? "" : ", ") + quoted(k) + " = s." + quoted(k);
  }
  std::string source = b.bind(json.dump());
  std::string where = where_clause(t, target, b);
  if (where.empty()) throw RestError(400, "21000", "UPDATE requires a WHERE clause");
  std::string sql = "update public." + quoted(t.name) + " as t set " + sets +
                    " from json_populate_record(null::public." + quoted(t.name) + ", " + source +
                    "::json) as s" + where;
  return {with_returning(sql, select_list(t, target), prefer.representation), std::move(b.params),
          prefer.representation};
}

Statement build_delete(const TableSpec& t, const Target& target, const Prefer& prefer) {
  Builder b;
  std::string where = where_clause(t, target, b);
  if (where.empty()) throw RestError(400, "21000", "DELETE requires a WHERE clause");
  std::string sql = "delete from public." + quoted(t.name) + " as t" + where;
  return {with_returning(sql, select_list(t, target), prefer.representation), std::move(b.params),
          prefer.representation};
}

}  // namespace standin
