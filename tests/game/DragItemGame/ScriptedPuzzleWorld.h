#pragma once
// A puzzle template from the game's content running on the puzzle screen with the story paused,
// as under the host, with the shared audio service, read through what a player sees and hears:
// the text screen, the clips played and the animations on the skeleton's tracks.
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
};

}  // namespace puzzletest
