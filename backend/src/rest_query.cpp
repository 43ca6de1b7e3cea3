/*
 * Turns a request target, and for writes a JSON body, into one PostgreSQL statement with bound
 * parameters. The build functions take a table's spec from find_table and join clauses made from
 * the query parameters, sharing one Builder per statement so that placeholder numbers match its
 * parameter list. Table and column names enter the SQL text only after a match against the fixed
 * lists below, while compared values, limits and bodies are bound. A request that does not fit
 * throws RestError with a status, a code and a message. Selected or returned rows are folded by
 * the database into one JSON array text beside their count.
 */
#include "rest_query.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace standin {
namespace {

// Each entry gives a table's name, its columns and its key. The column list decides which names a
// request may use, and the key is the conflict target of an insert without on_conflict. A column
// missing here is refused even if the database has it.
const std::array<TableSpec, 5> kTables{{
    {"profiller", {"kullanici", "eposta", "acik_anahtar", "olusturma"}, {"kullanici"}},
    {"profil_kurtarma", {"kullanici", "paket", "guncelleme"}, {"kullanici"}},
    {"birimler", {"id", "olusturan", "anahtar_surumu", "olusturma"}, {"id"}},
    {"uyelikler",
     {"birim", "eposta", "kullanici", "rol", "sarili_anahtar", "anahtar_surumu", "davet_eden",
      "olusturma"},
     {"birim", "eposta"}},
    {"kayitlar",
     {"birim", "varlik", "id", "sifreli", "anahtar_surumu", "silindi", "surum", "degisiklik",
      "temel"},
     {"birim", "varlik", "id"}},
}};

// Query keys that where_clause passes over; any other key is taken as a column to filter on. A
// table column with one of these names could not be filtered.
const std::array<std::string_view, 6> kReserved{"select", "order",     "limit",
                                                "offset", "on_conflict", "columns"};

std::string trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t");
  return std::string(s.substr(a, b - a + 1));
}

// Cuts at every separator and trims each piece. The result has at least one element, since ""
// gives one empty string and "a, b," gives "a", "b" and "", so callers may read the first piece
// unchecked. Quotes and parentheses mean nothing here; select lists need split_top.
std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t p = s.find(sep, start);
    // After the last separator p is npos, and substr cuts the oversized length down to the rest of
    // the text.
    out.push_back(trim(s.substr(start, p - start)));
    if (p == std::string_view::npos) break;
    start = p + 1;
  }
  return out;
}

// Answers an unknown column in a filter, select, order or on_conflict with PostgreSQL's own
// undefined-column code; body keys and the columns parameter get PGRST204 instead.
[[noreturn]] void bad_column(const TableSpec& t, const std::string& c) {
  throw RestError(400, "42703", "column " + t.name + "." + c + " does not exist");
}

// Checks the name, then qualifies it with the alias t. Every statement that uses filters, order or
// a selection must therefore name its table "as t".
std::string column(const TableSpec& t, const std::string& c) {
  if (!t.has(c)) bad_column(t, c);
  return "t.\"" + c + "\"";
}

// Adds the quotes without escaping anything inside, so the name must come from a TableSpec or have
// passed TableSpec::has.
std::string quoted(const std::string& c) { return "\"" + c + "\""; }

// Accumulates bound parameters; the SQL text only ever receives "$n".
struct Builder {
  Params params;
  // Gives the placeholder of the value just stored: the first call returns "$1", the second "$2".
  // Numbers follow the order of the calls, so a placeholder may be put anywhere in the text, or
  // more than once.
  std::string bind(std::string v) {
    params.emplace_back(std::move(v));
    return "$" + std::to_string(params.size());
  }
};

// Reads the list of an "in" filter: ("a,b", c) gives the two items a,b and c. Inside double quotes
// a comma is plain text and a backslash takes the next character literally.
std::vector<std::string> parse_in_list(std::string_view v) {
  if (v.size() < 2 || v.front() != '(' || v.back() != ')')
    throw RestError(400, "PGRST100", "\"in\" needs a list in parentheses");
  v = v.substr(1, v.size() - 2);
  std::vector<std::string> items;
  // "()" is a valid empty list, while ("") goes on and yields one empty string.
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
      // Quoted items keep their spaces; unquoted ones are trimmed.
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

// Makes one condition from "op.value" or "not.op.value". For the column surum, "gte.5" becomes
// t."surum" >= $1 and "not.gte.5" becomes not (t."surum" >= $1), with 5 bound.
std::string filter(const TableSpec& t, const std::string& col, std::string_view expr, Builder& b) {
  std::string c = column(t, col);
  bool negate = false;
  if (expr.substr(0, 4) == "not.") {
    negate = true;
    expr.remove_prefix(4);
  }
  // Only the first dot separates, so "eq.a.b" compares with "a.b".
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
    // The keyword after "is" cannot be a bound parameter, so it is copied from kIs and never from
    // the request.
    for (const auto& [name, sql] : kIs)
      if (value == name) return c + (negate ? " is not " : " is ") + std::string(sql);
    throw RestError(400, "PGRST100", "\"is\" takes null, true, false or unknown");
  }
  if (op == "in") {
    auto items = parse_in_list(value);
    // SQL has no empty "in ()". Nothing is in an empty list, so the condition is false for every
    // row, and true when negated.
    if (items.empty()) return negate ? "true" : "false";
    std::string list;
    for (auto& item : items) list += (list.empty() ? "" : ", ") + b.bind(std::move(item));
    return c + (negate ? " not in (" : " in (") + list + ")";
  }
  throw RestError(400, "PGRST100", "unknown operator " + std::string(op));
}

// Joins the filters with "and". The result is empty when the query holds reserved keys only, which
// the update and delete builders rely on to refuse a statement without a filter.
std::string where_clause(const TableSpec& t, const Target& target, Builder& b) {
  std::string out;
  for (const auto& [key, value] : target.query) {
    if (std::find(kReserved.begin(), kReserved.end(), key) != kReserved.end()) continue;
    out += (out.empty() ? " where " : " and ") + filter(t, key, value, b);
  }
  return out;
}

// Splits at commas outside parentheses and double quotes.
std::vector<std::string> split_top(std::string_view s) {
  std::vector<std::string> out;
  int depth = 0;
  bool quoted_text = false;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    // One step past the end acts as a comma, which pushes the last item:
    // "id,birimler(id,olusturan)" gives "id" and "birimler(id,olusturan)". An empty text gives one
    // empty item.
    char c = i < s.size() ? s[i] : ',';
    if (c == '"') quoted_text = !quoted_text;
    else if (!quoted_text && c == '(') ++depth;
    else if (!quoted_text && c == ')') --depth;
    else if (!quoted_text && depth == 0 && c == ',') {
      out.push_back(trim(s.substr(start, i - start)));
      start = i + 1;
    }
  }
  if (depth != 0 || quoted_text) throw RestError(400, "PGRST100", "unbalanced parentheses or quotes");
  return out;
}

// The foreign keys between the exposed tables, in both directions.
struct Relation {
  // A row of `from` is related to the rows of `to` whose to_column equals its from_column; `many`
  // chooses between a JSON array and a single object.
  std::string_view from, to, from_column, to_column;
  bool many;
};
// Every `to` must also be a name in kTables, because embedded dereferences the lookup without a
// check.
const std::array<Relation, 4> kRelations{{
    {"kayitlar", "birimler", "birim", "id", false},
    {"uyelikler", "birimler", "birim", "id", false},
    {"birimler", "kayitlar", "id", "birim", true},
    {"birimler", "uyelikler", "id", "birim", true},
}};

// Lists the columns of an embedded table under the given alias. A "*" or an empty item, as in
// "birimler()", stands for the whole row and replaces whatever was listed before it.
std::string columns_of(const TableSpec& t, std::string_view list, const std::string& alias) {
  std::string out;
  for (const auto& c : split_top(list)) {
    if (c.find('(') != std::string::npos)
      throw RestError(400, "PGRST100", "the stand-in embeds one level only");
    if (c == "*" || c.empty()) return alias + ".*";
    if (!t.has(c)) bad_column(t, c);
    out += (out.empty() ? "" : ", ") + alias + ".\"" + c + "\"";
  }
  return out;
}

// "name(columns)": the related rows as a JSON object (to-one) or array (to-many).
std::string embedded(const TableSpec& t, const std::string& item) {
  size_t open = item.find('(');
  std::string name = trim(std::string_view(item).substr(0, open));
  if (item.back() != ')' || name.find_first_of("!:") != std::string::npos)
    throw RestError(400, "PGRST100", "the stand-in embeds by table name only: " + item);
  // The name is compared with the relations that start at this table, so what later enters the SQL
  // is equal to a listed table name.
  const Relation* rel = nullptr;
  for (const auto& r : kRelations)
    if (r.from == t.name && r.to == name) rel = &r;
  if (!rel)
    throw RestError(400, "PGRST200", "Could not find a relationship between '" + t.name + "' and '" +
                                         name + "' in the schema cache");
  const TableSpec& e = *find_table(rel->to);
  // For kayitlar, "birimler(id)" becomes a subquery selecting x."id" from birimler where x."id" =
  // t."birim". The alias x keeps the inner table apart from the outer t when both have a column of
  // the same name.
  std::string rows = "select " + columns_of(e, std::string_view(item).substr(open + 1, item.size() - open - 2), "x") +
                     " from public.\"" + e.name + "\" as x where x.\"" + std::string(rel->to_column) +
                     "\" = t.\"" + std::string(rel->from_column) + "\"";
  // json_agg gives null when there are no rows, so a to-many relation falls back to an empty
  // array; a to-one relation without a match stays null.
  std::string value = rel->many ? "coalesce(json_agg(y), '[]'::json)" : "row_to_json(y)";
  return "(select " + value + " from (" + rows + ") y) as \"" + name + "\"";
}

// Serves both the select and the "returning" part of writes. A missing or blank parameter means
// all columns, but an empty item in a longer list, as in "id,", is refused as an unknown column.
std::string select_list(const TableSpec& t, const Target& target) {
  auto sel = target.get("select");
  if (!sel || trim(*sel).empty()) return "t.*";
  std::string out;
  for (const auto& c : split_top(*sel)) {
    std::string item = c == "*" ? "t.*" : c.find('(') != std::string::npos ? embedded(t, c) : column(t, c);
    out += (out.empty() ? "" : ", ") + item;
  }
  return out;
}

// "surum.desc.nullslast" becomes order by t."surum" desc nulls last. The direction words are
// written from fixed text, and any other word is refused.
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

// `name` goes into the SQL as it is, so callers pass a literal keyword.
std::string count_clause(const Target& target, std::string_view name, Builder& b) {
  auto v = target.get(name);
  if (!v) return {};
  long long n = -1;
  auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
  // from_chars must consume the whole text: "", "10x", "-1" and numbers too large for long long
  // are all refused. The checked text is then bound and cast.
  if (ec != std::errc{} || end != v->data() + v->size() || n < 0)
    throw RestError(400, "PGRST100", std::string(name) + " must be a whole number");
  return " " + std::string(name) + " " + b.bind(*v) + "::bigint";
}

// Deeper bodies are refused while parsing: writing a value out again recurses once per level,
// and a few megabytes of brackets would exhaust the stack.
constexpr int kMaxBodyDepth = 512;

nlohmann::json parse_body(const std::string& body) {
  auto guard = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxBodyDepth) throw RestError(400, "PGRST102", "JSON nested too deeply");
    return true;
  };
  // With exceptions off, a syntax error gives a discarded value, which is neither object nor
  // array, so the callers' type checks refuse it. The guard's RestError still passes through.
  return nlohmann::json::parse(body, guard, false);
}

// Rows come back as one JSON array text and their number.
std::string as_json_array(const std::string& source) {
  return "select coalesce(json_agg(r), '[]'::json)::text, count(*) from (" + source + ") r";
}

// PostgreSQL takes a data-changing statement as a row source only in a "with" clause, hence the
// wrapping. Without rows the bare statement is returned and the selection is unused.
std::string with_returning(const std::string& dml, const std::string& selection, bool rows) {
  if (!rows) return dml;
  return "with r as (" + dml + " returning " + selection +
         ") select coalesce(json_agg(r), '[]'::json)::text, count(*) from r";
}

// The `columns` parameter: names, each optionally in double quotes.
std::optional<std::vector<std::string>> column_list(const TableSpec& t, const Target& target) {
  auto v = target.get("columns");
  if (!v) return std::nullopt;
  std::vector<std::string> out;
  for (auto c : split(*v, ',')) {
    if (c.size() >= 2 && c.front() == '"' && c.back() == '"') c = c.substr(1, c.size() - 2);
    if (!t.has(c))
      throw RestError(400, "PGRST204",
                      "Could not find the '" + c + "' column of '" + t.name + "' in the schema cache");
    // Repeats are dropped, since an insert may not name a column twice.
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

[[noreturn]] void no_such_column(const TableSpec& t, const std::string& c) {
  throw RestError(400, "PGRST204",
                  "Could not find the '" + c + "' column of '" + t.name + "' in the schema cache");
}

}  // namespace

bool TableSpec::has(std::string_view c) const {
  return std::find(columns.begin(), columns.end(), c) != columns.end();
}

// The pointer leads into kTables and stays valid for the whole run; an unknown name gives null.
const TableSpec* find_table(std::string_view name) {
  for (const auto& t : kTables)
    if (t.name == name) return &t;
  return nullptr;
}

// Unknown tokens are ignored, and of two that set the same field the later wins. All three kinds
// of count set the same flag.
Prefer parse_prefer(std::string_view header) {
  Prefer p;
  for (const auto& token : split(header, ',')) {
    if (token == "return=representation") p.representation = true;
    else if (token == "return=minimal" || token == "return=headers-only") p.representation = false;
    else if (token == "resolution=merge-duplicates") p.resolution = Prefer::Resolution::merge;
    else if (token == "resolution=ignore-duplicates") p.resolution = Prefer::Resolution::ignore;
    else if (token == "count=exact" || token == "count=planned" || token == "count=estimated") p.count = true;
    else if (token == "missing=default") p.missing_default = true;
  }
  return p;
}

Statement build_select(const TableSpec& t, const Target& target) {
  Builder b;
  // Order, limit and offset belong inside the subquery, where they act on single rows before the
  // aggregate folds them into one.
  std::string sql = "select " + select_list(t, target) + " from public." + quoted(t.name) + " as t";
  sql += where_clause(t, target, b);
  sql += order_clause(t, target);
  sql += count_clause(target, "limit", b);
  sql += count_clause(target, "offset", b);
  return {as_json_array(sql), std::move(b.params), true};
}

Statement build_insert(const TableSpec& t, const Target& target, const Prefer& prefer,
                       const std::string& body) {
  auto json = parse_body(body);
  // A single object is treated as a list of one row.
  if (json.is_object()) json = nlohmann::json::array({json});
  if (!json.is_array()) throw RestError(400, "PGRST102", "Empty or invalid json");
  for (const auto& row : json)
    if (!row.is_object()) throw RestError(400, "PGRST102", "All object keys must match");
  // Named columns take what rows have of them; otherwise every row must carry the same keys.
  auto named = column_list(t, target);
  std::vector<std::string> cols;
  if (named) {
    cols = *named;
  } else if (!json.empty()) {
    for (const auto& [k, _] : json.front().items()) {
      if (!t.has(k)) no_such_column(t, k);
      cols.push_back(k);
    }
    for (const auto& row : json) {
      // Keys within an object are unique, so an equal number of keys plus the presence of each
      // column proves that the sets are the same.
      if (row.size() != cols.size()) throw RestError(400, "PGRST102", "All object keys must match");
      for (const auto& c : cols)
        if (!row.contains(c)) throw RestError(400, "PGRST102", "All object keys must match");
    }
  }
  // An empty array inserts nothing and answers with a constant empty result, whatever the
  // preferences; a wrong columns parameter has been refused by now.
  if (json.empty()) return {"select '[]'::text, 0", {}, true};
  // Reached by rows without keys, such as [{}].
  if (cols.empty()) throw RestError(400, "PGRST102", "Empty or invalid json");

  Builder b;
  std::string list;
  for (const auto& c : cols) list += (list.empty() ? "" : ", ") + quoted(c);
  std::string sql = "insert into public." + quoted(t.name) + " as t (" + list + ") ";
  if (prefer.missing_default) {
    // A key a row leaves out takes the column's default, row by row.
    std::string rows;
    for (const auto& row : json) {
      // The row is bound once and each of its cells reads from that same placeholder, letting the
      // database convert JSON values to the column types.
      std::string source = b.bind(row.dump());
      std::string cells;
      for (const auto& c : cols)
        cells += std::string(cells.empty() ? "" : ", ") +
                 (row.contains(c) ? "(json_populate_record(null::public." + quoted(t.name) + ", " +
                                        source + "::json))." + quoted(c)
                                  : "default");
      rows += (rows.empty() ? "(" : ", (") + cells + ")";
    }
    sql += "values " + rows;
  } else {
    // Here the whole array is one parameter, and a named column that a row lacks becomes null
    // rather than its default.
    sql += "select " + list + " from json_populate_recordset(null::public." + quoted(t.name) + ", " +
           b.bind(json.dump()) + "::json)";
  }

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
    // Conflict columns are left out of the update. Merging into kayitlar with birim, varlik, id
    // and sifreli sets only "sifreli"; if every column is part of the conflict target nothing is
    // left to set, and the clause becomes "do nothing".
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
  auto json = parse_body(body);
  if (!json.is_object() || json.empty()) throw RestError(400, "PGRST102", "Empty or invalid json");
  Builder b;
  std::string sets;
  auto named = column_list(t, target);
  for (const auto& [k, _] : json.items()) {
    // Skipped before the column check, so an unknown key outside the named columns is dropped and
    // not refused.
    if (named && std::find(named->begin(), named->end(), k) == named->end()) continue;
    if (!t.has(k)) no_such_column(t, k);
    sets += (sets.empty() ? "" : ", ") + quoted(k) + " = s." + quoted(k);
  }
  if (sets.empty()) throw RestError(400, "PGRST102", "Empty or invalid json");
  // The body is bound first and is $1; the filters count on from $2.
  std::string source = b.bind(json.dump());
  std::string where = where_clause(t, target, b);
  // Without a filter the statement would change every row of the table.
  if (where.empty()) throw RestError(400, "21000", "UPDATE requires a WHERE clause");
  std::string sql = "update public." + quoted(t.name) + " as t set " + sets +
                    " from json_populate_record(null::public." + quoted(t.name) + ", " + source +
                    "::json) as s" + where;
  return {with_returning(sql, select_list(t, target), prefer.representation), std::move(b.params),
          prefer.representation};
}

// Counts all rows that match the filters; limit and offset have no effect here.
Statement build_count(const TableSpec& t, const Target& target) {
  Builder b;
  std::string sql = "select count(*) from public." + quoted(t.name) + " as t" + where_clause(t, target, b);
  return {sql, std::move(b.params), true};
}

Statement build_delete(const TableSpec& t, const Target& target, const Prefer& prefer) {
  Builder b;
  std::string where = where_clause(t, target, b);
  // As for updates, a query such as "select=id" alone holds no filter and is refused.
  if (where.empty()) throw RestError(400, "21000", "DELETE requires a WHERE clause");
  std::string sql = "delete from public." + quoted(t.name) + " as t" + where;
  return {with_returning(sql, select_list(t, target), prefer.representation), std::move(b.params),
          prefer.representation};
}

}  // namespace standin
