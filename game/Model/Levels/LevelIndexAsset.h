#pragma once
// Every level of one kind that the build carries, looked up by unique id.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Model/Levels/LevelAssetRef.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"

namespace game {

class LevelIndexAsset : public engine::DataAsset {
public:
    std::vector<engine::Ref<LevelAssetRef>> levels;

    const std::vector<engine::Ref<LevelAssetRef>>& Levels() const { return levels; }
    // Exact, case-sensitive match; null when absent. The map is filled on the first call; a null
    // entry or a repeated id in `levels` is a content error and raises then.
    LevelAssetRef* TryFindLevel(const std::string& levelId);

    void Serialize(engine::Fields& f) override;

private:
    std::unordered_map<std::string, LevelAssetRef*> levelMap_;
};

}  // namespace game
