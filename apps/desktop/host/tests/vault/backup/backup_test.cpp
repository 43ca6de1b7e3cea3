// The .tsb format: layout, header, the strict reader and the two ways of opening a backup.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/backup_fixture.hpp"
#include "support/expect.hpp"
#include "vault/backup/backup.hpp"
#include "vault/keys/recovery_key.hpp"

namespace tessarin::vault {
namespace {

namespace fs = std::filesystem;
using test::read_text;
using test::write_text;

Bytes file_bytes(const fs::path& p) {
  const std::string s = read_text(p);
  return Bytes(s.begin(), s.end());
}

void write_bytes(const fs::path& p, const Bytes& b) { write_text(p, std::string(b.begin(), b.end())); }

// A backup file whose header JSON is replaced; the payload stays as it was.
Bytes with_header(const Bytes& file, const std::string& header) {
  Bytes out(kBackupMagic.begin(), kBackupMagic.end());
  const auto h = static_cast<std::uint32_t>(header.size());
  // The length is stored low byte first, matching the reader: a 300-byte header (0x012c) gives 2c
  // 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(h >> (8 * i)));
  out.insert(out.end(), header.begin(), header.end());
  // Only the original file is parsed here, so it must be well formed, while the new header may be
  // broken JSON. Because the length above is recomputed, such a file fails on its header content
  // and not on a length mismatch.
  const ParsedBackup parsed = parse_backup(file);
  out.insert(out.end(), parsed.sealed.begin(), parsed.sealed.end());
  return out;
}

// A vault with the sample records, already exported to `out` when the constructor returns. Tests
// then read, damage or reopen that file while the vault's keys and database stay available through
// `state.open`.
struct Exported : test::OpenVaultFixture {
  fs::path out = root / "yedek.tsb";
  Exported() {
    create(test::sample_records());
    export_backup(env(), state.open->db, state.open->amk, state.open->keys, dir / "tmp", out);
  }
  std::string header() {
    const ParsedBackup p = read_backup_file(out);
    // The prefix is 8 bytes of magic, 4 bytes of length and the header, so skipping 12 bytes
    // leaves the exact JSON text.
    return std::string(p.prefix.begin() + 12, p.prefix.end());
  }
};

TEST(BackupFile, LayoutIsMagicLengthHeaderThenASealedPayloadOverThePrefix) {
  Exported f;
  const Bytes file = file_bytes(f.out);
  const KeysFile& keys = f.state.open->keys;
  ASSERT_GT(file.size(), 12u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 8), "TSBACKUP");
  // The top byte is widened to unsigned before the shift, since a value of 0x80 or more moved by
  // 24 bits would reach the sign bit of an int.
  const std::uint32_t h = file[8] | file[9] << 8 | file[10] << 16 | static_cast<std::uint32_t>(file[11]) << 24;
  // The backup salt differs between exports, so the comparison below takes it from the header
  // itself: the last 34 characters are its 32 hexadecimal digits plus the closing quote and brace.
  // That comparison fixes the salt's place and length; deriving the key from it further down shows
  // that it is the salt really used.
  const std::string header(file.begin() + 12, file.begin() + 12 + h);
  // Compact, fixed order, copies of the key file's recovery data, a fresh backup salt.
  EXPECT_EQ(header, "{\"format\":\"tessarin-backup\",\"format_version\":1,\"created_at\":\"2025-03-14T09:26:53.589Z\","
                    "\"schema_version\":1,\"kdf\":{\"alg\":\"argon2id\",\"m_kib\":8,\"t\":1,\"p\":1},"
                    "\"rk_salt\":\"09080706050403020100010203040506\",\"amk_wrapped\":\"" +
                        to_hex(keys.recovery.amk_wrapped) + "\",\"backup_salt\":\"" +
                        header.substr(header.size() - 34, 32) + "\"}");
  // The payload opens with HKDF(backup salt, AMK) and the whole prefix as associated data:
  // 32 bytes of export key, then an encrypted database (never the plain SQLite header).
  const ParsedBackup p = read_backup_file(f.out);
  EXPECT_EQ(p.prefix, Bytes(file.begin(), file.begin() + 12 + h));
  const Key bk = derive_backup_key(f.state.open->amk, p.header.backup_salt);
  const SecretBytes payload = open_with_ad(bk, p.prefix, p.sealed, ErrorCode::crypto);
  // Encryption does not change the payload's length, so the sum leaves no room for padding or
  // trailing bytes.
  EXPECT_EQ(file.size(), 12 + h + kNonceSize + payload.size() + kTagSize);
  // Stops the test before the 16-byte substring at offset 32 could run short.
  ASSERT_GT(payload.size(), 32u + 16u);
  // The explicit length 16 keeps the zero byte that ends SQLite's magic. Without it the string
  // would stop at 15 characters and could never equal the 16 bytes it is compared with, so the
  // check would pass for a plain database too.
  EXPECT_NE(std::string(payload.view().substr(32, 16)), std::string("SQLite format 3\0", 16));
  // Nothing is left in the scratch folder.
  EXPECT_TRUE(test::entries(f.dir / "tmp").empty());
}

TEST(BackupFile, OpensWithTheVaultsKeyOrWithTheRecoveryKey) {
  Exported f;
  const ParsedBackup p = read_backup_file(f.out);
  const auto expected = test::describe(test::sample_records());
  EXPECT_EQ(test::describe(extract_backup_records(f.env(), p, f.state.open->amk, f.dir / "tmp", ErrorCode::crypto)),
            expected);
  // Lower case and hyphens are accepted, so this is the same key as its 24 symbols typed without
  // separators. The next two cases separate a well-formed key with one wrong symbol (…02) from one
  // that is a symbol short.
  const Key amk = open_backup_with_recovery_key(p, "abcd-efgh-jkmn-pqrs-tvwx-yz01");
  EXPECT_EQ(amk, f.state.open->amk);
  EXPECT_VAULT_ERROR(open_backup_with_recovery_key(p, "ABCDEFGHJKMNPQRSTVWXYZ02"), ErrorCode::recovery_key_wrong);
  EXPECT_VAULT_ERROR(open_backup_with_recovery_key(p, "ABCDEFGHJKMNPQRSTVWXYZ0"), ErrorCode::recovery_key_invalid);
  // The last argument is the code to report when the key does not open the payload. The caller
  // picks it, because only the caller knows whether asking for a recovery key makes sense.
  EXPECT_VAULT_ERROR(extract_backup_records(f.env(), p, Key(Bytes(32, 1)), f.dir / "tmp",
                                            ErrorCode::backup_needs_recovery_key),
                     ErrorCode::backup_needs_recovery_key);
  EXPECT_TRUE(test::temp_leftovers(f.dir / "tmp").empty());
}

TEST(BackupFile, AnyChangeToTheHeaderBreaksThePayload) {
  Exported f;
  std::string header = f.header();
  // One digit of the time changes, so the JSON stays valid and the reader has no reason to refuse
  // it. The change shows up only when the payload is opened with the altered prefix as associated
  // data.
  header.replace(header.find("09:26:53"), 8, "09:26:54");
  write_bytes(f.out, with_header(file_bytes(f.out), header));
  const ParsedBackup p = read_backup_file(f.out);  // still a well-formed file
  EXPECT_VAULT_ERROR(extract_backup_records(f.env(), p, f.state.open->amk, f.dir / "tmp", ErrorCode::backup_corrupt),
                     ErrorCode::backup_corrupt);
}

TEST(BackupFile, ReaderRefusesMalformedFiles) {
  Exported f;
  const Bytes good = file_bytes(f.out);
  const std::string header = f.header();
  // Replaces the first match in the good header and rebuilds the file around it. A pattern that no
  // longer occurs is reported with its text, and the replace then throws because npos is past the
  // end.
  auto edit = [&](std::string_view from, std::string_view to) {
    std::string h = header;
    const auto at = h.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    h.replace(at, from.size(), to);
    return with_header(good, h);
  };
  auto bytes = [](std::string_view s) { return Bytes(s.begin(), s.end()); };
  Bytes long_length = good;
  // Low byte first, ff ff 00 reads as 65535, which passes the limit and must be caught against the
  // file's real size.
  long_length[8] = 0xff, long_length[9] = 0xff, long_length[10] = 0x00;  // within 64 KiB + 1 but past the end
  Bytes huge_length = good;
  // Setting the third byte adds 65536 to the header's own length.
  huge_length[10] = 0x01;  // 65536 + …: over the limit

  // Two outcomes are kept apart: `backup_version` for a later format version or key derivation
  // settings outside what the reader accepts, and `backup_corrupt` for everything else in the
  // table. The version has to be judged before the other members, since a later format may have
  // changed them; the version 7 case, which also lacks `created_at`, checks that order.
  struct Case {
    const char* name;
    Bytes file;
    ErrorCode code;
  } cases[] = {
      {"11 bytes", bytes("TSBACKUP\1\0\0"), ErrorCode::backup_corrupt},
      {"empty", {}, ErrorCode::backup_corrupt},
      {"bad magic", [&] { Bytes b = good; b[0] = 'X'; return b; }(), ErrorCode::backup_corrupt},
      {"length past the end", long_length, ErrorCode::backup_corrupt},
      {"length over 64 KiB", huge_length, ErrorCode::backup_corrupt},
      {"not json", with_header(good, "{\"format\""), ErrorCode::backup_corrupt},
      {"array", with_header(good, "[]"), ErrorCode::backup_corrupt},
      {"format", edit("tessarin-backup", "tessarin-yedek"), ErrorCode::backup_corrupt},
      {"version 0", edit("\"format_version\":1", "\"format_version\":0"), ErrorCode::backup_corrupt},
      {"version -1", edit("\"format_version\":1", "\"format_version\":-1"), ErrorCode::backup_corrupt},
      {"version 1.5", edit("\"format_version\":1", "\"format_version\":1.5"), ErrorCode::backup_corrupt},
      {"version text", edit("\"format_version\":1", "\"format_version\":\"1\""), ErrorCode::backup_corrupt},
      {"version missing", edit("\"format_version\":1,", ""), ErrorCode::backup_corrupt},
      {"version 2", edit("\"format_version\":1", "\"format_version\":2"), ErrorCode::backup_version},
      {"version 2 wins over a bad header", edit("\"format_version\":1,\"created_at\"", "\"format_version\":7,\"x\""),
       ErrorCode::backup_version},
      {"created_at missing", edit("\"created_at\"", "\"made_at\""), ErrorCode::backup_corrupt},
      {"schema text", edit("\"schema_version\":1", "\"schema_version\":\"1\""), ErrorCode::backup_corrupt},
      {"kdf alg", edit("argon2id", "scrypt"), ErrorCode::backup_corrupt},
      {"bad hex", edit("\"rk_salt\":\"09", "\"rk_salt\":\"0g"), ErrorCode::backup_corrupt},
      {"odd hex", edit("\"rk_salt\":\"09", "\"rk_salt\":\"0"), ErrorCode::backup_corrupt},
      {"backup_salt missing", edit(",\"backup_salt\"", ",\"salt\""), ErrorCode::backup_corrupt},
      {"duplicate member", edit("\"schema_version\":1", "\"schema_version\":1,\"schema_version\":1"),
       ErrorCode::backup_corrupt},
      {"t 7", edit("\"t\":1", "\"t\":7"), ErrorCode::backup_version},
      {"m 262145", edit("\"m_kib\":8", "\"m_kib\":262145"), ErrorCode::backup_version},
      {"m 7", edit("\"m_kib\":8", "\"m_kib\":7"), ErrorCode::backup_version},
      {"p 5", edit("\"p\":1", "\"p\":5"), ErrorCode::backup_version},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the exported file, which is why `good` and `header` were read into
    // memory beforehand.
    write_bytes(f.out, c.file);
    EXPECT_VAULT_ERROR(read_backup_file(f.out), c.code);
  }
  // Unknown header members are ignored.
  write_bytes(f.out, edit("\"created_at\"", "\"comment\":{\"a\":[1]},\"created_at\""));
  // Reading does not decrypt, so this passes although the payload no longer matches the changed
  // prefix.
  EXPECT_NO_THROW(read_backup_file(f.out));
}

TEST(BackupFile, SizeAndReadFailures) {
  test::TempDir dir;
  // A missing file and a directory are read failures, reported as `io` and not as a damaged
  // backup.
  EXPECT_VAULT_ERROR(read_backup_file(dir / "absent.tsb"), ErrorCode::io);
  EXPECT_VAULT_ERROR(read_backup_file(dir.path()), ErrorCode::io);
  write_text(dir / "big.tsb", "TSBACKUP");
  // Grows the file to one byte over the limit without writing that much data.
  ASSERT_EQ(::truncate((dir / "big.tsb").c_str(), static_cast<off_t>(kMaxBackupFile) + 1), 0);  // sparse
  EXPECT_VAULT_ERROR(read_backup_file(dir / "big.tsb"), ErrorCode::backup_corrupt);
}

TEST(BackupFile, RecoveryDataThatCannotDeriveIsCorrupt) {
  Exported f;
  // The parsed header is edited in memory, which bypasses the reader's checks and reaches the ones
  // made during key derivation. The key itself is the right one in all three cases.
  ParsedBackup p = read_backup_file(f.out);
  p.header.rk_salt.resize(7);
  EXPECT_VAULT_ERROR(open_backup_with_recovery_key(p, test::kKnownRk), ErrorCode::backup_corrupt);
  p = read_backup_file(f.out);
  // Each number is small enough alone, but Argon2 needs 8 KiB per lane, so two lanes need 16 KiB
  // and not 8.
  p.header.kdf = {8, 1, 2};
  EXPECT_VAULT_ERROR(open_backup_with_recovery_key(p, test::kKnownRk), ErrorCode::backup_corrupt);
  p = read_backup_file(f.out);
  // A flipped bit in the wrapped key fails authentication exactly as a wrong key does, so the two
  // cannot be told apart and the result is `recovery_key_wrong`.
  p.header.amk_wrapped[30] ^= 1;
  EXPECT_VAULT_ERROR(open_backup_with_recovery_key(p, test::kKnownRk), ErrorCode::recovery_key_wrong);
}

TEST(BackupFile, PayloadsThatAreNotDatabasesOfThisVersion) {
  Exported f;
  const ParsedBackup p = read_backup_file(f.out);
  const Key amk = f.state.open->amk.clone();
  // Seals any payload under the proper key and prefix. Decryption then succeeds, so an error must
  // come from the checks on the content.
  auto forge = [&](const Bytes& payload) {
    ParsedBackup q = p;
    const Key bk = derive_backup_key(amk, q.header.backup_salt);
    q.sealed = seal_with_ad(bk, q.prefix, payload, f.world.random);
    return q;
  };
  // The payload must start with a 32-byte export key, and 31 bytes cannot hold one. The caller's
  // `crypto` code is not used here, because the payload did open.
  EXPECT_VAULT_ERROR(extract_backup_records(f.env(), forge(Bytes(31, 1)), amk, f.dir / "tmp", ErrorCode::crypto),
                     ErrorCode::backup_corrupt);
  // Long enough for the key and 4096 bytes of data, but those bytes are no database under that
  // key.
  EXPECT_VAULT_ERROR(extract_backup_records(f.env(), forge(Bytes(32 + 4096, 1)), amk, f.dir / "tmp", ErrorCode::crypto),
                     ErrorCode::backup_corrupt);
  // A database written by a newer version.
  f.state.open->db.execute("PRAGMA user_version = 2;");
  const fs::path newer = f.root / "newer.tsb";
  export_backup(f.env(), f.state.open->db, amk, f.state.open->keys, f.dir / "tmp", newer);
  EXPECT_VAULT_ERROR(extract_backup_records(f.env(), read_backup_file(newer), amk, f.dir / "tmp", ErrorCode::crypto),
                     ErrorCode::db_too_new);
  EXPECT_TRUE(test::entries(f.dir / "tmp").empty());
}

TEST(BackupFile, FailedExportLeavesNoPartialTargetAndTheNextExportCleansUp) {
  std::size_t steps = 0;
  {
    test::OpenVaultFixture f;
    f.create(test::sample_records());
    export_backup(f.env(), f.state.open->db, f.state.open->amk, f.state.open->keys, f.dir / "tmp", f.root / "y.tsb");
    // A clean run counts the file operations; the loop then repeats the export once for each of
    // them, failing the n-th.
    steps = f.world.faults.steps().size();
  }
  ASSERT_GE(steps, 8u);
  for (std::size_t n = 1; n <= steps; ++n) {
    SCOPED_TRACE(n);
    test::OpenVaultFixture f;
    f.create(test::sample_records());
    const fs::path out = f.root / "y.tsb";
    // Known old content shows afterwards whether the target was replaced.
    test::write_text(out, "previous");
    f.world.faults.fail_at(n);
    const auto& steps_seen = f.world.faults.steps();
    bool failed = false;
    try {
      export_backup(f.env(), f.state.open->db, f.state.open->amk, f.state.open->keys, f.dir / "tmp", out);
    } catch (const VaultError& e) {
      EXPECT_EQ(code_name(e.code()), "io");
      failed = true;
    }
    const auto& step = steps_seen[n - 1];
    SCOPED_TRACE(std::string(platform::file_op_name(step.op)) + " " + step.target.string());
    // Only a failed removal of the scratch copy goes unreported; everything else fails the
    // export, and the old target stays until the final rename.
    EXPECT_EQ(failed, step.op != platform::FileOp::remove);
    // A failed directory sync comes after the rename, so the export reports an error although the
    // new backup is already in place.
    const bool renamed = !failed || step.op == platform::FileOp::sync_dir;
    if (renamed) {
      EXPECT_NO_THROW(read_backup_file(out));
    } else {
      EXPECT_EQ(read_text(out), "previous");
    }
    EXPECT_TRUE(test::temp_leftovers(f.root.path()).empty());
    // Steps count from 1, so 0 turns the failure off. The export that follows must also remove a
    // scratch copy that the failed run could not delete.
    f.world.faults.fail_at(0);
    export_backup(f.env(), f.state.open->db, f.state.open->amk, f.state.open->keys, f.dir / "tmp", out);
    EXPECT_TRUE(test::entries(f.dir / "tmp").empty());
  }
}

// An export killed before its rename leaves a hidden temporary file in the user's folder; the
// next export to that folder clears it, leaving alone what is not a stale temporary backup.
TEST(BackupFile, AKilledExportsLeftoverIsClearedByTheNextExportThere) {
  test::OpenVaultFixture f;
  f.create(test::sample_records());
  const fs::path docs = f.root / "docs";
  fs::create_directory(docs);
  f.world.device.get_or_create(f.world.random);
  std::size_t written = 0;
  {
    // A complete export from a second vault into the same folder finds the step to stop at. Its
    // count is reused for `f`, so the number of steps must not depend on the records.
    test::OpenVaultFixture probe;
    probe.create({});
    export_backup(probe.env(), probe.state.open->db, probe.state.open->amk, probe.state.open->keys,
                  probe.dir / "tmp", docs / "probe.tsb");
    const auto& steps = probe.world.faults.steps();
    // The last match wins, and `i + 1` turns the index into the 1-based step number.
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i].op == platform::FileOp::write && steps[i].target.parent_path() == docs) written = i + 1;
    fs::remove(docs / "probe.tsb");
  }
  ASSERT_GT(written, 0u);
  // SIGKILL cannot be caught, so no destructor or handler gets to tidy up. At this point the data
  // is written but the rename has not happened.
  f.world.faults.after(written, [] { ::raise(SIGKILL); });
  ASSERT_TRUE(test::killed_in_child(f.world.random, [&] {
    export_backup(f.env(), f.state.open->db, f.state.open->amk, f.state.open->keys, f.dir / "tmp", docs / "y.tsb");
  }));
  ASSERT_EQ(test::temp_leftovers(docs).size(), 1u);

  // These two names resemble temporary backups but do not qualify: one lacks the .tsb extension,
  // the other has no name before it.
  test::write_text(docs / ".notlar.txt.0123456789ab.tmp", "not a backup");
  test::write_text(docs / ".tsb.0123456789ab.tmp", "no name");
  const int busy = ::open((docs / ".baska.tsb.ba9876543210.tmp").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(busy, 0);
  // The lock belongs to this open file description, so even an export in the same process finds
  // the file locked when it opens it separately.
  ASSERT_EQ(::flock(busy, LOCK_EX), 0);  // another export still writing it
  // The child had its own copy of the hook; the parent's is still armed and would kill the test
  // during the next export.
  f.world.faults.after(0, nullptr);
  export_backup(f.env(), f.state.open->db, f.state.open->amk, f.state.open->keys, f.dir / "tmp", docs / "z.tsb");
  ::close(busy);
  EXPECT_EQ(test::entries(docs), (std::vector<std::string>{".baska.tsb.ba9876543210.tmp", ".notlar.txt.0123456789ab.tmp",
                                                           ".tsb.0123456789ab.tmp", "z.tsb"}));
}

}  // namespace
}  // namespace tessarin::vault
