#pragma once
// A puzzle template from the game's content running on the puzzle screen with the story paused,
// as under the host, with the shared audio service, read through what a player sees and hears:
// the text screen, the clips played and the animations on the skeleton's tracks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Common/AudioManager.h"
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "platform/audio/AudioSystem.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/TrackEntry.h"
#include "tests/game/Common/DragItemGame/PuzzleWorld.h"

namespace puzzletest {

class ScriptedPuzzleWorld : public PuzzleWorld {
public:
    // One step of a solve: an item onto a target (or thrown away when `target` is null), what is heard
    // then, and the animation it sets on a track (none when `track` is -1). `early` names a drop made
    // just before the step that must be refused as a mistake, "item>target".
    struct Step {
        const char* item;
        const char* target;
        const char* heard;
        int track;
        const char* animation;
        const char* early = nullptr;
        bool stays = false;           // the item is still in play after the step
        const char* shown = nullptr;  // an object the step switches on
    };

protected:
    ScriptedPuzzleWorld() {
        auto* go = engine::GameObject::Create("AudioManager");
        go->AddComponent<game::AudioManager>();
        world.Step();
        NotFirstPuzzle();
    }

    template <typename Script>
    Script* Play(const std::string& puzzle) {
        engine::Time::SetTimeScale(0);
        StartPuzzle(Template<game::DragItemBaseLevel>("DragItemGame/Levels/" + puzzle));
        world.Step();  // the script's first frame builds its tree
        audio::AudioSystem::Current().ClearHistory();
        return controller->LevelInstance()->GetComponent<Script>();
    }

    static std::vector<std::string> Heard() {
        auto clips = audio::AudioSystem::Current().ClipsPlayed();
        audio::AudioSystem::Current().ClearHistory();
        return clips;
    }
    // The animation on a track of the level's skeleton, "" when the track is empty.
    std::string TrackOf(int track) {
        auto* skel = controller->LevelInstance()->GetComponentInChildren<skeleton::SkeletonGraphic>(true);
        auto* entry = skel->GetAnimationState()->GetCurrent(track);
        return entry ? entry->ToString() : "";
    }
    // Items the player may not pick up yet show as "item (fixed) Name".
    std::optional<engine::Vector2> ItemAt(const std::string& item) {
        if (auto at = Seen("item " + item)) return at;
        return Seen("item \\(fixed\\) " + item);
    }
    bool Visible(const std::string& item) { return ItemAt(item).has_value(); }
    // Runs real time up to `seconds` after the moment `since` (an unscaled engine time).
    void RunUntil(float since, float seconds) {
        const float left = since + seconds - engine::Time::unscaledTime();
        if (left > 0) world.RunFor(left);
    }
    bool Completed() { return Screen().find("button \"Continue\"") != std::string::npos; }
    int Mistakes() { return controller->Telemetry()->MistakeCount(); }
    // Throws an item far off its place, as a player throws something away.
    void ThrowAway(const std::string& item) {
        auto at = ItemAt(item);
        ASSERT_TRUE(at) << Screen();
        world.Drag(*at, {at->x < 540 ? at->x + 450 : at->x - 450, at->y});
        world.Step();
    }
    // Plays the steps in order, checking each one's visible effects; returns the mistakes made.
    // Plays the steps in order, checking each one's visible effects; returns the mistakes made.
    int Solve(const std::vector<Step>& steps) {
        int mistakes = Mistakes();
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(step.item) + (step.target ? std::string(" > ") + step.target : " away"));
            if (step.early) {
                const std::string early = step.early;
                const auto cut = early.find('>');
                DragOnto(early.substr(0, cut), early.substr(cut + 1));
                world.Step();
                EXPECT_EQ(Mistakes(), ++mistakes) << "too early: " << early;
                EXPECT_THAT(Heard(), ::testing::IsEmpty());
            }
            if (step.shown) {
                EXPECT_FALSE(Active(step.shown)) << step.shown;
            }
            EXPECT_TRUE(Seen(std::string("item ") + step.item)) << "free to pick up now\n" << Screen();
            if (step.target) {
                DragOnto(step.item, step.target);
            } else {
                ThrowAway(step.item);
            }
            dropped = engine::Time::unscaledTime();
            world.Step();
            if (step.track >= 0) {
                EXPECT_EQ(TrackOf(step.track), step.animation);
            }
            world.RunFor(0.15f);  // past the short sound delays
            EXPECT_THAT(Heard(), ::testing::ElementsAre(step.heard));
            EXPECT_EQ(Visible(step.item), step.stays);
            if (step.shown) {
                EXPECT_TRUE(Active(step.shown)) << step.shown;
            }
            EXPECT_EQ(Mistakes(), mistakes);
        }
        return mistakes;
    }
    bool Active(const std::string& object) {
        return Get<engine::Transform>(object)->gameObject()->activeSelf();
    }
    // Not complete before `seconds` after the last step's drop, complete a little after.
    void ExpectCompletedAfter(float seconds) {
        const float from = dropped;
        RunUntil(from, seconds - 0.1f);
        EXPECT_FALSE(Completed());
        RunUntil(from, seconds + 0.1f);
        EXPECT_TRUE(Completed());
    }
    float dropped = 0;  // when the last step's item was let go
};

}  // namespace puzzletest
