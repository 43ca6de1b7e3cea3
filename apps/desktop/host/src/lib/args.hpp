#pragma once
// Reading a command's JSON arguments. Every failure (a missing member, a wrong type, a member
// given twice) is the framework's own ArgumentError with a plain text, raised before the
// command does any work.
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/json.hpp"

namespace tessarin::lib {

// A failure the page receives as a plain text, not as a vault error object.
class FrameworkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ArgumentError : public FrameworkError {
 public:
  using FrameworkError::FrameworkError;
};

class Args;

// One JSON object inside the arguments (the arguments themselves, or a record in an array).
class ArgObject {
 public:
  // A required string member.
  const std::string& string(std::string_view key) const;
  // A string member that may be absent or null (nothing), or a string.
  std::optional<std::reference_wrapper<const std::string>> optional_string(std::string_view key) const;
  // A required array member.
  const Json& array(std::string_view key) const;
  // A required array whose elements must all be objects, read with the same rules.
  std::vector<ArgObject> objects(std::string_view key) const;
  // A required member of any JSON type.
  const Json& value(std::string_view key) const;

  const Json& json() const noexcept { return *value_; }

 private:
  friend class Args;
  ArgObject(const Args& owner, const Json& value, std::string pointer)
      : owner_(&owner), value_(&value), pointer_(std::move(pointer)) {}
  const Json& member(std::string_view key) const;
  [[noreturn]] void fail(std::string_view key, std::string_view reason) const;

  const Args* owner_;
  const Json* value_;
  std::string pointer_;  // JSON pointer of this object inside the arguments
};

// The parsed arguments of one call. Duplicate members are remembered while parsing (a plain
// parse would silently keep the last one). Every string is overwritten with zeros when the
// arguments are destroyed, since some of them carry secrets.
class Args {
 public:
  // Parses JSON text; invalid JSON is an ArgumentError. Empty text means {}.
  static Args parse(std::string_view command, std::string_view text);
  // Arguments already in memory (tests); a member given twice cannot occur there.
  static Args from(std::string_view command, Json value);
  // One request line {"cmd": NAME, "args": {...}} of the test tools; absent args mean {}.
  static Args parse_request(std::string_view text);

  Args(Args&&) noexcept = default;
  Args& operator=(Args&&) noexcept = default;
  ~Args();

  ArgObject root() const { return ArgObject(*this, *root_value_, root_); }
  const std::string& command() const noexcept { return command_; }

  bool duplicated(const std::string& pointer, std::string_view key) const;
  // A member's name in error texts: its path below the arguments object.
  std::string display_name(const std::string& pointer, std::string_view key) const;

 private:
  Args(std::string command, Json value, std::set<std::pair<std::string, std::string>> duplicates);

  std::string command_;
  std::unique_ptr<Json> value_;  // stable address for the ArgObject views
  std::string root_;             // pointer of the arguments object inside value_
  const Json* root_value_;
  std::set<std::pair<std::string, std::string>> duplicates_;
};

}  // namespace tessarin::lib
