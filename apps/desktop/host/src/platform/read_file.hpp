#pragma once
// Reading a whole file that the vault trusts only so far: it must be a regular file (a FIFO or
// a device is never opened for blocking reads) and no larger than the caller's limit.
#include <cstdint>
#include <filesystem>

#include "base/secret.hpp"

namespace tessarin::platform {

enum class ReadStatus : std::uint8_t {
  ok,
  absent,       // no such file
  not_regular,  // a folder, FIFO, device or socket (after following links)
  too_large,    // over the limit, or grew past it while being read
  failed,       // any other failure
};

// On ok, `out` holds the whole file; otherwise it is empty.
ReadStatus read_regular_file(const std::filesystem::path& path, std::uint64_t limit, base::SecretBytes& out);

// Opens a file for reading without blocking on a FIFO; -1 (errno set, EINVAL for a file that
// is not regular) on failure. The caller closes the descriptor.
int open_regular_for_reading(const std::filesystem::path& path) noexcept;

}  // namespace tessarin::platform
