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
// A note that describes no interrupted restore is renamed with this suffix (then "-2", …).
inline constexpr const char* kSetAsideSuffix = ".gecersiz";
// A file the restore had made, moved into the quarantine folder when the restore is undone.
inline constexpr const char* kHalfMadePrefix = "yarim-";

struct RestoreMarker {
  std::string folder;               // "bozuk-…", directly in the vault directory
  std::vector<std::string> moving;  // the vault files present when the restore began
};

// Nothing when absent or not a well-formed note of ours.
std::optional<RestoreMarker> read_restore_marker(const std::filesystem::path& dir);
void write_restore_marker(const platform::Files& files, const std::filesystem::path& dir, const RestoreMarker& marker);

// Runs under the lock file: finishes or undoes an interrupted restore and drops the note;
// a note that describes none is set aside and reported, and no vault file is touched.
void settle_interrupted_restore(const platform::Files& files, const std::filesystem::path& dir);

}  // namespace tessarin::vault
