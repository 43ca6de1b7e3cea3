#pragma once
// Small helpers over raw SQLite for tests that look at a database from outside.
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/secret.hpp"
#include "vault/store/db.hpp"

namespace tessarin::test {

vault::Key key_of(std::uint8_t fill);
// Runs SQL on a keyed database through a raw connection; returns the first column of the
// first row as text ("" when there is none).
std::string raw_query(const std::filesystem::path& db, const vault::Key& key, const std::string& sql);
// Runs a batch of statements on a keyed database (created if missing); throws on failure.
void raw_exec(const std::filesystem::path& db, const vault::Key& key, const std::string& sql);
// A keyed connection to any database, without the vault's checks (to export crafted files).
vault::Database raw_database(const std::filesystem::path& db, const vault::Key& key);
// Writes a plain, unencrypted SQLite file.
void write_plain_sqlite(const std::filesystem::path& db);

}  // namespace tessarin::test
