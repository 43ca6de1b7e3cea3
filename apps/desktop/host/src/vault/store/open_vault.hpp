#pragma once
// The open vault: key file, database connection and master key. Destroying it zeroes the
// master key and closes the connection, so closing the vault is resetting the optional that
// holds it.
#include "base/secret.hpp"
#include "vault/keys/keys_file.hpp"
#include "vault/store/db.hpp"

namespace tessarin::vault {

struct OpenVault {
  KeysFile keys;  // as on disk; replaced whenever keys.json is rewritten
  Database db;
  Key amk;
};

}  // namespace tessarin::vault
