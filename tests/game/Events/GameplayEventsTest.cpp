/*
 * Checks that the camera callbacks of the shared GameplayEvents may be unset, are called by
 * StartFollow and StopFollow once set, and can be cleared by Reset.
 */
#include <gtest/gtest.h>

#include "game/Events/GameplayEvents.h"
#include "platform/engine/GameObject.h"
#include "tests/support/World.h"

namespace {

TEST(GameplayEventsTest, CameraCallbacksAreOptionalAndResettable) {
    test::World world;
    auto& events = game::GameplayEvents::Instance().cameraEvents;
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    const game::CameraFollowData data(hero->transform());

    EXPECT_NO_THROW(events.StartFollow(data));
    EXPECT_NO_THROW(events.StopFollow(data));

    engine::Transform* started = nullptr;
    int stopped = 0;
    events.OnStartFollow = [&](const game::CameraFollowData& d) { started = d.followedObject.Get(); };
    events.OnStopFollow = [&](const game::CameraFollowData&) { ++stopped; };
    events.StartFollow(data);
    events.StopFollow(data);
    EXPECT_EQ(started, hero->transform());
    EXPECT_EQ(stopped, 1);

    // The reference in events stays in use after Reset, so a count still at 1 shows that
    // OnStopFollow was cleared and no longer reaches this test's locals.
    game::GameplayEvents::Instance().Reset();
    events.StopFollow(data);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(game::CameraFollowData::DEFAULT_OFFSET, (engine::Vector2{3.f, 2.f}));
}

}  // namespace
