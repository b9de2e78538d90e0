/*
 * Checks how a DataService gets its session number and configuration versions, and how its config
 * sections follow the configuration applied through Plinquo. Every test sets up a test::World
 * before it calls MakeService, because preferences and applied configurations are global state.
 * Order decides the results: the current version is fixed when the service is built, whereas the
 * kit's own sections are read anew on later calls and a custom section stays as first parsed.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <limits>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Data/DataKeys.h"
#include "kit/Runtime/Services/Data/DataService.h"
#include "kit/Runtime/Services/Data/PlinquoConfigResolver.h"
#include "platform/engine/Fields.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/TempDir.h"
#include "tests/support/World.h"

namespace {

using kit::Plinquo;

std::shared_ptr<kit::DataService> MakeService() {
    return std::make_shared<kit::DataService>(std::make_shared<kit::PlinquoConfigResolver>());
}

struct Section : kit::OmbrakitConfig {
    int answer = 1;
    void Serialize(engine::Fields& f) override { f("answer", answer); }
};

TEST(DataServiceTest, SessionNumberAndVersionsAcrossThreeRunsOnOneDataFolder) {
    test::WorldOptions o;
    o.filePrefs = true;
    const test::TempDir dataDir("kit-data-runs");
    o.dataDir = dataDir.String();
    struct Run {
        const char* currentVersion;
        bool first;
        const char* initial;
        int session;
    };
    // The third run applies no configuration, so its current version is empty, yet the initial
    // version is still v1: it was stored by the first run and v2 did not overwrite it.
    const Run runs[] = {{"v1", true, "v1", 1}, {"v2", false, "v1", 2}, {"", false, "v1", 3}};
    for (const Run& r : runs) {
        SCOPED_TRACE(r.session);
        // A new World in each pass acts as an app restart. The passes share only the data folder,
        // so whatever run 2 knows of run 1 was read from there.
        test::World world(o);
        if (*r.currentVersion) Plinquo::ApplyRemoteConfig(r.currentVersion, "{}", false);
        auto data = MakeService();
        EXPECT_EQ(data->IsFirstGameStart(), r.first);
        EXPECT_EQ(data->InitialConfigVersion(), r.initial);
        EXPECT_EQ(data->CurrentConfigVersion(), r.currentVersion);
        EXPECT_EQ(data->SessionSerialNumber(), r.session);
    }
}

TEST(DataServiceTest, SessionNumberStopsAtTheLargestInt) {
    test::World world;
    // Stored before the service exists, so counting this session would step past 2147483647. The
    // number must stay there instead of wrapping to a negative one, in the service and in the
    // preferences.
    engine::PlayerPrefs::SetInt(kit::DataKeys::SessionNumber, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(MakeService()->SessionSerialNumber(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kit::DataKeys::SessionNumber), std::numeric_limits<int32_t>::max());
}

TEST(DataServiceTest, SectionsFollowAConfigurationAppliedLater) {
    test::World world;
    auto data = MakeService();
    EXPECT_EQ(data->AdConfig().skipAfterAppStart, 30);
    EXPECT_EQ(data->GetCustomConfig<Section>(), nullptr);  // nothing applied yet, nothing kept

    Plinquo::ApplyRemoteConfig("v9", R"({"adConfig": {"skipAfterAppStart": 5},
        "exceptionTracking": {"logLevels": [2]}, "anrWatchdog": {"enabled": "yes", "timeout": 77}, "answer": 42})",
                               false);
    const kit::AdConfig ad = data->AdConfig();
    EXPECT_EQ(ad.skipAfterAppStart, 5);
    EXPECT_EQ(ad.skipAfterAnyInterstitial, 35);  // every other default stays
    EXPECT_TRUE(ad.adSlots.bannerEnabled);
    EXPECT_FALSE(ad.adSlots.amazonVideoInterstitialEnabled);
    EXPECT_EQ(Plinquo::remoteConfig().exceptionTracking().logLevels, std::vector<int32_t>{2});
    // A member that does not convert keeps its default; its neighbours still apply.
    EXPECT_FALSE(data->AnrWatchdogConfig().enabled);
    EXPECT_EQ(data->AnrWatchdogConfig().timeout, 77);
    EXPECT_TRUE(world.HasLogContaining("RemoteGameConfig: member \"anrWatchdog.enabled\" skipped"));
    EXPECT_EQ(data->CurrentConfigVersion(), "");  // fixed when the service was built

    auto section = data->GetCustomConfig<Section>();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->answer, 42);
    Plinquo::ApplyRemoteConfig("v10", R"({"answer": 7})", false);
    // Compares pointers, so the very same object must come back, still holding 42 and not 7.
    EXPECT_EQ(data->GetCustomConfig<Section>(), section);  // the first parse stays
}

}  // namespace
