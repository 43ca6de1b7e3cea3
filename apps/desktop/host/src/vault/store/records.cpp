/*
 * Reads and writes the rows of the records table, each a JSON value under an entity and an id.
 * Both writers check the keys first and then work in one transaction, so a batch lands whole or
 * not at all. In write_records a stored payment may be resent unchanged but neither altered nor
 * deleted; replace_all_records has no such rule and swaps the entire table. Stored text that does
 * not parse as JSON surfaces as a db error.
 */
#include "vault/store/records.hpp"

#include <sqlite3.h>

#include <unordered_set>

#include "platform/clock.hpp"

namespace tessarin::vault {
namespace {

using nlohmann::json;

// Counted in bytes, not characters: 50 four-byte characters already fill it.
constexpr std::size_t kMaxKeyBytes = 200;

constexpr std::string_view kSelectPayment = "SELECT data FROM records WHERE entity = ?1 AND id = ?2";
constexpr std::string_view kUpsert =
    "INSERT INTO records (entity, id, data, updated_at) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT (entity, id) DO UPDATE SET data = excluded.data, updated_at = excluded.updated_at";
// No conflict clause, so a key that occurs twice fails the insert and the caller's transaction
// rolls back.
constexpr std::string_view kInsert = "INSERT INTO records (entity, id, data, updated_at) VALUES (?1, ?2, ?3, ?4)";
constexpr std::string_view kDelete = "DELETE FROM records WHERE entity = ?1 AND id = ?2";

// Decodes one UTF-8 scalar at s[i]; returns its length or 0 when malformed.
std::size_t utf8_scalar(std::string_view s, std::size_t i, char32_t& out) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  // The lead byte fixes the length; a stray continuation byte such as 0x80 matches no pattern and
  // yields 0.
  std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) return 0;
  char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (std::size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Smallest code point for each length, indexed by that length, so overlong forms fail: C0 80
  // decodes to 0, below 0x80.
  constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return len;
}

// Rolls back on destruction unless commit() succeeded. Declare it before the statements that run
// inside it: they are then destroyed, and so reset, ahead of the ROLLBACK.
class Transaction {
 public:
  explicit Transaction(Database& db) : db_(db) { db_.execute("BEGIN DEFERRED"); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() {
    if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void commit() {
    db_.execute("COMMIT");
    done_ = true;
  }

 private:
  Database& db_;
  bool done_ = false;
};

bool numbers_equal(const json& a, const json& b) {
  const bool a_float = a.is_number_float();
  const bool b_float = b.is_number_float();
  // An integer never equals a float here: 1 and 1.0 count as different.
  if (a_float != b_float) return false;
  if (a_float) return a.get<double>() == b.get<double>();
  // Integers: signed and unsigned storage compare by value.
  if (a.is_number_unsigned() && b.is_number_unsigned()) return a.get<std::uint64_t>() == b.get<std::uint64_t>();
  if (a.is_number_integer() && !a.is_number_unsigned() && b.is_number_integer() && !b.is_number_unsigned())
    return a.get<std::int64_t>() == b.get<std::int64_t>();
  const json& sgn = a.is_number_unsigned() ? b : a;
  const json& uns = a.is_number_unsigned() ? a : b;
  std::int64_t s = sgn.get<std::int64_t>();
  // The sign test comes first because the cast would turn -1 into 18446744073709551615 and match
  // that value.
  return s >= 0 && static_cast<std::uint64_t>(s) == uns.get<std::uint64_t>();
}

// One execution of a prepared statement over texts that outlive it: bound in order from ?1,
// stepped, reset for the next row.
template <typename... Texts>
void run_once(Statement& stmt, const Texts&... texts) {
  int index = 0;
  (stmt.bind_borrowed(++index, texts), ...);
  stmt.step();
  // Drops the borrowed pointers while the caller's temporaries, such as freshly serialized data,
  // are still alive.
  stmt.reset();
}

json parse_stored(std::string_view text) {
  try {
    return json::parse(text.begin(), text.end());
  } catch (const json::exception&) {
    throw VaultError(ErrorCode::db);
  }
}

}  // namespace

bool valid_record_key(std::string_view text) {
  if (text.empty() || text.size() > kMaxKeyBytes) return false;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    std::size_t len = utf8_scalar(text, i, cp);
    if (len == 0) return false;
    // Tested on the decoded code point, not on bytes: C2 85 is the control U+0085 and fails, while
    // C3 85 is a letter and passes.
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;
    i += len;
  }
  return true;
}

bool json_equal(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) return numbers_equal(a, b);
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case json::value_t::object: {
      // With equal sizes, finding each member of a in b proves that b has no extras.
      if (a.size() != b.size()) return false;
      for (auto it = a.begin(); it != a.end(); ++it) {
        auto other = b.find(it.key());
        if (other == b.end() || !json_equal(it.value(), *other)) return false;
      }
      return true;
    }
    case json::value_t::array: {
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (!json_equal(a[i], b[i])) return false;
      return true;
    }
    default:
      return a == b;
  }
}

std::string serialize_data(const json& data, ErrorCode failure) {
  try {
    // Objects keep their members sorted by name, so the compact dump is canonical.
    return data.dump();
  } catch (const json::exception&) {
    // dump() throws on strings that are not valid UTF-8; the caller picks the code that fits where
    // the data came from.
    throw VaultError(failure);
  }
}

std::vector<StoredRecord> list_records(Database& db) {
  std::vector<StoredRecord> out;
  auto stmt = db.prepare("SELECT entity, id, data FROM records ORDER BY entity, id");
  while (stmt.step()) out.push_back({stmt.column_text(0), stmt.column_text(1), parse_stored(stmt.column_view(2))});
  return out;
}

void write_records(Database& db, const std::vector<StoredRecord>& upserts, const std::vector<RecordKey>& deletes,
                   const platform::Clock& clock) {
  // Checked ahead of everything else, so a forbidden delete is reported even when the batch also
  // holds invalid keys.
  for (const auto& d : deletes)
    if (d.entity == kPaymentsEntity) throw VaultError(ErrorCode::payments_delete_forbidden);
  for (const auto& u : upserts)
    if (!valid_record_key(u.entity) || !valid_record_key(u.id) || !u.data.is_object())
      throw VaultError(ErrorCode::invalid_input);
  for (const auto& d : deletes)
    if (!valid_record_key(d.entity) || !valid_record_key(d.id)) throw VaultError(ErrorCode::invalid_input);

  // One stamp for the batch, so rows written together share updated_at.
  const std::string stamp = platform::utc_millis(clock.now());
  Transaction tx(db);

  // Unchanged resends of stored payments are skipped so their time stamp stays.
  std::unordered_set<std::string_view> unchanged;
  {
    auto select = db.prepare(kSelectPayment);
    for (const auto& u : upserts) {
      if (u.entity != kPaymentsEntity) continue;
      select.bind_borrowed(1, u.entity);
      select.bind_borrowed(2, u.id);
      if (select.step()) {
        if (!json_equal(parse_stored(select.column_view(0)), u.data))
          throw VaultError(ErrorCode::payments_modify_forbidden);
        unchanged.insert(u.id);
      }
      // SQLite refuses new bindings on a stepped statement until it is reset.
      select.reset();
    }
  }

  {
    auto upsert = db.prepare(kUpsert);
    for (const auto& u : upserts) {
      if (u.entity == kPaymentsEntity && unchanged.contains(u.id)) continue;
      run_once(upsert, u.entity, u.id, serialize_data(u.data, ErrorCode::invalid_input), stamp);
    }
  }
  {
    auto del = db.prepare(kDelete);
    for (const auto& d : deletes) run_once(del, d.entity, d.id);
  }
  tx.commit();
}

void replace_all_records(Database& db, const std::vector<StoredRecord>& records, const platform::Clock& clock) {
  for (const auto& r : records)
    if (!valid_record_key(r.entity) || !valid_record_key(r.id)) throw VaultError(ErrorCode::backup_corrupt);

  const std::string stamp = platform::utc_millis(clock.now());
  Transaction tx(db);
  // Runs inside the transaction, so a failed insert below brings the old rows back.
  db.execute("DELETE FROM records");
  auto insert = db.prepare(kInsert);
  for (const auto& r : records) run_once(insert, r.entity, r.id, serialize_data(r.data, ErrorCode::backup_corrupt), stamp);
  tx.commit();
}

}  // namespace tessarin::vault
