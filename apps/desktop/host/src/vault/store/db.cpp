#include "vault/store/db.hpp"

#include <sodium.h>
#include <sqlite3.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <array>
#include <cerrno>
#include <utility>


#include "base/error.hpp"
#include "platform/atomic_file.hpp"
#include "platform/read_file.hpp"

namespace tessarin::vault {
namespace {

constexpr std::size_t kStatementCacheSize = 16;
constexpr int kBusyTimeoutMs = 5000;
constexpr std::array<unsigned char, 16> kPlainHeader = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

// The library's memory goes through malloc and is zeroed before it is freed, so decrypted pages
// and row values do not outlive the connection in freed memory. (The cipher's own memory
// security does the same but locks every allocation in RAM with a system call each.)
void* wiping_malloc(int n) { return std::malloc(static_cast<std::size_t>(n)); }
void wiping_free(void* p) {
  if (p == nullptr) return;
  explicit_bzero(p, malloc_usable_size(p));
  std::free(p);
}
void* wiping_realloc(void* p, int n) {
  if (p == nullptr) return wiping_malloc(n);
  const std::size_t old = malloc_usable_size(p);
  void* q = std::malloc(static_cast<std::size_t>(n));
  if (q == nullptr) return nullptr;
  std::memcpy(q, p, std::min(old, static_cast<std::size_t>(n)));
  wiping_free(p);
  return q;
}
int wiping_size(void* p) { return p == nullptr ? 0 : static_cast<int>(malloc_usable_size(p)); }
int wiping_roundup(int n) { return (n + 7) & ~7; }
int wiping_init(void*) { return SQLITE_OK; }
void wiping_shutdown(void*) {}

bool install_wiping_allocator() {
  static const sqlite3_mem_methods methods = {wiping_malloc, wiping_free,   wiping_realloc, wiping_size,
                                              wiping_roundup, wiping_init, wiping_shutdown, nullptr};
  return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
}

// Before main: the allocator can only be chosen before the library's first use.
const bool kWipingAllocator = install_wiping_allocator();

ErrorCode map_sqlite(int rc) { return (rc & 0xff) == SQLITE_NOTADB ? ErrorCode::db_key_wrong : ErrorCode::db; }

// A SQL text holding a key literal; wiped whatever happens to the statement.
class KeyedSql {
 public:
  KeyedSql(std::string_view head, KeyView key, std::string_view tail) {
    text_.reserve(head.size() + 2 * key.size() + 4 + tail.size() + 1);
    std::array<char, 65> hex{};
    sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
    text_.append(head).append("\"x'").append(hex.data(), 64).append("'\"").append(tail);
    sodium_memzero(hex.data(), hex.size());
  }
  KeyedSql(const KeyedSql&) = delete;
  KeyedSql& operator=(const KeyedSql&) = delete;
  ~KeyedSql() { sodium_memzero(text_.data(), text_.size()); }
  const char* c_str() const { return text_.c_str(); }

 private:
  std::string text_;
};

// Every failure after the handle exists closes it before the error leaves.
[[noreturn]] void fail_closed(Database& db, ErrorCode code) {
  db.close();
  throw VaultError(code);
}

}  // namespace

void throw_sqlite(int rc) { throw VaultError(map_sqlite(rc)); }

Statement::~Statement() {
  if (stmt_ != nullptr) reset();
}

void Statement::reset() noexcept {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

void Statement::bind(int index, std::string_view text) {
  int rc = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) throw_sqlite(rc);
}

void Statement::bind_borrowed(int index, std::string_view text) {
  int rc = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  if (rc != SQLITE_OK) throw_sqlite(rc);
}

bool Statement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw_sqlite(rc);
}

std::string Statement::column_text(int index) const { return std::string(column_view(index)); }

std::string_view Statement::column_view(int index) const {
  const auto* text = sqlite3_column_text(stmt_, index);
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index))};
}

std::int64_t Statement::column_int(int index) const { return sqlite3_column_int64(stmt_, index); }

bool Statement::column_is_null(int index) const { return sqlite3_column_type(stmt_, index) == SQLITE_NULL; }

Database::Database(Database&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), cache_(std::move(other.cache_)) {}

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    close();
    handle_ = std::exchange(other.handle_, nullptr);
    cache_ = std::move(other.cache_);
  }
  return *this;
}

void Database::execute(std::string_view sql) {
  std::string text(sql);
  int rc = sqlite3_exec(handle_, text.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throw_sqlite(rc);
}

Statement Database::prepare(std::string_view sql) {
  auto hit = std::find_if(cache_.begin(), cache_.end(), [&](const Cached& c) { return c.sql == sql; });
  if (hit != cache_.end()) {
    // Most recently used goes to the back; the front is evicted first.
    std::rotate(hit, hit + 1, cache_.end());
    return Statement(cache_.back().stmt);
  }
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(handle_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    throw_sqlite(rc);
  }
  if (cache_.size() == kStatementCacheSize) {
    sqlite3_finalize(cache_.front().stmt);
    cache_.erase(cache_.begin());
  }
  cache_.push_back({std::string(sql), stmt});
  return Statement(stmt);
}

void Database::close() noexcept {
  for (auto& c : cache_) sqlite3_finalize(c.stmt);
  cache_.clear();
  if (handle_ != nullptr) {
    sqlite3_close_v2(handle_);
    handle_ = nullptr;
  }
}

namespace {

// A new empty file only the user may read; io when it exists or cannot be made.
void create_private_empty(const std::filesystem::path& path) {
  try {
    platform::system_files().create_new(path, {}, false);
  } catch (const VaultError&) {
    throw VaultError(ErrorCode::io);
  }
}

}  // namespace

bool is_plaintext_sqlite(const std::filesystem::path& path) {
  SecretBytes head;
  const platform::ReadStatus status = platform::read_file_head(path, kPlainHeader.size(), head);
  if (status == platform::ReadStatus::absent) return false;
  if (status != platform::ReadStatus::ok) throw VaultError(ErrorCode::io);
  return head.size() == kPlainHeader.size() && std::equal(head.span().begin(), head.span().end(), kPlainHeader.begin());
}

Database open_database(const std::filesystem::path& path, KeyView key, bool create) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  const auto info = platform::file_info(path);
  if (!info) {
    if (!create) throw VaultError(ErrorCode::db_missing);
    // SQLite would create the file readable by everyone; it keeps the mode of an existing one.
    create_private_empty(path);
    flags |= SQLITE_OPEN_CREATE;
  } else {
    if (!info->regular) throw VaultError(ErrorCode::db);
    // An empty file is no database: opening it would quietly start a new, empty one.
    if (info->size == 0 && !create) throw VaultError(ErrorCode::db_missing);
    if (is_plaintext_sqlite(path)) throw VaultError(ErrorCode::db_plaintext);
    platform::keep_private(path);  // journals take the database's mode
    if (create) flags |= SQLITE_OPEN_CREATE;
  }

  sqlite3* handle = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
  Database db(handle);
  if (rc != SQLITE_OK) fail_closed(db, map_sqlite(rc));
  sqlite3_extended_result_codes(handle, 1);
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);

  {
    KeyedSql sql("PRAGMA key = ", key, ";");
    if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      fail_closed(db, ErrorCode::db_key_wrong);
  }
  // The cipher's first keying resets its log level, so it is set only now: a wrong key or a
  // damaged page is an answer to the caller, not something to print on stderr.
  sqlite3_exec(handle, "PRAGMA cipher_log_level = NONE;", nullptr, nullptr, nullptr);
  // Without our allocator (the library was set up before us) the cipher's own wiping stands in.
  if (!kWipingAllocator) sqlite3_exec(handle, "PRAGMA cipher_memory_security = ON;", nullptr, nullptr, nullptr);

  try {
    auto version = db.prepare("PRAGMA cipher_version");
    std::string text = version.step() && !version.column_is_null(0) ? version.column_text(0) : std::string();
    if (text.find_first_not_of(" \t\r\n\f\v") == std::string::npos) fail_closed(db, ErrorCode::no_sqlcipher);
  } catch (const VaultError& e) {
    if (e.code() == ErrorCode::no_sqlcipher) throw;
    fail_closed(db, ErrorCode::no_sqlcipher);
  }

  try {
    db.prepare("SELECT count(*) FROM sqlite_master").step();
  } catch (const VaultError&) {
    fail_closed(db, ErrorCode::db_key_wrong);
  }

  try {
    db.execute("PRAGMA secure_delete = ON; PRAGMA foreign_keys = ON;");
    // Only a database being created starts without a schema; an existing file without one is
    // not a vault database and is never initialised over.
    if (!create && read_schema_version(db) == 0) fail_closed(db, ErrorCode::db);
    migrate_schema(db);
    verify_schema(db);
  } catch (const VaultError& e) {
    fail_closed(db, e.code());
  }
  return db;
}

void verify_schema(Database& db) {
  // Exactly the one table as created: a view, trigger, index or other table in its place could
  // run code or answer with other rows.
  std::string_view created = kCreateRecordsSql;
  created.remove_suffix(1);  // SQLite keeps the statement without its ";"
  auto stmt = db.prepare("SELECT type, name, tbl_name, sql FROM sqlite_master");
  std::size_t rows = 0;
  while (stmt.step()) {
    ++rows;
    if (stmt.column_text(0) != "table" || stmt.column_text(1) != "records" || stmt.column_text(2) != "records" ||
        stmt.column_text(3) != created)
      throw VaultError(ErrorCode::db);
  }
  if (rows != 1) throw VaultError(ErrorCode::db);
}

std::int64_t read_schema_version(Database& db) {
  auto stmt = db.prepare("PRAGMA user_version");
  return stmt.step() ? stmt.column_int(0) : 0;
}

void migrate_schema(Database& db) {
  struct Migration {
    std::int64_t target;
    std::string_view sql;
  };
  constexpr std::array<Migration, 1> kMigrations{{{1, kCreateRecordsSql}}};

  std::int64_t current = read_schema_version(db);
  if (current < 0 || current > kSchemaVersion) throw VaultError(ErrorCode::db_too_new);
  for (const auto& m : kMigrations) {
    if (m.target <= current) continue;
    std::string batch = "BEGIN IMMEDIATE; ";
    batch.append(m.sql).append(" PRAGMA user_version = ").append(std::to_string(m.target)).append("; COMMIT;");
    try {
      db.execute(batch);
    } catch (const VaultError&) {
      sqlite3_exec(db.handle(), "ROLLBACK;", nullptr, nullptr, nullptr);
      throw;
    }
    current = m.target;
  }
}

void rekey_database(Database& db, KeyView new_key) {
  {
    KeyedSql sql("PRAGMA rekey = ", new_key, ";");
    int rc = sqlite3_exec(db.handle(), sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw_sqlite(rc);
  }
  db.prepare("SELECT count(*) FROM sqlite_master").step();
}

void export_encrypted_copy(Database& db, const std::filesystem::path& target, KeyView export_key) {
  std::string target_text = target.string();
  if (target_text.empty() || target_text.find('\0') != std::string::npos) throw VaultError(ErrorCode::io);
  create_private_empty(target);

  {
    KeyedSql sql("ATTACH DATABASE ?1 AS tsexport KEY ", export_key, "");
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(stmt, 1, target_text.c_str(), -1, SQLITE_TRANSIENT);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) throw_sqlite(rc);
  }

  try {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db.handle(), "SELECT sqlcipher_export('tsexport')", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw_sqlite(rc);
    std::int64_t version = read_schema_version(db);
    db.execute("PRAGMA tsexport.user_version = " + std::to_string(version) + ";");
  } catch (...) {
    sqlite3_exec(db.handle(), "DETACH DATABASE tsexport;", nullptr, nullptr, nullptr);
    throw;
  }
  sqlite3_exec(db.handle(), "DETACH DATABASE tsexport;", nullptr, nullptr, nullptr);
}

}  // namespace tessarin::vault
