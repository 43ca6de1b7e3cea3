#pragma once
// Backup files (.tsb): "TSBACKUP", header length, compact JSON header, then a sealed payload
// (export key ‖ encrypted database copy) whose associated data is everything before it.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vault/keys/crypto.hpp"
#include "vault/keys/keys_file.hpp"
#include "vault/store/db.hpp"
#include "vault/store/env.hpp"
#include "vault/store/records.hpp"

namespace tessarin::vault {

inline constexpr std::string_view kBackupMagic = "TSBACKUP";
inline constexpr std::string_view kBackupFormat = "tessarin-backup";
inline constexpr std::uint32_t kBackupFormatVersion = 1;
inline constexpr std::uint32_t kMaxBackupHeader = 65536;
inline constexpr std::uint64_t kMaxBackupFile = 268435456;  // 256 MiB

struct BackupHeader {
  std::string created_at;
  std::uint32_t schema_version = 0;
  KdfParams kdf;
  Bytes rk_salt;
  Bytes amk_wrapped;
  Bytes backup_salt;
};

struct ParsedBackup {
  BackupHeader header;
  Bytes prefix;  // magic ‖ length ‖ header: the payload's associated data
  Bytes sealed;  // nonce ‖ ciphertext ‖ tag
};

// Compact header JSON, fields in their fixed order.
std::string write_backup_header(const BackupHeader& header);

// Writes the open database as a backup to target (atomically), using tmp_dir for the copy.
void export_backup(const Env& env, Database& db, const Key& amk, const KeysFile& keys,
                   const std::filesystem::path& tmp_dir, const std::filesystem::path& target);

// Removes scratch copies that an interrupted export or restore left in tmp_dir.
void sweep_scratch(const platform::Files& files, const std::filesystem::path& tmp_dir);

// io when the file cannot be read; backup_corrupt / backup_version for its contents.
ParsedBackup read_backup_file(const std::filesystem::path& path);
// The same checks on bytes already in memory.
ParsedBackup parse_backup(std::span<const std::uint8_t> file);

// The backup's AMK through its recovery data: recovery_key_invalid, backup_corrupt,
// recovery_key_wrong.
Key open_backup_with_recovery_key(const ParsedBackup& backup, std::string_view rk_text);

// The backup's records, by entity then id. A payload that does not open reports `failure`.
std::vector<StoredRecord> extract_backup_records(const Env& env, const ParsedBackup& backup, const Key& amk,
                                                 const std::filesystem::path& tmp_dir, ErrorCode failure);

}  // namespace tessarin::vault
