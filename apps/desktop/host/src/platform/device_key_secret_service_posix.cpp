// Device secret in the desktop session's Secret Service (libsecret). The daemon can hang for
// tens of seconds, so every call runs under one cancellable with a short deadline.
#include <libsecret/secret.h>
#include <sodium.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/error.hpp"
#include "base/hex.hpp"
#include "platform/random.hpp"
#include "platform/secret_service.hpp"

namespace tessarin::platform {
namespace {

using base::ErrorCode;
using base::Key;
using base::VaultError;

// One budget for a whole operation: get_or_create spends these 5 seconds across connect, lookup,
// search and store together.
constexpr auto kDeadline = std::chrono::seconds(5);
constexpr const char* kItemLabel = "Tessarin cihaz anahtarı";

// The schema name and the purpose attribute together find the stored item, so changing either
// leaves existing secrets unfound and their wraps unopenable.
const SecretSchema* schema() {
  static const SecretSchema s = {
      "app.tessarin.desktop.device",
      SECRET_SCHEMA_NONE,
      {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &s;
}

// Cancels the calls made under it once the deadline passes.
class Deadline {
 public:
  Deadline() : cancellable_(g_cancellable_new()) {
    // Started in the constructor's body, once the mutex, condition and flag below are constructed,
    // because the thread uses them at once.
    watcher_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      // The predicate covers a finish signalled before the wait begins and wake-ups without a
      // signal; only a real timeout cancels.
      if (!cv_.wait_for(lock, kDeadline, [this] { return finished_; })) g_cancellable_cancel(cancellable_);
    });
  }
  // Ends the watcher early, so a quick call does not wait out the 5 seconds. The join comes before
  // the unref, since the watcher may still be cancelling through the pointer.
  ~Deadline() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    cv_.notify_all();
    watcher_.join();
    g_object_unref(cancellable_);
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
  GCancellable* get() const noexcept { return cancellable_; }

 private:
  GCancellable* cancellable_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool finished_ = false;
  std::thread watcher_;
};

struct Attributes {
  GHashTable* table = g_hash_table_new(g_str_hash, g_str_equal);
  Attributes() { g_hash_table_insert(table, const_cast<char*>("purpose"), const_cast<char*>("amk-device")); }
  ~Attributes() { g_hash_table_unref(table); }
};

struct ErrorHolder {
  GError* error = nullptr;
  ~ErrorHolder() {
    if (error) g_error_free(error);
  }
};

// Decodes a stored value; a malformed one is refused rather than replaced, since replacing
// it would strand every wrap made under the old secret.
Key decode(SecretValue* value) {
  gsize length = 0;
  const gchar* text = secret_value_get(value, &length);
  // 64 hex digits decode to the 32 key bytes. The text belongs to value, so it is decoded before
  // the unref below, which runs ahead of the check so that a refusal releases value too.
  auto bytes = base::from_hex(std::string_view(text ? text : "", text ? length : 0));
  secret_value_unref(value);
  if (!bytes || bytes->size() != base::kKeySize) {
    if (bytes) sodium_memzero(bytes->data(), bytes->size());
    throw VaultError(ErrorCode::device_key_failed);
  }
  Key key(*bytes);
  sodium_memzero(bytes->data(), bytes->size());
  return key;
}

// Null for a failure or a passed deadline; the callers choose the error. A non-null service is a
// reference they must release.
SecretService* connect(GCancellable* cancellable) {
  ErrorHolder err;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, &err.error);
  return err.error ? nullptr : service;
}

class SecretServiceStore final : public DeviceSecretStore {
 public:
  std::string_view kind() const noexcept override { return "secret-service"; }

  // Looks up without creating: a lookup that returns no value fails, because a new secret could
  // not open wraps sealed under the old one.
  Key get() override {
    Deadline deadline;
    SecretService* service = connect(deadline.get());
    if (!service) throw VaultError(ErrorCode::device_key_failed);
    Attributes attrs;
    ErrorHolder err;
    SecretValue* value = secret_service_lookup_sync(service, schema(), attrs.table, deadline.get(), &err.error);
    g_object_unref(service);
    if (err.error || !value) throw VaultError(ErrorCode::device_key_failed);
    return decode(value);
  }

  // An unreachable service is unsupported_platform here, while get reports device_key_failed for
  // it.
  Key get_or_create(RandomSource& random) override {
    Deadline deadline;
    SecretService* service = connect(deadline.get());
    if (!service) throw VaultError(ErrorCode::unsupported_platform);
    // The service is a bare GObject reference, so the return and the throw path each release it by
    // hand.
    try {
      Key key = lookup_or_store(service, random, deadline.get());
      g_object_unref(service);
      return key;
    } catch (...) {
      g_object_unref(service);
      throw;
    }
  }

 private:
  static Key lookup_or_store(SecretService* service, RandomSource& random, GCancellable* cancellable) {
    Attributes attrs;
    {
      ErrorHolder err;
      SecretValue* value = secret_service_lookup_sync(service, schema(), attrs.table, cancellable, &err.error);
      if (err.error) throw VaultError(ErrorCode::device_key_failed);
      if (value) return decode(value);
    }
    // No value may still mean a locked item: never replace a secret that exists.
    {
      ErrorHolder err;
      // SECRET_SEARCH_ALL without an unlock flag lists locked items too, and does not ask for them
      // to be unlocked.
      GList* items = secret_service_search_sync(service, schema(), attrs.table, SECRET_SEARCH_ALL, cancellable,
                                                &err.error);
      const bool any = items != nullptr;
      g_list_free_full(items, reinterpret_cast<GDestroyNotify>(g_object_unref));
      if (err.error || any) throw VaultError(ErrorCode::device_key_failed);
    }
    Key key;
    random.fill(key.mut());
    std::string hex = base::to_hex(key.span());
    SecretValue* value = secret_value_new(hex.c_str(), static_cast<gssize>(hex.size()), "text/plain");
    // secret_value_new has made its own copy of the text, so the hex form can be wiped at once.
    base::wipe(hex);
    ErrorHolder err;
    const gboolean stored = secret_service_store_sync(service, schema(), attrs.table, SECRET_COLLECTION_DEFAULT,
                                                      kItemLabel, value, cancellable, &err.error);
    secret_value_unref(value);
    // The new secret is returned only once it is stored: a wrap sealed under an unsaved one could
    // never be opened again.
    if (!stored || err.error) throw VaultError(ErrorCode::device_key_failed);
    return key;
  }
};

}  // namespace

DeviceSecretStore& secret_service_store() {
  static SecretServiceStore store;
  return store;
}

// The result is a 24-byte nonce, then the 32 key bytes encrypted, then a 16-byte tag: 72 bytes in
// all. The secret that seals it stays in the store and is not part of the blob.
base::Bytes SealedDeviceKey::protect(const Key& key, RandomSource& random) {
  const Key secret = store_.get_or_create(random);
  constexpr std::size_t nonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
  base::Bytes out(nonce + key.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES);
  // A fresh nonce for each wrap, since the wraps share one stored secret and a nonce repeated
  // under the same key breaks the cipher's secrecy.
  random.fill(std::span(out.data(), nonce));
  unsigned long long written = 0;
  if (crypto_aead_xchacha20poly1305_ietf_encrypt(
          out.data() + nonce, &written, key.data(), key.size(),
          reinterpret_cast<const unsigned char*>(kDeviceContext.data()), kDeviceContext.size(), nullptr, out.data(),
          secret.data()) != 0)
    throw VaultError(ErrorCode::crypto);
  return out;
}

Key SealedDeviceKey::unprotect(std::span<const std::uint8_t> blob) {
  constexpr std::size_t nonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
  // Checked before the cipher runs: a blob of the wrong size can never hold a key.
  if (blob.size() != nonce + base::kKeySize + crypto_aead_xchacha20poly1305_ietf_ABYTES)
    throw VaultError(ErrorCode::device_key_failed);
  const Key secret = store_.get();
  Key key;
  unsigned long long written = 0;
  // Takes the 48 bytes after the nonce. A wrong secret, another context or a changed byte fails
  // the tag check, and no key is returned.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          key.data(), &written, nullptr, blob.data() + nonce, blob.size() - nonce,
          reinterpret_cast<const unsigned char*>(kDeviceContext.data()), kDeviceContext.size(), blob.data(),
          secret.data()) != 0)
    throw VaultError(ErrorCode::device_key_failed);
  return key;
}

DeviceKey& system_device_key() {
  // The store's static is constructed first, as the argument, so it is destroyed after the key
  // that uses it.
  static SealedDeviceKey key(secret_service_store());
  return key;
}

}  // namespace tessarin::platform
