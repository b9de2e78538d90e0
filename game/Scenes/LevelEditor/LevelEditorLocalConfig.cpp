/*
 * Finds the settings asset by its resource path and reads its single field. Instance throws when
 * the asset is missing, so callers need no null test for it, but debugLevel can still be empty and
 * has to be checked.
 */
#include "game/Scenes/LevelEditor/LevelEditorLocalConfig.h"

#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace game {

void LevelEditorLocalConfig::Serialize(engine::Fields& f) {
    f("debugLevel", debugLevel);
}

LevelEditorLocalConfig& LevelEditorLocalConfig::Instance() {
    // The resources cache the asset, so this is one load per process.
    auto* config = engine::Resources::Load<LevelEditorLocalConfig>(RESOURCES_PATH);
    if (!config)
        throw engine::InvalidOperationException(
            "Cannot find the global LevelEditorLocalConfig asset at "
            "\"Assets/LevelEditor/Resources/LevelEditorLocalConfig\". Was the file moved?");
    return *config;
}

}  // namespace game
