#pragma once
// The note a restore into a new vault leaves in the vault directory while the current files
// sit in a quarantine folder and the new vault is not yet in place. While it is there the
// quarantined files still count as the vault's, so the directory never reads as "new"; the
// next opening either finds the new vault in place (the note is dropped) or moves the files
// back where they were.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "vault/store/env.hpp"

namespace tessarin::vault {

inline constexpr const char* kRestoreMarker = "geri-yukleme.json";

struct RestoreMarker {
  std::string folder;               // "bozuk-…", directly in the vault directory
  std::vector<std::string> moving;  // the vault files present when the restore began
};

// Nothing when absent or not a well-formed note of ours.
std::optional<RestoreMarker> read_restore_marker(const std::filesystem::path& dir);
void write_restore_marker(const platform::Files& files, const std::filesystem::path& dir, const RestoreMarker& marker);

// Runs under the lock file: finishes or undoes an interrupted restore and drops the note.
void settle_interrupted_restore(const platform::Files& files, const std::filesystem::path& dir);

}  // namespace tessarin::vault
