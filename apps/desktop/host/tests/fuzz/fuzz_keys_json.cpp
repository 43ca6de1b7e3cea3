// The keys.json reader: any text either fails as keys_corrupt or yields a key file that the
// writer puts back into a form the reader gives back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/error.hpp"
#include "vault/keys/keys_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessarin::vault;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  KeysFile keys;
  try {
    keys = parse_keys_json(text);
  } catch (const VaultError& e) {
    if (e.code() != ErrorCode::keys_corrupt) std::abort();
    return 0;
  }
  if (keys.version != 1) std::abort();
  const std::string written = write_keys_json(keys);
  if (!(parse_keys_json(written) == keys)) std::abort();
  if (write_keys_json(parse_keys_json(written)) != written) std::abort();
  return 0;
}
