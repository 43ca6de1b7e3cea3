#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/error.hpp"
#include "lib/dispatcher.hpp"

namespace tessarin::lib {
namespace {

using Kind = Outcome::Kind;

// The registry keeps a reference to bodies_done, so the counter must outlive every dispatcher
// built from it.
Registry test_commands(std::atomic<int>& bodies_done) {
  Registry registry;
  registry.add("answer", [](vault::VaultState&, const ArgObject&) -> Json {
    Json result = Json::object();
    result["recoveryKey"] = "ABCD";
    result["backupSaved"] = true;
    return result;
  });
  registry.add("nothing", [](vault::VaultState&, const ArgObject&) -> Json { return nullptr; });
  registry.add("fails", [](vault::VaultState&, const ArgObject&) -> Json {
    throw vault::VaultError(vault::ErrorCode::locked);
  });
  registry.add("crashes", [](vault::VaultState&, const ArgObject&) -> Json { throw std::runtime_error("boom"); });
  registry.add("needs_path", [&bodies_done](vault::VaultState&, const ArgObject& args) -> Json {
    const std::string& path = args.string("path");
    // Reached only when string has returned, so a missing or mistyped path leaves the counter as
    // it was.
    ++bodies_done;
    return path;
  });
  return registry;
}

// Members are built in the order declared and destroyed in reverse, so bodies_done must stay above
// dispatcher, whose commands refer to it.
class DispatcherTest : public ::testing::Test {
 protected:
  std::atomic<int> bodies_done{0};
  Dispatcher dispatcher{"/nonexistent/vault", test_commands(bodies_done)};
};

// recoveryKey comes before backupSaved, which is not alphabetical order, so an object type that
// sorts its keys would fail here.
TEST_F(DispatcherTest, ResultsGoOutInTheirMemberOrderInsideTheOkEnvelope) {
  auto outcome = dispatcher.call("answer", "{}");
  EXPECT_EQ(outcome.kind, Kind::ok);
  EXPECT_EQ(outcome.envelope().dump(), R"({"ok":{"recoveryKey":"ABCD","backupSaved":true}})");
  EXPECT_EQ(dispatcher.call("nothing", "").envelope().dump(), R"({"ok":null})");
}

// Names must match exactly: a cut name, other letter case or a trailing space is not forgiven.
TEST_F(DispatcherTest, UnknownNamesGetThePlainNotFoundText) {
  for (const char* name : {"vault_statu", "", "VAULT_STATUS", "answer "}) {
    auto outcome = dispatcher.call(name, "{}");
    EXPECT_EQ(outcome.kind, Kind::framework_error);
    EXPECT_EQ(outcome.value, "command " + std::string(name) + " not found");
  }
}

TEST_F(DispatcherTest, VaultErrorsBecomeTheErrorObject) {
  auto outcome = dispatcher.call("fails", "{}");
  EXPECT_EQ(outcome.kind, Kind::vault_error);
  EXPECT_EQ(outcome.envelope().dump(),
            R"({"error":{"code":"locked","message":"Veri kilitli. Uygulamayı yeniden açın."}})");
}

TEST_F(DispatcherTest, ArgumentErrorsArePlainTextsAndTheBodyDoesNotRun) {
  // The last text is cut off and fails in parsing; the others are valid JSON and fail when the
  // command reads path.
  for (const char* args : {R"({})", R"({"path":5})", R"({"path":"a","path":"b"})", R"({"path")"}) {
    SCOPED_TRACE(args);
    auto outcome = dispatcher.call("needs_path", args);
    EXPECT_EQ(outcome.kind, Kind::framework_error);
    EXPECT_TRUE(outcome.value.is_string());
  }
  EXPECT_EQ(bodies_done, 0);
  EXPECT_EQ(dispatcher.call("needs_path", R"({"path":"/x","extra":1})").value, "/x");
  EXPECT_EQ(bodies_done, 1);
}

// Bodies run one at a time, so a throw must also give up the dispatcher's hold, or the next call
// here would never return.
TEST_F(DispatcherTest, ABodyThatThrewDoesNotBlockLaterCommands) {
  EXPECT_EQ(dispatcher.call("crashes", "{}").kind, Kind::framework_error);
  EXPECT_EQ(dispatcher.call("fails", "{}").kind, Kind::vault_error);
  EXPECT_EQ(dispatcher.call("nothing", "{}").kind, Kind::ok);
}

TEST(Dispatcher, BodiesRunOneAtATime) {
  std::atomic<int> inside{0};
  std::atomic<int> overlaps{0};
  Registry registry;
  registry.add("slow", [&](vault::VaultState&, const ArgObject&) -> Json {
    // A second body entering before the first has left sees a count above 1. The sleep widens that
    // window, so an overlap among the 40 calls from 8 threads is likely to show.
    if (++inside > 1) ++overlaps;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    --inside;
    return nullptr;
  });
  Dispatcher dispatcher("/nonexistent/vault", std::move(registry));
  std::vector<std::thread> callers;
  for (int i = 0; i < 8; ++i) {
    callers.emplace_back([&] {
      for (int j = 0; j < 5; ++j) dispatcher.call("slow", "{}");
    });
  }
  for (auto& caller : callers) caller.join();
  EXPECT_EQ(overlaps, 0);
}

TEST_F(DispatcherTest, ARequestLineIsAnsweredWithItsEnvelopeAndWiped) {
  std::string request = R"({"cmd":"answer","args":{}})";
  EXPECT_EQ(dispatcher.answer(request), R"({"ok":{"recoveryKey":"ABCD","backupSaved":true}})");
  // A request can carry a recovery key, so the caller's own string must hold nothing but zero
  // bytes afterwards.
  EXPECT_EQ(request.find_first_not_of('\0'), std::string::npos);
  std::string unknown = R"({"cmd":"nope"})";
  EXPECT_EQ(dispatcher.answer(unknown), R"({"error":"command nope not found"})");
  std::string broken = "{";
  // rfind with position 0 tests for a prefix; the parser's own wording after it is left open.
  EXPECT_EQ(dispatcher.answer(broken).rfind(R"({"error":"invalid request: )", 0), 0u);
}

// Without a registry argument the dispatcher uses the application's own commands.
TEST(Dispatcher, TheApplicationRegistersItsCommands) {
  Dispatcher dispatcher("/nonexistent/vault");
  EXPECT_TRUE(dispatcher.knows("vault_status"));
  EXPECT_TRUE(dispatcher.knows("vault_lock"));
  EXPECT_TRUE(dispatcher.knows("plugin:path|document_dir"));
}

}  // namespace
}  // namespace tessarin::lib
