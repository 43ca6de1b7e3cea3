/*
 * Tests the worker pool through what its tasks leave behind in local variables. Each test puts the
 * pool in an inner block, so that its destructor has run before the results are read and no task
 * can still be using the captured references. The first test makes two tasks wait for each other;
 * the second closes the pool while one task runs and a hundred are queued.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "webview/worker_pool.hpp"

namespace tessarin::webview {
namespace {

TEST(WorkerPool, RunsTasksOffTheCallingThreadAndInParallel) {
  std::mutex mutex;
  std::condition_variable changed;
  int waiting = 0;
  std::set<std::thread::id> threads;
  {
    WorkerPool pool(2);
    for (int i = 0; i < 2; ++i) {
      pool.post([&] {
        std::unique_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
        ++waiting;
        changed.notify_all();
        // Each task waits for the other: only two threads running at once can finish.
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return waiting == 2; });
      });
    }
    // Declared after the pool, so on a failed ASSERT the lock is released first; the pool's
    // destructor could otherwise wait for tasks that need this mutex.
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return waiting == 2; }));
  }
  EXPECT_EQ(threads.size(), 2u);
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

TEST(WorkerPool, ClosingWaitsForRunningTasksOnly) {
  std::atomic<int> done{0};
  std::atomic<bool> started{false};
  {
    WorkerPool pool(1);
    pool.post([&] {
      started = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ++done;
    });
    while (!started) std::this_thread::yield();
    // Posted only once the single thread is busy with the first task. A pool that worked off its
    // queue on closing would need about 100 seconds here.
    for (int i = 0; i < 100; ++i) pool.post([&] { std::this_thread::sleep_for(std::chrono::seconds(1)); });
  }
  // The first task raises the count only after its sleep, so 1 means that closing waited for it to
  // finish.
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace tessarin::webview
