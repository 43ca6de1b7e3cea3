#pragma once
// A file dialog that stays open until the test answers it.
#include <filesystem>
#include <future>
#include <optional>

#include "platform/file_chooser.hpp"

namespace tessarin::test {

class HeldChooser : public platform::FileChooser {
 public:
  std::promise<void> opened;  // set when the dialog shows
  std::promise<std::optional<std::filesystem::path>> answer;

  std::optional<std::filesystem::path> choose_backup() override {
    opened.set_value();
    return answer.get_future().get();
  }
};

}  // namespace tessarin::test
