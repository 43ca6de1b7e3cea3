/*
 * Builds the Content-Security-Policy text and tests whether a URI belongs to the interface's own
 * origin.
 */
#include "webview/policy.hpp"

namespace tessarin::webview {

std::string content_security_policy(std::string_view backend_url) {
  std::string policy =
      "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'; "
      "connect-src 'self' ipc: ";
  // connect-src is the last directive, so whatever is appended from here on extends its list of
  // sources.
  policy += kIpcOrigin;
  if (!backend_url.empty()) {
    policy += ' ';
    policy += backend_url;
  }
  return policy;
}

bool is_own_uri(std::string_view uri) noexcept {
  // substr stops at the end of the text, so a shorter URI just compares unequal.
  if (uri.substr(0, kOrigin.size()) != kOrigin) return false;
  // "pelundo://localhost.evil/" or "pelundo://localhost:99/" are other origins.
  return uri.size() == kOrigin.size() || uri[kOrigin.size()] == '/' || uri[kOrigin.size()] == '?' ||
         uri[kOrigin.size()] == '#';
}

}  // namespace tessarin::webview
