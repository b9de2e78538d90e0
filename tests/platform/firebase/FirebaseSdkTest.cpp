/*
 * Checks the Firebase layer by its visible effects: how a dependency check ends, what
 * continuations see, and which logs, exceptions, keys and function calls are recorded. Each test
 * builds a World before it uses FirebaseSdk::Current(). Behaviour is chosen either by copying the
 * settings, changing one field and storing them back, or through a JSON file in the data
 * directory, and this comes before the call it should affect. Results come back through tasks,
 * which carry either a value or the exception that ended them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/firebase/Crashlytics.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/FirebaseFunctions.h"
#include "tests/support/World.h"

namespace {

using firebase::DependencyStatus;
using firebase::FirebaseSdk;

TEST(FirebaseSdkTest, DependencyCheckContinuesOnAWorkerThreadInOrder) {
    test::World world;
    FirebaseSdk& sdk = FirebaseSdk::Current();
    auto settings = sdk.GetSettings();
    // The short delay lets both continuations be attached while the check is still expected to be
    // waiting on its worker.
    settings.dependencyLatencyMs = 20;
    sdk.SetSettings(settings);

    const auto mainThread = std::this_thread::get_id();
    // These are atomic because the continuations write them off the main thread while the test
    // body reads them.
    std::atomic<bool> onWorker{false};
    std::atomic<int> order{0};
    std::atomic<int> firstAt{0}, secondAt{0};
    auto first = firebase::FirebaseApp::CheckAndFixDependenciesAsync().ContinueWith(
        [&](const firebase::Task<DependencyStatus>& t) {
            onWorker = std::this_thread::get_id() != mainThread;
            EXPECT_EQ(t.Result(), DependencyStatus::Available);
            firstAt = ++order;
            // The throw faults the task that ContinueWith returned, not the check itself, and the
            // second continuation receives that faulted task.
            throw std::runtime_error("continuation failed");
        });
    auto second = first.ContinueWith([&](const firebase::Task<firebase::Unit>& t) {
        secondAt = ++order;
        // A failed ASSERT here leaves only the lambda; the test body goes on.
        ASSERT_TRUE(t.IsFaulted());
        try {
            std::rethrow_exception(t.Exception());
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "continuation failed");
        }
    });
    // The lambdas hold references to locals, so the test must not go on to read them, or return,
    // before the last continuation has ended.
    second.Wait();
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(firstAt, 1);
    EXPECT_EQ(secondAt, 2);
    // The second continuation caught the exception, so the fault stops there and does not pass
    // down the chain.
    EXPECT_FALSE(second.IsFaulted());
}

TEST(FirebaseSdkTest, StoppingTheWorkersCutsTheDependencyCheckShort) {
    test::World world;
    FirebaseSdk& sdk = FirebaseSdk::Current();
    auto settings = sdk.GetSettings();
    settings.dependencyLatencyMs = 10 * 60 * 1000;  // sat out, this test would outlast any time-out
    sdk.SetSettings(settings);
    auto check = firebase::FirebaseApp::CheckAndFixDependenciesAsync();
    std::atomic<bool> continued{false};
    auto next = check.ContinueWith([&](const firebase::Task<DependencyStatus>&) { continued = true; });
    EXPECT_TRUE(sdk.GetWorkers()->Busy()) << "the game loop sees the wait";
    // JoinAll must end the wait early as well as join; otherwise it would block for the full ten
    // minutes.
    sdk.GetWorkers()->JoinAll();
    EXPECT_FALSE(sdk.GetWorkers()->Busy());
    ASSERT_TRUE(check.IsCompleted());
    ASSERT_TRUE(check.IsFaulted());
    EXPECT_THROW(check.Result(), std::runtime_error);
    // Nothing waits on the continuation itself, so it must have run by the time JoinAll returns.
    EXPECT_TRUE(continued) << "what waits on the check still hears of its end";
}

TEST(FirebaseSdkTest, SettingsFileSetsStatusFailuresAndCollection) {
    test::World world;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first Firebase call below needs the settings.
    std::ofstream(world.rt().DataDir() / FirebaseSdk::SETTINGS_FILE)
        << R"({"dependencyStatus": "UnavailableUpdating", "crashlyticsCollectionEnabled": false,
              "callableFailure": "INTERNAL"})";
    EXPECT_EQ(firebase::FirebaseApp::CheckAndFixDependenciesAsync().Result(),
              DependencyStatus::UnavailableUpdating);
    EXPECT_FALSE(firebase::Crashlytics::IsCrashlyticsCollectionEnabled());
    auto callable = firebase::FirebaseFunctions::DefaultInstance().GetHttpsCallable("exceptionReceiver");
    // The configured failure is thrown by CallAsync itself, and the refused call is not added to
    // the recorded ones.
    EXPECT_THROW(callable.CallAsync({{"a", "b"}}), firebase::FunctionsException);
    EXPECT_TRUE(FirebaseSdk::Current().CallableCalls().empty());

    const auto bad = world.rt().DataDir() / "bad.json";
    std::ofstream(bad) << R"({"dependencyStatus": "Maybe", "crashlyticsCollectionEnabled": false})";
    // Values are judged one by one: the unknown status falls back to its default, while the valid
    // collection flag beside it is still taken.
    const FirebaseSdk::Settings read = FirebaseSdk::LoadSettings(bad.string());
    EXPECT_EQ(read.dependencyStatus, FirebaseSdk::Settings{}.dependencyStatus);
    EXPECT_FALSE(read.crashlyticsCollectionEnabled);
    EXPECT_TRUE(
        world.HasLog(bad.string() + ": \"dependencyStatus\" has no value \"Maybe\"; its default is kept"));
}

TEST(FirebaseSdkTest, FaultedCheckAndRecords) {
    test::World world;
    FirebaseSdk& sdk = FirebaseSdk::Current();
    auto settings = sdk.GetSettings();
    settings.dependencyCheckFailure = "no play services";
    sdk.SetSettings(settings);
    auto check = firebase::FirebaseApp::CheckAndFixDependenciesAsync();
    // Wait returns normally on a faulted task; only Result throws the stored failure.
    check.Wait();
    EXPECT_TRUE(check.IsFaulted());
    EXPECT_THROW(check.Result(), std::runtime_error);

    firebase::Crashlytics::Log("line");
    firebase::Crashlytics::RecordException("engine::FormatException", "bad");
    firebase::Crashlytics::SetCustomKey("Platform", "android");
    // Writing a key again replaces its value, so "ios" is what remains.
    firebase::Crashlytics::SetCustomKey("Platform", "ios");
    firebase::FirebaseFunctions::DefaultInstance()
        .GetHttpsCallable("exceptionReceiver")
        .CallAsync({{"k", "v"}});
    EXPECT_EQ(sdk.CrashlyticsLogs(), std::vector<std::string>{"line"});
    ASSERT_EQ(sdk.RecordedExceptions().size(), 1u);
    EXPECT_EQ(sdk.RecordedExceptions()[0].typeName, "engine::FormatException");
    EXPECT_EQ(sdk.CustomKeys().at("Platform"), "ios");
    ASSERT_EQ(sdk.CallableCalls().size(), 1u);
    EXPECT_EQ(sdk.CallableCalls()[0].name, "exceptionReceiver");
}

}  // namespace
