#pragma once
// The interface's files, compiled in (Brotli-compressed) and served from memory.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tessarin::webview {

struct PackedAsset {
  std::string_view path;  // absolute request path, "/index.html"
  std::string_view brotli;  // compressed bytes
  std::size_t size;  // decompressed size
};

// Sorted by path; generated at build time.
std::span<const PackedAsset> packed_assets() noexcept;

struct Asset {
  std::string bytes;
  std::string_view content_type;
};

// The decompressed file for a request path, or nothing when the table has no such path.
std::optional<Asset> find_asset(std::string_view path);

// Content type by file extension (a bare type, no parameters).
std::string_view content_type_for(std::string_view path) noexcept;

}  // namespace tessarin::webview
