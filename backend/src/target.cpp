/*
 * Splits a raw request target into a decoded path and an ordered list of decoded query pairs.
 * Cutting at "?", "&" and "=" comes before decoding, so an escaped separator such as "%26" stays
 * part of its value. One broken escape fails the whole parse.
 */
#include "target.hpp"

#include <algorithm>

namespace standin {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The first match wins: for "a=1&a=2" the key "a" gives "1".
std::optional<std::string> Target::get(std::string_view key) const {
  for (const auto& [k, v] : query)
    if (k == key) return v;
  return std::nullopt;
}

std::optional<std::string> percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // Both digits must exist: in "a%4" the sign is at 1 and 1 + 2 reaches the size 3, so it is
    // refused.
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = hex_value(text[i + 1]), lo = hex_value(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return out;
}

std::optional<Target> parse_target(std::string_view target) {
  Target t;
  size_t q = target.find('?');
  auto path = percent_decode(target.substr(0, q));
  if (!path) return std::nullopt;
  t.path = std::move(*path);
  if (q == std::string_view::npos) return t;

  std::string_view rest = target.substr(q + 1);
  while (!rest.empty()) {
    size_t amp = rest.find('&');
    std::string_view part = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
    if (part.empty()) continue;
    // In a query, as in a form, "+" stands for a space; "%2B" is the plus sign.
    std::string form(part);
    // Must precede decoding, or a plus sign decoded from "%2B" would become a space too.
    std::replace(form.begin(), form.end(), '+', ' ');
    std::string_view text(form);
    size_t eq = text.find('=');
    auto key = percent_decode(text.substr(0, eq));
    // Only the first "=" splits, so "id=eq.a=b" gives "eq.a=b"; a part without one gets an empty
    // value.
    auto value = percent_decode(eq == std::string_view::npos ? std::string_view{} : text.substr(eq + 1));
    if (!key || !value) return std::nullopt;
    t.query.emplace_back(std::move(*key), std::move(*value));
  }
  return t;
}

}  // namespace standin
