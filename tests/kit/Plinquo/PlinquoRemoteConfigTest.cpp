/*
 * Tests the two-step fetch of the remote configuration against a local HTTP server. The first
 * answer gives the country and the address of the full configuration, the second gives the
 * configuration itself, which is applied and cached in the data directory. When a step fails, the
 * client still finishes its start, on the cache, the built-in configuration or plain defaults. The
 * configuration state is static and belongs to the running World, so settings, server address and
 * built-in file must be in place before StartClient.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/PlinquoLocalization.h"
#include "kit/Runtime/Services/Utils/AtomicFile.h"
#include "platform/engine/Device.h"
#include "platform/engine/Runtime.h"
#include "tests/kit/Plinquo/PlinquoTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using kit::Plinquo;
using kit::PlinquoRemoteConfig;
using namespace plinquotest;

const std::string FIRST_PATH = "/configs/version/zbgame/1.0.0";

// Serves as the remote and as the built-in configuration, with the version telling which one is in
// force. The general after_start is 30 and tier t2 lowers it to 10 for "de", so a test can see
// whether the tier was applied.
std::string FullConfig(const std::string& version) {
    return R"({"version": ")" + version +
           R"(", "game_config": {"adConfig": {"skipAfterAppStart": 5}, "answer": 42},
        "ad_config": {"after_start": 30, "additional_time_settings": {"countries": [
            {"id": "t1", "countries": ["fr"]}, {"id": "t2", "countries": ["de"], "after_start": 10}]}},
        "localization": [{"code": "hello", "en": "Hello {1}", "de": "Hallo {1}"}]})";
}

// {"a":{"a":...{}...}}, `depth` objects deep.
std::string DeepObject(int depth) {
    // Built in a loop instead of by recursion, so a depth of 200000 costs no stack in the test
    // itself.
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    text += "{}";
    text += std::string(static_cast<size_t>(depth), '}');
    return text;
}

// The country is part of this first answer while the tiers come with the second, so choosing a
// tier needs both.
std::string FirstAnswer(const std::string& url) {
    return nlohmann::json{{"version", "first-v"}, {"debug", true},        {"mediation_debugger", true},
                          {"country", "DE"},      {"country_code", "de"}, {"url", url}}
        .dump();
}

// The configuration server: the first answer names the full configuration's address; each
// answer is set before Start.
struct ConfigServer {
    // The handlers capture this object and read its fields at the time of a request. Tests can
    // therefore change the fields after construction, but the object must stay where it is while
    // the server runs.
    ConfigServer() {
        auto& s = server.Http();
        s.Get(FIRST_PATH, [this](const httplib::Request&, httplib::Response& res) {
            if (firstDelayMs) server.WaitMs(firstDelayMs);
            res.status = firstStatus;
            // The default answer is built per request, when the server is already running and can
            // tell its own address.
            res.set_content(first ? first() : FirstAnswer(server.Url("/full")), "application/json");
        });
        s.Get("/full", [this](const httplib::Request&, httplib::Response& res) {
            res.status = fullStatus;
            res.set_content(full, "application/json");
        });
    }
    void Start() {
        server.Start();
        PointAt(server.Url(""));
    }
    test::LoopbackServer server;
    std::function<std::string()> first;
    int firstStatus = 200;
    int firstDelayMs = 0;
    std::string full = FullConfig("remote-7");
    int fullStatus = 200;
};

// The ConfigServer base is constructed before the world member and destroyed after it, so the
// server outlives the client that talks to it.
class PlinquoRemoteConfigTest : public ::testing::Test, public ConfigServer {
protected:
    test::World world;
};

TEST_F(PlinquoRemoteConfigTest, TwoStepFetchAppliesCachesAndKeepsTheTokenOutOfTheLog) {
    // Reserved characters in the device id and the version must not change the query.
    world.rt().Device().deviceUniqueIdentifier = "id &x=1#?";
    world.rt().Device().identifier = "com.example.zb game";
    Start();
    ASSERT_TRUE(StartClient(world));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, FIRST_PATH);
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer " + TOKEN);
    EXPECT_EQ(requests[1].path, "/full");
    // The token goes to the configured server alone; the address named in the first answer is
    // fetched without it.
    EXPECT_FALSE(requests[1].HasHeader("Authorization"));
    // The query's members in order, each value percent-encoded; the first request of a process
    // carries no first-install values yet.
    const std::string& q = requests[0].query;
    // The request id varies, so the comparison starts behind it. In the device id, space, &, =, #
    // and ? become %20, %26, %3D, %23 and %3F; left raw, the & would start a new member and the #
    // would end the query.
    const std::string rest = q.substr(q.find("&device_idfa="));
    EXPECT_EQ(rest,
              "&device_idfa=00000000-0000-0000-0000-000000000000&device_id=id%20%26x%3D1%23%3F"
              "&bundle_id=com.example.zb%20game&init_app_ver=&init_ts=0&install_store=com.android.vending");
    // stoi stops at the first character that is not a digit, so the rest of the query does no
    // harm. The accepted ids run from 100000000 up to, but not including, 900000000.
    const int requestId = std::stoi(q.substr(std::string("request_id=").size()));
    EXPECT_GE(requestId, 100000000);
    EXPECT_LT(requestId, 900000000);

    EXPECT_TRUE(PlinquoRemoteConfig::initialized());
    EXPECT_EQ(PlinquoRemoteConfig::version(), "remote-7");
    EXPECT_FALSE(Plinquo::isLocalConfig());
    EXPECT_TRUE(Plinquo::debugDevice());
    EXPECT_TRUE(Plinquo::mediationDebugger());
    EXPECT_EQ(Plinquo::remoteConfig().adConfig().skipAfterAppStart, 5);
    EXPECT_EQ(nlohmann::json::parse(*Plinquo::remoteConfigJson())["answer"], 42);
    EXPECT_EQ(PlinquoRemoteConfig::Current().adsConfig.after_start, 10);  // the tier of DE
    EXPECT_EQ(PlinquoRemoteConfig::Current().statusOfAdsTimeConfig, "t2");
    EXPECT_EQ(Plinquo::appVersion(), "remote-7");
    // The cache holds the body exactly as received, not a re-serialized form, and the temporary
    // file beside it must be gone after the write.
    EXPECT_EQ(kit::AtomicFile::Read(CachePath()), full);
    EXPECT_FALSE(std::filesystem::exists(CachePath() + ".tmp"));
    for (const std::string& line : world.Logs()) EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
}

// Runs one start per kind of failure and checks the configuration in force, the errors logged and
// their order. With a built-in configuration the result is "builtin-1" and local; without one the
// version stays empty and the start still counts as initialized.
TEST(PlinquoRemoteConfigFailureTest, EveryFailureEndsInitializedOnTheRightConfiguration) {
    struct Case {
        const char* name;
        std::function<void(ConfigServer&)> setup;
        bool builtIn;
        // Beginnings of error lines, since the full lines go on with details such as the address
        // or the parser's message.
        std::vector<std::string> errorsInOrder;
        const char* version;  // in force at the end
        bool isLocal;
        const char* detail = nullptr;  // in the log as well
    };
    const std::string p1 = "[PlinquoRemoteConfig] Problem with getting 1st remote config.";
    const std::string p2 = "[PlinquoRemoteConfig] Problem with getting 2nd remote config.";
    const std::string e1 = "[REMOTECONFIG] 1st remote config error: Error while fetching remote config from ";
    const std::string e2 = "[REMOTECONFIG] 2nd remote config error: ";
    // A failed first request logs e1 and p1, but an answer that arrives and is unusable logs p1
    // alone. A rejected second address is reported just like a failed second request. The huge
    // body is valid JSON behind 5242880 spaces, so its size is the sole reason to refuse it. The
    // malformed configuration parses as JSON but lacks the ad_config section.
    const std::vector<Case> cases = {
        {"refused connection", [](ConfigServer&) {}, true, {e1, p1}, "builtin-1", true},
        {"status 500", [](ConfigServer& t) { t.firstStatus = 500; }, false, {e1, p1}, "", false},
        {"time-out", [](ConfigServer& t) { t.firstDelayMs = 7000; }, true, {e1, p1}, "builtin-1", true},
        {"empty body",
         [](ConfigServer& t) { t.first = [] { return std::string(); }; },
         true,
         {p1},
         "builtin-1",
         true},
        {"unreadable first answer",
         [](ConfigServer& t) { t.first = [] { return std::string("<html>"); }; },
         true,
         {p1},
         "builtin-1",
         true},
        {"first answer without url",
         [](ConfigServer& t) { t.first = [] { return std::string(R"({"version":"x","url":""})"); }; },
         true,
         {p1},
         "builtin-1",
         true},
        {"second url on another host",
         [](ConfigServer& t) { t.first = [] { return FirstAnswer("http://example.com/full"); }; },
         true,
         {e2, p2},
         "builtin-1",
         true},
        {"second url not http",
         [](ConfigServer& t) { t.first = [] { return FirstAnswer("file:///etc/passwd"); }; },
         true,
         {e2, p2},
         "builtin-1",
         true},
        {"huge body",
         [](ConfigServer& t) { t.full = std::string(5u * 1024u * 1024u, ' ') + FullConfig("huge"); },
         true,
         {e2, p2},
         "builtin-1",
         true},
        {"second answer 404", [](ConfigServer& t) { t.fullStatus = 404; }, false, {e2, p2}, "", false},
        {"malformed full configuration",
         [](ConfigServer& t) { t.full = R"({"version":"bad","localization":[]})"; },
         true,
         {"[PlinquoRemoteConfig] RemoteConfigRoutine serialization exception: "},
         "builtin-1",
         true},
        {"game section nested too deep",
         [](ConfigServer& t) { t.full = R"({"version":"deep","game_config":)" + DeepObject(200000) + "}"; },
         true,
         {"[PlinquoRemoteConfig] RemoteConfigRoutine serialization exception: "},
         "builtin-1",
         true,
         "/full: The configuration is nested deeper than 64 levels"},
        {"full configuration not JSON",
         [](ConfigServer& t) { t.full = "{oops"; },
         false,
         {"[PlinquoRemoteConfig] RemoteConfigRoutine serialization exception: "},
         "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::World w;
        ConfigServer t;
        c.setup(t);
        // Here the server is not started at all; the client gets a port on which connections are
        // refused.
        if (std::string(c.name) == "refused connection") {
            PointAt("http://127.0.0.1:" + std::to_string(test::LoopbackServer::RefusedPort()));
        } else {
            t.Start();
        }
        if (c.builtIn) AddBuiltIn(FullConfig("builtin-1"));
        ASSERT_TRUE(StartClient(w));
        EXPECT_TRUE(PlinquoRemoteConfig::initialized());
        EXPECT_EQ(PlinquoRemoteConfig::version(), c.version);
        EXPECT_EQ(Plinquo::isLocalConfig(), c.isLocal);
        // Collects the matching beginnings in log order, so a missing, repeated or swapped error
        // fails the comparison. Error lines that match none of them are ignored.
        std::vector<std::string> errors;
        for (const std::string& line : w.Logs(engine::LogType::Error))
            for (const std::string& want : c.errorsInOrder)
                if (line.rfind(want, 0) == 0) errors.push_back(want);
        EXPECT_EQ(errors, c.errorsInOrder);
        if (c.detail) {
            EXPECT_TRUE(w.HasLogContaining(c.detail));
        }
        EXPECT_FALSE(std::filesystem::exists(CachePath()));  // nothing good was fetched
        // Failure messages quote the address, so this checks that the query with the device id is
        // cut off and that the token does not appear either.
        for (const std::string& line : w.Logs()) {
            EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
            EXPECT_EQ(line.find("device_id="), std::string::npos) << line;
        }
        // With nothing to load, the game section must equal a default-constructed one, not remains
        // of a half-read answer.
        if (!c.builtIn) {
            EXPECT_EQ(Plinquo::remoteConfig().adConfig().skipAfterAppStart,
                      kit::RemoteGameConfig().adConfig().skipAfterAppStart);
        }
    }
}

// Starts four worlds one after another on the same data directory: one fetches and fills the
// cache, one has to live on it, and two find it damaged.
TEST(PlinquoRemoteConfigCacheTest, TheCacheIsUsedOnTheNextStartAndABrokenOneGivesWayToTheBuiltIn) {
    ConfigServer server;
    test::WorldOptions o;
    // Declared outside the blocks so that the directory, and the cache in it, outlasts the
    // individual worlds.
    const test::TempDir dataDir("plinquo-cache");
    o.dataDir = dataDir.String();
    {
        test::World w(o);
        server.Start();
        ASSERT_TRUE(StartClient(w));
        EXPECT_EQ(PlinquoRemoteConfig::version(), "remote-7");
        EXPECT_FALSE(w.HasLog("[PlinquoRemoteConfig] Local config loaded"));
    }
    server.server.Stop();
    {
        // No server now: the cached configuration is in force.
        test::World w(o);
        PointAt("http://127.0.0.1:" + std::to_string(test::LoopbackServer::RefusedPort()));
        // A built-in configuration is present as well, so getting "remote-7" below proves that the
        // cache is preferred to it.
        AddBuiltIn(FullConfig("builtin-1"));
        ASSERT_TRUE(StartClient(w));
        EXPECT_TRUE(w.HasLog("[PlinquoRemoteConfig] Local config loaded"));
        EXPECT_EQ(PlinquoRemoteConfig::version(), "remote-7");
        EXPECT_TRUE(Plinquo::isLocalConfig());
        EXPECT_EQ(kit::PlinquoLocalization::GetLocalizedText("hello", "Zb"), "Hello Zb");
    }
    // The temporary stream closes at the end of this statement, so the cut-off text is on disk
    // before the next world reads it.
    std::ofstream(std::filesystem::path(o.dataDir) / "GameConfig_zbgame_1.0.0") << "{\"version\": \"half";
    {
        test::World w(o);
        PointAt("http://127.0.0.1:" + std::to_string(test::LoopbackServer::RefusedPort()));
        AddBuiltIn(FullConfig("builtin-1"));
        ASSERT_TRUE(StartClient(w));
        EXPECT_TRUE(w.HasLogContaining("[PlinquoRemoteConfig] LoadLocalGameConfig exception: "));
        EXPECT_EQ(PlinquoRemoteConfig::version(), "builtin-1");
        EXPECT_TRUE(Plinquo::isLocalConfig());
    }
    // A cache nested deep enough to overflow the stack of anything recursing over it.
    std::ofstream(std::filesystem::path(o.dataDir) / "GameConfig_zbgame_1.0.0")
        << R"({"version":"deep","game_config":)" << DeepObject(50000) << "}";
    {
        test::World w(o);
        PointAt("http://127.0.0.1:" + std::to_string(test::LoopbackServer::RefusedPort()));
        AddBuiltIn(FullConfig("builtin-1"));
        ASSERT_TRUE(StartClient(w));
        // The message names the nesting limit, which shows that the file was turned down for its
        // depth and not by some later parse error.
        EXPECT_TRUE(
            w.HasLog("[PlinquoRemoteConfig] LoadLocalGameConfig exception: GameConfig_zbgame_1.0.0: "
                     "The configuration is nested deeper than 64 levels"));
        EXPECT_EQ(PlinquoRemoteConfig::version(), "builtin-1");
        EXPECT_TRUE(Plinquo::isLocalConfig());
    }
}

// One unusable member must not cost the rest of its section: after_start is text and
// between_interstitial is far beyond the int range, so both keep their defaults of 30 and 35,
// while after_rewarded still changes from 45 to 50. The log names a bad member by its path.
TEST_F(PlinquoRemoteConfigTest, ABadMemberIsLoggedAndSkipped) {
    full = R"({"version":"v2","localization":[],
               "ad_config":{"after_start":"ten","after_rewarded":50,"between_interstitial":1e300}})";
    Start();
    ASSERT_TRUE(StartClient(world));
    EXPECT_EQ(PlinquoRemoteConfig::version(), "v2");
    EXPECT_EQ(PlinquoRemoteConfig::Current().adsConfig.after_start, 30);
    EXPECT_EQ(PlinquoRemoteConfig::Current().adsConfig.after_rewarded, 50);
    EXPECT_TRUE(world.HasLogContaining("$.ad_config.after_start"));
    // A number no int holds is a bad member like any other, not a conversion with undefined results.
    EXPECT_EQ(PlinquoRemoteConfig::Current().adsConfig.between_interstitial, 35);
    EXPECT_TRUE(world.HasLogContaining("$.ad_config.between_interstitial"));
}

TEST(PlinquoCountryTierTest, TheFirstTierListingTheCountryApplies) {
    test::World world;
    kit::AdsAdditionalSettings settings;
    kit::CountryTier t1;
    t1.id = "t1";
    t1.countries = std::vector<std::string>{"fr"};
    t1.after_start = 20;
    kit::CountryTier t2;
    t2.id = "t2";
    t2.countries = std::vector<std::string>{"de", "at"};
    t2.after_start = 10;
    // Lists the same countries as t2 with a different value, so a search that let the last match
    // win would give 99 instead of 10.
    kit::CountryTier t3 = t2;
    t3.id = "t3";
    t3.after_start = 99;
    settings.countries = std::vector<kit::CountryTier>{t1, t2, t3};
    struct Case {
        const char* country;
        const char* status;
        int afterStart;
    };
    // Country codes match whatever their case, as "DE" and "At" show. An unlisted or empty country
    // keeps the general value of 30 and the status "default".
    for (Case c : {Case{"DE", "t2", 10}, Case{"fr", "t1", 20}, Case{"At", "t2", 10},
                   Case{"us", "default", 30}, Case{"", "default", 30}}) {
        SCOPED_TRACE(c.country);
        // The state is static and shared by the rounds. Without this reset, the 10 set for "At"
        // would still be there when "us" expects 30.
        PlinquoRemoteConfig::Current() = PlinquoRemoteConfig::State{};
        PlinquoRemoteConfig::UpdateCountryTimeSettings(settings, c.country);
        const auto& s = PlinquoRemoteConfig::Current();
        EXPECT_EQ(s.statusOfAdsTimeConfig, c.status);
        EXPECT_EQ(s.adsConfig.after_start, c.afterStart);
        EXPECT_EQ(s.adsConfig.between_interstitial, 35);  // not in any tier
        EXPECT_EQ(s.adsConfig.after_rewarded, 45);
    }
}

TEST(PlinquoConfigUrlTest, OnlyHttpsOrTheSameHostOfAPlainHttpServer) {
    struct Case {
        const char* url;
        const char* server;
        bool accepted;
    };
    for (Case c :
         {Case{"https://cdn.example.com/c.json", "https://api.example.com", true},
          Case{"http://cdn.example.com/c.json", "https://api.example.com", false},
          Case{"http://127.0.0.1:4000/full", "http://127.0.0.1:5000", true},
          Case{"http://evil.example@127.0.0.1/full", "http://127.0.0.1:5000", true},
          Case{"http://127.0.0.1.evil.example/full", "http://127.0.0.1:5000", false},
          Case{"http://localhost/full", "http://127.0.0.1:5000", false},
          Case{"file:///etc/passwd", "http://127.0.0.1:5000", false},
          Case{"javascript:alert(1)", "https://api.example.com", false}, Case{"", "https://a.b", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(PlinquoRemoteConfig::IsAcceptedConfigUrl(c.url, c.server), c.accepted);
    }
}

}  // namespace
