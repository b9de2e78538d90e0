/*
 * Checks how LoggerService spreads lines, errors and custom keys over its outputs, and what the
 * console, the crash reporter and analytics each make of them. The service puts the tag in front
 * as "[X] " and hands the line to each output in turn, with the exception as a separate pointer
 * that may be null. The first two tests use a service of their own with RecordingOutput; those on
 * the shared Ombrakit logger need a World, and there MarkInitialized is the turning point: it
 * silences info on the console and opens analytics to errors.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Analytics/Events/OmbrakitExceptionEvent.h"
#include "kit/Runtime/Services/Logger/AnalyticsLoggerOutput.h"
#include "kit/Runtime/Services/Logger/CrashlyticsLoggerOutput.h"
#include "kit/Runtime/Services/Logger/LoggerService.h"
#include "platform/engine/Errors.h"
#include "platform/firebase/FirebaseSdk.h"
#include "tests/kit/KitFakes.h"
#include "tests/kit/KitWorld.h"

namespace {

using kit::Ombrakit;

// Every call as a line: "log [X] hello", "key a=1".
class RecordingOutput : public kit::ILoggerOutput {
public:
    void Log(const std::string& m) override { Add("log " + m); }
    void LogWarning(const std::string& m) override { Add("warning " + m); }
    void LogError(const std::string& m, const std::exception* e) override {
        // The exception text follows after a slash, and a null pointer leaves it out.
        Add("error " + m + (e ? std::string(" / ") + e->what() : ""));
    }
    void SetCustomKey(const std::string& k, const std::string& v) override { Add("key " + k + "=" + v); }
    std::vector<std::string> lines;
    bool failing = false;

private:
    // Records before it throws, so a failing output still proves that it was called.
    void Add(std::string line) {
        lines.push_back(std::move(line));
        if (failing) throw std::runtime_error("output down");
    }
};

TEST(LoggerServiceTest, LinesGoToEveryOutputInOrderPastAFailingOne) {
    auto broken = std::make_shared<RecordingOutput>();
    broken->failing = true;
    auto healthy = std::make_shared<RecordingOutput>();
    // The failing output comes first: an exception that escaped from it would keep the line from
    // the healthy one. It must also go on receiving lines after it has thrown.
    kit::LoggerService logger({broken, healthy});
    logger.Log("X", "hello");
    logger.LogWarning("Y", "careful");
    const std::invalid_argument cause("bad value");
    logger.LogError("Z", "failed", &cause);
    logger.LogError("Z", "failed quietly", nullptr);
    const std::vector<std::string> expected = {"log [X] hello", "warning [Y] careful",
                                               "error [Z] failed / bad value", "error [Z] failed quietly"};
    EXPECT_EQ(broken->lines, expected);
    EXPECT_EQ(healthy->lines, expected);
}

TEST(LoggerServiceTest, CustomKeysAreKeptAndReplayedToNewOutputs) {
    auto early = std::make_shared<RecordingOutput>();
    kit::LoggerService logger({early});
    logger.SetCustomKey("Ombrakit", "1.4.2-rc1");
    logger.SetCustomKey("Platform", "ios");
    logger.SetCustomKey("Platform", "android");  // replaces, keeps its place
    EXPECT_EQ(early->lines, (std::vector<std::string>{"key Ombrakit=1.4.2-rc1", "key Platform=ios",
                                                      "key Platform=android"}));

    auto late = std::make_shared<RecordingOutput>();
    logger.AddOutput(late);
    // A late output gets the current value of each key, in the order the keys were first set. It
    // never sees "ios", whereas the early output saw both values.
    EXPECT_EQ(late->lines, (std::vector<std::string>{"key Ombrakit=1.4.2-rc1", "key Platform=android"}));
}

TEST(LoggerServiceTest, ConsoleShowsInfoWhileBootingOrOnADebugDeviceAndErrorsAlways) {
    test::World world;
    Ombrakit::Logger().Log("X", "booting");
    Ombrakit::MarkInitialized();
    Ombrakit::Logger().Log("X", "hidden");
    Ombrakit::Logger().LogWarning("X", "hidden too");
    const engine::InvalidOperationException cause("no way");
    Ombrakit::Logger().LogError("X", "shown", &cause);
    kit::Plinquo::SetDebugDevice(true);
    Ombrakit::Logger().Log("X", "debug device");
    EXPECT_EQ(world.Logs(), (std::vector<std::string>{"[X] booting", "[X] shown", "[X] debug device"}));
    // The console prints the message only: the exception is for the crash reporter.
    EXPECT_EQ(world.rt().Log().Captured()[1].message, "[X] shown");
    EXPECT_EQ(world.rt().Log().Captured()[1].stackTrace.find("no way"), std::string::npos);
}

TEST(LoggerServiceTest, CrashReporterGetsTheExceptionOrTheLine) {
    test::World world;
    kit::CrashlyticsLoggerOutput crash;
    const std::out_of_range cause("index 9");
    crash.LogError("[X] with cause", &cause);
    crash.LogError("[X] without cause", nullptr);
    crash.Log("[X] info");
    crash.SetCustomKey("Country", "DE");
    auto& sdk = firebase::FirebaseSdk::Current();
    // Only the call with a cause records an exception, under the cause's own type and text. The
    // error without one becomes a log line instead, and the info line leaves no trace in either
    // list.
    ASSERT_EQ(sdk.RecordedExceptions().size(), 1u);
    EXPECT_EQ(sdk.RecordedExceptions()[0].typeName, "std::out_of_range");
    EXPECT_EQ(sdk.RecordedExceptions()[0].message, "index 9");
    EXPECT_EQ(sdk.CrashlyticsLogs(), std::vector<std::string>{"[X] without cause"});
    EXPECT_EQ(sdk.CustomKeys().at("Country"), "DE");
}

// Records exception events; logs an error from inside its sink, as a failing sink would.
class ExceptionEventHandler : public kit::IAnalyticsEventHandler,
                              public kit::IFirebaseEventHandler<kit::OmbrakitExceptionEvent> {
public:
    std::type_index EventType() const override { return typeid(kit::OmbrakitExceptionEvent); }
    void TrackFirebaseEvent(const kit::OmbrakitExceptionEvent& e, const kit::AnalyticsGameContext&,
                            kit::IAnalyticsEvent::IExtender*) override {
        messages.push_back(e.message.value_or("") + (e.cause ? " / " + e.cause->TypeName : ""));
        // Runs while the first error is still being tracked, so it goes back into the same logger.
        // Were it tracked as well, this method would be called again without end.
        Ombrakit::Logger().LogError("Handler", "sink failed");
    }
    std::vector<std::string> messages;
};

TEST(LoggerServiceTest, AnalyticsOutputTracksErrorsOnceInitializedWithoutRecursing) {
    test::World world;
    auto table = std::make_shared<kittest::TableAnalyticsService>();
    auto handler = std::make_shared<ExceptionEventHandler>();
    // The service has to be set before the handler is registered, as Analytics() is used to reach
    // it on the next line.
    Ombrakit::SetAnalyticsService(table);
    Ombrakit::Analytics().RegisterEventHandler(handler);
    Ombrakit::Logger().AddOutput(std::make_shared<kit::AnalyticsLoggerOutput>());

    // Not tracked, and not made up for later either: after MarkInitialized the handler's list
    // holds only the second error.
    Ombrakit::Logger().LogError("X", "before the boot ends");
    EXPECT_TRUE(handler->messages.empty());
    Ombrakit::MarkInitialized();
    const std::runtime_error cause("boom");
    Ombrakit::Logger().LogError("X", "after", &cause);
    // The sink's own error is not tracked again.
    EXPECT_EQ(handler->messages, std::vector<std::string>{"[X] after / std::runtime_error"});
    EXPECT_TRUE(world.HasLog("[Handler] sink failed"));
}

TEST(LoggerServiceTest, SecretsNeverReachALine) {
    test::World world;
    // Secrets are registered before the line is logged, since masking is applied to the text on
    // its way out.
    Ombrakit::Secrets().Add("tok-1234567");
    Ombrakit::Secrets().Add("abc");  // too short to mask safely
    Ombrakit::Logger().Log("X", "token tok-1234567 and abc");
    Ombrakit::Logger().SetCustomKey("Token", "tok-1234567");
    // Exactly one line is expected, so setting the custom key must print nothing on the console.
    EXPECT_EQ(world.Logs(), std::vector<std::string>{"[X] token [redacted] and abc"});
}

}  // namespace
