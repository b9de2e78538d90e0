/*
 * Maps the mystery box settings on two levels: the outer record carries the starting level and the
 * list, and each box in it has its own Serialize for its fields.
 */
#include "game/Config/MysteryBoxModelConfig.h"

#include "platform/engine/Fields.h"

namespace game {

void MysteryBoxModelConfig::MysteryBox::Serialize(engine::Fields& f) {
    f("id", id);
    f("rewardSoftCcy", rewardSoftCcy);
    f("rewardSkinId", rewardSkinId);
    f("receiveAtLevel", receiveAtLevel);
    f("displaySkinPercent", displaySkinPercent);
    f("displaySkinNameOverride", displaySkinNameOverride);
}

void MysteryBoxModelConfig::Serialize(engine::Fields& f) {
    f("showBoxFromLevel", showBoxFromLevel);
    f("mysteryBoxes", mysteryBoxes);
}

}  // namespace game
