// The backup reader: any bytes either fail with backup_corrupt or backup_version, or split
// into a prefix and a sealed payload that together are the input, with a header inside the
// bounds and a payload that a wrong key cannot open.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "base/error.hpp"
#include "vault/backup/backup.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessarin::vault;
  const std::span<const std::uint8_t> file(data, size);
  ParsedBackup backup;
  try {
    backup = parse_backup(file);
  } catch (const VaultError& e) {
    if (e.code() != ErrorCode::backup_corrupt && e.code() != ErrorCode::backup_version) std::abort();
    return 0;
  }
  if (backup.prefix.size() + backup.sealed.size() != size) std::abort();
  if (backup.prefix.size() < 12 || backup.prefix.size() > 12 + kMaxBackupHeader) std::abort();
  const KdfParams& kdf = backup.header.kdf;
  if (kdf.m_kib < 8 || kdf.m_kib > 262144 || kdf.t < 1 || kdf.t > 6 || kdf.p < 1 || kdf.p > 4) std::abort();
  const Key bk = derive_backup_key(Key(), backup.header.backup_salt);
  try {
    open_with_ad(bk, backup.prefix, backup.sealed, ErrorCode::backup_needs_recovery_key);
  } catch (const VaultError& e) {
    if (e.code() != ErrorCode::backup_needs_recovery_key) std::abort();
  }
  return 0;
}
