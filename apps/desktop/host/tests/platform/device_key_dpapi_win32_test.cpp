// The master key under DPAPI: kind "dpapi", our fixed entropy, exactly 32 bytes back.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/error.hpp"
#include "platform/device_key.hpp"
#include "platform/random.hpp"
#include "platform/win32_test_support.hpp"

#include <wincrypt.h>
#include <dpapi.h>

namespace tessarin::platform {
namespace {

using base::ErrorCode;
using base::Key;
using base::VaultError;

// Gives 32 different bytes, 0xA0 to 0xBF, so a chance match in the blob is practically ruled out
// and swapped bytes would show.
Key sample_key() {
  Key key;
  for (std::size_t i = 0; i < key.size(); ++i) key.data()[i] = static_cast<std::uint8_t>(0xA0 + i);
  return key;
}

// DPAPI's own output for `plain`, with the given optional entropy.
base::Bytes raw_protect(std::span<const std::uint8_t> plain, std::string_view extra) {
  DATA_BLOB in{static_cast<DWORD>(plain.size()), const_cast<BYTE*>(plain.data())};
  DATA_BLOB entropy{static_cast<DWORD>(extra.size()), reinterpret_cast<BYTE*>(const_cast<char*>(extra.data()))};
  DATA_BLOB out{};
  // Empty `extra` passes a null pointer, which means no entropy at all.
  EXPECT_TRUE(::CryptProtectData(&in, nullptr, extra.empty() ? nullptr : &entropy, nullptr, nullptr,
                                 CRYPTPROTECT_UI_FORBIDDEN, &out));
  // Copied first, because DPAPI allocated the output and it is freed on the next line.
  base::Bytes blob(out.pbData, out.pbData + out.cbData);
  ::LocalFree(out.pbData);
  return blob;
}

// Passes only on device_key_failed; opening the blob is recorded as a failure.
void expect_refused(std::span<const std::uint8_t> blob) {
  try {
    system_device_key().unprotect(blob);
    ADD_FAILURE() << "opened";
  } catch (const VaultError& e) {
    EXPECT_EQ(e.code(), ErrorCode::device_key_failed);
  }
}

TEST(DeviceKeyDpapi, ProtectsForThisUserAndOpensToTheSameKey) {
  DeviceKey& device = system_device_key();
  EXPECT_EQ(device.kind(), "dpapi");
  const Key key = sample_key();
  const base::Bytes blob = device.protect(key, system_random());
  EXPECT_GT(blob.size(), key.size());
  EXPECT_EQ(std::search(blob.begin(), blob.end(), key.data(), key.data() + key.size()), blob.end())
      << "the key must not appear in plain";
  EXPECT_EQ(device.unprotect(blob), key);
}

TEST(DeviceKeyDpapi, RefusesWhatDidNotComeFromItsOwnProtection) {
  const Key key = sample_key();
  base::Bytes tampered = system_device_key().protect(key, system_random());
  // One flipped bit is enough, since DPAPI checks the integrity of its blobs.
  tampered[tampered.size() - 20] ^= 0x01;
  expect_refused(tampered);
  expect_refused({});
  // Right size, wrong entropy (none, or another), and a value that is not a key.
  expect_refused(raw_protect(key.span(), ""));
  expect_refused(raw_protect(key.span(), "ts.dev.2"));
  // Here the entropy is right and DPAPI itself opens the blob, so the refusal has to come from the
  // length: 31 bytes instead of 32.
  expect_refused(raw_protect(std::span(key.data(), 31), kDeviceContext));
  // The counterpart: the same helper with the right entropy and a full key opens, so the refusals
  // above are not caused by the helper.
  EXPECT_EQ(system_device_key().unprotect(raw_protect(key.span(), kDeviceContext)), key);
}

}  // namespace
}  // namespace tessarin::platform
