/*
 * Checks the life of the kit's static facade: what it answers before the boot, after single boot
 * steps, after MarkInitialized and in a new runtime. The ads front can be called from the start,
 * while Data and AppStore throw until their own condition holds. Since that state hangs on the
 * current runtime, the tests create a World before touching it, except the last one, which checks
 * the case without a World.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "platform/engine/Errors.h"
#include "tests/kit/KitFakes.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using kit::Ombrakit;

class StoreStub : public kit::IAppStoreService {
public:
    void ShowRateUsDialog(engine::Behaviour&) override { ++calls; }
    int calls = 0;
};

// Takes a plain function pointer, so the accessors are wrapped in the small functions below. A
// failed assertion leaves this helper but not the calling test.
void ExpectNotInitialized(void (*access)()) {
    ASSERT_TRUE(test::ThrowsWithMessage<engine::InvalidOperationException>([&] { access(); },
                                                                           "Ombrakit is not initialized"))
        << "expected \"Ombrakit is not initialized\"";
}

void ReadData() {
    (void)Ombrakit::Data();
}
void ReadAppStore() {
    (void)Ombrakit::AppStore();
}

TEST(OmbrakitTest, BeforeTheBootOnlyTheFrontsAnswer) {
    test::World world;
    EXPECT_FALSE(Ombrakit::Initialized());
    ExpectNotInitialized(ReadData);
    ExpectNotInitialized(ReadAppStore);

    // The fronts exist from the first use and answer at once.
    bool called = false, shown = true;
    // Both flags start with the opposite of the expected result, so a callback that is not run
    // cannot pass.
    Ombrakit::Ads().ShowInterstitial("ad_int_level_start", [&](bool s) { called = true, shown = s; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(Ombrakit::LazyAds().IsInitialized());
    EXPECT_FALSE(Ombrakit::LazyAnalytics().IsInitialized());
}

TEST(OmbrakitTest, DataAnswersFromTheDataStepAndTheStoreOnlyOnceInitialized) {
    test::World world;
    auto data =
        std::make_shared<kit::InMemoryDataService>(kit::InMemoryDataService::Values{"1", "7", 1, true, {}});
    Ombrakit::SetDataService(data);
    // Compares addresses: the facade hands out the very object it was given, not a copy.
    EXPECT_EQ(&Ombrakit::Data(), data.get());
    EXPECT_EQ(Ombrakit::Data().CurrentConfigVersion(), "7");

    // The store service is set by a later step but stays closed until the boot has finished.
    auto store = std::make_shared<StoreStub>();
    Ombrakit::SetAppStoreService(store);
    EXPECT_FALSE(Ombrakit::Initialized());
    ExpectNotInitialized(ReadAppStore);

    Ombrakit::MarkInitialized();
    EXPECT_TRUE(Ombrakit::Initialized());
    EXPECT_EQ(&Ombrakit::AppStore(), store.get());
}

TEST(OmbrakitTest, ANewRuntimeStartsAFreshKit) {
    {
        test::World first;
        Ombrakit::SetDataService(std::make_shared<kit::InMemoryDataService>());
        Ombrakit::MarkInitialized();
        // No ads service is set yet, so this request can at most be remembered by the front of the
        // first runtime.
        Ombrakit::Ads().ShowBanner();
        ASSERT_TRUE(Ombrakit::Initialized());
    }
    test::World second;
    EXPECT_FALSE(Ombrakit::Initialized());
    ExpectNotInitialized(ReadData);
    // The banner asked for in the first runtime is not replayed in the second.
    auto ads = std::make_shared<kittest::RecordingAdsService>();
    Ombrakit::SetAdsService(ads);
    EXPECT_TRUE(ads->calls.empty());
}

TEST(OmbrakitTest, InitializedNeverRaisesWithoutARuntime) {
    // No World exists here, so the query has to cope with a missing runtime and answer false.
    EXPECT_FALSE(Ombrakit::Initialized());
}

}  // namespace
