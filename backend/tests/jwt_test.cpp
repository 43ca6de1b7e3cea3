/*
 * Checks the base64url coding and the token functions built around it. Time is passed in as a
 * plain number, so expiry is tested without a clock.
 */
#include <gtest/gtest.h>

#include "jwt.hpp"

using namespace standin;

namespace {
const std::string kSecret = "0123456789abcdef0123456789abcdef-test";
}

TEST(Base64url, RoundTripsAndRefusesForeignText) {
  // The bits 11111011 11111111 split into 62, 63 and 1111 padded to 60, which are "-", "_" and
  // "8". "-_9" ends in 61, whose padding bits are not zero, so it is refused below.
  EXPECT_EQ(base64url_encode("\xfb\xff"), "-_8");
  EXPECT_EQ(base64url_encode(""), "");
  for (const std::string& s : std::vector<std::string>{"a", "ab", "abc", "abcd", std::string("\0\x01\xff", 3)})
    EXPECT_EQ(base64url_decode(base64url_encode(s)), s);
  EXPECT_FALSE(base64url_decode("a+b/"));
  // A fifth character leaves 6 bits over, too few for a byte.
  EXPECT_FALSE(base64url_decode("abcde"));
  EXPECT_FALSE(base64url_decode("-_9"));  // stray low bits
}

TEST(Jwt, VerifiesItsOwnTokens) {
  nlohmann::json claims{{"sub", "u1"}, {"role", "authenticated"}, {"exp", 2000}};
  std::string token = jwt_sign(claims, kSecret);
  auto ok = jwt_verify(token, kSecret, 1000);
  ASSERT_EQ(ok.status, JwtStatus::ok);
  EXPECT_EQ(ok.claims["sub"], "u1");
  // The moment named by exp already counts as expired.
  EXPECT_EQ(jwt_verify(token, kSecret, 2000).status, JwtStatus::expired);
  EXPECT_EQ(jwt_verify(token, kSecret + "x", 1000).status, JwtStatus::invalid);
}

TEST(Jwt, RefusesForgedTokens) {
  std::string token = jwt_sign({{"sub", "u1"}, {"role", "authenticated"}, {"exp", 2000}}, kSecret);
  size_t a = token.find('.'), b = token.rfind('.');
  std::string forged_body = base64url_encode(R"({"sub":"u2","role":"authenticated","exp":2000})");
  EXPECT_EQ(jwt_verify(token.substr(0, a + 1) + forged_body + token.substr(b), kSecret, 1000).status,
            JwtStatus::invalid);
  // Keeps the original claims but has an empty signature after the last dot.
  std::string none = base64url_encode(R"({"alg":"none"})") + token.substr(a, b - a) + ".";
  EXPECT_EQ(jwt_verify(none, kSecret, 1000).status, JwtStatus::invalid);
  // Correctly signed, yet refused because a token must carry exp.
  std::string no_exp = jwt_sign({{"sub", "u1"}}, kSecret);
  EXPECT_EQ(jwt_verify(no_exp, kSecret, 1000).status, JwtStatus::invalid);
  for (const char* junk : {"", "a.b", "a.b.c.d", "...."})
    EXPECT_EQ(jwt_verify(junk, kSecret, 1000).status, JwtStatus::invalid);
}
