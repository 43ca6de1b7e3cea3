#pragma once
// The closed set of vault failures. Every host operation either succeeds or throws
// VaultError; the command layer turns it into the error object {code, message}.
#include <cstdint>
#include <exception>
#include <string_view>

namespace tessarin::base {

// Order is fixed: it is the enumeration's internal order; on the wire only the name counts.
enum class ErrorCode : std::uint8_t {
  not_initialized,
  already_exists,
  locked,
  keys_corrupt,
  keys_missing,
  db_plaintext,
  no_sqlcipher,
  db_key_wrong,
  db_missing,
  db_too_new,
  db,
  device_key_failed,
  unsupported_platform,
  recovery_key_invalid,
  recovery_key_wrong,
  backup_corrupt,
  backup_version,
  backup_needs_recovery_key,
  io,
  payments_delete_forbidden,
  invalid_input,
  crypto,
  payments_modify_forbidden,
  in_use,
  recovery_key_hidden,
  path_not_allowed,
};

inline constexpr int kErrorCodeCount = 26;

// snake_case name: the wire code and the error's text form in log lines.
std::string_view code_name(ErrorCode code) noexcept;
// The host's Turkish message, byte for byte.
std::string_view code_message(ErrorCode code) noexcept;

class VaultError : public std::exception {
 public:
  explicit VaultError(ErrorCode code) noexcept : code_(code) {}
  ErrorCode code() const noexcept { return code_; }
  const char* what() const noexcept override { return code_name(code_).data(); }

 private:
  ErrorCode code_;
};

}  // namespace tessarin::base

// The vault layer names these without a prefix, as it always has.
namespace tessarin::vault {
using base::ErrorCode;
using base::VaultError;
using base::code_name;
using base::code_message;
using base::kErrorCodeCount;
}  // namespace tessarin::vault
