#include "lib/commands.hpp"
#include "lib/records_args.hpp"
#include "vault/backup_auto.hpp"
#include "vault/env.hpp"
#include "vault/records.hpp"


namespace tessarin::lib {

void register_records_commands(Registry& registry) {
  registry.add("records_list", [](vault::VaultState& state, const ArgObject&) -> Json {
    if (!state.open) throw vault::VaultError(vault::ErrorCode::locked);
    Json out = Json::array();
    for (const auto& record : vault::list_records(state.open->db)) out.push_back(record_json(record));
    return out;
  });
  registry.add("records_write", [](vault::VaultState& state, const ArgObject& args) -> Json {
    const WriteBatch batch = read_write_batch(args);
    if (!state.open) throw vault::VaultError(vault::ErrorCode::locked);
    const vault::Env env = vault::system_env();
    vault::write_records(state.open->db, batch.upserts, batch.deletes, env.clock);
    vault::daily_automatic_backup(env, state);
    return nullptr;
  });
}

}  // namespace tessarin::lib
