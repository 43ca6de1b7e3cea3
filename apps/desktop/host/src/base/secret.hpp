#pragma once
// Buffers for key material. Every one is overwritten with zeros when it dies, so a
// secret never outlives its owner in freed memory.
#include <sodium.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tessarin::base {

inline constexpr std::size_t kKeySize = 32;

// Zeroes a plain string in place (SQL texts holding a key literal, hex of a key).
inline void wipe(std::string& s) noexcept {
  if (!s.empty()) sodium_memzero(s.data(), s.size());
  s.clear();
}

// A 32-byte key. Move-only; copying a key has to be spelled out with clone().
class Key {
 public:
  Key() noexcept { bytes_.fill(0); }
  explicit Key(std::span<const std::uint8_t> src) noexcept { assign(src); }
  ~Key() { sodium_memzero(bytes_.data(), bytes_.size()); }
  Key(Key&& other) noexcept : bytes_(other.bytes_) { other.clear(); }
  Key& operator=(Key&& other) noexcept {
    if (this != &other) {
      bytes_ = other.bytes_;
      other.clear();
    }
    return *this;
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  Key clone() const noexcept { return Key(span()); }
  // Copies exactly kKeySize bytes; a shorter source leaves the rest zero.
  void assign(std::span<const std::uint8_t> src) noexcept {
    bytes_.fill(0);
    for (std::size_t i = 0; i < src.size() && i < kKeySize; ++i) bytes_[i] = src[i];
  }
  void clear() noexcept { sodium_memzero(bytes_.data(), bytes_.size()); }

  std::uint8_t* data() noexcept { return bytes_.data(); }
  const std::uint8_t* data() const noexcept { return bytes_.data(); }
  static constexpr std::size_t size() noexcept { return kKeySize; }
  std::span<const std::uint8_t, kKeySize> span() const noexcept { return std::span<const std::uint8_t, kKeySize>(bytes_); }
  std::span<std::uint8_t, kKeySize> mut() noexcept { return std::span<std::uint8_t, kKeySize>(bytes_); }
  bool operator==(const Key& o) const noexcept { return sodium_memcmp(bytes_.data(), o.bytes_.data(), kKeySize) == 0; }

 private:
  std::array<std::uint8_t, kKeySize> bytes_;
};

// A byte buffer of fixed length once built (no reallocation can leave copies behind).
class SecretBytes {
 public:
  SecretBytes() noexcept = default;
  explicit SecretBytes(std::size_t n) : data_(n ? new std::uint8_t[n]() : nullptr), size_(n) {}
  explicit SecretBytes(std::span<const std::uint8_t> src) : SecretBytes(src.size()) {
    for (std::size_t i = 0; i < size_; ++i) data_[i] = src[i];
  }
  explicit SecretBytes(std::string_view text)
      : SecretBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) {}
  ~SecretBytes() { release(); }
  SecretBytes(SecretBytes&& o) noexcept : data_(std::exchange(o.data_, nullptr)), size_(std::exchange(o.size_, 0)) {}
  SecretBytes& operator=(SecretBytes&& o) noexcept {
    if (this != &o) {
      release();
      data_ = std::exchange(o.data_, nullptr);
      size_ = std::exchange(o.size_, 0);
    }
    return *this;
  }
  SecretBytes(const SecretBytes&) = delete;
  SecretBytes& operator=(const SecretBytes&) = delete;

  // Keeps the first n bytes and zeroes the rest (n <= size()).
  void truncate(std::size_t n) noexcept {
    if (n >= size_) return;
    sodium_memzero(data_ + n, size_ - n);
    size_ = n;
  }

  std::uint8_t* data() noexcept { return data_; }
  const std::uint8_t* data() const noexcept { return data_; }
  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  std::span<const std::uint8_t> span() const noexcept { return {data_, size_}; }
  std::span<std::uint8_t> mut() noexcept { return {data_, size_}; }
  std::string_view view() const noexcept { return {reinterpret_cast<const char*>(data_), size_}; }

 private:
  void release() noexcept {
    if (data_) {
      sodium_memzero(data_, size_);
      delete[] data_;
    }
    data_ = nullptr;
    size_ = 0;
  }
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

// Text secrets (recovery key, key literals) share the byte buffer.
using SecretString = SecretBytes;

}  // namespace tessarin::base

// The vault layer names these without a prefix, as it always has.
namespace tessarin::vault {
using base::kKeySize;
using base::wipe;
using base::Key;
using base::SecretBytes;
using base::SecretString;
}  // namespace tessarin::vault
