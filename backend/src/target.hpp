#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

// A request target split by hand: the HTTP library's own query map mangles values that
// contain "=" (as in "eq.a=b").
struct Target {
  std::string path;
  std::vector<std::pair<std::string, std::string>> query;  // in order, repeats kept

  std::optional<std::string> get(std::string_view key) const;
};

// Decodes %XX escapes; "+" stays a plus sign (parse_target reads it as a space in the query).
// nullopt on a broken escape.
std::optional<std::string> percent_decode(std::string_view text);

// nullopt when the path or a query part does not decode.
std::optional<Target> parse_target(std::string_view target);

}  // namespace standin
