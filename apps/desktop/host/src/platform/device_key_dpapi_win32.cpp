// The master key protected by DPAPI in the current user's scope (kind "dpapi").
#include "platform/win32.hpp"

#include <wincrypt.h>
#include <dpapi.h>

#include "base/error.hpp"
#include "platform/device_key.hpp"

namespace tessarin::platform {
namespace {

using base::ErrorCode;
using base::Key;
using base::VaultError;

// A blob opens only with the entropy it was protected with, so a change in the context's length
// stops the build here.
static_assert(kDeviceContext.size() == 8);

DATA_BLOB entropy() {
  return DATA_BLOB{static_cast<DWORD>(kDeviceContext.size()),
                   reinterpret_cast<BYTE*>(const_cast<char*>(kDeviceContext.data()))};
}

// The system's output buffer, zeroed and released with LocalFree.
struct SystemBlob {
  DATA_BLOB blob{0, nullptr};
  ~SystemBlob() {
    // After unprotect this buffer holds the plain key, so it is zeroed before it goes back to the
    // system. A call that set no pointer leaves nothing to release.
    if (blob.pbData != nullptr) {
      ::SecureZeroMemory(blob.pbData, blob.cbData);
      ::LocalFree(blob.pbData);
    }
  }
};

class Dpapi final : public DeviceKey {
 public:
  std::string_view kind() const noexcept override { return "dpapi"; }

  base::Bytes protect(const Key& key, RandomSource&) override {
    DATA_BLOB in{static_cast<DWORD>(key.size()), const_cast<BYTE*>(key.data())};
    DATA_BLOB extra = entropy();
    SystemBlob out;
    // With UI forbidden, a case that would need a prompt fails as device_key_failed instead of
    // waiting on a dialog.
    if (!::CryptProtectData(&in, nullptr, &extra, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out.blob))
      throw VaultError(ErrorCode::device_key_failed);
    return base::Bytes(out.blob.pbData, out.blob.pbData + out.blob.cbData);
  }

  Key unprotect(std::span<const std::uint8_t> blob) override {
    // cbData is a 32-bit DWORD: a size of 2^32 + 5 would be cut to 5, so such a blob is refused
    // before the cast.
    if (blob.size() >= (std::size_t{1} << 32)) throw VaultError(ErrorCode::device_key_failed);
    DATA_BLOB in{static_cast<DWORD>(blob.size()), const_cast<BYTE*>(blob.data())};
    DATA_BLOB extra = entropy();
    SystemBlob out;
    // The length is read only after the call succeeds. Throwing still runs out's destructor, so a
    // result of the wrong length is zeroed too.
    if (!::CryptUnprotectData(&in, nullptr, &extra, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out.blob) ||
        out.blob.cbData != base::kKeySize)
      throw VaultError(ErrorCode::device_key_failed);
    return Key(std::span<const std::uint8_t>(out.blob.pbData, out.blob.cbData));
  }
};

}  // namespace

DeviceKey& system_device_key() {
  static Dpapi key;
  return key;
}

}  // namespace tessarin::platform
