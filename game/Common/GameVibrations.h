#pragma once
// The game's door to the haptics library: plays its presets while the vibration switch of the
// settings is on (and nothing before the model root exists). One per runtime.
#include <string>

namespace game {

class GameVibrations {
public:
    // Each named value plays the haptics library's preset of the same name.
    enum class PresetType {
        None = -1,
        Selection = 0,
        Success = 1,
        Warning = 2,
        Failure = 3,
        LightImpact = 4,
        MediumImpact = 5,
        HeavyImpact = 6,
        RigidImpact = 7,
        SoftImpact = 8,
    };

    // Made on first use; fresh per runtime.
    static GameVibrations& Instance();

    // A value outside the enumeration raises "Unhandled haptic preset type: <value>".
    void PlayHaptic(PresetType presetType);
};

// The value's name, or its number when it has none.
std::string ToString(GameVibrations::PresetType p);

}  // namespace game
