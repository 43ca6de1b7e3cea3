/*
 * Writes and reads encrypted backups: a magic, a header length, a JSON header and a sealed payload
 * made of a one-off key followed by a database copy encrypted under it. export_backup builds the
 * file. For reading, parse_backup splits it, open_backup_with_recovery_key recovers the amk from
 * the header, and extract_backup_records unseals the payload and lists its records. The bytes
 * before the payload are bound to the seal, so they must be passed on exactly as read. Both
 * directions put the database through a temporary file in tmp_dir.
 */
#include "vault/backup/backup.hpp"

#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/atomic_file.hpp"
#include "platform/read_file.hpp"
#include "vault/keys/json_strict.hpp"
#include "vault/keys/recovery_key.hpp"

namespace tessarin::vault {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void corrupt() { throw VaultError(ErrorCode::backup_corrupt); }

// Removes a temporary file on every way out of a scope.
class TempFile {
 public:
  // Keeps only a reference to files, which must outlive this object. The path need not exist yet;
  // the destructor tries to remove it either way.
  TempFile(const platform::Files& files, fs::path path) : files_(files), path_(std::move(path)) {}
  ~TempFile() { files_.remove_quietly(path_); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const fs::path& path() const noexcept { return path_; }

 private:
  const platform::Files& files_;
  fs::path path_;
};

// The caller chooses the code for an oversized file; every other read failure, including a missing
// file, becomes io.
SecretBytes read_whole(const fs::path& path, std::uint64_t limit, ErrorCode too_big) {
  SecretBytes out;
  const platform::ReadStatus status = platform::read_regular_file(path, limit, out);
  if (status == platform::ReadStatus::too_large) throw VaultError(too_big);
  if (status != platform::ReadStatus::ok) throw VaultError(ErrorCode::io);
  return out;
}

// A missing field, a non-string and bad hex all count as corruption. The decoded length is not
// checked here.
Bytes hex_field(const nlohmann::json& header, const char* name) {
  const auto it = header.find(name);
  if (it == header.end() || !it->is_string()) corrupt();
  auto bytes = from_hex(it->get_ref<const std::string&>());
  if (!bytes) corrupt();
  return std::move(*bytes);
}

}  // namespace

// Removes scratch files left by a run that ended before TempFile could act. Callers run it before
// creating their own, so it cannot take the file they are about to use. If the folder cannot be
// listed, the loop simply ends.
void sweep_scratch(const platform::Files& files, const fs::path& tmp_dir) {
  std::error_code ec;
  for (fs::directory_iterator it(tmp_dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(".export.db.") || name.starts_with(".restore.db.")) files.remove_quietly(it->path());
  }
}

std::string write_backup_header(const BackupHeader& h) {
  nlohmann::ordered_json o;
  o["format"] = kBackupFormat;
  o["format_version"] = kBackupFormatVersion;
  o["created_at"] = h.created_at;
  o["schema_version"] = h.schema_version;
  // Parsed again so that the parameters nest as a JSON object instead of an escaped string.
  o["kdf"] = nlohmann::ordered_json::parse(write_kdf_params_compact(h.kdf));
  o["rk_salt"] = to_hex(h.rk_salt);
  o["amk_wrapped"] = to_hex(h.amk_wrapped);
  o["backup_salt"] = to_hex(h.backup_salt);
  return o.dump();
}

void export_backup(const Env& env, Database& db, const Key& amk, const KeysFile& keys, const fs::path& tmp_dir,
                   const fs::path& target) {
  env.files.make_dirs(tmp_dir);
  sweep_scratch(env.files, tmp_dir);
  SecretBytes copy;
  {
    TempFile temp(env.files, env.files.temp_sibling(tmp_dir / "export.db"));
    // The copy gets a fresh key, so the backup does not depend on the key of the live database.
    // The key travels in front of the copy, inside the sealed payload.
    const Key ek = random_key(env.random);
    env.files.before(platform::FileOp::external, temp.path());
    export_encrypted_copy(db, temp.path(), ek.span());
    env.files.after(platform::FileOp::external, temp.path());
    // Stops the export if the copy came out unencrypted; TempFile still removes it on the throw.
    if (is_plaintext_sqlite(temp.path())) throw VaultError(ErrorCode::db_plaintext);
    const SecretBytes file = read_whole(temp.path(), kMaxBackupFile, ErrorCode::io);
    copy = SecretBytes(kKeySize + file.size());
    std::memcpy(copy.data(), ek.data(), kKeySize);
    if (!file.empty()) std::memcpy(copy.data() + kKeySize, file.data(), file.size());
  }

  BackupHeader header;
  header.created_at = platform::utc_millis(env.clock.now());
  header.schema_version = static_cast<std::uint32_t>(read_schema_version(db));
  // Taken over from the keys file as they stand, so the recovery key in force at export opens this
  // backup even if the keys file changes later.
  header.kdf = keys.recovery.kdf;
  header.rk_salt = keys.recovery.salt;
  header.amk_wrapped = keys.recovery.amk_wrapped;
  // A new salt gives each export its own backup key from the same amk.
  header.backup_salt = random_bytes(env.random, 16);
  const std::string json = write_backup_header(header);

  Bytes out(kBackupMagic.begin(), kBackupMagic.end());
  const auto length = static_cast<std::uint32_t>(json.size());
  // Lowest byte first: a length of 300 (0x12C) is written as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
  out.insert(out.end(), json.begin(), json.end());

  const Key bk = derive_backup_key(amk, header.backup_salt);
  // At this point out holds exactly the magic, length and header, which are sealed in as
  // associated data. Appending anything before this call would break reading.
  const Bytes sealed = seal_with_ad(bk, out, copy.span(), env.random);
  out.insert(out.end(), sealed.begin(), sealed.end());
  // An export killed before its rename leaves a hidden temporary file beside the target, in a
  // folder the vault does not own: each export to a folder clears such leftovers there.
  env.files.sweep_stale_temps(target.parent_path(), "tsb");
  env.files.write_atomic(target, out);
}

ParsedBackup parse_backup(std::span<const std::uint8_t> file) {
  // Twelve bytes are the 8-byte magic and the 4-byte length. The size test comes first so that
  // memcmp never reads past a short file.
  if (file.size() < 12 || std::memcmp(file.data(), kBackupMagic.data(), kBackupMagic.size()) != 0) corrupt();
  std::uint32_t h = 0;
  // Goes from the highest byte down: 2C 01 00 00 yields 0, 0, 1 and then 300.
  for (int i = 3; i >= 0; --i) h = (h << 8) | file[8 + i];
  if (h > kMaxBackupHeader || file.size() < 12 + std::size_t{h}) corrupt();

  const std::string_view text(reinterpret_cast<const char*>(file.data() + 12), h);
  const auto parsed = parse_strict_object(text);
  if (!parsed) corrupt();
  const nlohmann::json& j = *parsed;

  const auto format = j.find("format");
  if (format == j.end() || !format->is_string() || format->get_ref<const std::string&>() != kBackupFormat) corrupt();
  const auto version = j.find("format_version");
  if (version == j.end()) corrupt();
  // The version is judged before the remaining fields, so a newer format with other fields is
  // reported as backup_version, not as corrupt. Zero, negative, fractional and non-numeric
  // versions are corrupt.
  if (version->is_number_unsigned() || (version->is_number_integer() && version->get<std::int64_t>() >= 0)) {
    const auto v = version->get<std::uint64_t>();
    if (v == 0) corrupt();
    if (v >= 2) throw VaultError(ErrorCode::backup_version);
  } else {
    corrupt();
  }

  ParsedBackup out;
  BackupHeader& header = out.header;
  const auto created = j.find("created_at");
  if (created == j.end() || !created->is_string()) corrupt();
  header.created_at = created->get<std::string>();
  const auto schema = j.find("schema_version");
  if (schema == j.end()) corrupt();
  const auto schema_version = json_u32(*schema);
  if (!schema_version) corrupt();
  header.schema_version = *schema_version;
  const auto kdf_json = j.find("kdf");
  if (kdf_json == j.end()) corrupt();
  const auto kdf = parse_kdf_params(*kdf_json);
  if (!kdf) corrupt();
  header.kdf = *kdf;
  header.rk_salt = hex_field(j, "rk_salt");
  header.amk_wrapped = hex_field(j, "amk_wrapped");
  header.backup_salt = hex_field(j, "backup_salt");

  // These limits cap the cost of key derivation, at most 262144 KiB (256 MiB) of memory, before
  // any value from the file is used for it.
  if (kdf->m_kib < 8 || kdf->m_kib > 262144 || kdf->t < 1 || kdf->t > 6 || kdf->p < 1 || kdf->p > 4)
    throw VaultError(ErrorCode::backup_version);

  // The raw bytes are kept because writing the parsed header out again could change spacing or
  // field order, and the seal would no longer match. With h = 300 the prefix is 312 bytes and the
  // rest is sealed data.
  out.prefix.assign(file.begin(), file.begin() + 12 + h);
  out.sealed.assign(file.begin() + 12 + h, file.end());
  return out;
}

ParsedBackup read_backup_file(const fs::path& path) {
  const SecretBytes file = read_whole(path, kMaxBackupFile, ErrorCode::backup_corrupt);
  return parse_backup(file.span());
}

Key open_backup_with_recovery_key(const ParsedBackup& backup, std::string_view rk_text) {
  // Stays outside the try, so an error about the typed text keeps its own code instead of turning
  // into backup_corrupt.
  const SecretString rk = normalize_recovery_key(rk_text);
  Key kek;
  try {
    kek = derive_recovery_kek(rk.view(), backup.header.rk_salt, backup.header.kdf);
  } catch (const VaultError&) {
    // Salt and parameters come from the header, so a failed derivation is blamed on the file. A
    // key that derives but does not open the wrap gives recovery_key_wrong.
    corrupt();
  }
  return open_key(kek, kLabelAmkUnderRecovery, backup.header.amk_wrapped, ErrorCode::recovery_key_wrong);
}

std::vector<StoredRecord> extract_backup_records(const Env& env, const ParsedBackup& backup, const Key& amk,
                                                 const fs::path& tmp_dir, ErrorCode failure) {
  const Key bk = derive_backup_key(amk, backup.header.backup_salt);
  // The caller decides through failure what an unsuccessful unsealing means.
  const SecretBytes payload = open_with_ad(bk, backup.prefix, backup.sealed, failure);
  // Taking the first kKeySize bytes of a shorter payload would be undefined behaviour.
  if (payload.size() < kKeySize) corrupt();
  const Key ek(payload.span().first(kKeySize));

  env.files.make_dirs(tmp_dir);
  sweep_scratch(env.files, tmp_dir);
  TempFile temp(env.files, env.files.temp_sibling(tmp_dir / "restore.db"));
  try {
    env.files.create_new(temp.path(), payload.span().subspan(kKeySize), false);
  } catch (const VaultError&) {
    throw VaultError(ErrorCode::io);
  }
  try {
    // Being local to the try block, db is destroyed before temp removes the file beneath it.
    Database db = open_database(temp.path(), ek.span(), false);
    return list_records(db);
  } catch (const VaultError& e) {
    // A database from a newer schema is not damage, so its code passes through; any other
    // VaultError is reported as corruption.
    if (e.code() == ErrorCode::db_too_new) throw;
    corrupt();
  }
}

}  // namespace tessarin::vault
