// The recovery key's text: generation, normalisation of what users type, display form.
#include <gtest/gtest.h>

#include "support/expect.hpp"
#include "support/fakes.hpp"
#include "vault/keys/recovery_key.hpp"

namespace tessarin::vault {
namespace {

// Checks the three text functions of the recovery key against fixed byte sources and literal
// strings. Generation turns random bytes into 24 canonical characters, formatting adds dashes for
// display, and normalisation brings typed or displayed text back to the canonical form or throws.
class Repeat : public platform::RandomSource {
 public:
  explicit Repeat(std::uint8_t b) : b_(b) {}
  void fill(std::span<std::uint8_t> out) override {
    for (auto& x : out) x = b_;
  }

 private:
  std::uint8_t b_;
};

TEST(RecoveryKey, GenerationReadsFifteenBytesAsFiveBitGroupsMostSignificantFirst) {
  test::CountingRandom counting;  // bytes 01 02 … 0f
  // 15 bytes are 120 bits, or 24 groups of five. The first five bytes, 01 to 05, split into 0, 4,
  // 1, 0, 6, 1, 0, 5, which gives the leading 04106105.
  EXPECT_EQ(generate_recovery_key(counting).view(), "041061050R3GG28A1C60T3GF");
  Repeat ones(0xff), zeros(0x00);
  EXPECT_EQ(generate_recovery_key(ones).view(), "ZZZZZZZZZZZZZZZZZZZZZZZZ");
  EXPECT_EQ(generate_recovery_key(zeros).view(), "000000000000000000000000");
}

TEST(RecoveryKey, NormalisationAcceptsWhatPeopleType) {
  const std::string canonical = "041061050R3GG28A1C60T3GF";
  // The last entry separates the groups with Unicode spaces. Its literals are split because a hex
  // escape would otherwise swallow the digits that follow it.
  const char* typed[] = {
      "041061050R3GG28A1C60T3GF",
      "0410-6105-0R3G-G28A-1C60-T3GF",
      "0410 6105 0r3g g28a 1c60 t3gf",
      "0410_6105\t0R3G\r\nG28A\n1C60 T3GF ",
      "O41O61O5OR3GG28AIC6OT3GF",  // O and I read as 0 and 1
      "o41o61o5or3gg28alc6ot3gf",  // lower-case o and l too
      "\xC2\xA0" "0410\xE2\x80\x83" "6105\xE2\x80\xA8" "0R3G\xE3\x80\x80" "G28A\xC2\x85" "1C60T3GF",
  };
  for (const char* t : typed) {
    SCOPED_TRACE(t);
    EXPECT_EQ(normalize_recovery_key(t).view(), canonical);
  }
}

TEST(RecoveryKey, NormalisationRefusesEverythingElse) {
  // Nothing is trimmed, padded or guessed: one character too few or too many is refused, and so is
  // a dot, although dashes and underscores are skipped.
  const char* bad[] = {
      "",
      "   ",
      "041061050R3GG28A1C60T3G",     // 23
      "041061050R3GG28A1C60T3GFF",   // 25
      "041061050R3GG28A1C60T3GU",    // U is not in the alphabet
      "041061050R3GG28A1C60T3G\xC3\x87",  // Ç
      "041061050R3GG28A1C60T3G.",
      "0410.6105.0R3G.G28A.1C60.T3GF",
      "041061050R3GG28A1C60T3G\xEF\xBC\xA6",  // full-width F
      "041061050R3GG28A1C60T3G\xFF",           // not UTF-8
      "041061050R3GG28A1C60T3G\xE2\x80\x8B" "F",  // zero-width space is not White_Space
  };
  for (const char* t : bad) {
    SCOPED_TRACE(t);
    EXPECT_VAULT_ERROR(normalize_recovery_key(t), ErrorCode::recovery_key_invalid);
  }
}

TEST(RecoveryKey, DisplayFormIsSixGroupsOfFour) {
  const auto shown = format_recovery_key("041061050R3GG28A1C60T3GF");
  EXPECT_EQ(shown.view(), "0410-6105-0R3G-G28A-1C60-T3GF");
  // 24 characters and 5 dashes make 29.
  EXPECT_EQ(shown.size(), kRecoveryDisplayLength);
  EXPECT_EQ(normalize_recovery_key(shown.view()).view(), "041061050R3GG28A1C60T3GF");
}

}  // namespace
}  // namespace tessarin::vault
