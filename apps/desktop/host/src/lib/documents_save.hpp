#pragma once
// documents_save: writes files the page made (the export's workbook and CSV texts) into new
// files in a user folder, all or none: every path is checked and found free before the first
// byte is written, and no existing file is ever opened.
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/atomic_file.hpp"

namespace tessarin::lib {

inline constexpr std::size_t kMaxDocuments = 32;
inline constexpr std::size_t kMaxDocumentBytes = 64u * 1024 * 1024;  // decoded, all files together

struct DocumentArg {
  std::string_view path;
  std::string_view base64;  // the content, standard alphabet with padding
};

// invalid_input (no files, too many, too large, not base64: checked before any path; one path
// twice), path_not_allowed (also an extension other than "xlsx" or "csv"), io, already_exists
// (nothing written).
void save_documents(const platform::Files& files, const std::filesystem::path& vault_dir,
                    const std::vector<DocumentArg>& documents);

}  // namespace tessarin::lib
