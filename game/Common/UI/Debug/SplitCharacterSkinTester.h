#pragma once
// A development aid of the story scene: dresses the characters in two skins at once, one on the
// top half and one on the bottom half, chosen by id or at random.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
}

namespace game {

class GameplayScene;

class SplitCharacterSkinTester : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "SplitCharacterSkinTester";

    engine::Ref<GameplayScene> gameplayScene;
    std::string skinTop = "ZbRedHuwaii";
    std::string skinBottom = "ZbPearlBanana";

    // Both do nothing outside a running game or without the scene's skin manager.
    void ApplySelectedSplitSkins();
    void ApplyRandomSplitSkins();

    void Serialize(engine::Fields& f) override;
};

}  // namespace game
