#pragma once
// Reading a whole file that the vault trusts only so far: it must be a regular file (a FIFO or
// a device is never opened for blocking reads) and no larger than the caller's limit.
#include <cstddef>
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

// At most the first `size` bytes of a regular file (fewer when it is shorter).
ReadStatus read_file_head(const std::filesystem::path& path, std::size_t size, base::SecretBytes& out);

}  // namespace tessarin::platform
