#pragma once
// A vault directory with fake randomness, clock, files and device secret, and helpers to
// look at it the way a later run of the program would.
#include <string>
#include <vector>

#include "support/fakes.hpp"
#include "support/temp_dir.hpp"
#include "vault/keys/keys_file.hpp"
#include "vault/store/records.hpp"
#include "vault/store/state.hpp"

namespace tessarin::test {

struct VaultFixture {
  TempDir root;
  std::filesystem::path dir = root / "vault";
  FakeWorld world;

  vault::Env env() { return world.env(); }
  // Status, opening and records as seen by a fresh state without faults.
  std::string status();
  std::vector<vault::StoredRecord> open_and_list();
  // A recovery wrap with the cheapest Argon2id parameters, for tests that make many vaults.
  vault::RecoveryWrap quick_recovery_wrap(const vault::Key& amk);
};

std::vector<vault::StoredRecord> sample_records();
std::string describe(const std::vector<vault::StoredRecord>& records);

}  // namespace tessarin::test
