// The registry of running workers: stopping the last one or all of them
// waits until they have left it.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "filelist/ResultData.h"
#include "filelist/ThreadBase.h"
#include "filelist/WorkerRegistry.h"
#include "support/FakeWorkerWindow.h"

namespace {
using testsupport::FakeWorkerWindow;
using Kind = FakeWorkerWindow::Kind;

/** A worker that waits until it is asked to stop, then finishes; counts
 *  its deletion in `deleted` when given. */
class Idler : public ThreadBase {
 public:
  Idler(WorkerWindow& window, WorkerRegistry& registry, std::atomic<int>* deleted = nullptr)
      : ThreadBase(std::make_shared<WorkerPort>(window), registry), deleted(deleted) {}
  ~Idler() override {
    if (deleted) ++*deleted;
  }
  void RequestStop() override {
    ThreadBase::RequestStop();
    { std::lock_guard<std::mutex> lock(mutex); }
    stop.notify_all();
  }

 protected:
  ExitCode Entry() override {
    window.PostWorkStart();
    {
      std::unique_lock<std::mutex> lock(mutex);
      stop.wait(lock, [&] { return TestDestroy(); });
    }
    PostFinish(kComputedId, -1, 2, 1);
    return nullptr;
  }

 private:
  std::mutex mutex;
  std::condition_variable stop;
  std::atomic<int>* deleted;
};

Idler* Start(FakeWorkerWindow& window, WorkerRegistry& registry, std::atomic<int>* deleted = nullptr) {
  auto* worker = new Idler(window, registry, deleted);
  EXPECT_EQ(worker->Create(), wxTHREAD_NO_ERROR);
  registry.AddThread(worker);
  EXPECT_EQ(worker->Run(), wxTHREAD_NO_ERROR);
  return worker;
}
}  // namespace

TEST(WorkerRegistryTest, StopsTheLastWorkerThenAllOfThem) {
  WorkerRegistry registry;
  EXPECT_EQ(registry.GetLastThread(), nullptr);
  EXPECT_FALSE(registry.StopLastThread());

  FakeWorkerWindow first, second, third;
  Start(first, registry);
  Start(second, registry);
  Start(third, registry);
  ASSERT_TRUE(first.WaitFor([](const FakeWorkerWindow::Request& r) { return r.kind == Kind::WorkStart; }));
  EXPECT_EQ(registry.GetCount(), 3u);

  // Only the last one ends, and it has left when the call returns.
  EXPECT_TRUE(registry.StopLastThread());
  EXPECT_EQ(registry.GetCount(), 2u);
  EXPECT_EQ(third.Of(Kind::Finish).size(), 1u);
  EXPECT_TRUE(second.Of(Kind::Finish).empty());
  EXPECT_TRUE(first.Of(Kind::Finish).empty());

  registry.StopAllThreads();
  EXPECT_EQ(registry.GetCount(), 0u);
  EXPECT_EQ(registry.GetLastThread(), nullptr);
  for (FakeWorkerWindow* window : {&first, &second}) {
    const auto finishes = window->Of(Kind::Finish);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].first, 3855);
    const ResultData& result = finishes[0].result;
    EXPECT_EQ(result.result, -1);
    EXPECT_EQ(result.count, 2u);
    EXPECT_EQ(result.errors, 1u);
    EXPECT_GE(result.elapsedMilliseconds, 0);
  }
  EXPECT_FALSE(registry.StopLastThread());
}

// The registry owns its workers: a stop returns once the worker is joined
// and deleted, and the registry's end stops and deletes the rest, so no
// thread of a worker outlives it.
TEST(WorkerRegistryTest, StoppedWorkersAreJoinedAndDeleted) {
  std::atomic<int> deleted{0};
  FakeWorkerWindow window;
  {
    WorkerRegistry registry;
    Start(window, registry, &deleted);
    Start(window, registry, &deleted);
    EXPECT_TRUE(registry.StopLastThread());
    EXPECT_EQ(deleted.load(), 1);
  }
  EXPECT_EQ(deleted.load(), 2);
  EXPECT_EQ(window.Of(Kind::Finish).size(), 2u);
}
