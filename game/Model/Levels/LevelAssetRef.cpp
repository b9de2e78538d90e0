/*
 * Binds a level record's fields to their stored names and gives text forms for the record and its
 * gameplay type.
 */
#include "game/Model/Levels/LevelAssetRef.h"

#include "platform/engine/Fields.h"

namespace game {

void LevelAssetRef::Stage::Serialize(engine::Fields& f) {
    f("hasFailPhase", hasFailPhase);
    f("digLevelId", digLevelId);
}

// A record without an id falls back to the base asset's text, so it can still be told apart.
std::string LevelAssetRef::ToString() const {
    return uniqueId.empty() ? engine::DataAsset::ToString() : uniqueId;
}

void LevelAssetRef::Serialize(engine::Fields& f) {
    f("uniqueId", uniqueId);
    f("stages", stages);
    f("mainCharacter", mainCharacter);
    f("levelTheme", levelTheme);
    f("gameplayType", gameplayType);
    f("thumbnail", thumbnail);
    f("levelPrefab", levelPrefab);
}

std::string ToString(LevelAssetRef::GameplayType type) {
    switch (type) {
        case LevelAssetRef::GameplayType::StoryChoice:
            return "StoryChoice";
        case LevelAssetRef::GameplayType::DanceBattle:
            return "DanceBattle";
    }
    // Reached for a number outside the enum: a value of 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace game
