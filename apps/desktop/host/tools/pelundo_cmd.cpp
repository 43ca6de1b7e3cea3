// pelundo-cmd --dir DIR: the application's command dispatcher without a window.
// Reads one request per stdin line, {"cmd": NAME, "args": {...}}, and answers each with one
// stdout line: {"ok": RESULT}, {"error": {"code": CODE, "message": TEXT}} for a vault error,
// or {"error": "TEXT"} for an unknown command or unfit arguments. Keep this protocol stable.
#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "lib/dispatcher.hpp"

namespace {

int usage() {
  std::cerr << "usage: pelundo-cmd --dir DIR  (requests on stdin, one JSON object per line)\n";
  return 2;
}

// Requests and answers carry records and recovery keys: they pass only through buffers of our
// own that are wiped after use, never through the stream buffers of the C library.
class LineReader {
 public:
  ~LineReader() { sodium_memzero(buffer_.data(), buffer_.size()); }

  // The next line without its "\n" (a last line may lack it); false at the end of input.
  bool next(std::string& line) {
    for (;;) {
      const std::size_t end = buffer_.find('\n', start_);
      if (end != std::string::npos || (eof_ && start_ < filled_)) {
        const std::size_t stop = end == std::string::npos ? filled_ : end;
        line.assign(buffer_, start_, stop - start_);
        sodium_memzero(buffer_.data() + start_, stop - start_);
        start_ = end == std::string::npos ? filled_ : end + 1;
        return true;
      }
      if (eof_) return false;
      fill();
    }
  }

 private:
  void fill() {
    // Move the unfinished line to the front, wiping where it was.
    const std::size_t pending = filled_ - start_;
    std::memmove(buffer_.data(), buffer_.data() + start_, pending);
    sodium_memzero(buffer_.data() + pending, filled_ - pending);
    filled_ = pending;
    start_ = 0;
    if (buffer_.size() - filled_ < kChunk) {
      std::string bigger(buffer_.size() * 2 + kChunk, '\0');
      std::memcpy(bigger.data(), buffer_.data(), filled_);
      sodium_memzero(buffer_.data(), buffer_.size());
      buffer_.swap(bigger);
    }
    ssize_t n;
    do {
      n = ::read(STDIN_FILENO, buffer_.data() + filled_, buffer_.size() - filled_);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) eof_ = true;
    else filled_ += static_cast<std::size_t>(n);
  }

  static constexpr std::size_t kChunk = 64 * 1024;
  std::string buffer_;  // bytes [start_, filled_) are unread; the rest is zero
  std::size_t start_ = 0;
  std::size_t filled_ = 0;
  bool eof_ = false;
};

bool write_all(std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--dir") != 0 || argv[2][0] == '\0') return usage();
  if (sodium_init() < 0) return 1;
  tessarin::lib::Dispatcher dispatcher{std::filesystem::path(argv[2])};

  LineReader input;
  for (std::string line; input.next(line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string text = dispatcher.answer(line);
    // The line end goes out on its own: appending it could move the answer and leave a copy
    // that is never wiped.
    const bool written = write_all(text) && write_all("\n");
    sodium_memzero(text.data(), text.size());
    if (!written) return 1;
  }
  return 0;
}
