/*
 * Decodes a batch of base64 texts and writes each one to its own new file. The work runs in passes
 * over the whole batch: sizes and decoding, then extensions and paths, then a look for names
 * already taken, and only then the writes. A document refused in one of the earlier passes
 * therefore stops the call before a file exists. The decoded contents and the checked targets
 * share one index, so both lists must stay in the order of the documents.
 */
#include "lib/documents_save.hpp"

#include <sodium.h>

#include <cstdint>
#include <set>

#include "base/error.hpp"
#include "platform/user_path.hpp"

namespace tessarin::lib {
namespace fs = std::filesystem;
using vault::ErrorCode;
using vault::VaultError;

namespace {

std::vector<std::uint8_t> decode(std::string_view text) {
  // Four characters carry three bytes; the extra 3 make room for a cut-off last group, which the
  // division drops.
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  // With no ignore set and no end pointer, sodium refuses line breaks and anything left over after
  // the encoded text.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0)
    throw VaultError(ErrorCode::invalid_input);
  bytes.resize(length);
  return bytes;
}

std::string_view extension_of(std::string_view path) {
  const auto dot = path.find_last_of('.');
  const auto slash = path.find_last_of("/\\");
  // A dot before the last separator belongs to a folder: "a.b/c" has no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string_view ext = path.substr(dot + 1);
  while (!ext.empty() && (ext.back() == ' ' || ext.back() == '\n' || ext.back() == '\t' || ext.back() == '\r'))
    ext.remove_suffix(1);
  return ext;
}

}  // namespace

void save_documents(const platform::Files& files, const fs::path& vault_dir, const std::vector<DocumentArg>& documents) {
  if (documents.empty() || documents.size() > kMaxDocuments) throw VaultError(ErrorCode::invalid_input);
  std::size_t encoded = 0;
  for (const auto& d : documents) encoded += d.base64.size();
  // Padding can make this estimate up to 2 bytes too high per file: one byte encodes to 4
  // characters and counts as 3. The exact total is checked after decoding.
  if (encoded / 4 * 3 > kMaxDocumentBytes + 2 * documents.size()) throw VaultError(ErrorCode::invalid_input);

  std::vector<std::vector<std::uint8_t>> contents;
  std::size_t total = 0;
  for (const auto& d : documents) {
    contents.push_back(decode(d.base64));
    total += contents.back().size();
  }
  if (total > kMaxDocumentBytes) throw VaultError(ErrorCode::invalid_input);

  std::vector<fs::path> targets;
  std::set<fs::path> seen;
  for (const auto& d : documents) {
    const std::string_view ext = extension_of(d.path);
    if (ext != "xlsx" && ext != "csv") throw VaultError(ErrorCode::path_not_allowed);
    targets.push_back(platform::check_user_path(d.path, vault_dir, true, ext));
    // Compares the checked paths rather than the page's texts. Without this, a repeated target
    // would only fail at its second creation, after the first file was written.
    if (!seen.insert(targets.back()).second) throw VaultError(ErrorCode::invalid_input);
  }
  for (const auto& t : targets)
    if (platform::path_exists(t)) throw VaultError(ErrorCode::already_exists);
  for (std::size_t i = 0; i < targets.size(); ++i)
    files.create_new(targets[i], contents[i], false, 0644);  // documents of the user's, not vault files
}

}  // namespace tessarin::lib
