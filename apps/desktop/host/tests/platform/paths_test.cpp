/*
 * Checks how the data, state and documents folders follow from environment variables and the
 * user-dirs file. Each test sets its variables through Env, calls the path function, and leaves
 * the process environment as it was when Env goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/paths.hpp"

namespace tessarin::platform {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back.
class Env {
 public:
  void set(const char* name, const char* value) {
    // Saves only on the first change of a name, so setting it twice still restores the value from
    // before the test.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      // nullopt means the variable was unset, which the destructor keeps apart from one set to an
      // empty string.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~Env() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(Paths, DataDirFollowsTheXdgRules) {
  struct Case {
    const char* home;
    const char* xdg;
    std::optional<fs::path> expected;
  };
  // An absolute XDG value wins even without HOME; a relative or empty one counts as unset. With no
  // XDG value and no absolute HOME there is no result.
  const Case cases[] = {
      {"/home/ayse", nullptr, "/home/ayse/.local/share/app.tessarin.desktop"},
      {"/home/ayse", "/data", "/data/app.tessarin.desktop"},
      {"/home/ayse", "relative/dir", "/home/ayse/.local/share/app.tessarin.desktop"},
      {"/home/ayse", "", "/home/ayse/.local/share/app.tessarin.desktop"},
      {nullptr, "/data", "/data/app.tessarin.desktop"},
      {nullptr, nullptr, std::nullopt},
      {"relative", nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    // Built inside the loop so each case starts from the original environment.
    Env env;
    env.set("HOME", c.home);
    env.set("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(data_dir("app.tessarin.desktop"), c.expected) << (c.home ? c.home : "-") << " " << (c.xdg ? c.xdg : "-");
  }
}

TEST(Paths, StateDirForTheWebView) {
  Env env;
  env.set("HOME", "/home/ayse");
  env.set("XDG_STATE_HOME", nullptr);
  EXPECT_EQ(state_dir("app.tessarin.desktop"), fs::path("/home/ayse/.local/state/app.tessarin.desktop"));
}

TEST(Paths, DocumentsFolderFromUserDirs) {
  const fs::path home = fs::temp_directory_path() / "pelundo-paths-test";
  fs::create_directories(home / ".config");
  Env env;
  env.set("HOME", home.c_str());
  env.set("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(documents_dir(), home / "Documents");  // no user-dirs file

  // Only an absolute folder below or outside home is taken; a bare "$HOME/" or a relative value
  // falls back to Documents.
  const std::pair<const char*, fs::path> cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n", home / "Belgeler"},
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Masaüstü\"\nXDG_DOCUMENTS_DIR=\"/srv/belgeler\"\n", "/srv/belgeler"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", home / "Documents"},
      {"XDG_DOCUMENTS_DIR=\"relative\"\n", home / "Documents"},
  };
  for (const auto& [content, expected] : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // documents_dir reads it. Opening truncates, so no earlier case remains.
    std::ofstream(home / ".config" / "user-dirs.dirs") << content;
    EXPECT_EQ(documents_dir(), expected) << content;
  }
  fs::remove_all(home);
}

}  // namespace
}  // namespace tessarin::platform
