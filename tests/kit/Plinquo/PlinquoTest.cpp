#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Utils/AtomicFile.h"
#include "platform/android/AndroidBridge.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "tests/kit/Plinquo/PlinquoTestSupport.h"

namespace {

using kit::Plinquo;
using namespace plinquotest;

std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& e : Plinquo::SentEvents()) out.push_back(e.eventName);
    return out;
}

std::string SettingsText() {
    return kit::AtomicFile::Read(engine::Runtime::Current()->DataDir() / "PlinquoSettings.json");
}

TEST(PlinquoTest, FirstStartWritesTheSettingsAndInstallKeysAndAnnouncesTheApp) {
    test::World world;
    world.rt().Device().deviceUniqueIdentifier = "dev-1";
    android::AndroidBridge::Current().GetSettings().advertisingId = "ad-id-77f1-secret";
    PointAt("");  // no configuration server
    Plinquo::Init();
    // Written at once on a first start, every other member at its default.
    EXPECT_EQ(
        SettingsText(),
        R"({"deviceId":"dev-1","source":"","campaign":"","creative":"","tracker":"","externalDeviceId":"",)"
        R"("sourceAppId":"","level":0,"stage":0,"trackingPopupShown":false})");
    EXPECT_EQ(Plinquo::CurrentState(), Plinquo::State::Initializing);
    Plinquo::SendEvent("too_early", "");
    ASSERT_TRUE(StartClient(world));

    const auto events = Plinquo::SentEvents();
    ASSERT_EQ(Names(), std::vector<std::string>{"app_start"});
    const Plinquo::AndroidEvent& e = events[0];
    EXPECT_EQ(e.level, 0);
    EXPECT_EQ(e.stage, 0);
    EXPECT_EQ(e.appVersion, "1.0.0");
    EXPECT_EQ(e.deviceId, "dev-1");
    EXPECT_EQ(e.deviceIDFA, "ad-id-77f1-secret");
    EXPECT_EQ(e.deviceOS, world.rt().Device().operatingSystem);
    EXPECT_EQ(e.fps, "");
    EXPECT_EQ(engine::PlayerPrefs::GetString(Plinquo::FirstGameInstallVersionKey), "1.0.0");
    EXPECT_NEAR(engine::PlayerPrefs::GetInt(Plinquo::FirstGameInstallTimeKey),
                Plinquo::CurrentTimestampInSeconds(), 5);
    const auto inits =
        android::AndroidBridge::Current().CallsOf(android::AndroidBridge::PLINQUO_CLASS, "Init");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(std::get<std::string>(inits[0].args[1]), "zbgame");
    // The advertising id and the token are masked in the kit's lines.
    kit::Ombrakit::Logger().LogError("Test", "idfa ad-id-77f1-secret token " + TOKEN);
    EXPECT_TRUE(world.HasLog("[Test] idfa [redacted] token [redacted]"));
}

TEST(PlinquoTest, AnEarlierInitialVersionBecomesTheFirstInstallVersionAndSavedValuesComeBack) {
    test::World world;
    engine::PlayerPrefs::SetString("game.initial_version", "0.9.0");
    std::ofstream(world.rt().DataDir() / "PlinquoSettings.json")
        << R"({"deviceId":"kept","source":"fb","campaign":"c1","level":4,"stage":2})";
    PointAt("");
    ASSERT_TRUE(StartClient(world));
    EXPECT_EQ(engine::PlayerPrefs::GetString(Plinquo::FirstGameInstallVersionKey), "0.9.0");
    const auto e = Plinquo::SentEvents().at(0);
    EXPECT_EQ(e.deviceId, "kept");
    EXPECT_EQ(e.level, 4);
    EXPECT_EQ(e.stage, 2);
    EXPECT_EQ(e.source, "fb");
    EXPECT_EQ(e.campaign, "c1");
}

TEST(PlinquoTest, AnInvalidSettingsFileIsReplacedByAFreshOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"deviceId\": 5", "is not valid JSON"},
        {R"({"deviceId": "old", "level": 1e300})", "\"level\": number out of range"},
        {R"({"deviceId": 5})", "expected a string"},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(text);
        test::World world;
        std::ofstream(world.rt().DataDir() / "PlinquoSettings.json") << text;
        world.rt().Device().deviceUniqueIdentifier = "fresh";
        PointAt("");
        Plinquo::Init();
        EXPECT_TRUE(world.HasLog("Plinquo save file was invalid!"));
        EXPECT_TRUE(world.HasLogContaining("PlinquoSettings.json: ")) << testing::PrintToString(world.Logs());
        EXPECT_TRUE(world.HasLogContaining(why));
        EXPECT_EQ(SettingsText().rfind(R"({"deviceId":"fresh",)", 0), 0u);
    }
}

TEST(PlinquoTest, LevelsSendTheirEventsAndPingsCarryTheSamplesOfEachSpan) {
    test::World world;
    PointAt("");
    ASSERT_TRUE(StartClient(world));
    world.RunFor(3.f, 0.1f);  // three ticks outside a level
    Plinquo::LevelStart(4);
    world.RunFor(1.f, 0.1f);  // the next tick sends the earlier samples with level 0
    world.RunFor(2.f, 0.1f);
    Plinquo::LevelComplete(4, "{\"r\":1}");
    world.RunFor(1.05f, 0.1f);
    std::vector<std::string> got;
    for (const auto& e : Plinquo::SentEvents())
        got.push_back(e.eventName + " " + std::to_string(e.level) + "/" + std::to_string(e.stage) + " " +
                      e.context + " " + e.fps);
    const std::vector<std::string> expected = {"app_start 0/0  ", "level_start 4/0  ", "ping 0/0  [10,10,10]",
                                               "level_complete 4/0 {\"r\":1} ", "ping 4/0  [10,10]"};
    EXPECT_EQ(got, expected);
    EXPECT_NE(SettingsText().find("\"level\":4"), std::string::npos);
}

TEST(PlinquoTest, AttributionWaitsForTheClientAndTravelsWithLaterEvents) {
    test::World world;
    PointAt("");
    Plinquo::Init();
    Plinquo::SendAttribution("src", "camp", "cre", "trk", "ext", "group");
    world.Step();
    EXPECT_EQ(SettingsText().find("src"), std::string::npos);  // not before the client is initialized
    ASSERT_TRUE(StartClient(world));
    world.Step();
    EXPECT_NE(SettingsText().find(R"("source":"src","campaign":"camp","creative":"cre","tracker":"trk",)"
                                  R"("externalDeviceId":"ext","sourceAppId":"group")"),
              std::string::npos);
    Plinquo::SendEvent("after", "");
    const auto e = Plinquo::SentEvents().back();
    EXPECT_EQ(e.source, "src");
    EXPECT_EQ(e.campaign, "camp");
}

TEST(PlinquoTest, EngineExceptionsAreReportedWithTheirScene) {
    test::World world;
    PointAt("");
    ASSERT_TRUE(StartClient(world));
    engine::Debug::LogError("an error line is not reported");
    engine::Debug::LogException(std::runtime_error("boom \"quoted\""));
    engine::Debug::LogException(std::runtime_error("second in the same frame"));
    std::vector<std::string> contexts;
    for (const auto& e : Plinquo::SentEvents())
        if (e.eventName == "engine_exception") contexts.push_back(e.context);
    ASSERT_EQ(contexts.size(), 2u);
    const auto first = nlohmann::ordered_json::parse(contexts[0]);
    EXPECT_EQ(first.begin().key(), "scene");
    EXPECT_NE(first["exception"].get<std::string>().find("boom \"quoted\""), std::string::npos);
}

}  // namespace
