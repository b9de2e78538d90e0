/*
 * Plays haptic presets when the settings allow it and turns preset values into names for the error
 * text. PlayHaptic checks the model root, then the vibration switch, then the value, so a value
 * outside the enumeration raises nothing while vibration is off.
 */
#include "game/Common/GameVibrations.h"

#include "game/Model/ModelController.h"
#include "game/Model/SettingsData.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"
#include "platform/haptics/HapticPatterns.h"

namespace game {

std::string ToString(GameVibrations::PresetType p) {
    using P = GameVibrations::PresetType;
    switch (p) {
        case P::None:
            return "None";
        case P::Selection:
            return "Selection";
        case P::Success:
            return "Success";
        case P::Warning:
            return "Warning";
        case P::Failure:
            return "Failure";
        case P::LightImpact:
            return "LightImpact";
        case P::MediumImpact:
            return "MediumImpact";
        case P::HeavyImpact:
            return "HeavyImpact";
        case P::RigidImpact:
            return "RigidImpact";
        case P::SoftImpact:
            return "SoftImpact";
    }
    // Reached by a value that matches no case, such as 12, which gives "12".
    return std::to_string(static_cast<int>(p));
}

GameVibrations& GameVibrations::Instance() {
    return engine::Runtime::Current()->GetService<GameVibrations>();
}

void GameVibrations::PlayHaptic(PresetType presetType) {
    // The order matters: the first test stops the expression, so the model is not asked for its
    // settings before it is initialized.
    if (!ModelController::IsInitialized() || !ModelController::Instance().SettingsData().IsVibratorOn())
        return;
    switch (presetType) {
        // None is -1 and has to leave here; the cast below would otherwise hand -1 to the library
        // as a preset.
        case PresetType::None:
            return;
        case PresetType::Selection:
        case PresetType::Success:
        case PresetType::Warning:
        case PresetType::Failure:
        case PresetType::LightImpact:
        case PresetType::MediumImpact:
        case PresetType::HeavyImpact:
        case PresetType::RigidImpact:
        case PresetType::SoftImpact:
            // The cast keeps the number, so this enumeration's numbering must agree with the
            // library's: a renumbered value would play a different preset.
            haptics::HapticPatterns::PlayPreset(
                static_cast<haptics::PresetType>(static_cast<int>(presetType)));
            return;
    }
    throw engine::ArgumentOutOfRangeException("presetType",
                                              "Unhandled haptic preset type: " + ToString(presetType));
}

}  // namespace game
