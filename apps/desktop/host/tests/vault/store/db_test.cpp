// The encrypted record database: opening, refusing, migrating, re-keying and exporting.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "base/error.hpp"
#include "support/db_util.hpp"
#include "support/expect.hpp"
#include "support/temp_dir.hpp"
#include "vault/store/db.hpp"

namespace tessarin::vault {
namespace {

using test::key_of;
using test::raw_query;
using test::read_text;
using test::TempDir;

void insert_row(Database& db, const std::string& id) {
  auto st = db.prepare("INSERT INTO records VALUES ('e', ?1, '{}', 't')");
  st.bind(1, id);
  st.step();
}

std::int64_t row_count(Database& db) {
  auto st = db.prepare("SELECT count(*) FROM records");
  st.step();
  return st.column_int(0);
}

TEST(Database, CreatesSchemaVersionOneWithTheRecordsTable) {
  TempDir dir;
  auto key = key_of(7);
  {
    Database db = open_database(dir / "t.db", key.span(), true);
    EXPECT_EQ(read_schema_version(db), 1);
  }
  EXPECT_EQ(raw_query(dir / "t.db", key, "SELECT sql FROM sqlite_master WHERE name = 'records'"),
            std::string(kCreateRecordsSql).substr(0, kCreateRecordsSql.size() - 1));
  EXPECT_EQ(raw_query(dir / "t.db", key, "SELECT count(*) FROM sqlite_master"), "1");
  // Reopening without the create flag finds the schema in place.
  Database again = open_database(dir / "t.db", key.span(), false);
  EXPECT_EQ(read_schema_version(again), 1);
  EXPECT_EQ(row_count(again), 0);
}

TEST(Database, RefusesWhatItMustNotOpen) {
  TempDir dir;
  auto key = key_of(7);
  EXPECT_VAULT_ERROR(open_database(dir / "absent.db", key.span(), false), ErrorCode::db_missing);

  test::write_plain_sqlite(dir / "plain.db");
  std::string before = read_text(dir / "plain.db");
  EXPECT_VAULT_ERROR(open_database(dir / "plain.db", key.span(), false), ErrorCode::db_plaintext);
  EXPECT_VAULT_ERROR(open_database(dir / "plain.db", key.span(), true), ErrorCode::db_plaintext);
  EXPECT_EQ(read_text(dir / "plain.db"), before);

  { Database db = open_database(dir / "t.db", key.span(), true); }
  EXPECT_VAULT_ERROR(open_database(dir / "t.db", key_of(8).span(), false), ErrorCode::db_key_wrong);

  // A file too short for a header is not plain SQLite; it fails later as a database error.
  test::write_text(dir / "short.db", "SQLite format 3");
  EXPECT_FALSE(is_plaintext_sqlite(dir / "short.db"));
  try {
    open_database(dir / "short.db", key.span(), false);
    ADD_FAILURE() << "a 15-byte file opened";
  } catch (const VaultError& e) {
    EXPECT_TRUE(e.code() == ErrorCode::db_key_wrong || e.code() == ErrorCode::db) << code_name(e.code());
  }
}

// An existing file that is empty, or keyed but without exactly our schema, is refused and left
// as it is: opening must never write a fresh schema into it.
TEST(Database, ExistingFileWithoutExactlyOurSchemaIsNeverInitialised) {
  const std::string table(kCreateRecordsSql);
  struct Case {
    const char* name;
    std::string sql;  // run on a keyed database; empty: a zero-length file
    ErrorCode code;
  } cases[] = {
      {"zero-length file", "", ErrorCode::db_missing},
      {"keyed, no schema", "CREATE TABLE x (y); DROP TABLE x;", ErrorCode::db},
      {"records is a view",
       "CREATE TABLE t (entity, id, data); CREATE VIEW records AS SELECT * FROM t; PRAGMA user_version = 1;",
       ErrorCode::db},
      {"records without updated_at",
       "CREATE TABLE records (entity TEXT NOT NULL, id TEXT NOT NULL, data TEXT NOT NULL, PRIMARY KEY (entity, id)) "
       "WITHOUT ROWID; PRAGMA user_version = 1;",
       ErrorCode::db},
      {"an extra trigger",
       table + " CREATE TRIGGER t AFTER INSERT ON records BEGIN DELETE FROM records; END; PRAGMA user_version = 1;",
       ErrorCode::db},
      {"an extra table", table + " CREATE TABLE other (x); PRAGMA user_version = 1;", ErrorCode::db},
      {"an extra index", table + " CREATE INDEX i ON records (data); PRAGMA user_version = 1;", ErrorCode::db},
  };
  const auto key = key_of(6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.sql.empty()) test::write_text(dir / "t.db", "");
    else test::raw_exec(dir / "t.db", key, c.sql);
    const std::string before = read_text(dir / "t.db");
    EXPECT_VAULT_ERROR(open_database(dir / "t.db", key.span(), false), c.code);
    EXPECT_EQ(read_text(dir / "t.db"), before);
  }
}

TEST(Database, OnlyARegularFileIsOpened) {
  TempDir dir;
  const auto key = key_of(6);
  ::alarm(20);  // a FIFO opened for reading would block for ever
  ASSERT_EQ(::mkfifo((dir / "fifo.db").c_str(), 0600), 0);
  EXPECT_VAULT_ERROR(open_database(dir / "fifo.db", key.span(), false), ErrorCode::db);
  EXPECT_VAULT_ERROR(is_plaintext_sqlite(dir / "fifo.db"), ErrorCode::io);
  ::alarm(0);
  std::filesystem::create_directory(dir / "folder.db");
  EXPECT_VAULT_ERROR(open_database(dir / "folder.db", key.span(), false), ErrorCode::db);
}

TEST(Database, FilesArePrivateToTheUser) {
  TempDir dir;
  const auto key = key_of(6);
  const mode_t old_mask = ::umask(022);
  { Database db = open_database(dir / "t.db", key.span(), true); }
  EXPECT_EQ(std::filesystem::status(dir / "t.db").permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // One left readable by an earlier version is tightened when opened.
  ::chmod((dir / "t.db").c_str(), 0644);
  { Database db = open_database(dir / "t.db", key.span(), false); }
  EXPECT_EQ(std::filesystem::status(dir / "t.db").permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ::umask(old_mask);
}

// Whatever the cipher has to say about a wrong key or a damaged page is for the caller, who
// gets the error code; nothing reaches stderr.
TEST(Database, WrongKeyAndDamagedPagesPrintNothing) {
  TempDir dir;
  const auto key = key_of(4);
  // The cipher resets its log level when it is first keyed in a process, so the files are made
  // in a child: here, the failing opening is the first keying.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Database db = open_database(dir / "t.db", key.span(), true);
    db.execute("BEGIN");
    for (int i = 0; i < 200; ++i) insert_row(db, "row-" + std::to_string(i) + std::string(100, 'x'));
    db.execute("COMMIT");
    db.close();
    std::string bytes = read_text(dir / "t.db");
    bytes[2 * 4096 + 100] ^= 0x55;  // a page past the first
    test::write_text(dir / "damaged.db", bytes);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  std::fflush(stderr);
  const int saved = ::dup(2);
  const std::filesystem::path captured = dir / "stderr";
  const int sink = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(sink, 2);
  ::close(sink);
  try {
    open_database(dir / "t.db", key_of(5).span(), false);
  } catch (const VaultError&) {
  }
  try {
    Database db = open_database(dir / "damaged.db", key.span(), false);
    row_count(db);
  } catch (const VaultError&) {
  }
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  EXPECT_EQ(read_text(captured), "");
}

TEST(Database, PlaintextDetectionLooksAtTheFirstSixteenBytes) {
  TempDir dir;
  EXPECT_FALSE(is_plaintext_sqlite(dir / "absent"));
  test::write_text(dir / "exact", std::string("SQLite format 3\0", 16));
  EXPECT_TRUE(is_plaintext_sqlite(dir / "exact"));
  test::write_text(dir / "other", std::string("SQLite format 4\0 and more", 25));
  EXPECT_FALSE(is_plaintext_sqlite(dir / "other"));
  EXPECT_VAULT_ERROR(is_plaintext_sqlite(dir.path()), ErrorCode::io);  // a folder cannot be read
}

TEST(Database, NewerSchemaIsRefusedAndLeftUnchanged) {
  TempDir dir;
  auto key = key_of(3);
  { Database db = open_database(dir / "t.db", key.span(), true); }
  raw_query(dir / "t.db", key, "PRAGMA user_version = 2");
  std::string before = read_text(dir / "t.db");
  EXPECT_VAULT_ERROR(open_database(dir / "t.db", key.span(), false), ErrorCode::db_too_new);
  EXPECT_EQ(read_text(dir / "t.db"), before);
}

TEST(Database, RekeyMovesTheDatabaseToTheNewKey) {
  TempDir dir;
  auto old_key = key_of(1), new_key = key_of(2);
  {
    Database db = open_database(dir / "t.db", old_key.span(), true);
    insert_row(db, "a");
    rekey_database(db, new_key.span());
    insert_row(db, "b");
  }
  EXPECT_VAULT_ERROR(open_database(dir / "t.db", old_key.span(), false), ErrorCode::db_key_wrong);
  Database db = open_database(dir / "t.db", new_key.span(), false);
  EXPECT_EQ(row_count(db), 2);
}

TEST(Database, ExportWritesAnEncryptedCopyUnderItsOwnKey) {
  TempDir dir;
  auto key = key_of(4), export_key = key_of(5);
  { Database db = open_database(dir / "t.db", key.span(), true); insert_row(db, "a"); insert_row(db, "b"); }
  // The vault's connection is opened without the create flag; the export must still work.
  Database db = open_database(dir / "t.db", key.span(), false);
  export_encrypted_copy(db, dir / "copy.db", export_key.span());

  EXPECT_FALSE(is_plaintext_sqlite(dir / "copy.db"));
  EXPECT_VAULT_ERROR(open_database(dir / "copy.db", key.span(), false), ErrorCode::db_key_wrong);
  Database copy = open_database(dir / "copy.db", export_key.span(), false);
  EXPECT_EQ(read_schema_version(copy), 1);
  EXPECT_EQ(row_count(copy), 2);
  // The source stays usable and unattached.
  insert_row(db, "c");
  EXPECT_EQ(row_count(db), 3);
  export_encrypted_copy(db, dir / "copy2.db", export_key.span());

  test::write_text(dir / "taken.db", "keep me");
  EXPECT_VAULT_ERROR(export_encrypted_copy(db, dir / "taken.db", export_key.span()), ErrorCode::io);
  EXPECT_EQ(read_text(dir / "taken.db"), "keep me");
}

TEST(Database, StatementCacheSurvivesEviction) {
  TempDir dir;
  auto key = key_of(9);
  Database db = open_database(dir / "t.db", key.span(), true);
  for (int i = 0; i < 40; ++i) {
    auto st = db.prepare("SELECT " + std::to_string(i % 20));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.column_int(0), i % 20);
  }
}

}  // namespace
}  // namespace tessarin::vault
