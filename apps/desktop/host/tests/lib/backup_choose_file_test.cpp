/*
 * Calls backup_choose_file through a Dispatcher and checks its three answers: the chosen path,
 * null after a cancel, and an io error when no chooser is installed. The chooser is shared state
 * of the process, so TearDown removes it after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "lib/dispatcher.hpp"
#include "platform/file_chooser.hpp"
#include "support/held_chooser.hpp"
#include "support/temp_dir.hpp"

namespace tessarin::lib {
namespace {

using namespace std::chrono_literals;

using test::HeldChooser;

class ChooseFileCommand : public ::testing::Test {
 protected:
  test::TempDir temp;
  std::filesystem::path dir = temp / "vault";
  void TearDown() override { platform::install_file_chooser(nullptr); }
};

// The dialog may stay open for minutes: the page's other calls must not wait behind it.
TEST_F(ChooseFileCommand, AnswersThePathOrNullWithoutHoldingTheVaultLock) {
  auto owned = std::make_unique<HeldChooser>();
  // The reference is taken before the move, which empties owned; the chooser itself stays at the
  // same address.
  HeldChooser& held = *owned;
  platform::install_file_chooser(std::move(owned));
  Dispatcher dispatcher(dir);
  auto choosing = std::async(std::launch::async, [&] { return dispatcher.call("backup_choose_file", "{}"); });
  // Without this wait vault_status could run before the dialog opens, and the test would prove
  // nothing.
  held.opened.get_future().wait();

  auto status = std::async(std::launch::async, [&] { return dispatcher.call("vault_status", "{}"); });
  const bool answered = status.wait_for(10s) == std::future_status::ready;
  // The answer is given before the assertion because the future from std::async waits for its task
  // when destroyed. Leaving early with the dialog unanswered would hang the test instead of
  // failing it.
  held.answer.set_value(std::filesystem::path("/home/deniz/Belgeler/Pelundo yedek 2026-11-14.tsb"));
  ASSERT_TRUE(answered) << "vault_status waited for the dialog";
  EXPECT_EQ(status.get().envelope().dump(), R"({"ok":"new"})");
  EXPECT_EQ(choosing.get().envelope().dump(), R"({"ok":"/home/deniz/Belgeler/Pelundo yedek 2026-11-14.tsb"})");

  auto cancelled = std::make_unique<HeldChooser>();
  cancelled->answer.set_value(std::nullopt);
  platform::install_file_chooser(std::move(cancelled));
  EXPECT_EQ(dispatcher.call("backup_choose_file", "{}").envelope().dump(), R"({"ok":null})");
}

TEST_F(ChooseFileCommand, WithoutADialogTheErrorObjectIsIo) {
  Dispatcher dispatcher(dir);
  EXPECT_EQ(dispatcher.call("backup_choose_file", "{}").envelope().dump(),
            R"({"error":{"code":"io","message":"Dosya okunamadı ya da yazılamadı."}})");
}

}  // namespace
}  // namespace tessarin::lib
