/*
 * Checks that a request target splits into a path and ordered, decoded query pairs, and that
 * malformed percent escapes yield no result.
 */
#include <gtest/gtest.h>

#include "target.hpp"

using namespace standin;

TEST(Target, SplitsPathAndQueryKeepingOrderRepeatsAndEqualsSigns) {
  auto t = parse_target("/rest/v1/uyelikler?select=*&eposta=eq.a%2Bb%40x.co&id=eq.a=b&id=neq.c&flag");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->path, "/rest/v1/uyelikler");
  std::vector<std::pair<std::string, std::string>> expected{
      {"select", "*"}, {"eposta", "eq.a+b@x.co"}, {"id", "eq.a=b"}, {"id", "neq.c"}, {"flag", ""}};
  EXPECT_EQ(t->query, expected);
  // With a repeated key, the lookup gives the first value, not "neq.c".
  EXPECT_EQ(t->get("id"), "eq.a=b");
  EXPECT_FALSE(t->get("yok"));
}

TEST(Target, ReadsPlusAsASpaceInTheQueryOnlyAndRefusesBrokenEscapes) {
  EXPECT_EQ(percent_decode("a+b%20c%C3%A7"), "a+b c\xC3\xA7");
  // Plus must turn into a space before escapes are decoded, or %2B would end up as a space too.
  auto t = parse_target("/a+b?eposta=eq.a+b%2Bc%40x.co&a+b=1");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->path, "/a+b");
  std::vector<std::pair<std::string, std::string>> expected{{"eposta", "eq.a b+c@x.co"}, {"a b", "1"}};
  EXPECT_EQ(t->query, expected);
  EXPECT_FALSE(percent_decode("%4"));
  EXPECT_FALSE(percent_decode("%zz"));
  EXPECT_FALSE(parse_target("/x?a=%G1"));
}
