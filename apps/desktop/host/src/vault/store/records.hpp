#pragma once
// Records: an entity, an id and one JSON value, stored one row each. The host does not
// interpret the data; it only keeps keys printable and payments append-only.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "base/error.hpp"
#include "vault/store/db.hpp"

namespace tessarin::platform {
class Clock;
}

namespace tessarin::vault {

struct StoredRecord {
  std::string entity;
  std::string id;
  nlohmann::json data;
};

struct RecordKey {
  std::string entity;
  std::string id;
};

inline constexpr std::string_view kPaymentsEntity = "payments";

// 1 to 200 bytes of UTF-8 without control characters (C0, DEL, C1).
bool valid_record_key(std::string_view text);

// Structural equality: member order ignored, integers never equal to fractional numbers.
bool json_equal(const nlohmann::json& a, const nlohmann::json& b);

// Compact text with object members in byte order; throws VaultError(failure) when the
// value cannot be written (for example a string that is not UTF-8).
std::string serialize_data(const nlohmann::json& data, ErrorCode failure);

std::vector<StoredRecord> list_records(Database& db);
void write_records(Database& db, const std::vector<StoredRecord>& upserts, const std::vector<RecordKey>& deletes,
                   const platform::Clock& clock);
void replace_all_records(Database& db, const std::vector<StoredRecord>& records, const platform::Clock& clock);

}  // namespace tessarin::vault
