/*
 * Moves carry the lock over and leave the source empty, so a single object closes each handle;
 * destruction releases whatever is still held.
 */
#include "platform/lock_file.hpp"

#include <utility>

namespace tessarin::platform {

LockFile::LockFile(LockFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kNone)), calls_(other.calls_) {}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
  if (this != &other) {
    // Gives up the target's own lock, whose handle would otherwise leak.
    release();
    handle_ = std::exchange(other.handle_, kNone);
    calls_ = other.calls_;
  }
  return *this;
}

LockFile::~LockFile() { release(); }

}  // namespace tessarin::platform
