// keys.json: the exact text written, the strict reader, loading and atomic saving.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/expect.hpp"
#include "support/fakes.hpp"
#include "support/temp_dir.hpp"
#include "vault/keys/key_set.hpp"
#include "vault/keys/keys_file.hpp"

namespace tessarin::vault {
namespace {

using test::read_text;
using test::TempDir;
using test::write_text;

// Pins the text form of the key file and how it reaches the disk. Most cases start from sample(),
// turn it into text with the writer, alter that text and hand it to the strict parser or the
// loader. The pinned layouts fix member order, indentation and hex case, so a change in the writer
// shows up as a text difference. The save cases inject a failure at each file step and then look
// at what is left in the folder.
Bytes filled(std::size_t n, std::uint8_t b) { return Bytes(n, b); }

// The blobs are short fillers of 1 to 4 bytes that no key could open; neither writing nor parsing
// checks their length. The KDF fields are left at their defaults, which is where 65536, 3 and 1 in
// the expected text come from.
KeysFile sample(bool optional_fields) {
  KeysFile k;
  k.created_at = "2025-01-31T08:05:09.123Z";
  k.amk_device = {"secret-service", filled(3, 0xab)};
  k.dbk_wrapped = filled(2, 0x01);
  if (optional_fields) k.dbk_prev_wrapped = filled(2, 0x02);
  k.recovery.salt = filled(4, 0xcd);
  k.recovery.amk_wrapped = filled(2, 0xef);
  if (optional_fields) k.recovery.rk_text_wrapped = filled(1, 0x7f);
  k.recovery.created_at = "2025-01-31T08:05:09.000Z";
  return k;
}

TEST(KeysFileWriter, WritesTheExactLayout) {
  EXPECT_EQ(write_keys_json(sample(true)),
            "{\n"
            "  \"version\": 1,\n"
            "  \"created_at\": \"2025-01-31T08:05:09.123Z\",\n"
            "  \"amk_device\": {\n"
            "    \"kind\": \"secret-service\",\n"
            "    \"blob\": \"ababab\"\n"
            "  },\n"
            "  \"dbk_wrapped\": \"0101\",\n"
            "  \"dbk_prev_wrapped\": \"0202\",\n"
            "  \"recovery\": {\n"
            "    \"kdf\": {\n"
            "      \"alg\": \"argon2id\",\n"
            "      \"m_kib\": 65536,\n"
            "      \"t\": 3,\n"
            "      \"p\": 1\n"
            "    },\n"
            "    \"salt\": \"cdcdcdcd\",\n"
            "    \"amk_wrapped\": \"efef\",\n"
            "    \"rk_text_wrapped\": \"7f\",\n"
            "    \"created_at\": \"2025-01-31T08:05:09.000Z\"\n"
            "  }\n"
            "}");
  // Absent optional fields are left out, never written as null.
  const std::string lean = write_keys_json(sample(false));
  EXPECT_EQ(lean.find("dbk_prev_wrapped"), std::string::npos);
  EXPECT_EQ(lean.find("rk_text_wrapped"), std::string::npos);
  EXPECT_EQ(lean.find("null"), std::string::npos);
  // With the optional member gone, dbk_wrapped must be followed directly by recovery, with one
  // comma and no blank line.
  EXPECT_NE(lean.find("\"dbk_wrapped\": \"0101\",\n  \"recovery\""), std::string::npos);
}

TEST(KeysFileWriter, NewKeySetIsPinnedByteForByte) {
  // Everything a created vault writes, from a counting random source and a fixed clock.
  test::FakeWorld world;
  const Env env = world.env();
  // The order of random draws is part of what is pinned. The AMK takes bytes 01 to 20 and the DBK
  // 21 to 40 (hex), so the first sealed blob begins at 41. Swapping these two lines would change
  // the ciphertexts.
  const Key amk = random_key(env.random);
  const Key dbk = random_key(env.random);
  RecoveryWrap wrap = build_recovery_wrap(env, amk, "041061050R3GG28A1C60T3GF", filled(16, 9), {8, 1, 1});
  // Each sealed blob starts with its 24-byte nonce, which shows the order of the draws:
  // amk_wrapped from 41, rk_text_wrapped from 59, dbk_wrapped from 71 and the device blob from a9.
  // The 32 values from 89 to a8 appear in no field; they are drawn between the last two seals.
  const std::string text = write_keys_json(build_keys_file(env, amk, dbk, std::move(wrap)));
  EXPECT_EQ(text,
            "{\n"
            "  \"version\": 1,\n"
            "  \"created_at\": \"2025-03-14T09:26:53.589Z\",\n"
            "  \"amk_device\": {\n"
            "    \"kind\": \"secret-service\",\n"
            "    \"blob\": \"a9aaabacadaeafb0b1b2b3b4b5b6b7b8b9babbbcbdbebfc0ba65a89be7e07154723d32af1c960e7a5678102406230a03df"
            "3305b1284277614229360ce7de8d286a34717e7bd9579a\"\n"
            "  },\n"
            "  \"dbk_wrapped\": \"7172737475767778797a7b7c7d7e7f80818283848586878865ee2eea847548fc0b0f4ae23612f5de63f67ba4"
            "d0a6b6601c8e0fb360eba9f9963486520e056b62ec49dff3ff10d7b5\",\n"
            "  \"recovery\": {\n"
            "    \"kdf\": {\n"
            "      \"alg\": \"argon2id\",\n"
            "      \"m_kib\": 8,\n"
            "      \"t\": 1,\n"
            "      \"p\": 1\n"
            "    },\n"
            "    \"salt\": \"09090909090909090909090909090909\",\n"
            "    \"amk_wrapped\": \"4142434445464748494a4b4c4d4e4f505152535455565758eaec1235a3daff2fc6b3fe550b19aa26ad90967e"
            "05ea667d97422a1ad60b077978e6454d2e46ffdd0728d764bc57883c\",\n"
            "    \"rk_text_wrapped\": \"595a5b5c5d5e5f606162636465666768696a6b6c6d6e6f70c971c2346cf10b6958152d8d60c0f2993b33"
            "3e23c0c90ffbe8950b986f62b4614c95986873ca0338\",\n"
            "    \"created_at\": \"2025-03-14T09:26:53.589Z\"\n"
            "  }\n"
            "}");
  // Parsing, writing and parsing again must lose nothing.
  EXPECT_EQ(parse_keys_json(text), parse_keys_json(write_keys_json(parse_keys_json(text))));
}

TEST(KeysFileReader, ReadsWhatTheWriterWrites) {
  for (bool optional_fields : {true, false}) {
    const KeysFile k = sample(optional_fields);
    EXPECT_EQ(parse_keys_json(write_keys_json(k)), k);
  }
}

TEST(KeysFileReader, AcceptsHarmlessVariations) {
  const std::string base = write_keys_json(sample(false));
  // The unknown member is spliced in by dropping the opening brace of base and writing a new one
  // in front; its nested array and object must be skipped as well.
  const std::string cases[] = {
      base + " \t\r\n",                                                      // trailing whitespace
      " \n" + base,                                                          // leading whitespace
      "{\"extra\": [1, {\"x\": 2}], " + base.substr(1),                      // unknown member
      [&] { auto s = base; s.replace(s.find("ababab"), 6, "ABabAB"); return s; }(),  // upper-case hex
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    // Comparing the decoded bytes shows that hex case does not matter and that the surrounding
    // text did not shift the parse.
    EXPECT_EQ(parse_keys_json(text).amk_device.blob, filled(3, 0xab));
  }
}

TEST(KeysFileReader, RefusesAnythingMalformed) {
  const std::string base = write_keys_json(sample(true));
  // Changes the first match only. A pattern that is not found is reported here, because a case
  // that no longer matches the writer's layout would prove nothing.
  auto replace = [&](std::string_view from, std::string_view to) {
    std::string s = base;
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
    return s;
  };
  // The line goes together with its comma, so the rest is still valid JSON and the refusal can
  // only come from the absent member.
  auto without = [&](std::string_view line) { return replace(line, ""); };
  // Some cases are broken JSON, others are valid JSON that breaks a rule of the format. For
  // instance, 4294967296 is 2^32, one more than an unsigned 32-bit number holds; \"ababa\" has an
  // odd number of hex digits; and 1.0 equals 1 but is not written as an integer.
  const std::string cases[] = {
      "",
      "[]",
      "null",
      base.substr(0, base.size() - 1),
      base + "x",
      base + "{}",
      base + "\f",
      base + std::string("\0", 1) + "garbage",  // the parser would stop at the NUL
      base + std::string("\0", 1),
      "\xEF\xBB\xBF" + base,
      replace("\"version\": 1", "\"version\": 2"),
      replace("\"version\": 1", "\"version\": 1.0"),
      replace("\"version\": 1", "\"version\": \"1\""),
      replace("\"version\": 1", "\"version\": -1"),
      replace("\"version\": 1,", "\"version\": 1, \"version\": 1,"),
      replace("\"kind\"", "\"blob\": \"00\", \"kind\""),  // duplicate inside a nested object
      replace("\"p\": 1", "\"p\": 1, \"t\": 3"),
      without("\"version\": 1,"),
      without("  \"dbk_wrapped\": \"0101\",\n"),
      without("    \"salt\": \"cdcdcdcd\",\n"),
      replace("\"blob\": \"ababab\"", "\"blob\": \"ababa\""),
      replace("\"blob\": \"ababab\"", "\"blob\": \"abab0g\""),
      replace("\"blob\": \"ababab\"", "\"blob\": 171"),
      replace("\"dbk_prev_wrapped\": \"0202\"", "\"dbk_prev_wrapped\": \"02 2\""),
      replace("\"dbk_prev_wrapped\": \"0202\"", "\"dbk_prev_wrapped\": null"),
      replace("\"rk_text_wrapped\": \"7f\"", "\"rk_text_wrapped\": \"7\""),
      replace("\"amk_wrapped\": \"efef\"", "\"amk_wrapped\": \"0x\""),
      replace("\"alg\": \"argon2id\"", "\"alg\": \"argon2i\""),
      replace("\"m_kib\": 65536", "\"m_kib\": 4294967296"),
      replace("\"t\": 3", "\"t\": -3"),
      replace("\"amk_device\": {", "\"amk_device\": [{") + "]",
      replace("\"created_at\": \"2025-01-31T08:05:09.123Z\"", "\"created_at\": 5"),
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_VAULT_ERROR(parse_keys_json(text), ErrorCode::keys_corrupt);
  }
}

TEST(KeysFileLoad, AbsentUnreadableAndCorrupt) {
  TempDir dir;
  // A file that does not exist gives an empty result, not an error, so a caller can tell it from
  // one that cannot be read.
  EXPECT_FALSE(load_keys_file(dir / "keys.json").has_value());
  EXPECT_VAULT_ERROR(load_keys_file(dir.path()), ErrorCode::io);  // a folder cannot be read as a file
  write_text(dir / "keys.json", "{");
  EXPECT_VAULT_ERROR(load_keys_file(dir / "keys.json"), ErrorCode::keys_corrupt);
  write_text(dir / "keys.json", write_keys_json(sample(true)));
  EXPECT_EQ(load_keys_file(dir / "keys.json"), sample(true));
}

// Only a regular file is read, and never past a small limit: a FIFO would block the opening
// (and the command lock) for ever, a device would be read without end.
TEST(KeysFileLoad, OnlyARegularFileOfBoundedSize) {
  TempDir dir;
  ::alarm(20);  // a hang fails the test instead of stalling the suite
  // Nothing ever opens the writing end, so a plain blocking open for reading would wait until the
  // alarm ends the process.
  ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
  EXPECT_VAULT_ERROR(load_keys_file(dir / "fifo.json"), ErrorCode::io);
  // The link is followed, so it is the target's type that decides: a device is refused here, while
  // the link to a regular file at the end is read.
  std::filesystem::create_symlink("/dev/zero", dir / "zero.json");
  EXPECT_VAULT_ERROR(load_keys_file(dir / "zero.json"), ErrorCode::io);
  ::alarm(0);
  // Trailing spaces are legal to the parser, so the 1 MiB of padding can be refused only for its
  // size. That counts as a corrupt file, not as an io error.
  write_text(dir / "big.json", write_keys_json(sample(true)) + std::string(1 << 20, ' '));
  EXPECT_VAULT_ERROR(load_keys_file(dir / "big.json"), ErrorCode::keys_corrupt);
  // The link is made before its target exists; it dangles until the next line writes keys.json.
  std::filesystem::create_symlink(dir / "keys.json", dir / "link.json");
  write_text(dir / "keys.json", write_keys_json(sample(true)));
  EXPECT_EQ(load_keys_file(dir / "link.json"), sample(true));  // a link to a regular file is fine
}

TEST(KeysFileSave, EveryFailedStepLeavesTheOldFileAndNoTemporaryFile) {
  TempDir dir;
  const auto path = dir / "keys.json";
  write_text(path, "old");
  // Count the steps of one save, then fail each one in turn.
  std::size_t steps = 0;
  {
    // The probe saves under another name, so the \"old\" content at path stays as it is for the
    // first round.
    test::FakeWorld world;
    save_keys_file(sample(false), dir / "probe.json", world.files);
    steps = world.faults.steps().size();
  }
  ASSERT_GE(steps, 5u);  // create, write, sync, rename, directory sync
  for (std::size_t n = 1; n <= steps; ++n) {
    SCOPED_TRACE(n);
    // A new world each round starts the step count at zero again, so fail_at(n) means the nth step
    // of this save.
    test::FakeWorld world;
    world.faults.fail_at(n);
    EXPECT_VAULT_ERROR(save_keys_file(sample(true), path, world.files), ErrorCode::io);
    // Steps count from 1, the list from 0. The directory sync comes after the rename, so when it
    // fails the new content is already in place although the save still reports io. A failure at
    // an earlier step must leave \"old\".
    const bool replaced = world.faults.steps()[n - 1].op == platform::FileOp::sync_dir;
    EXPECT_EQ(read_text(path), replaced ? write_keys_json(sample(true)) : "old");
    EXPECT_TRUE(test::temp_leftovers(dir.path()).empty());
    // Undoes the one round that replaces the file, so every round starts from the same content.
    write_text(path, "old");
  }
}

TEST(AtomicWrite, TemporaryNameIsAHiddenSiblingWithTwelveHexDigits) {
  test::FakeWorld world;
  // Six random bytes, 01 to 06, give the twelve digits; the second call goes on with 07 to 0c. A
  // path without a file name uses ts in its place.
  EXPECT_EQ(world.files.temp_sibling("/v/keys.json"), "/v/.keys.json.010203040506.tmp");
  EXPECT_EQ(world.files.temp_sibling("/v/"), "/v/.ts.0708090a0b0c.tmp");
}

}  // namespace
}  // namespace tessarin::vault
