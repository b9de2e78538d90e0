#pragma once
// Marks a scene's character and which of its skin parts follow the player's skins.
#include "platform/engine/Component.h"

namespace game {

class PlayerCharacter : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "PlayerCharacter";

    bool useHeadTopSkin = true;
    bool useOutfitSkin = true;

    bool UseHeadTopSkin() const { return useHeadTopSkin; }
    bool UseOutfitSkin() const { return useOutfitSkin; }

    void Serialize(engine::Fields& f) override;
};

}  // namespace game
