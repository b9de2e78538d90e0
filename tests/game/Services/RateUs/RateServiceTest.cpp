/*
 * Checks when a player is asked for a rating. A case boots the kit with a threshold level and a
 * recording store, calls TryShowRateUs with a zero-based level index, then compares the answer
 * with the hosts the store received. A stored preference carries the fact that the dialog was
 * shown, so later calls are refused. The store has to be set by the test, since BootKit supplies
 * just the data service.
 */
#include <gtest/gtest.h>

#include "game/Services/RateUs/RateService.h"
#include "kit/Runtime/Services/AppStore/IAppStoreService.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/game/Services/ServicesTestSupport.h"

namespace {

using game::RateService;

// Stands in for the real store and keeps the address of the host passed with each request, so a
// test can check both the count and the caller.
class RecordingAppStore : public kit::IAppStoreService {
public:
    void ShowRateUsDialog(engine::Behaviour& host) override { hosts.push_back(&host); }
    std::vector<engine::Behaviour*> hosts;
};

class Host : public engine::Behaviour {};

class RateServiceTest : public ::testing::Test {
protected:
    RateServiceTest() {
        world.rt().LoadSceneNow(0);
        host = engine::GameObject::Create("LevelScreen")->AddComponent<Host>();
    }
    // The kit booted with `showRateUsAtLevel` = n.
    void Boot(int n) {
        kit::Ombrakit::SetAppStoreService(store);
        servicestest::BootKit("{\"showRateUsAtLevel\": " + std::to_string(n) + "}");
    }
    test::World world{servicestest::Mode()};
    Host* host = nullptr;
    std::shared_ptr<RecordingAppStore> store = std::make_shared<RecordingAppStore>();
};

TEST_F(RateServiceTest, ShowsOnceFromTheConfiguredLevelOn) {
    Boot(2);
    EXPECT_FALSE(RateService::TryShowRateUs(0, *host));  // level 1 is below 2
    EXPECT_TRUE(store->hosts.empty());
    EXPECT_FALSE(RateService::WasRateUsShown());

    EXPECT_TRUE(RateService::TryShowRateUs(1, *host));
    EXPECT_EQ(store->hosts, std::vector<engine::Behaviour*>{host});
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RateService::PREF_KEY_RATE_US_SHOWN), 1);

    // Levels 2, 3 and 41 all reach the threshold, so the stored flag alone must cause these
    // refusals.
    for (int level : {1, 2, 40}) EXPECT_FALSE(RateService::TryShowRateUs(level, *host));
    EXPECT_EQ(store->hosts.size(), 1u);
}

TEST(RateServiceCasesTest, RefusesQuietlyWhenOffOrTooEarly) {
    struct Case {
        const char* name;
        int showAtLevel;
        int storedFlag;  // -1: absent
        bool expected;
    };
    // The call below passes index 5, which is level 6. That is above -4 too, so the negative row
    // shows that such a threshold means off rather than an early start.
    const Case cases[] = {
        {"switched off", 0, -1, false},        {"negative", -4, -1, false},
        {"kit not initialized", 0, -1, false}, {"flag 1 counts as shown", 1, 1, false},
        {"only 1 counts", 1, 2, true},         {"from level 1", 1, -1, true},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps the shown flag and the booted kit of one row out of the
        // next.
        test::World fresh(servicestest::Mode());
        fresh.rt().LoadSceneNow(0);
        Host* h = engine::GameObject::Create("Screen")->AddComponent<Host>();
        auto appStore = std::make_shared<RecordingAppStore>();
        if (std::string(c.name) != "kit not initialized") {
            kit::Ombrakit::SetAppStoreService(appStore);
            servicestest::BootKit("{\"showRateUsAtLevel\": " + std::to_string(c.showAtLevel) + "}");
        }
        if (c.storedFlag >= 0) engine::PlayerPrefs::SetInt(RateService::PREF_KEY_RATE_US_SHOWN, c.storedFlag);
        EXPECT_EQ(RateService::TryShowRateUs(5, *h), c.expected) << c.name;
        EXPECT_EQ(appStore->hosts.size(), c.expected ? 1u : 0u) << c.name;
    }
}

TEST_F(RateServiceTest, AKitWithoutAStoreServiceRefusesWithoutRaising) {
    servicestest::BootKit("{\"showRateUsAtLevel\": 1}");
    // Starts as true so that the check below passes only if the call really returned false.
    bool shown = true;
    EXPECT_NO_THROW(shown = RateService::TryShowRateUs(3, *host));
    EXPECT_FALSE(shown);
    EXPECT_FALSE(RateService::WasRateUsShown());  // offered again once a store is there
    EXPECT_TRUE(world.HasLogContaining("RateService: no store service"));
}

}  // namespace
