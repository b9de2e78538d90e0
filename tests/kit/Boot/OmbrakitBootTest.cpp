/*
 * Boots the kit's facade in a simulated world and checks what each stage of the start-up does and
 * when. A case prepares what the boot will read (settings files, client state, ads maker, bridge
 * answers), adds the facade and steps frames until Ombrakit::Initialized() or until the step where
 * the boot should stop. Progress is read from BootStep, BootTrace and the logs. That preparation
 * has to come before the facade, because the boot starts consuming it with the first frames.
 * Post-init work follows about a second after initialisation, so the later cases keep stepping
 * past that point.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "kit/Runtime/Config/AppRegistrySettingsResolver.h"
#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Firebase/FirebaseInit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Ads/AdsServiceInitializerFactory.h"
#include "kit/Runtime/Services/Analytics/Events/FirstGameStartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/GameStartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/SubsystemLoadEvent.h"
#include "kit/Runtime/Services/Exceptions/OmbrakitExceptionTracker.h"
#include "kit/Runtime/Services/Session/OmbrakitSessionTracker.h"
#include "kit/Runtime/Services/Threading/OmbrakitMainThreadDispatcher.h"
#include "platform/android/AndroidBridge.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/firebase/FirebaseSdk.h"
#include "tests/kit/KitFakes.h"
#include "tests/kit/KitWorld.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace {

using kit::Ombrakit;
using kit::Plinquo;

// A pre-init hook that waits the given frames, and records what the boot asked of it.
class FramesExtension : public engine::Behaviour, public kit::IOmbrakitExtension {
public:
    // With frames at 0 it returns an empty routine, which the boot treats like having no
    // extension: one frame passes. Otherwise the boot waits as many frames as asked.
    engine::Routine OnPreInit() override {
        ++preInitCalls;
        if (frames == 0) return {};
        return Wait(frames);
    }
    engine::Routine ShowDefaultConsentDialog() override { return {}; }
    int frames = 0;
    int preInitCalls = 0;

private:
    // Static, with the count passed by value, so the suspended routine keeps its own copy and does
    // not read the component again.
    static engine::Routine Wait(int frames) {
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    }
};

// An ads start-up that ends when the test says so, or fails.
struct AdsGate {
    // Both flags are polled once a frame by the start-up routine, so a change made by a test takes
    // effect on the next step. If both are set, the failure wins.
    bool open = false;
    bool fail = false;
};
class GatedAdsInitializer : public kit::IAdsServiceInitializer {
public:
    GatedAdsInitializer(AdsGate* gate, kit::LazyAdsService* front) : gate_(gate), front_(front) {}
    engine::Routine Initialize() override { return Run(gate_, front_); }

private:
    // Static, so the running routine holds the two pointers and does not depend on the initializer
    // object staying alive.
    static engine::Routine Run(AdsGate* gate, kit::LazyAdsService* front) {
        while (!gate->open && !gate->fail) co_await engine::NextFrame{};
        // Ends the routine with an error instead of switching the front over; the boot that waits
        // on it stops at the same step and the message reaches the log.
        if (gate->fail) throw std::runtime_error("mediation start-up failed");
        // Handing a service to the front is what makes LazyAds report itself initialized.
        front->Initialize(std::make_shared<kittest::RecordingAdsService>());
    }
    AdsGate* gate_;
    kit::LazyAdsService* front_;
};

void GateAds(AdsGate& gate) {
    // The maker captures the gate by reference, so the gate has to outlive any boot that may still
    // call the maker.
    kit::AdsServiceInitializerFactory::SetMaker([&gate](const kit::AdsServiceInitializerContext& c) {
        return std::make_unique<GatedAdsInitializer>(&gate, c.LazyAdsService);
    });
}

// True when the read raises the not-initialized error, false when it returns. A different message
// is recorded as a failure but still counts as raised, and a different exception type passes
// through and fails the test.
bool Raises(void (*read)()) {
    try {
        read();
        return false;
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Ombrakit is not initialized");
        return true;
    }
}
void ReadData() {
    (void)Ombrakit::Data();
}
void ReadInstance() {
    (void)Ombrakit::Instance();
}
void ReadUA() {
    (void)Ombrakit::UA();
}

// Steps, each as a frame offset from step 0, for a given pre-init wait.
std::vector<std::pair<int, int64_t>> RelativeTrace(const Ombrakit& facade) {
    std::vector<std::pair<int, int64_t>> out;
    // Needs at least one trace entry, since front() on an empty vector is undefined. Subtracting
    // the first frame makes runs comparable: (0, 7), (1, 8) becomes (0, 0), (1, 1).
    const int64_t first = facade.BootTrace().front().second;
    for (auto [step, frame] : facade.BootTrace()) out.emplace_back(step, frame - first);
    return out;
}

TEST(OmbrakitBootTest, StepsRunInOrderOneFramePerWait) {
    struct Case {
        int preInitFrames;
        bool withExtension;
    };
    // The middle case has an extension that waits for nothing, and must give the same trace as
    // having none.
    for (Case c : {Case{0, false}, Case{0, true}, Case{3, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "pre-init frames " << c.preInitFrames << ", extension " << c.withExtension);
        test::World world;
        // The ads start-up's own waits are not counted here: it switches the front at once.
        AdsGate ads{true};
        GateAds(ads);
        engine::GameObject* go = engine::GameObject::Create("Ombrakit");
        FramesExtension* ext = nullptr;
        if (c.withExtension) {
            ext = go->AddComponent<FramesExtension>();
            ext->frames = c.preInitFrames;
        }
        // Inactive while the facade is added, so that its extension field is set before it wakes
        // and begins to boot.
        go->SetActive(false);
        auto* facade = go->AddComponent<Ombrakit>();
        facade->extension = ext;
        go->SetActive(true);
        ASSERT_TRUE(world.RunUntil([] { return Ombrakit::Initialized(); }, 5.f));
        world.RunFor(0.1f);
        // The pre-init hook's own frames, or one frame for none.
        const int64_t p = c.preInitFrames > 0 ? c.preInitFrames : 1;
        // The platform client's start-up takes the frames its advertising id and configuration
        // take (at least one); every other step takes only its own waits.
        const std::vector<std::pair<int, int64_t>> trace = RelativeTrace(*facade);
        ASSERT_EQ(trace.size(), 12u);
        // Measured from the run rather than fixed, because that wait varies; all later steps are
        // then expected relative to it.
        const int64_t q = trace[3].second - trace[2].second;
        EXPECT_GE(q, 1);
        // With p = 3 and q = 1 the frames are 0, 1, 4, 5, 6, 7, 8, 9, 9, 10, 11, 12. Steps 7 and 8
        // share a frame because the ads gate is already open.
        const std::vector<std::pair<int, int64_t>> expected = {
            {0, 0},         {1, 1},         {2, 1 + p},     {3, 1 + p + q}, {4, 2 + p + q},  {5, 3 + p + q},
            {6, 4 + p + q}, {7, 5 + p + q}, {8, 5 + p + q}, {9, 6 + p + q}, {10, 7 + p + q}, {11, 8 + p + q}};
        EXPECT_EQ(trace, expected);
        // One past the last traced step, 11.
        EXPECT_EQ(facade->BootStep(), 12);
        if (ext) {
            EXPECT_EQ(ext->preInitCalls, 1);
        }
        EXPECT_EQ(&Ombrakit::Instance(), facade);
        // The facade's object carries what the steps added; disabled tracking removed its tracker.
        EXPECT_NE(go->GetComponent<kit::FirebaseInit>(), nullptr);
        EXPECT_NE(go->GetComponent<kit::OmbrakitSessionTracker>(), nullptr);
        EXPECT_EQ(go->GetComponent<kit::OmbrakitExceptionTracker>(), nullptr);
        EXPECT_TRUE(world.HasLog("[Ombrakit] Initializing @ 0.00s"));
        EXPECT_TRUE(world.HasLog("[Ombrakit] BuildInfoService is ready : id [local] git ref [local]"));
    }
}

TEST(OmbrakitBootTest, AccessorsRaiseUntilTheirStep) {
    test::World world;
    AdsGate gate{true, false};
    GateAds(gate);
    auto* facade = kittest::AddFacade();
    struct Seen {
        int step;
        bool data, instance, ua;
    };
    std::vector<Seen> seen;
    // Samples before stepping, so the first entry is from before the boot's first frame, and each
    // entry was taken while the kit was not yet initialized. The limit of 100 turns a boot that
    // hangs into a failure instead of an endless loop.
    while (!Ombrakit::Initialized()) {
        seen.push_back({facade->BootStep(), Raises(ReadData), Raises(ReadInstance), Raises(ReadUA)});
        world.Step();
        ASSERT_LT(seen.size(), 100u);
    }
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.step);
        // Data becomes readable at step 4, well before the instance and UA, which still raise in
        // every sample taken here.
        EXPECT_EQ(s.data, s.step < 4);
        EXPECT_TRUE(s.instance);  // until step 10
        EXPECT_TRUE(s.ua);
    }
    EXPECT_FALSE(Raises(ReadInstance));
    EXPECT_FALSE(Raises(ReadUA));
}

TEST(OmbrakitBootTest, WaitsForThePlatformClientWithoutATimeout) {
    test::World world;
    Plinquo::SetCurrentState(Plinquo::State::Initializing);  // started by someone else; never re-started
    auto* facade = kittest::AddFacade();
    // Half a minute leaves the boot on step 2: it neither gives up on the client nor starts it
    // again.
    world.RunFor(30.f, 0.5f);
    EXPECT_EQ(facade->BootStep(), 2);
    EXPECT_FALSE(Ombrakit::Initialized());
    EXPECT_EQ(Plinquo::CurrentState(), Plinquo::State::Initializing);

    Plinquo::SetCurrentState(Plinquo::State::Initialized);
    // The next poll, at most 0.1 s of real time later, goes on.
    int frames = 0;
    while (facade->BootStep() < 3) {
        world.Step(0.02f);
        // Six frames of 0.02 s make 0.12 s, just enough to cover one 0.1 s poll.
        ASSERT_LE(++frames, 6);
    }
    EXPECT_TRUE(world.RunUntil([] { return Ombrakit::Initialized(); }, 2.f));
}

TEST(OmbrakitBootTest, WaitsForTheAdsStartUpAndStopsWhenItFails) {
    {
        test::World world;
        AdsGate gate;
        GateAds(gate);
        auto* facade = kittest::AddFacade();
        // The closed gate holds the boot at step 7, however long the wait.
        world.RunFor(20.f);
        EXPECT_EQ(facade->BootStep(), 7);
        EXPECT_FALSE(Ombrakit::LazyAds().IsInitialized());
        gate.open = true;
        // One frame is enough: the routine sees the open gate, hands over the service, and the
        // boot moves on to step 8 within the same step.
        world.Step();
        EXPECT_EQ(facade->BootStep(), 8);
        EXPECT_TRUE(Ombrakit::LazyAds().IsInitialized());
        EXPECT_TRUE(world.RunUntil([] { return Ombrakit::Initialized(); }, 1.f));
    }
    {
        test::World world;
        AdsGate gate;
        GateAds(gate);
        auto* facade = kittest::AddFacade();
        world.RunFor(1.f);
        gate.fail = true;
        // Far longer than a normal boot needs, to show that the failure ended it rather than
        // delayed it.
        world.RunFor(5.f);
        EXPECT_EQ(facade->BootStep(), 7);  // the boot ended there
        EXPECT_FALSE(Ombrakit::Initialized());
        EXPECT_TRUE(world.HasLog("std::runtime_error: mediation start-up failed"));
    }
}

TEST(OmbrakitBootTest, MissingBuildSettingsEndTheBootAtThePlatformClient) {
    test::WorldOptions o;
    // Declared before the world, so it is destroyed after it and the folder outlasts everything
    // that reads from it.
    const test::TempDir dir("kit-no-settings");
    // The content folder holds two empty directories and nothing else, so the settings lookup is
    // what fails.
    std::filesystem::create_directories(dir / "Resources");
    std::filesystem::create_directories(dir / "Scenes");
    o.contentDir = dir.String();
    test::World world(o);
    auto* facade = kittest::AddFacade();
    world.RunFor(3.f);
    EXPECT_EQ(facade->BootStep(), 2);
    EXPECT_FALSE(Ombrakit::Initialized());
    EXPECT_TRUE(world.HasLog("std::runtime_error: Failed to load App Registry Settings : not found"));
    EXPECT_TRUE(world.HasLog("[Ombrakit] BuildInfoService is not available"));
}

TEST(OmbrakitBootTest, ASecondFacadeDestroysItsOwnObject) {
    test::World world;
    auto* first = kittest::AddFacade("First");
    // Held through a Ref, because the refused facade takes its whole object with it on the next
    // step and a plain pointer would dangle.
    engine::Ref<engine::GameObject> during = kittest::AddFacade("During")->gameObject();
    world.Step();
    EXPECT_FALSE(during);
    ASSERT_TRUE(world.RunUntil([] { return Ombrakit::Initialized(); }, 5.f));
    // The same refusal has to work once the boot is over, not just while it runs.
    engine::Ref<engine::GameObject> after = kittest::AddFacade("After")->gameObject();
    world.Step();
    EXPECT_FALSE(after);
    EXPECT_EQ(&Ombrakit::Instance(), first);
    // Still one full trace of 12 entries: the refused facades neither restarted the boot nor added
    // steps to it.
    EXPECT_EQ(first->BootTrace().size(), 12u);
}

TEST(OmbrakitBootTest, StartEventsReachAnalyticsInOrderFirstStartOnlyOnce) {
    test::WorldOptions o;
    // Preferences go to files in a folder that outlives both worlds, so the second run starts with
    // what the first one stored. Without this, both runs would look like a first start.
    o.filePrefs = true;
    const test::TempDir dataDir("kit-boot-starts");
    o.dataDir = dataDir.String();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        test::World world(o);
        kittest::AddFacade();
        ASSERT_TRUE(world.RunUntil([] { return Ombrakit::Initialized(); }, 5.f));
        // The kit's own handlers send them to Firebase: what went out, then what still waits.
        std::vector<kit::FirebaseEventBuilder::FirebaseEvent> events = kit::FirebaseEventBuilder::Delivered();
        // Waiting events were raised after those already delivered, so appending them keeps the
        // overall order.
        for (auto& e : kit::FirebaseEventBuilder::Queue()) events.push_back(e);
        std::vector<std::string> starts;
        const kit::FirebaseEventBuilder::FirebaseEvent* gameStart = nullptr;
        const kit::FirebaseEventBuilder::FirebaseEvent* lastLoad = nullptr;
        for (const auto& e : events) {
            if (e.Name == "first_game_start" || e.Name == "game_start") starts.push_back(e.Name);
            // These pointers refer into events, which must not grow after this loop begins.
            if (e.Name == "game_start") gameStart = &e;
            // Overwritten at each match, so it ends up on the last subsystem to report.
            if (e.Name == "subsystem_load") lastLoad = &e;
        }
        std::vector<std::string> expected;
        if (run == 1) expected.push_back("first_game_start");
        expected.push_back("game_start");
        EXPECT_EQ(starts, expected);
        ASSERT_NE(gameStart, nullptr);
        // Gives a default Value for an absent name, so a missing parameter shows up as a mismatch
        // in the comparison.
        auto param = [](const kit::FirebaseEventBuilder::FirebaseEvent& e, const std::string& name) {
            for (const auto& p : e.Parameters)
                if (p.name == name) return p.value;
            return kit::FirebaseEventBuilder::Value{};
        };
        // The session number is counted in the stored preferences: 1 in the first run, 2 in the
        // second.
        EXPECT_EQ(param(*gameStart, "session_id"), kit::FirebaseEventBuilder::Value{int64_t{run}});
        ASSERT_NE(lastLoad, nullptr);  // the kit's own, at the end of the boot
        EXPECT_EQ(param(*lastLoad, "subsystem_name"),
                  kit::FirebaseEventBuilder::Value{std::string("Ombrakit")});
    }
}

TEST(OmbrakitBootTest, FirebaseStartsOnAWorkerAndKeysReachTheCrashReporter) {
    test::World world;
    // Set before the boot, since the log level and the Environment key checked below both depend
    // on it.
    Plinquo::SetDebugDevice(true);
    kittest::AddFacade();
    ASSERT_TRUE(world.RunUntil([] { return Ombrakit::Initialized(); }, 5.f));
    // The start-up finishes on a worker thread, so the number of frames it takes is not fixed; the
    // wait is for the recorded time instead.
    ASSERT_TRUE(kittest::StepUntil(world, [] { return kit::FirebaseInit::InitTime().has_value(); }));
    EXPECT_TRUE(kit::FirebaseEventBuilder::FirebaseReady());
    EXPECT_TRUE(world.HasLogContaining("[Ombrakit] Firebase initialized @ "));
    auto& sdk = firebase::FirebaseSdk::Current();
    EXPECT_EQ(sdk.GetLogLevel(), firebase::LogLevel::Debug);
    // Keys set before the crash-report output existed were replayed to it.
    const auto keys = sdk.CustomKeys();
    EXPECT_EQ(keys.at("Ombrakit"), "1.4.2-rc1");
    EXPECT_EQ(keys.at("Platform"), "android");
    EXPECT_EQ(keys.at("Environment"), "Debug");
}

TEST(OmbrakitBootTest, FirebaseDependencyFailuresAreLoggedOnTheMainThread) {
    struct Case {
        const char* settings;
        const char* line;
    };
    // Two ways to fail: the dependency check answers with a bad status, or the check itself raises
    // an error. Each has its own log line.
    const Case cases[] = {
        {R"({"dependencyStatus": "UnavailableMissing"})",
         "[FirebaseInit] Could not resolve all Firebase dependencies: UnavailableMissing"},
        {R"({"dependencyCheckFailure": "play services crashed"})", "[FirebaseInit] Firebase init failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        test::World world;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the facade is added.
        std::ofstream(world.rt().DataDir() / firebase::FirebaseSdk::SETTINGS_FILE) << c.settings;
        kittest::AddFacade();
        ASSERT_TRUE(kittest::StepUntil(world, [&] { return world.HasLog(c.line); }));
        EXPECT_FALSE(kit::FirebaseEventBuilder::FirebaseReady());
        // The replay of stored keys has to wait for a working Firebase, so none may have arrived
        // after a failed start.
        EXPECT_EQ(firebase::FirebaseSdk::Current().CustomKeys().count("Platform"), 0u);
    }
}

// Post-init times one GET to the configured address; the answer itself is thrown away.
TEST(OmbrakitBootTest, PostInitTimesTheFirebaseRemoteConfigRequest) {
    struct Case {
        const char* path;  // on the loopback server; null: an address where nothing listens
        const char* line;
    };
    const Case cases[] = {
        {"/config", "[Ombrakit] Firebase remote config loaded @ "},
        {"/broken", "[Ombrakit] Firebase remote config load error [HTTP/1.1 500]"},
        {nullptr, "[Ombrakit] Firebase remote config load error [Cannot connect to destination host]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        test::World world;
        test::LoopbackServer server;
        server.Http().Get("/config", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{}", "application/json");
        });
        server.Http().Get("/broken",
                          [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        server.Start();
        // The null path gives a bare address on a port that refuses connections, so the request
        // fails before there is an HTTP status to report.
        const std::string url =
            c.path ? server.Url(c.path)
                   : "http://127.0.0.1:" + std::to_string(test::LoopbackServer::RefusedPort());
        Plinquo::SetDebugDevice(true);  // the kit's own lines reach the console only on a debug device
        // The address is spliced between two raw strings to give one JSON object nested as config,
        // firebase, remoteConfigUrl. It has to be on disk before the facade boots.
        std::ofstream(world.rt().DataDir() / kit::AppRegistrySettingsResolver::DataFileName)
            << R"({"config": {"firebase": {"remoteConfigUrl": ")" << url << R"("}}})";
        kittest::AddFacade();
        ASSERT_TRUE(world.RunUntil([] { return Ombrakit::Initialized(); }, 5.f));
        world.RunFor(0.9f);
        // 0.9 s after initialisation is still short of post-init, so the server must have seen
        // nothing yet.
        EXPECT_TRUE(server.Requests().empty()) << "sent before post-init";
        // The reply arrives over a real socket, so simulated time alone cannot bring it; this wait
        // lets real time pass.
        ASSERT_TRUE(test::StepUntilReal(world, [&] { return world.HasLogContaining(c.line); })) << c.line;
        // Two of the three expected lines contain "error"; for the successful one, no load error
        // may have been logged at all.
        EXPECT_EQ(world.HasLogContaining("Firebase remote config load error"),
                  std::string(c.line).find("error") != std::string::npos);
        // In the refused case the request goes to another port, so this server has nothing to
        // count.
        if (c.path) {
            EXPECT_EQ(server.Requests().size(), 1u);
        }
    }
}

TEST(OmbrakitBootTest, PostInitChecksTheConfigurationAndStartsTheWatchdog) {
    struct Case {
        bool applyConfig;
        bool watchdog;
        bool anr;
    };
    // The flags are not independent: the watchdog needs its configuration section, and the
    // detection needs the watchdog, so these three combinations form a ladder.
    for (Case c : {Case{false, false, false}, Case{true, true, false}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.applyConfig << c.watchdog << c.anr);
        test::World world;
        Plinquo::SetDebugDevice(true);
        if (c.applyConfig)
            Plinquo::ApplyRemoteConfig("v3", R"({"anrWatchdog": {"enabled": true, "timeout": 60000}})",
                                       false);
        auto& bridge = android::AndroidBridge::Current();
        // In this case the Java side answers the initialize call with true, which the kit reports
        // as a detected ANR; the answer must be registered before the watchdog starts.
        if (c.anr)
            bridge.SetAnswer(android::AndroidBridge::WATCHDOG_CLASS, "initialize",
                             [](const android::JavaArgs&) { return android::JavaValue(true); });
        kittest::AddFacade();
        ASSERT_TRUE(world.RunUntil([] { return Ombrakit::Initialized(); }, 5.f));
        world.RunFor(0.9f);
        // Checked at 0.9 s and again at 1.1 s after initialisation, which brackets post-init at
        // about 1 s.
        EXPECT_FALSE(world.HasLogContaining("Remote config is not set"));
        world.RunFor(0.2f);
        EXPECT_EQ(world.HasLog("[Ombrakit] Remote config is not set"), !c.applyConfig);
        // The watchdog class is called 5 s after post-init, with the section's timeout, or never.
        world.RunFor(4.8f);
        // By now 0.9 + 0.2 + 4.8 = 5.9 s have passed, just short of the 6 s at which the call is
        // due; the next 0.3 s carry the clock past it.
        EXPECT_TRUE(bridge.CallsOf(android::AndroidBridge::WATCHDOG_CLASS, "initialize").empty());
        world.RunFor(0.3f);
        const auto calls = bridge.CallsOf(android::AndroidBridge::WATCHDOG_CLASS, "initialize");
        // Asserted rather than expected, because the lines below index the first call.
        ASSERT_EQ(calls.size(), c.watchdog ? 1u : 0u);
        if (!c.watchdog) continue;
        // The timeout crosses the bridge as a 32-bit integer; std::get throws if the argument has
        // another type.
        EXPECT_EQ(std::get<int32_t>(calls[0].args[0]), 60000);
        const auto logs = world.Logs();
        // The error itself; its analytics event echoes the message to the console as a warning.
        const auto errors = world.Logs(engine::LogType::Error);
        // Gives the index of the first log line that starts with the prefix, or logs.size() when
        // there is none. rfind with position 0 compares only at the start of the line, so an echo
        // with text in front of it does not match.
        auto at = [&](const std::string& prefix) {
            return std::find_if(logs.begin(), logs.end(),
                                [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }) -
                   logs.begin();
        };
        const auto n = static_cast<long>(logs.size());
        // These two assertions establish that both lines exist; otherwise the order checks below
        // would compare the not-found index.
        ASSERT_LT(at("[Watchdog] ANR Watchdog timeout [60000]"), n);
        ASSERT_LT(at("[Ombrakit] ANR Watchdog initialized @ "), n);
        EXPECT_LT(at("[Watchdog] ANR Watchdog timeout [60000]"),
                  at("[Ombrakit] ANR Watchdog initialized @ "));
        if (c.anr) {
            EXPECT_GT(at("[Watchdog] ANR Detected"), at("[Ombrakit] ANR Watchdog initialized @ "));
        }
        // Counted among errors alone, so the echoed warning does not make it two.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), "[Watchdog] ANR Detected"), c.anr ? 1 : 0);
    }
}

}  // namespace

namespace {

// Appends its name to a shared log on disposal, which records the order as well as the number of
// disposals. The log is a plain pointer and must outlive the object.
class CountingDisposable : public kit::IDisposable {
public:
    explicit CountingDisposable(std::vector<std::string>* log, std::string name)
        : log_(log), name_(std::move(name)) {}
    void Dispose() override { log_->push_back(name_); }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

TEST(OmbrakitBootTest, OnlyTheBootingFacadeDisposesTheLifecycleManager) {
    test::World world;
    std::vector<std::string> disposed;
    // Registered before there is a facade: the lifecycle manager is reached statically and takes
    // disposables ahead of the boot.
    kit::Ombrakit::LifecycleManager().AddDisposable(std::make_shared<CountingDisposable>(&disposed, "a"));
    kit::Ombrakit::LifecycleManager().AddDisposable(std::make_shared<CountingDisposable>(&disposed, "b"));
    auto* facade = kittest::AddFacade("First");
    kittest::AddFacade("Refused");
    world.Step();
    // The second facade has been refused and removed by this step, and its removal must not
    // dispose what belongs to the first.
    EXPECT_TRUE(disposed.empty());
    // The destruction takes effect in the step that follows, so the log is read after it.
    engine::Destroy(facade->gameObject());
    world.Step();
    // Each is disposed once, in the order of registration.
    EXPECT_EQ(disposed, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
