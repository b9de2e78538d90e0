/*
 * Follows a logged error from the engine's log to Firebase. OmbrakitExceptionTracker picks lines
 * by level, stores those that come before the boot, throttles later ones and passes them to an
 * IExceptionHandler; FirebaseReportBuilder makes a bounded report and FirebaseExceptionProcessor
 * sends it. Most tracker tests put a RecordingHandler in place of the sending, so they see just
 * what would be reported. For live reports a test calls MarkInitialized and Init, then steps the
 * world before it logs, as one frame lets out at most one report.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Exceptions/FirebaseExceptionProcessor.h"
#include "kit/Runtime/Services/Exceptions/FirebaseReportBuilder.h"
#include "kit/Runtime/Services/Exceptions/OmbrakitExceptionTracker.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/firebase/FirebaseSdk.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/World.h"

namespace {

using kit::Ombrakit;

// Keeps each report's condition; may log an error while handling, as a failed send does.
class RecordingHandler : public kit::IExceptionHandler {
public:
    // Records first and logs second, so the outer line is already in the list if the nested one
    // comes back here. A tracker that reported its own errors would show up as "nested error"
    // among the conditions.
    void HandleError(const std::string& condition, const std::string& stackTrace,
                     std::chrono::system_clock::time_point) override {
        conditions.push_back(condition);
        stackTraces.push_back(stackTrace);
        if (logWhileHandling) engine::Debug::LogError("nested error");
    }
    std::vector<std::string> conditions;
    std::vector<std::string> stackTraces;
    bool logWhileHandling = false;
};

// Members are built in this order: the world has to exist before the GameObject is created, and
// the handler is put in place before a test can log. The tracker pointer does not own its
// component.
struct TrackerFixture {
    test::World world;
    kit::OmbrakitExceptionTracker* tracker =
        engine::GameObject::Create("Ombrakit")->AddComponent<kit::OmbrakitExceptionTracker>();
    std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
    TrackerFixture() { tracker->SetHandlerForTesting(handler); }
    // Advances unscaled time to `t` seconds.
    void At(float t) {
        // Steps by the difference only: going from 60.5 to 70 advances 9.5 seconds. A time already
        // reached leaves the clock alone.
        const float now = static_cast<float>(world.rt().GetClock().unscaledTime);
        if (t > now) world.Step(t - now);
    }
};

// Levels 0, 1 and 4 let the error, the assertion and the exception through, and level 2 just the
// warning; the info line matches neither set. The unary plus turns each lambda into a plain
// function pointer, so the list has a single element type.
TEST(OmbrakitExceptionTrackerTest, LevelsSelectWhatIsReported) {
    struct Case {
        std::vector<int32_t> levels;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {{0, 1, 4}, {"error", "assert", "System.Exception: exception"}},
        {{2}, {"warning"}},
    };
    for (const Case& c : cases) {
        TrackerFixture f;
        Ombrakit::MarkInitialized();
        // With a timeout of 0 only the limit of one report per frame is left, which is why each
        // line gets its own step.
        f.tracker->Init(0, c.levels);
        // One line a frame: at most one report per frame.
        for (auto log :
             {+[] { engine::Debug::LogError("error"); }, +[] { engine::Debug::LogAssertion("assert"); },
              +[] { engine::Debug::LogWarning("warning"); }, +[] { engine::Debug::Log("info"); },
              +[] { engine::Debug::LogException("System.Exception", "exception"); }}) {
            f.world.Step();
            log();
        }
        EXPECT_EQ(f.handler->conditions, c.reported);
    }
}

TEST(OmbrakitExceptionTrackerTest, ReportsAreThrottledByTheTimeout) {
    TrackerFixture f;
    Ombrakit::MarkInitialized();
    f.tracker->Init(60, {0, 1, 4});
    // With the last report at 60.5, the lines at 70 and 100 come 9.5 and 39.5 seconds later and
    // are dropped; 131 is 70.5 seconds later and passes.
    for (auto [t, line] : std::vector<std::pair<float, const char*>>{
             {59.f, "at 59"}, {60.5f, "at 60.5"}, {70.f, "at 70"}, {100.f, "at 100"}, {131.f, "at 131"}}) {
        f.At(t);
        engine::Debug::LogError(line);
    }
    // Not before 60 s (the last report time starts at 0); then one per 60 s.
    EXPECT_EQ(f.handler->conditions, (std::vector<std::string>{"at 60.5", "at 131"}));
}

// Init sends the stored lines grouped by level: both errors come before the exception, although it
// was logged first, and the errors keep their own order. All three go out at once despite the 60
// second timeout. The warning was never stored, hence a count of 3.
TEST(OmbrakitExceptionTrackerTest, LinesBeforeTheBootAreKeptAndSentByInitLevelByLevel) {
    TrackerFixture f;
    engine::Debug::LogException("E", "exception 1");
    engine::Debug::LogError("error 1");
    engine::Debug::LogWarning("warning");
    engine::Debug::LogError("error 2");
    EXPECT_EQ(f.tracker->Storage().Count(), 3u);
    f.tracker->Init(60, {0, 1, 4});
    EXPECT_EQ(f.handler->conditions, (std::vector<std::string>{"error 1", "error 2", "E: exception 1"}));
    EXPECT_EQ(f.tracker->Storage().Count(), 0u);
}

TEST(OmbrakitExceptionTrackerTest, ALongBootKeepsOnlyTheNewestLinesAndSaysHowManyWentAway) {
    using Storage = kit::ExceptionStorage;
    struct Case {
        const char* bound;
        size_t lines, lineBytes, kept;
    };
    // In the first case 5 lines are over the entry limit and get dropped. In the second, two lines
    // take MAX_BYTES less 200 and a third no longer fits, so 3 of the 5 go although the count is
    // far from its limit.
    const Case cases[] = {
        {"count", Storage::MAX_ENTRIES + 5, 10, Storage::MAX_ENTRIES},
        {"size", 5, Storage::MAX_BYTES / 2 - 100, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        TrackerFixture f;
        for (size_t i = 0; i < c.lines; ++i) {
            std::string line = "error " + std::to_string(i) + " ";
            // Pads or cuts the line to the exact length, so the byte limit is reached at a known
            // line.
            line.resize(c.lineBytes, 'x');
            engine::Debug::LogError(line);
        }
        EXPECT_EQ(f.tracker->Storage().Count(), c.kept);
        EXPECT_EQ(f.tracker->Storage().Dropped(), c.lines - c.kept);
        EXPECT_LE(f.tracker->Storage().Bytes(), Storage::MAX_BYTES);
        f.tracker->Init(60, {0, 1, 4});
        ASSERT_EQ(f.handler->conditions.size(), c.kept);
        // The oldest survivor has the index of the number dropped, 3 in the size case. The space
        // after the number keeps "error 3" from also matching "error 30".
        EXPECT_EQ(f.handler->conditions.front().rfind("error " + std::to_string(c.lines - c.kept) + " ", 0),
                  0u);
        EXPECT_EQ(f.handler->conditions.back().rfind("error " + std::to_string(c.lines - 1) + " ", 0), 0u);
        EXPECT_TRUE(f.world.HasLog("[Ombrakit] " + std::to_string(c.lines - c.kept) +
                                   " older exception lines were dropped before the kit started"));
        // Init also resets the drop count once it has logged it.
        EXPECT_EQ(f.tracker->Storage().Dropped(), 0u);
    }
}

TEST(OmbrakitExceptionTrackerTest, AKitErrorIsReportedWithItsLineAndNotItsException) {
    TrackerFixture f;
    Ombrakit::MarkInitialized();
    f.tracker->Init(0, {0, 1, 4});
    f.world.Step();
    const std::runtime_error cause("disk on fire");
    Ombrakit::Logger().LogError("Store", "purchase failed", &cause);
    // Must be an ASSERT: the next checks index stackTraces[0], which would be out of bounds had
    // nothing been reported.
    ASSERT_EQ(f.handler->conditions, std::vector<std::string>{"[Store] purchase failed"});
    EXPECT_EQ(f.handler->stackTraces[0].find("disk on fire"), std::string::npos) << f.handler->stackTraces[0];
    EXPECT_EQ(f.handler->stackTraces[0].find("runtime_error"), std::string::npos)
        << f.handler->stackTraces[0];
}

TEST(OmbrakitExceptionTrackerTest, AReportNeverReportsItself) {
    TrackerFixture f;
    Ombrakit::MarkInitialized();
    f.tracker->Init(0, {0, 1, 4});
    f.handler->logWhileHandling = true;
    f.world.Step();
    engine::Debug::LogError("first");
    f.world.Step();
    // The guard against nested reports has to be lifted once a report is handled; if it stayed on,
    // "second" would be lost.
    engine::Debug::LogError("second");
    EXPECT_EQ(f.handler->conditions, (std::vector<std::string>{"first", "second"}));
}

// Works without TrackerFixture, since its handler would replace the sending that has to fail here.
TEST(OmbrakitExceptionTrackerTest, AFailedSendIsLoggedOnceAndNotReportedAgain) {
    test::World world;
    auto settings = firebase::FirebaseSdk::Current().GetSettings();
    settings.callableFailure = "UNAVAILABLE";
    firebase::FirebaseSdk::Current().SetSettings(settings);
    auto* tracker = engine::GameObject::Create("Ombrakit")->AddComponent<kit::OmbrakitExceptionTracker>();
    Ombrakit::MarkInitialized();
    tracker->Init(0, {0, 1, 4});
    world.Step();
    engine::Debug::LogError("broken");
    world.Step();
    const auto logs = world.Logs();
    // If the failure line were reported too, that report would fail as well and log the line
    // again.
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "[LoggerService] Error processing exception report"), 1);
    EXPECT_TRUE(firebase::FirebaseSdk::Current().CallableCalls().empty());
}

TEST(OmbrakitExceptionTrackerTest, DisableRemovesTheTracker) {
    TrackerFixture f;
    engine::Debug::LogError("kept");
    // The raw pointer cannot tell that its component is gone. The Ref can: it turns false once the
    // tracker is destroyed, which is checked after a step.
    engine::Ref<kit::OmbrakitExceptionTracker> ref = f.tracker;
    f.tracker->Disable();
    f.world.Step();
    EXPECT_FALSE(ref);
}

TEST(FirebaseReportBuilderTest, FieldsInOrderBoundedAndWithoutSecrets) {
    test::World world;
    Ombrakit::Secrets().Add("adjust-token-42");
    // 100900 ms is 100.9 seconds; the report carries whole seconds, cut and not rounded, so "100".
    const auto at = std::chrono::system_clock::time_point(std::chrono::milliseconds(100900));
    kit::FirebaseReportBuilder builder;
    auto report = builder.BuildReport("token adjust-token-42 leaked", std::string(10000, 's'), at);
    auto dict = report.RenderToDictionary();
    std::vector<std::string> keys;
    for (auto& [k, v] : dict) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"app_id", "platform", "app_version", "ombrakit_version",
                                              "message", "stack_trace", "client_timestamp", "client_id"}));
    EXPECT_EQ(report.app_id, "zbgame");
    EXPECT_EQ(report.platform, "android");
    EXPECT_EQ(report.ombrakit_version, "1.4.2-rc1");
    EXPECT_EQ(report.client_timestamp, "100");
    EXPECT_EQ(report.message, "token [redacted] leaked");
    EXPECT_EQ(report.stack_trace.size(), kit::FirebaseReportBuilder::MAX_FIELD_LENGTH);

    // A cut never splits a character.
    std::string umlauts;
    // Each character takes two bytes in UTF-8. Alone they fill the limit exactly; the extra "x"
    // shifts them by one, so the limit falls inside a character and the field ends one byte
    // earlier.
    for (int i = 0; i < 3000; ++i) umlauts += "\xc3\xa4";
    EXPECT_EQ(kit::FirebaseReportBuilder::Field(umlauts).size(),
              kit::FirebaseReportBuilder::MAX_FIELD_LENGTH);
    EXPECT_EQ(kit::FirebaseReportBuilder::Field("x" + umlauts).size(),
              kit::FirebaseReportBuilder::MAX_FIELD_LENGTH - 1);

    kit::FirebaseExceptionProcessor().ProcessReport(report);
    const auto calls = firebase::FirebaseSdk::Current().CallableCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "exceptionReceiver");
    EXPECT_EQ(calls[0].data, dict);
}

TEST(FirebaseExceptionProcessorTest, AReportIsPostedToTheCallableFunction) {
    test::World world;
    test::LoopbackServer server;
    server.Http().Post("/exceptionReceiver", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"result": null})", "application/json");
    });
    server.Start();
    firebase::FirebaseSdk& sdk = firebase::FirebaseSdk::Current();
    firebase::FirebaseSdk::Settings settings = sdk.GetSettings();
    // Points the callable functions at the loopback server, so the report travels as a real HTTP
    // request. It must be set before ProcessReport sends.
    settings.functionsUrl = server.Url("");
    sdk.SetSettings(settings);

    auto report = kit::FirebaseReportBuilder().BuildReport("boom \"quoted\"", "at frame",
                                                           std::chrono::system_clock::now());
    kit::FirebaseExceptionProcessor().ProcessReport(report);
    // The request reaches the server some time after ProcessReport returns, so the world is
    // stepped until it is there. A timeout ends the test before Requests()[0] reads an empty list.
    ASSERT_TRUE(test::StepUntilReal(world, [&] { return !server.Requests().empty(); }));
    const auto received = server.Requests()[0];
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.Header("Content-Type"), "application/json");
    // An ordered_json keeps members in the order of the text, where a plain json would sort them
    // by key. The comparison below therefore checks the field order as well.
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(received.body);
    std::vector<std::pair<std::string, std::string>> data;
    for (auto& [k, v] : body.at("data").items()) data.emplace_back(k, v.get<std::string>());
    EXPECT_EQ(data, report.RenderToDictionary());
    EXPECT_EQ(body["data"]["message"], "boom \"quoted\"");
}

}  // namespace
