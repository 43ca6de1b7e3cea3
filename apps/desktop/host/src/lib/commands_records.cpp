/*
 * Binds two record commands to the vault store: one returns the stored records as a JSON array,
 * the other applies a batch of upserts and deletes.
 */
#include "lib/commands.hpp"
#include "lib/records_args.hpp"
#include "vault/backup/backup_auto.hpp"
#include "vault/store/env.hpp"
#include "vault/store/records.hpp"

namespace tessarin::lib {

void register_records_commands(Registry& registry) {
  registry.add("records_list", [](vault::VaultState& state, const ArgObject&) -> Json {
    vault::OpenVault& open = vault::require_open(state);
    Json out = Json::array();
    // Moved into the answer, which the dispatcher wipes once it is sent.
    for (auto& record : vault::list_records(open.db)) out.push_back(record_json(std::move(record)));
    return out;
  });
  registry.add("records_write", [](vault::VaultState& state, const ArgObject& args) -> Json {
    // The whole batch is read before the vault is touched, so a malformed argument fails the call
    // with nothing written.
    const WriteBatch batch = read_write_batch(args);
    vault::OpenVault& open = vault::require_open(state);
    const vault::Env env = vault::system_env();
    vault::write_records(open.db, batch.upserts, batch.deletes, env.clock);
    // Reached only if write_records did not throw.
    vault::daily_automatic_backup(env, state);
    return nullptr;
  });
}

}  // namespace tessarin::lib
