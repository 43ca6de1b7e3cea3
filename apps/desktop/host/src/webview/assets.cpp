/*
 * Turns a request path into a decompressed file with its content type. find_asset looks the path
 * up in the packed table, decompresses the match into a buffer of the recorded size and takes the
 * type from content_type_for, whose results point at string literals and so outlive the Asset that
 * carries them.
 */
#include "webview/assets.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tessarin::webview {

std::string_view content_type_for(std::string_view path) noexcept {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kTypes{{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".mjs", "text/javascript"},
      {".css", "text/css"},
      {".json", "application/json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".webp", "image/webp"},
      {".gif", "image/gif"},
      {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".ttf", "font/ttf"},
      {".txt", "text/plain"},
      {".wasm", "application/wasm"},
  }};
  auto slash = path.rfind('/');
  auto dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: in "/v1.2/readme" the dot is at 3 and the
  // slash at 5, so there is no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return "application/octet-stream";
  }
  auto extension = path.substr(dot);
  for (const auto& [suffix, type] : kTypes) {
    // Lengths are compared too, so ".js" does not match ".json". Only the path's side is
    // lowercased: ".PNG" finds ".png", and table entries must stay lowercase.
    if (std::equal(suffix.begin(), suffix.end(), extension.begin(), extension.end(),
                   [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); })) {
      return type;
    }
  }
  return "application/octet-stream";
}

std::optional<Asset> find_asset(std::string_view path) {
  auto table = packed_assets();
  auto found = std::lower_bound(table.begin(), table.end(), path,
                                [](const PackedAsset& asset, std::string_view key) { return asset.path < key; });
  // lower_bound gives the first entry not below the path, which may be a different file, hence the
  // equality test.
  if (found == table.end() || found->path != path) return std::nullopt;
  std::string bytes(found->size, '\0');
  std::size_t size = bytes.size();
  auto result = BrotliDecoderDecompress(found->brotli.size(), reinterpret_cast<const uint8_t*>(found->brotli.data()), &size,
                                        reinterpret_cast<uint8_t*>(bytes.data()));
  // size goes in as the buffer's capacity and comes back as the bytes written, so output shorter
  // than the recorded size is refused as well.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || size != found->size) return std::nullopt;
  return Asset{std::move(bytes), content_type_for(path)};
}

}  // namespace tessarin::webview
