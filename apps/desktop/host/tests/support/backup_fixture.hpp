#pragma once
// An open vault with a known recovery key, built without touching the fault plan, so a
// test's counted file steps are only those of the operation under test.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "support/vault_fixture.hpp"
#include "vault/keys/crypto.hpp"
#include "vault/keys/key_set.hpp"
#include "vault/store/store.hpp"

namespace tessarin::test {

inline constexpr std::string_view kKnownRk = "ABCDEFGHJKMNPQRSTVWXYZ01";

struct OpenVaultFixture : VaultFixture {
  platform::Files plain{world.random};
  vault::VaultState state{dir};

  // Fake randomness, clock and device, real files without faults.
  vault::Env clean() { return vault::Env{world.random, world.clock, plain, world.device_key}; }

  void create(const std::vector<vault::StoredRecord>& records, std::string_view rk = kKnownRk) {
    const vault::Env e = clean();
    const vault::Key amk = vault::random_key(e.random);
    const std::uint8_t salt[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
    vault::create_vault_files(e, dir, amk, vault::build_recovery_wrap(e, amk, rk, salt, {8, 1, 1}), records);
    vault::vault_open(e, state);
  }

  std::vector<vault::StoredRecord> records() { return vault::list_records(state.open->db); }
};

// After a fork the child and the parent share the fake random stream; real names never
// collide, so move the parent's stream on.
inline void diverge(platform::RandomSource& random) {
  std::uint8_t skip[64];
  random.fill(skip);
}

// Runs `body` in a child process that a fault plan is set to kill; true when it died that way.
inline bool killed_in_child(platform::RandomSource& random, const std::function<void()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    try {
      body();
    } catch (...) {
    }
    ::_exit(3);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  diverge(random);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace tessarin::test
