// The Linux device wrap's format: the master key sealed under the stored device secret with
// the fixed context, exactly as vaults already on disk hold it.
#include <gtest/gtest.h>

#include "support/expect.hpp"
#include "support/fakes.hpp"
#include "vault/keys/crypto.hpp"

namespace tessarin::platform {
namespace {

base::Key sample_key() {
  base::Key key;
  for (std::size_t i = 0; i < key.size(); ++i) key.data()[i] = static_cast<std::uint8_t>(0xA0 + i);
  return key;
}

TEST(SealedDeviceKey, KnownAnswerIsTheVaultsSealUnderTheDeviceSecret) {
  test::CountingRandom random;  // secret 01..20, then the nonce 21..38
  test::MemoryDeviceStore store;
  SealedDeviceKey device(store);
  const base::Bytes blob = device.protect(sample_key(), random);
  EXPECT_EQ(device.kind(), "secret-service");
  EXPECT_EQ(base::to_hex(blob),
            "2122232425262728292a2b2c2d2e2f303132333435363738"                  // nonce
            "6621bc2b8fe8137af6f24f36c1ed15f4b7395113c373fbd9d1a0897d73879f37"  // key
            "b2ff3f8967b21f52b0945e02cae693f3");                                // tag
  test::CountingRandom again;
  const base::Key secret = store.get();
  again.fill(std::span<std::uint8_t>(base::Key().mut()));  // the draw that made the secret
  EXPECT_EQ(blob, vault::seal(secret, vault::kLabelDeviceEntropy, sample_key().span(), again));
  EXPECT_EQ(device.unprotect(blob), sample_key());
}

TEST(SealedDeviceKey, AnythingElseIsDeviceKeyFailed) {
  test::CountingRandom random;
  test::MemoryDeviceStore store;
  SealedDeviceKey device(store);
  EXPECT_VAULT_ERROR(device.unprotect(base::Bytes(72)), vault::ErrorCode::device_key_failed);  // no secret yet
  base::Bytes blob = device.protect(sample_key(), random);
  base::Bytes tampered = blob;
  tampered[40] ^= 1;
  EXPECT_VAULT_ERROR(device.unprotect(tampered), vault::ErrorCode::device_key_failed);
  blob.pop_back();
  EXPECT_VAULT_ERROR(device.unprotect(blob), vault::ErrorCode::device_key_failed);
  const base::Bytes good = device.protect(sample_key(), random);
  store.lose();
  EXPECT_VAULT_ERROR(device.unprotect(good), vault::ErrorCode::device_key_failed);
}

}  // namespace
}  // namespace tessarin::platform
