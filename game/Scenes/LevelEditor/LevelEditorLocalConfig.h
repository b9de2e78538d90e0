#pragma once
// The level designer's local settings: the level template the development runner plays. Loaded
// once from the resources and kept for the process.
#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
class GameObject;
}  // namespace engine

namespace game {

class LevelEditorLocalConfig : public engine::DataAsset {
public:
    static constexpr const char* TYPE_NAME = "LevelEditorLocalConfig";
    static constexpr const char* RESOURCES_PATH = "LevelEditorLocalConfig";

    engine::Ref<engine::GameObject> debugLevel;  // a level template (its root holds LevelConfiguration)

    // Raises "Cannot find the global LevelEditorLocalConfig asset at ..." when it is missing.
    static LevelEditorLocalConfig& Instance();

    void Serialize(engine::Fields& f) override;
};

}  // namespace game
