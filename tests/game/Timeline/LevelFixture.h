#pragma once
// A story level built in the test from a table of level-state clips: a root with the level's
// configuration, signal receiver and manual timeline player, the track bound to the receiver.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "game/Common/Levels/LevelConfiguration.h"
#include "game/GameTypes.h"
#include "game/Timeline/LevelStateSignalReceiver.h"
#include "game/Timeline/LevelStateTrack.h"
#include "game/Timeline/StageStateAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/PlayableGraph.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineClip.h"
#include "platform/ui/Sprite.h"
#include "tests/support/World.h"

namespace level_test {

using game::StagePhaseType;
constexpr StagePhaseType INTRO = StagePhaseType::StageIntro;
constexpr StagePhaseType FAIL = StagePhaseType::StageFail;
constexpr StagePhaseType WIN = StagePhaseType::StageSuccess;

struct ClipRow {
    double start;
    double duration;
    StagePhaseType type;
    const char* name;
    bool extraButtons = false;  // a success with a duplicate and a fake premium picture
    bool puzzle = false;        // a success whose win is a puzzle (reveals at once)
    bool regularPremium = false;
};

// Three stages: 0 with a fail and a success, 1 with a success offering three buttons and a fail,
// 2 with a success only.
inline const std::vector<ClipRow> THREE_STAGES = {
    {0, 2, INTRO, "intro0"},   {2, 1, FAIL, "fail0"}, {3, 1, WIN, "win0"},     {4, 2, INTRO, "intro1"},
    {6, 1, WIN, "win1", true}, {7, 1, FAIL, "fail1"}, {8, 2, INTRO, "intro2"}, {10, 1, WIN, "win2"},
};

class LevelFixture : public ::testing::Test {
protected:
    LevelFixture() { game::RegisterTypes(world.rt().Types()); }

    // The level's objects, with the clips in table order; nothing is built or played yet.
    void Build(const std::vector<ClipRow>& rows, bool bindTrack = true) {
        root = engine::GameObject::Create("test_level");
        receiver = root->AddComponent<game::LevelStateSignalReceiver>();
        player = root->AddComponent<timeline::PlayableDirector>();
        player->playOnAwake = false;
        player->timeUpdateMode = timeline::DirectorUpdateMode::Manual;
        config = root->AddComponent<game::LevelConfiguration>();
        config->playableDirector = player;
        config->levelStateSignalReceiver = receiver;
        asset = static_cast<timeline::TimelineAsset*>(world.rt().Assets().Add(
            "Test/Level" + std::to_string(++levels_), std::make_unique<timeline::TimelineAsset>()));
        track = asset->CreateTrack<game::LevelStateTrack>("LevelState");
        for (const ClipRow& row : rows) AddClip(row);
        player->SetPlayableAsset(asset);
        if (bindTrack) player->SetGenericBinding(track, receiver);
    }
    timeline::TimelineClip* AddClip(const ClipRow& row) {
        timeline::TimelineClip* clip = track->CreateClip<game::StageStateAsset>();
        clip->start = row.start;
        clip->duration = row.duration;
        clip->displayName = row.name;
        game::StageStateBehavior& data = clip->GetAsset<game::StageStateAsset>()->templateData;
        data.phaseType = row.type;
        data.isRegularPremiumWin = row.regularPremium;
        if (row.type != INTRO) data.optionSprite = Picture(std::string(row.name));
        if (row.extraButtons) {
            data.optionSpriteDuplicate = Picture(std::string(row.name) + "_dup");
            data.optionFakePremiumSprite = Picture(std::string(row.name) + "_fake");
        }
        if (row.puzzle) {
            data.digLevel = engine::GameObject::Create("Puzzle")->AddComponent<game::DragItemBaseLevel>();
            data.stageTypeRevealMinProgress = 0;
        }
        return clip;
    }
    ui::Sprite* Picture(const std::string& name) {
        return static_cast<ui::Sprite*>(
            world.rt().Assets().Add("Test/Pictures/" + name, ui::Sprite::Create(name, 64, 64)));
    }
    // Records the receiver's three signals as "start 0 StageIntro".
    void RecordReceiver() {
        subs.push_back(receiver->OnStateStarted.Subscribe([this](auto& d) { Record("start", d); }));
        subs.push_back(receiver->OnStateTypeReveal.Subscribe([this](auto& d) { Record("reveal", d); }));
        subs.push_back(receiver->OnStateFinished.Subscribe([this](auto& d) { Record("finish", d); }));
    }
    void Record(const std::string& what, const game::StagePhaseDef& d) {
        log.push_back(what + " " + std::to_string(d.stageIndex) + " " + game::ToString(d.phaseType));
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    test::World world;
    engine::GameObject* root = nullptr;
    game::LevelStateSignalReceiver* receiver = nullptr;
    timeline::PlayableDirector* player = nullptr;
    game::LevelConfiguration* config = nullptr;
    timeline::TimelineAsset* asset = nullptr;
    game::LevelStateTrack* track = nullptr;
    std::vector<std::string> log;
    std::vector<engine::Subscription> subs;

private:
    int levels_ = 0;
};

}  // namespace level_test
