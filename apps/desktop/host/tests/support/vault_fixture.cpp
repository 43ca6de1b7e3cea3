/*
 * Looks at the vault directory through newly built states, so tests see what reached the disk
 * rather than what an earlier state holds in memory, and turns records into text they can compare.
 */
#include "support/vault_fixture.hpp"

#include "vault/keys/key_set.hpp"
#include "vault/keys/recovery_key.hpp"
#include "vault/store/status.hpp"
#include "vault/store/store.hpp"

namespace tessarin::test {

std::string VaultFixture::status() {
  vault::VaultState state(dir);
  return std::string(vault::status_name(vault::vault_status_check(state)));
}

std::vector<vault::StoredRecord> VaultFixture::open_and_list() {
  // Stands in for the file layer of env(), so a fault still armed in the world cannot fire during
  // this check.
  platform::Files plain(world.random);
  vault::Env clean{world.random, world.clock, plain, world.device_key};
  vault::VaultState state(dir);
  vault::vault_open(clean, state);
  return vault::list_records(state.open->db);
}

vault::RecoveryWrap VaultFixture::quick_recovery_wrap(const vault::Key& amk) {
  // The key is dropped on return, so callers cannot unlock the wrap with it later.
  vault::SecretString rk = vault::generate_recovery_key(world.random);
  const std::uint8_t salt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  return vault::build_recovery_wrap(env(), amk, rk.view(), salt, vault::KdfParams{8, 1, 1});
}

std::vector<vault::StoredRecord> sample_records() {
  using nlohmann::json;
  return {{"payments", "p1", json::parse(R"({"amount":100,"item":"x"})")},
          {"sources", "kart-1", json::parse(R"({"name":"Kart ş","limit":5000.5})")},
          {"yerel", "sync", json::parse(R"({"on":false})")}};
}

std::string describe(const std::vector<vault::StoredRecord>& records) {
  std::string out;
  // Order counts: the same records listed differently give different text, and an empty list gives
  // "".
  for (const auto& r : records) out += r.entity + "/" + r.id + "=" + r.data.dump() + ";";
  return out;
}

}  // namespace tessarin::test
