/*
 * Checks that the rating dialog requests a review flow and launches it once the request has been
 * answered, with time advanced by a test world.
 */
#include <gtest/gtest.h>

#include "kit/Runtime/Services/AppStore/AppStoreService.h"
#include "platform/engine/GameObject.h"
#include "platform/review/ReviewManager.h"
#include "tests/support/World.h"

namespace {

// Has no behaviour of its own; the dialog call just needs one to be passed in.
class Host : public engine::Behaviour {};

TEST(AppStoreServiceTest, EachCallRequestsAndLaunchesTheReviewFlow) {
    test::World world;
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    kit::AppStoreService store;
    store.ShowRateUsDialog(*host);
    store.ShowRateUsDialog(*host);
    EXPECT_TRUE(world.HasLog("[AppStoreService] Ombrakit ShowRateUsDialog"));
    review::ReviewStore& review = review::ReviewStore::Current();
    EXPECT_EQ(review.requests, 2);
    EXPECT_TRUE(review.launched.empty());  // the requests have not answered yet
    world.RunFor(0.1f);
    // The two calls are not merged: both flows are launched, in request order.
    EXPECT_EQ(review.launched, (std::vector<int64_t>{1, 2}));
}

TEST(AppStoreServiceTest, AFailedRequestEndsQuietly) {
    test::World world;
    review::ReviewStore::Current().settings.requestError = review::ReviewErrorCode::PlayStoreNotFound;
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    kit::AppStoreService().ShowRateUsDialog(*host);
    world.RunFor(0.1f);
    EXPECT_TRUE(review::ReviewStore::Current().launched.empty());
    // The routine must end on the error too, and the log check below shows that nothing is
    // reported about it.
    EXPECT_EQ(world.rt().LiveRoutines(), 0u);
    EXPECT_EQ(world.Logs(), std::vector<std::string>{"[AppStoreService] Ombrakit ShowRateUsDialog"});
}

}  // namespace
