// notification_show through the command surface: bounded texts, and an answer of true only
// when the notification server took the notification.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/dispatcher.hpp"
#include "platform/notifier.hpp"
#include "support/temp_dir.hpp"

namespace tessarin::lib {
namespace {

// Stands in for the desktop's notifier: it records each notification, whatever answer it is set to
// give.
struct Recording final : platform::Notifier {
  platform::Delivery answer = platform::Delivery::shown;
  // Not owned: the vector belongs to the fixture and must outlive this object.
  std::vector<platform::Notification>* seen;
  explicit Recording(std::vector<platform::Notification>* s) : seen(s) {}
  platform::Delivery show(const platform::Notification& n) override {
    seen->push_back(n);
    return answer;
  }
};

class Notify : public ::testing::Test {
 protected:
  test::TempDir root;
  Dispatcher dispatcher{root / "vault"};
  std::vector<platform::Notification> seen;
  // Borrowed, for changing the answer during a test; not to be used once another notifier has been
  // installed.
  Recording* notifier = nullptr;

  void SetUp() override {
    auto owned = std::make_unique<Recording>(&seen);
    // Taken before the move below, which leaves `owned` null.
    notifier = owned.get();
    platform::install_notifier(std::move(owned));
  }
  // The installed notifier outlives the test body, so it is replaced here, before the fixture's
  // `seen` that it points to is destroyed.
  void TearDown() override { platform::install_notifier(nullptr); }

  // "true", or the error code.
  std::string show(const std::string& title, const std::string& body) {
    Json args = {{"id", "senet|1"}, {"title", title}, {"body", body}, {"target", "senet|1"}};
    Outcome out = dispatcher.call("notification_show", args.dump());
    // Dumped as JSON, so a boolean true gives "true" while a string would keep its quotes.
    if (out.kind == Outcome::Kind::ok) return out.value.dump();
    if (out.kind == Outcome::Kind::framework_error) return "framework";
    return out.value["code"].get<std::string>();
  }
};

TEST_F(Notify, TextsPastTheirBoundsAreRefusedBeforeAnythingIsSent) {
  // Both texts exactly at their bounds are still accepted.
  EXPECT_EQ(show(std::string(platform::kMaxNotificationTitle, 'a'), std::string(platform::kMaxNotificationBody, 'b')),
            "true");
  EXPECT_EQ(show("Gecikmiş ödeme: Senet", std::string(10 * 1024 * 1024, 'b')), "invalid_input");
  // One character too many, with an empty body, so the title alone causes the refusal.
  EXPECT_EQ(show(std::string(platform::kMaxNotificationTitle + 1, 'a'), ""), "invalid_input");
  // Only the first call reached the notifier; the refused ones stopped before it.
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Notify, ANotificationNotDeliveredAnswersAnError) {
  notifier->answer = platform::Delivery::failed;
  EXPECT_EQ(show("Gecikmiş ödeme: Senet", "Senet · ₺1.200"), "io");
  notifier->answer = platform::Delivery::no_service;
  EXPECT_EQ(show("Gecikmiş ödeme: Senet", "Senet · ₺1.200"), "unsupported_platform");
  // Having no notifier at all answers the same as one that reports no_service.
  platform::install_notifier(nullptr);
  EXPECT_EQ(show("Gecikmiş ödeme: Senet", "Senet · ₺1.200"), "unsupported_platform");
}

}  // namespace
}  // namespace tessarin::lib
