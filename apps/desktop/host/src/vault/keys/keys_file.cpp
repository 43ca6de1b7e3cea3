/*
 * Turns a KeysFile into JSON text and back, and moves that text to and from disk. Reading goes
 * from load_keys_file through parse_keys_json to small member helpers, which check presence and
 * type and end in keys_corrupt at the first mismatch. Writing uses an ordered JSON type, so the
 * order of the assignments is the order in the file. A field added to one direction needs its
 * counterpart in the other, or it is lost on the next load and save.
 */
#include "vault/keys/keys_file.hpp"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/atomic_file.hpp"
#include "platform/read_file.hpp"
#include "vault/keys/json_strict.hpp"

namespace tessarin::vault {
namespace {

using ordered = nlohmann::ordered_json;
using json = nlohmann::json;

// A real key file is about 1 KiB.
constexpr std::uint64_t kMaxKeysFile = 64 * 1024;

// Being noreturn, it lets the helpers dereference an iterator or optional right after the check
// that calls it.
[[noreturn]] void corrupt() { throw VaultError(ErrorCode::keys_corrupt); }

ordered kdf_json(const KdfParams& kdf) {
  ordered o;
  o["alg"] = "argon2id";
  o["m_kib"] = kdf.m_kib;
  o["t"] = kdf.t;
  o["p"] = kdf.p;
  return o;
}

// The reference points into obj, so obj must outlive it; parse_keys_json keeps the parsed document
// in a local for that reason.
const json& member(const json& obj, const char* name) {
  const auto it = obj.find(name);
  if (it == obj.end()) corrupt();
  return *it;
}

const json& object_member(const json& obj, const char* name) {
  const json& v = member(obj, name);
  if (!v.is_object()) corrupt();
  return v;
}

std::string string_member(const json& obj, const char* name) {
  const json& v = member(obj, name);
  if (!v.is_string()) corrupt();
  return v.get<std::string>();
}

std::uint32_t u32_member(const json& obj, const char* name) {
  const auto v = json_u32(member(obj, name));
  if (!v) corrupt();
  return *v;
}

Bytes hex_value(const json& v) {
  if (!v.is_string()) corrupt();
  auto bytes = from_hex(v.get_ref<const std::string&>());
  if (!bytes) corrupt();
  return std::move(*bytes);
}

Bytes hex_member(const json& obj, const char* name) { return hex_value(member(obj, name)); }

// Only an absent member gives nullopt. One that is present but null, or not hexadecimal, goes
// through hex_value and counts as corrupt.
std::optional<Bytes> optional_hex_member(const json& obj, const char* name) {
  const auto it = obj.find(name);
  if (it == obj.end()) return std::nullopt;
  return hex_value(*it);
}

}  // namespace

// Without an indent argument dump writes a single line, such as
// {"alg":"argon2id","m_kib":65536,"t":3,"p":1} for m_kib 65536, t 3 and p 1.
std::string write_kdf_params_compact(const KdfParams& kdf) { return kdf_json(kdf).dump(); }

std::string write_keys_json(const KeysFile& keys) {
  ordered recovery;
  recovery["kdf"] = kdf_json(keys.recovery.kdf);
  recovery["salt"] = to_hex(keys.recovery.salt);
  recovery["amk_wrapped"] = to_hex(keys.recovery.amk_wrapped);
  // Left out when empty, not written as null, which hex_value would refuse on the next load.
  if (keys.recovery.rk_text_wrapped) recovery["rk_text_wrapped"] = to_hex(*keys.recovery.rk_text_wrapped);
  recovery["created_at"] = keys.recovery.created_at;

  ordered root;
  root["version"] = keys.version;
  root["created_at"] = keys.created_at;
  root["amk_device"] = ordered{{"kind", keys.amk_device.kind}, {"blob", to_hex(keys.amk_device.blob)}};
  root["dbk_wrapped"] = to_hex(keys.dbk_wrapped);
  if (keys.dbk_prev_wrapped) root["dbk_prev_wrapped"] = to_hex(*keys.dbk_prev_wrapped);
  // Built first but attached last, which puts the recovery object at the end of the file.
  root["recovery"] = std::move(recovery);
  return root.dump(2);
}

KeysFile parse_keys_json(std::string_view text) {
  const auto parsed = parse_strict_object(text);
  if (!parsed) corrupt();
  const json& root = *parsed;

  KeysFile keys;
  keys.version = u32_member(root, "version");
  // Checked before the other fields are read, so a file of another version is refused without
  // interpreting its contents.
  if (keys.version != 1) corrupt();
  keys.created_at = string_member(root, "created_at");

  const json& device = object_member(root, "amk_device");
  keys.amk_device.kind = string_member(device, "kind");
  keys.amk_device.blob = hex_member(device, "blob");

  keys.dbk_wrapped = hex_member(root, "dbk_wrapped");
  keys.dbk_prev_wrapped = optional_hex_member(root, "dbk_prev_wrapped");

  const json& recovery = object_member(root, "recovery");
  const auto kdf = parse_kdf_params(member(recovery, "kdf"));
  // The parameters are read by the shared parser, which returns nullopt on failure; here that
  // becomes keys_corrupt like the other malformed fields.
  if (!kdf) corrupt();
  keys.recovery.kdf = *kdf;
  keys.recovery.salt = hex_member(recovery, "salt");
  keys.recovery.amk_wrapped = hex_member(recovery, "amk_wrapped");
  keys.recovery.rk_text_wrapped = optional_hex_member(recovery, "rk_text_wrapped");
  keys.recovery.created_at = string_member(recovery, "created_at");
  return keys;
}

// Keeps three outcomes apart: an absent file is an empty result, bad content is keys_corrupt, and
// a failed read is io. The text is held in SecretBytes while it is parsed.
std::optional<KeysFile> load_keys_file(const std::filesystem::path& path) {
  SecretBytes text;
  switch (platform::read_regular_file(path, kMaxKeysFile, text)) {
    case platform::ReadStatus::ok:
      return parse_keys_json(text.view());
    case platform::ReadStatus::absent:
      return std::nullopt;
    case platform::ReadStatus::too_large:
      // A file above 64 KiB is treated as malformed, not as a read error. corrupt() does not
      // return, so control cannot fall into the cases below.
      corrupt();
    case platform::ReadStatus::not_regular:
    case platform::ReadStatus::failed:
      break;
  }
  throw VaultError(ErrorCode::io);
}

void save_keys_file(const KeysFile& keys, const std::filesystem::path& path, const platform::Files& files) {
  // The whole text is built before the write begins, so a failure while serialising leaves the
  // file on disk alone.
  files.write_atomic(path, write_keys_json(keys));
}

}  // namespace tessarin::vault
