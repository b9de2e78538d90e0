#pragma once
// An ordered list of levels: the built-in order (resource "DefaultLevelSequence") or one made at
// run time from the remote level order.
#include <string>
#include <vector>

#include "game/Model/Levels/LevelAssetRef.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"

namespace game {

class LevelSequence : public engine::DataAsset {
public:
    static constexpr const char* TYPE_NAME = "LevelSequence";
    static constexpr const char* RESOURCE_PATH = "DefaultLevelSequence";

    std::vector<engine::Ref<LevelAssetRef>> levels;

    // The built-in sequence, checked once when it loads.
    static LevelSequence& DefaultInstance();

    const std::vector<engine::Ref<LevelAssetRef>>& Levels() const { return levels; }
    void SetLevels(std::vector<engine::Ref<LevelAssetRef>> newLevels);
    // Raises on a null entry; an empty list passes.
    static void ValidateLevelSequence(const std::vector<engine::Ref<LevelAssetRef>>& levels);
    void OnValidate() const { ValidateLevelSequence(levels); }
    // The unique ids joined by ", ".
    std::string EvalLevelListString() const;

    void Serialize(engine::Fields& f) override;
};

}  // namespace game
