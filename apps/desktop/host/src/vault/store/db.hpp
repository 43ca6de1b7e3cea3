#pragma once
// The encrypted record database: one SQLCipher file keyed with a raw 256-bit key.
// Every failure throws VaultError; a half-opened connection is never handed out.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tessarin::vault {

using KeyView = std::span<const std::uint8_t, 32>;

inline constexpr int kSchemaVersion = 1;

// The one table, created verbatim by the first migration.
inline constexpr std::string_view kCreateRecordsSql =
    "CREATE TABLE records (\n"
    "  entity TEXT NOT NULL,\n"
    "  id TEXT NOT NULL,\n"
    "  data TEXT NOT NULL,\n"
    "  updated_at TEXT NOT NULL,\n"
    "  PRIMARY KEY (entity, id)\n"
    ") WITHOUT ROWID;";

// A prepared statement borrowed from the connection's cache; reset when it goes away. Use it
// before preparing 16 other texts on the same connection, which would evict it.
class Statement {
 public:
  explicit Statement(sqlite3_stmt* stmt) noexcept : stmt_(stmt) {}
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  void bind(int index, std::string_view text);
  // Binds without a copy: the text must stay alive and unchanged until the next reset.
  void bind_borrowed(int index, std::string_view text);
  // true while a row is available; throws the mapped error on failure.
  bool step();
  std::string column_text(int index) const;
  // The column's text in the statement's own buffer: valid until the next step or reset.
  std::string_view column_view(int index) const;
  std::int64_t column_int(int index) const;
  bool column_is_null(int index) const;
  // Ready for the next round of bindings.
  void reset() noexcept;

 private:
  sqlite3_stmt* stmt_;
};

// Move-only owner of one connection with a small prepared-statement cache.
class Database {
 public:
  Database() = default;
  explicit Database(sqlite3* handle) noexcept : handle_(handle) {}
  Database(Database&& other) noexcept;
  Database& operator=(Database&& other) noexcept;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database() { close(); }

  explicit operator bool() const noexcept { return handle_ != nullptr; }
  sqlite3* handle() const noexcept { return handle_; }

  // Runs a batch of statements; failures are mapped.
  void execute(std::string_view sql);
  // Prepared once per text, kept in a cache of 16 entries.
  Statement prepare(std::string_view sql);
  void close() noexcept;

 private:
  struct Cached {
    std::string sql;
    sqlite3_stmt* stmt;
  };
  sqlite3* handle_ = nullptr;
  std::vector<Cached> cache_;
};

// SQLITE_NOTADB becomes db_key_wrong, everything else db.
[[noreturn]] void throw_sqlite(int rc);

Database open_database(const std::filesystem::path& path, KeyView key, bool create);
bool is_plaintext_sqlite(const std::filesystem::path& path);
void migrate_schema(Database& db);
// The schema must be exactly the table of kCreateRecordsSql and nothing else; db otherwise.
void verify_schema(Database& db);
void rekey_database(Database& db, KeyView new_key);
std::int64_t read_schema_version(Database& db);
void export_encrypted_copy(Database& db, const std::filesystem::path& target, KeyView export_key);

}  // namespace tessarin::vault
