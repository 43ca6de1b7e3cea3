#include "platform/read_file.hpp"

#include <algorithm>

#include "platform/win32.hpp"

namespace tessarin::platform {
namespace {

// Opens a regular file for reading, sharing everything so a writer is never blocked by us.
// A folder, a pipe, a console or another device is `not_regular`.
ReadStatus open_regular(const std::filesystem::path& path, Handle& out, std::uint64_t& size) {
  Handle h(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.valid()) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return ReadStatus::absent;
    const DWORD attrs = ::GetFileAttributesW(path.c_str());
    if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY)) return ReadStatus::not_regular;
    return ReadStatus::failed;
  }
  if (::GetFileType(h.get()) != FILE_TYPE_DISK) return ReadStatus::not_regular;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(h.get(), &info)) return ReadStatus::failed;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return ReadStatus::not_regular;
  size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  out = std::move(h);
  return ReadStatus::ok;
}

// Reads until `buffer` is full or the file ends: the count, or nothing on a failed read.
std::optional<std::size_t> read_up_to(HANDLE h, base::SecretBytes& buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(buffer.size() - done, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(h, buffer.data() + done, chunk, &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    done += got;
  }
  return done;
}

}  // namespace

ReadStatus read_regular_file(const std::filesystem::path& path, std::uint64_t limit, base::SecretBytes& out) {
  out = base::SecretBytes();
  Handle h;
  std::uint64_t size = 0;
  if (const ReadStatus status = open_regular(path, h, size); status != ReadStatus::ok) return status;
  if (size > limit) return ReadStatus::too_large;
  // One byte more than the size seen, so a file that grew meanwhile is noticed.
  base::SecretBytes buffer(static_cast<std::size_t>(size) + 1);
  const auto done = read_up_to(h.get(), buffer);
  // A file that grew or shrank while being read was being written meanwhile.
  if (!done || *done != size) return ReadStatus::failed;
  buffer.truncate(*done);
  out = std::move(buffer);
  return ReadStatus::ok;
}

ReadStatus read_file_head(const std::filesystem::path& path, std::size_t size, base::SecretBytes& out) {
  out = base::SecretBytes();
  Handle h;
  std::uint64_t file_size = 0;
  if (const ReadStatus status = open_regular(path, h, file_size); status != ReadStatus::ok) return status;
  base::SecretBytes buffer(size);
  const auto done = read_up_to(h.get(), buffer);
  if (!done) return ReadStatus::failed;
  buffer.truncate(*done);
  out = std::move(buffer);
  return ReadStatus::ok;
}

}  // namespace tessarin::platform
