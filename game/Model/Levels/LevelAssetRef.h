/*
 * Describes a level as plain data, filled field by field through Serialize and read through const
 * accessors. LevelIndexAsset and LevelSequence hold lists of these records, and code elsewhere
 * reaches a level through its uniqueId.
 */
#pragma once
// One story or dance level as the build knows it: its stages, character, city and template.
#include <string>
#include <vector>

#include "game/Model/Levels/LevelTheme.h"
#include "game/Model/PlayableCharacterDef.h"
#include "game/Utils/ResourceWeakLink.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Sprite.h"

namespace game {

class LevelAssetRef : public engine::DataAsset {
public:
    static constexpr const char* TYPE_NAME = "LevelAssetRef";

    enum class GameplayType { StoryChoice = 0, DanceBattle = 1 };

    struct Stage {
        // The fail recap only counts stages that have a fail outcome.
        bool hasFailPhase = false;
        std::string digLevelId;
        void Serialize(engine::Fields& f);
        void OnValidate() {}
    };

    // The lookup key in LevelIndexAsset, so it must be unique within an index. It also ends the
    // store key of the level's fail recap data, so changing an id detaches the data saved under
    // the old one.
    std::string uniqueId;
    std::vector<Stage> stages;
    engine::Ref<PlayableCharacterDef> mainCharacter;
    // The type needs its namespace here because the accessor LevelTheme() below takes over the
    // plain name inside the class.
    game::LevelTheme levelTheme = game::LevelTheme::NewYork;
    GameplayType gameplayType = GameplayType::StoryChoice;
    ResourceWeakLink<ui::Sprite> thumbnail;
    ResourceWeakLink<engine::Prefab> levelPrefab;

    const std::string& UniqueId() const { return uniqueId; }
    const std::vector<Stage>& Stages() const { return stages; }
    PlayableCharacterDef* MainCharacter() const { return mainCharacter.Get(); }
    game::LevelTheme LevelTheme() const { return levelTheme; }
    GameplayType LevelGameplayType() const { return gameplayType; }
    const ResourceWeakLink<ui::Sprite>& Thumbnail() const { return thumbnail; }
    const ResourceWeakLink<engine::Prefab>& LevelPrefab() const { return levelPrefab; }

    std::string ToString() const override;
    void Serialize(engine::Fields& f) override;
};

std::string ToString(LevelAssetRef::GameplayType type);

}  // namespace game
