#pragma once
// Gives the player a skin and puts it on at once, for a success that offers a new outfit.
#include "game/CharacterSkins/CharacterSkinDef.h"
#include "game/Common/Levels/StagePhaseSpecialHandler.h"

namespace game {

class ChangeOutfitOfferHandler : public StagePhaseSpecialHandler {
public:
    static constexpr const char* TYPE_NAME = "ChangeOutfitOfferHandler";

    engine::Ref<CharacterSkinDef> skinDef;

    void OnPhaseStarted(int levelIndex, int stageIndex, const StagePhaseInfo& stagePhase) override;
    void Serialize(engine::Fields& f) override;

private:
    void UnlockAndApplySkin();
};

}  // namespace game
