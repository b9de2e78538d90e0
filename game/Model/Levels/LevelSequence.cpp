/*
 * Holds levels in play order and keeps null records out of the list on the two paths that check
 * it: loading the default sequence and SetLevels.
 */
#include "game/Model/Levels/LevelSequence.h"

#include "game/Model/GlobalAssetSlot.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"

namespace game {

LevelSequence& LevelSequence::DefaultInstance() {
    // A null entry would only surface later as a crash in whoever walks the list.
    return GlobalAssetSlot<LevelSequence>::Get(RESOURCE_PATH, TYPE_NAME,
                                               [](LevelSequence& s) { s.OnValidate(); });
}

// The check runs before the move, so a rejected list leaves the previous order in place.
void LevelSequence::SetLevels(std::vector<engine::Ref<LevelAssetRef>> newLevels) {
    ValidateLevelSequence(newLevels);
    levels = std::move(newLevels);
}

void LevelSequence::ValidateLevelSequence(const std::vector<engine::Ref<LevelAssetRef>>& levels) {
    for (auto& level : levels)
        if (!level) throw engine::ArgumentException("Level array contains a null level record.", "levels");
}

std::string LevelSequence::EvalLevelListString() const {
    std::string out;
    for (size_t i = 0; i < levels.size(); ++i) {
        // The separator depends on the position and not on the entry: levels a, null, b give "a, ,
        // b".
        if (i) out += ", ";
        if (levels[i]) out += levels[i]->uniqueId;
    }
    return out;
}

void LevelSequence::Serialize(engine::Fields& f) {
    f("levels", levels);
}

}  // namespace game
