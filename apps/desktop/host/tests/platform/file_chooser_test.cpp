/*
 * Drives choose_backup_file through three choosers set with install_file_chooser: none, one held
 * open on another thread, and one that throws. The installed chooser is shared by the whole
 * process, so the fixture removes it after each test.
 */
#include "platform/file_chooser.hpp"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

#include "base/error.hpp"
#include "support/held_chooser.hpp"

namespace tessarin::platform {
namespace {

using base::ErrorCode;
using test::HeldChooser;

class ThrowingChooser : public FileChooser {
 public:
  std::optional<std::filesystem::path> choose_backup() override { throw std::runtime_error("toolkit gone"); }
};

ErrorCode code_of(const std::function<void()>& body) {
  try {
    body();
  } catch (const base::VaultError& error) {
    return error.code();
  }
  ADD_FAILURE() << "no vault error";
  // The failure is already recorded; this value only satisfies the return type.
  return ErrorCode::db;
}

class FileChooserTest : public ::testing::Test {
 protected:
  void TearDown() override { install_file_chooser(nullptr); }
};

TEST_F(FileChooserTest, WithoutAToolkitDialogChoosingIsAnIoError) {
  install_file_chooser(nullptr);
  EXPECT_EQ(code_of([] { choose_backup_file(); }), ErrorCode::io);
}

TEST_F(FileChooserTest, ASecondChoiceWhileOneIsOpenIsRefusedAndTheNextOneAfterItWorks) {
  auto owned = std::make_unique<HeldChooser>();
  HeldChooser& held = *owned;
  install_file_chooser(std::move(owned));
  auto first = std::async(std::launch::async, [] { return choose_backup_file(); });
  // Waits until the first call is inside the dialog. Without this the second call could open it
  // instead and block this thread, which is the one that has to set the answer.
  held.opened.get_future().wait();
  EXPECT_EQ(code_of([] { choose_backup_file(); }), ErrorCode::in_use);
  held.answer.set_value(std::filesystem::path("/home/deniz/Belgeler/yedek.tsb"));
  EXPECT_EQ(first.get(), std::filesystem::path("/home/deniz/Belgeler/yedek.tsb"));

  // A dialog that failed does not keep the next one out either.
  install_file_chooser(std::make_unique<ThrowingChooser>());
  EXPECT_THROW(choose_backup_file(), std::runtime_error);
  install_file_chooser(nullptr);
  // Getting io rather than in_use shows that the exception released the claim on the dialog.
  EXPECT_EQ(code_of([] { choose_backup_file(); }), ErrorCode::io);
}

}  // namespace
}  // namespace tessarin::platform
