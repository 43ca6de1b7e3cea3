#include "lib/commands.hpp"
#include "lib/records_args.hpp"
#include "vault/env.hpp"
#include "vault/records.hpp"

#if __has_include("vault/backup.hpp")
#include "vault/backup.hpp"
#define TESSARIN_HAS_BACKUP 1
#endif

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
#ifdef TESSARIN_HAS_BACKUP
    vault::daily_automatic_backup(env, state);
#endif
    return nullptr;
  });
}

}  // namespace tessarin::lib
