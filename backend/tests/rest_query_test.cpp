/*
 * Compares the SQL and parameters built from request targets and JSON bodies, without a database.
 * The tests hold the builders to one rule: names must belong to a known table, and values travel
 * as numbered parameters instead of SQL text. Targets go through parse_target first, so escapes
 * are decoded as in a real request.
 */
#include <gtest/gtest.h>

#include "rest_query.hpp"

using namespace standin;

namespace {

// Dereferences without a check, so the text must be a target that parses.
Target target(const std::string& t) { return *parse_target(t); }
const TableSpec& table(const char* name) { return *find_table(name); }

Params texts(std::initializer_list<const char*> values) {
  Params p;
  for (auto v : values) p.emplace_back(v);
  return p;
}

}  // namespace

TEST(RestQuery, FiltersBecomeBoundParameters) {
  // Parameters are numbered as the filters appear: birim $1, surum $2, the three list items $3 to
  // $5, limit $6. Quotes keep "a,b" one item and \" inside them becomes a plain quote. "is" takes
  // a keyword, so false and null are written into the SQL and use no number.
  auto st = build_select(table("kayitlar"),
                         target("/?select=id,surum&birim=eq.b'1&surum=gt.5&silindi=is.false"
                                "&varlik=in.(sources,\"a,b\",\"x\\\"y\")&id=not.is.null&order=surum.asc&limit=500"));
  EXPECT_EQ(st.sql,
            "select coalesce(json_agg(r), '[]'::json)::text, count(*) from (select t.\"id\", t.\"surum\" from "
            "public.\"kayitlar\" as t where t.\"birim\" = $1 and t.\"surum\" > $2 and t.\"silindi\" is "
            "false and t.\"varlik\" in ($3, $4, $5) and t.\"id\" is not null order by t.\"surum\" asc "
            "limit $6::bigint) r");
  EXPECT_EQ(st.params, texts({"b'1", "5", "sources", "a,b", "x\"y", "500"}));
  EXPECT_TRUE(st.yields_rows);
}

TEST(RestQuery, RefusesNamesOutsideTheTable) {
  const auto& t = table("kayitlar");
  // In turn: a quote in a select name, text after an order column, a quote in a filter name, an
  // unknown column, an unsupported operator, an operator without a value, a negative limit, text
  // after a number, and a list without parentheses.
  for (const char* bad : {"/?select=id,\"x\"", "/?order=surum;drop", "/?surum\"=eq.1", "/?sifre=eq.1",
                          "/?id=like.a", "/?id=eq", "/?limit=-1", "/?limit=1;", "/?id=in.a,b"}) {
    EXPECT_THROW(build_select(t, target(bad)), RestError) << bad;
  }
  EXPECT_EQ(find_table("pg_authid"), nullptr);
  // Names in a JSON body and in on_conflict are checked against the table just as those in the
  // query are.
  EXPECT_THROW(build_insert(t, target("/"), {}, R"({"surum\"":1})"), RestError);
  EXPECT_THROW(build_insert(t, target("/?on_conflict=birim,x"), {}, R"({"id":"a"})"), RestError);
  EXPECT_THROW(build_insert(t, target("/"), {}, "not json"), RestError);
}

TEST(RestQuery, UpsertsMergeNonKeyColumnsFromOneJsonParameter) {
  Prefer p = parse_prefer("resolution=merge-duplicates, return=representation");
  // The rows have different keys, which is accepted because columns names the full set. The whole
  // array is one parameter, whatever the number of rows. Of the five columns, the three in
  // on_conflict identify the row, so only sifreli and silindi are updated.
  auto st = build_insert(table("kayitlar"),
                         target("/?on_conflict=birim,varlik,id&columns=%22birim%22,%22id%22,sifreli,varlik,silindi"), p,
                         R"([{"birim":"b","varlik":"v","id":"1","sifreli":"s"},{"id":"2","silindi":true}])");
  EXPECT_NE(st.sql.find("(\"birim\", \"id\", \"sifreli\", \"varlik\", \"silindi\")"), std::string::npos);
  EXPECT_NE(st.sql.find("json_populate_recordset(null::public.\"kayitlar\", $1::json)"), std::string::npos);
  EXPECT_NE(st.sql.find("on conflict (\"birim\", \"varlik\", \"id\") do update set \"sifreli\" = "
                        "excluded.\"sifreli\", \"silindi\" = excluded.\"silindi\""),
            std::string::npos);
  EXPECT_NE(st.sql.find("returning t.*"), std::string::npos);
  ASSERT_EQ(st.params.size(), 1u);
  EXPECT_TRUE(st.yields_rows);

  // A single object works like an array of one. Without a resolution preference there is no
  // conflict clause, and return=minimal leaves nothing to read back.
  auto plain = build_insert(table("uyelikler"), target("/"), parse_prefer("return=minimal"),
                            R"({"birim":"b","eposta":"e","rol":"sahip"})");
  EXPECT_EQ(plain.sql.find("on conflict"), std::string::npos);
  EXPECT_EQ(plain.sql.find("returning"), std::string::npos);
  EXPECT_FALSE(plain.yields_rows);
}

TEST(RestQuery, UpdatesAndDeletesNeedAFilter) {
  const auto& t = table("uyelikler");
  EXPECT_THROW(build_update(t, target("/"), {}, R"({"rol":"sahip"})"), RestError);
  // select shapes the answer and does not narrow the rows, so it does not count as a filter.
  EXPECT_THROW(build_delete(t, target("/?select=*"), {}), RestError);
  auto st = build_update(t, target("/?birim=eq.b&eposta=eq.a%40x.co"), {}, R"({"rol":"muhasebeci"})");
  // The body takes $1, so the filters start at $2. The "%40" in the target has become "@" by the
  // time it is bound.
  EXPECT_EQ(st.sql,
            "update public.\"uyelikler\" as t set \"rol\" = s.\"rol\" from json_populate_record(null::"
            "public.\"uyelikler\", $1::json) as s where t.\"birim\" = $2 and t.\"eposta\" = $3");
  EXPECT_EQ(st.params, texts({R"({"rol":"muhasebeci"})", "b", "a@x.co"}));
  auto del = build_delete(t, target("/?birim=eq.b"), parse_prefer("return=minimal"));
  EXPECT_EQ(del.sql, "delete from public.\"uyelikler\" as t where t.\"birim\" = $1");
}

TEST(RestQuery, BulkRowsShareTheirKeysUnlessColumnsAreNamed) {
  const auto& t = table("kayitlar");
  const std::string mixed = R"([{"id":"1","sifreli":"s"},{"id":"2"}])";
  // Caught by hand instead of with EXPECT_THROW so that the error code can be checked too.
  try {
    build_insert(t, target("/"), {}, mixed);
    FAIL() << "mixed keys accepted";
  } catch (const RestError& e) {
    EXPECT_EQ(e.code, "PGRST102");
  }
  // Named columns: extra keys are left out, missing ones are null or, when asked, the default.
  auto nulls = build_insert(t, target("/?columns=id"), {}, R"([{"id":"1","x":1},{"id":"2"}])");
  EXPECT_NE(nulls.sql.find("insert into public.\"kayitlar\" as t (\"id\") select \"id\" from json_populate_recordset"),
            std::string::npos);
  // SQL allows the word default in a VALUES list but not in a select, so each row becomes its own
  // tuple with its own parameter: the second row binds $2 and has default for its missing sifreli.
  auto defaults = build_insert(t, target("/?columns=id,sifreli"), parse_prefer("missing=default"), mixed);
  EXPECT_NE(defaults.sql.find("values ((json_populate_record(null::public.\"kayitlar\", $1::json)).\"id\", "
                              "(json_populate_record(null::public.\"kayitlar\", $1::json)).\"sifreli\"), "
                              "((json_populate_record(null::public.\"kayitlar\", $2::json)).\"id\", default)"),
            std::string::npos)
      << defaults.sql;
  EXPECT_THROW(build_insert(t, target("/?columns=id,nope"), {}, mixed), RestError);
}

TEST(RestQuery, EmbedsRelatedTablesOneLevelDeep) {
  // The direction of the reference decides the shape. Many uyelikler rows point to one birimler
  // row, so they are gathered into a list, which is [] when there are none; below, a kayitlar row
  // points to one birimler row, which becomes a single object.
  auto st = build_select(table("birimler"), target("/?select=id,uyelikler(eposta,rol),kayitlar(*)&id=eq.b"));
  EXPECT_NE(st.sql.find("(select coalesce(json_agg(y), '[]'::json) from (select x.\"eposta\", x.\"rol\" from "
                        "public.\"uyelikler\" as x where x.\"birim\" = t.\"id\") y) as \"uyelikler\""),
            std::string::npos);
  auto one = build_select(table("kayitlar"), target("/?select=id,birimler(anahtar_surumu)"));
  EXPECT_NE(one.sql.find("(select row_to_json(y) from (select x.\"anahtar_surumu\" from public.\"birimler\" as x "
                         "where x.\"id\" = t.\"birim\") y) as \"birimler\""),
            std::string::npos);
  // The four refusals are a table with no relation to this one, an embed inside an embed, an
  // unsupported modifier, and an unknown column, which has PostgreSQL's own code for an undefined
  // column.
  for (auto [select, code] : {std::pair{"id,profiller(*)", "PGRST200"}, std::pair{"id,birimler(uyelikler(*))", "PGRST100"},
                              std::pair{"id,birimler!inner(*)", "PGRST100"}, std::pair{"id,birimler(nope)", "42703"}}) {
    try {
      build_select(table("kayitlar"), target(std::string("/?select=") + select));
      ADD_FAILURE() << select;
    } catch (const RestError& e) {
      EXPECT_EQ(e.code, code) << select;
    }
  }
  // Only the filters carry over: select, limit and order are dropped, so the count covers all
  // matching rows and not one page.
  auto count = build_count(table("kayitlar"), target("/?select=id&birim=eq.b&limit=5&order=id"));
  EXPECT_EQ(count.sql, "select count(*) from public.\"kayitlar\" as t where t.\"birim\" = $1");
}
