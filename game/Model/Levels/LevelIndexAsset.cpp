/*
 * Answers lookups by level id from a map built out of the serialized list on first use. The map
 * holds plain pointers into the records that `levels` refers to, and it does not follow later
 * changes to that list.
 */
#include "game/Model/Levels/LevelIndexAsset.h"

#include <fmt/format.h>

#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"

namespace game {

LevelAssetRef* LevelIndexAsset::TryFindLevel(const std::string& levelId) {
    // An empty map also means "not built yet", so an index without levels comes through here on
    // every call and finds nothing to add.
    if (levelMap_.empty()) {
        // Built aside so that a content error leaves no half-filled map behind.
        std::unordered_map<std::string, LevelAssetRef*> map;
        for (size_t i = 0; i < levels.size(); ++i) {
            LevelAssetRef* level = levels[i].Get();
            if (!level)
                throw engine::InvalidOperationException(
                    fmt::format("{} holds a null level record at index {}.", Path(), i));
            if (!map.emplace(level->uniqueId, level).second)
                throw engine::InvalidOperationException(
                    fmt::format("{} holds the level ID \"{}\" twice.", Path(), level->uniqueId));
        }
        levelMap_ = std::move(map);
    }
    auto it = levelMap_.find(levelId);
    return it == levelMap_.end() ? nullptr : it->second;
}

void LevelIndexAsset::Serialize(engine::Fields& f) {
    f("levels", levels);
}

}  // namespace game
