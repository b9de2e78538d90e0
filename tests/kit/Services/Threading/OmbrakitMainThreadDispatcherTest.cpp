/*
 * Checks the path of work handed to the main thread: calls from any thread queue an action or
 * routine, and a world step drains the queue on the test's own thread. Delays count real time from
 * the drain that picks an action up, and a routine goes on frame by frame after its first drain.
 * The async form carries the result or the exception back through a future.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Threading/OmbrakitMainThreadDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "tests/support/World.h"

namespace {

using kit::Ombrakit;

TEST(OmbrakitMainThreadDispatcherTest, ThreadingMakesOneKeptDispatcherObject) {
    test::World world;
    kit::IThreadingService& first = Ombrakit::Threading();
    EXPECT_EQ(&Ombrakit::Threading(), &first);
    auto& d = Ombrakit::Dispatcher();
    EXPECT_EQ(d.gameObject()->name(), "Ombrakit-MainThreadDispatcher");
    EXPECT_EQ(d.gameObject()->scene(), &world.rt().PersistentScene());
}

TEST(OmbrakitMainThreadDispatcherTest, ManyProducersEachKeepTheirOrderAndAllRunInOneDrain) {
    test::World world;
    kit::IThreadingService& threading = Ombrakit::Threading();
    constexpr int THREADS = 4, PER_THREAD = 500;
    std::vector<std::pair<int, int>> ran;  // main thread only
    // Holds the producers until all are created, so their calls overlap; otherwise the first could
    // finish before the last starts.
    std::atomic<bool> go{false};
    std::vector<std::thread> producers;
    for (int t = 0; t < THREADS; ++t)
        producers.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < PER_THREAD; ++i)
                threading.ExecuteOnMainThread([&ran, t, i] { ran.emplace_back(t, i); }, 0);
        });
    go = true;
    // Joining first means all 2000 actions are queued before the drain and no producer is still
    // running when the vector is read.
    for (auto& p : producers) p.join();
    EXPECT_TRUE(ran.empty());  // never inside the call
    world.Step();
    ASSERT_EQ(ran.size(), static_cast<size_t>(THREADS * PER_THREAD));
    // Holds the next index expected from each thread. Threads may interleave, so (0,0), (1,0),
    // (0,1) passes, but a gap, repeat or swap within one thread fails.
    std::vector<int> next(THREADS, 0);
    for (auto [t, i] : ran) EXPECT_EQ(i, next[t]++);
}

TEST(OmbrakitMainThreadDispatcherTest, DrainOrderDelaysAndFailures) {
    test::World world;
    kit::IThreadingService& threading = Ombrakit::Threading();
    std::vector<std::string> ran;
    threading.ExecuteOnMainThread(
        [&] {
            ran.push_back("a");
            // Queued during the drain: runs in it, after what was queued before.
            threading.ExecuteOnMainThread([&] { ran.push_back("nested"); }, 0);
        },
        0);
    // Sits between two good actions to show that a throw is logged and does not stop the rest of
    // the drain.
    threading.ExecuteOnMainThread([&] { throw std::runtime_error("action failed"); }, 0);
    threading.ExecuteOnMainThread([&] { ran.push_back("b"); }, 0);
    threading.ExecuteOnMainThread([&] { ran.push_back("late"); }, 2.0f);
    world.rt().GetClock().timeScale = 0;  // real time still runs
    world.Step(0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "nested"}));
    EXPECT_TRUE(world.HasLog("std::runtime_error: action failed"));
    // 2 s of real time from the drain that started it.
    world.Step(1.9f);
    EXPECT_EQ(ran.size(), 3u);
    world.Step(0.2f);
    EXPECT_EQ(ran.back(), "late");
}

// Counts before it yields, so the count equals the frames run so far. The pointer must outlive the
// routine.
engine::Routine Counter(int* count, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*count;
        co_await engine::NextFrame{};
    }
}

TEST(OmbrakitMainThreadDispatcherTest, RoutinesStartAtTheNextDrainAndRunOverFrames) {
    test::World world;
    int count = 0;
    std::thread([&] { Ombrakit::Threading().ExecuteOnMainThread(Counter(&count, 3)); }).join();
    EXPECT_EQ(count, 0);
    world.Step();
    EXPECT_EQ(count, 1);
    world.Step();
    world.Step();
    EXPECT_EQ(count, 3);
}

TEST(OmbrakitMainThreadDispatcherTest, AsyncCarriesTheActionsOutcome) {
    test::World world;
    auto ok = Ombrakit::Threading().ExecuteOnMainThreadAsync([] {}, 0);
    // Its future is not ready after the first step. Calling get() then would block for good, since
    // this same thread has to step the world.
    auto failed = Ombrakit::Threading().ExecuteOnMainThreadAsync([] { throw std::logic_error("no"); }, 0.5f);
    world.Step();
    EXPECT_EQ(ok.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_NO_THROW(ok.get());
    EXPECT_EQ(failed.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    world.Step(0.6f);
    EXPECT_THROW(failed.get(), std::logic_error);
}

}  // namespace
