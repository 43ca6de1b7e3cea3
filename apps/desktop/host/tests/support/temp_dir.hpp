#pragma once
// A fresh directory under the system temporary folder, removed with everything in it.
#include <filesystem>
#include <string>
#include <vector>

namespace tessarin::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const noexcept { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Names of the entries of a directory, sorted; empty when it does not exist.
std::vector<std::string> entries(const std::filesystem::path& dir);
// Names that look like leftovers of an atomic write (".<name>.<hex>.tmp").
std::vector<std::string> temp_leftovers(const std::filesystem::path& dir);

std::string read_text(const std::filesystem::path& file);
void write_text(const std::filesystem::path& file, const std::string& text);

}  // namespace tessarin::test
