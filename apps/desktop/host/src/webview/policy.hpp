#pragma once
// Where the interface lives and what it may load.
#include <optional>
#include <string>
#include <string_view>

namespace tessarin::webview {

// The interface is served under its own scheme from the asset table.
inline constexpr std::string_view kScheme = "pelundo";
inline constexpr std::string_view kOrigin = "pelundo://localhost";
inline constexpr std::string_view kStartUri = "pelundo://localhost/index.html";
// The command channel's origin in its web-address form (the bridge itself uses no URL).
inline constexpr std::string_view kIpcOrigin = "ipc://localhost";

// The policy every document is served with; an empty backend URL is left out.
std::string content_security_policy(std::string_view backend_url);

// True for URIs of our own origin only: navigation anywhere else is refused.
bool is_own_uri(std::string_view uri) noexcept;

}  // namespace tessarin::webview
