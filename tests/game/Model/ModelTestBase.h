#pragma once
// A fresh runtime over the models' fixture content, with the game's types registered, and levels
// made in code for the cases a table describes best.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/Config/GameConfig.h"
#include "game/Model/DanceLevels/BuildDanceLevelIndex.h"
#include "game/Model/Levels/BuildLevelIndex.h"
#include "game/Model/Levels/LevelAssetRef.h"
#include "game/Model/Levels/LevelSequence.h"
#include "game/Model/PlayableCharacterDef.h"
#include "platform/engine/PrefsStore.h"
#include "tests/support/World.h"

namespace test {

class ModelTestBase : public ::testing::Test {
protected:
    explicit ModelTestBase(WorldOptions options = Options());
    static WorldOptions Options();

    engine::Runtime& rt() { return world.rt(); }
    engine::PrefsStore& Prefs() { return world.rt().Prefs(); }
    // The stored string, or "<absent>" / "<not a string>".
    std::string StoredText(const std::string& key);
    std::vector<std::string> Errors() const { return world.Logs(engine::LogType::Error); }

    game::PlayableCharacterDef& Zb() { return *zb_; }
    game::PlayableCharacterDef& Gj() { return *gj_; }
    // A level made in code: one stage per flag, true for a stage with a fail outcome.
    game::LevelAssetRef* MakeLevel(
        const std::string& id, std::initializer_list<bool> failFlags,
        game::PlayableCharacterDef* character = nullptr,
        game::LevelAssetRef::GameplayType type = game::LevelAssetRef::GameplayType::StoryChoice);
    game::LevelSequence& MakeSequence(const std::vector<game::LevelAssetRef*>& levels);
    game::BuildLevelIndex& MakeStoryIndex(const std::vector<game::LevelAssetRef*>& levels);
    game::BuildDanceLevelIndex& MakeDanceIndex(const std::vector<game::LevelAssetRef*>& levels);

    World world;

private:
    template <typename T>
    T& Own(std::unique_ptr<T> asset);
    game::PlayableCharacterDef* zb_ = nullptr;
    game::PlayableCharacterDef* gj_ = nullptr;
    int made_ = 0;
};

}  // namespace test
