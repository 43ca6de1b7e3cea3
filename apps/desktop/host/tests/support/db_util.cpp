#include "support/db_util.hpp"

#include <sodium.h>
#include <sqlite3.h>

#include <stdexcept>

namespace tessarin::test {

vault::Key key_of(std::uint8_t fill) {
  vault::Key k;
  for (auto& b : k.mut()) b = fill;
  return k;
}

std::string raw_query(const std::filesystem::path& db, const vault::Key& key, const std::string& sql) {
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite usually yields a handle even when opening fails, so it still has to be closed;
    // closing null does nothing.
    sqlite3_close(h);
    throw std::runtime_error("open failed");
  }
  // Room for 64 hex digits and the terminator, which fits a key of up to 32 bytes.
  char hex[65];
  sodium_bin2hex(hex, sizeof hex, key.data(), key.size());
  std::string pragma = std::string("PRAGMA key = \"x'") + hex + "'\";";
  sqlite3_exec(h, pragma.c_str(), nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  std::string out;
  // Compiles only the first statement in sql; use raw_exec for a batch.
  int rc = sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(st);
  if (rc == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr)
    out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  // Having no row is not a failure: it returns "", as does a NULL in the first column.
  bool failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
  sqlite3_finalize(st);
  sqlite3_close(h);
  if (failed) throw std::runtime_error("query failed: " + sql);
  return out;
}

void raw_exec(const std::filesystem::path& db, const vault::Key& key, const std::string& sql) {
  char hex[65];
  sodium_bin2hex(hex, sizeof hex, key.data(), key.size());
  const std::string batch = std::string("PRAGMA key = \"x'") + hex + "'\"; " + sql;
  sqlite3* h = nullptr;
  const int rc = sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK
                     ? sqlite3_exec(h, batch.c_str(), nullptr, nullptr, nullptr)
                     : SQLITE_CANTOPEN;
  sqlite3_close(h);
  if (rc != SQLITE_OK) throw std::runtime_error("exec failed: " + sql);
}

vault::Database raw_database(const std::filesystem::path& db, const vault::Key& key) {
  sqlite3* h = nullptr;
  // Without the create flag, the file must already exist.
  sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr);
  // The connection is not closed here because the returned Database goes on using it.
  vault::Database out(h);
  char hex[65];
  sodium_bin2hex(hex, sizeof hex, key.data(), key.size());
  out.execute(std::string("PRAGMA key = \"x'") + hex + "'\";");
  return out;
}

void write_plain_sqlite(const std::filesystem::path& db) {
  sqlite3* h = nullptr;
  sqlite3_open(db.c_str(), &h);
  sqlite3_exec(h, "CREATE TABLE t (x); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
  sqlite3_close(h);
}

}  // namespace tessarin::test
