/*
 * Scripts a level as a behaviour tree in which each step waits for one item to be dragged to its
 * place and then plays sounds and skeleton animations. Serialize binds the scene references, and
 * PrepareScript reads them to build the tree. The callbacks run later, as the player completes the
 * steps.
 */
#include "game/DragItemGame/Levels/BikeFuelUp/DigLevelBikeFuelUp.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

// The same list of fields serves reading and writing. Each string is the key in the serialized
// data, so renaming one cuts the field off from data already saved.
void DigLevelBikeFuelUp::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
    f("itemMoney", itemMoney);
    f("itemPistol", itemPistol);
    f("itemWipe", itemWipe);
    f("itemLidInitial", itemLidInitial);
    f("itemLidInventory", itemLidInventory);
    f("targetLid", targetLid);
    f("targetPistol", targetPistol);
    f("targetOil", targetOil);
    f("sfxCap", sfxCap);
    f("sfxMetalKnock0", sfxMetalKnock0);
    f("sfxMetalKnock1", sfxMetalKnock1);
    f("sfxMetalKnock2", sfxMetalKnock2);
    f("sfxDoink0", sfxDoink0);
    f("sfxDoink1", sfxDoink1);
    f("sfxDoink2", sfxDoink2);
    f("sfxCoinPickup", sfxCoinPickup);
    f("sfxWipe0", sfxWipe0);
    f("sfxWipe1", sfxWipe1);
    f("sfxWipe2", sfxWipe2);
    f("sfxDrip", sfxDrip);
}

bt::TaskPtr DigLevelBikeFuelUp::PrepareScript() {
    DefaultMixZero(skelGraphic);
    // This runs while the tree is being built, not as a step of it, so the indicator starts before
    // the first item is awaited.
    Track(skelGraphic, TRACK_INDICATOR, "IndicatorOn", true);
    // Builds one step that waits for an item on a target and then runs effect. The callback owns
    // effect, because it is called after this lambda has returned.
    auto place = [this](DraggableItem* item, DragTarget* target, std::function<void()> effect) {
        return AwaitItemPlacement()->Items(item)->Targets(target)->OnCorrectPlacement(
            [effect = std::move(effect)](DraggableItem*, IDragTarget*, engine::Vector3) { effect(); });
    };
    // The item and target pointers are read now, so the references must be bound before this
    // method runs. The callbacks hold this, so the level must outlive the tree.
    return BT::Sequence(
        AwaitItemDiscard(itemLidInitial.Get())
            ->OnCorrectPlacement([this](DraggableItem*, IDragTarget*, engine::Vector3) {
                Play(sfxCap);
                Track(skelGraphic, TRACK_LID, "LidOff");
            }),
        place(itemPistol.Get(), targetLid.Get(),
              [this] {
                  PlayDelayed(0.42f, sfxMetalKnock0);
                  Track(skelGraphic, TRACK_BIKE, "PistolIntro");
              }),
        place(itemMoney.Get(), targetPistol.Get(),
              [this] {
                  Play(sfxCoinPickup);
                  // All delays count from the moment the money is placed, not from the previous
                  // sound: the doinks at 0.18, 0.6 and 1.02 are 0.42 apart.
                  PlayDelayed(0.18f, sfxDoink0);
                  PlayDelayed(0.6f, sfxDoink1);
                  PlayDelayed(1.02f, sfxDoink2);
                  // The wait after this step is 2, so the clips from here on can still sound once
                  // the wipe step is open.
                  PlayDelayed(2.01f, sfxMetalKnock0);
                  PlayDelayed(2.28f, sfxMetalKnock1);
                  PlayDelayed(2.5f, sfxMetalKnock2);
                  PlayDelayed(3.25f, sfxDrip);
                  Track(skelGraphic, TRACK_BIKE, "PistolFill");
                  State(skelGraphic).AddAnimation(TRACK_INDICATOR, "IndicatorOff", false, 1.45f);
              }),
        BT::WaitRealTime(2.f),
        place(itemWipe.Get(), targetOil.Get(),
              [this] {
                  Play(sfxWipe0);
                  PlayDelayed(0.45f, sfxWipe1);
                  PlayDelayed(0.85f, sfxWipe2);
                  Track(skelGraphic, TRACK_BIKE, "OilSplatClean");
              }),
        ShowItems({itemLidInventory.Get()}), BT::WaitRealTime(1.f),
        place(itemLidInventory.Get(), targetLid.Get(),
              [this] {
                  // This reuses the clip and track of the opening step, but with the second lid
                  // item, which is shown just before this.
                  Play(sfxCap);
                  Track(skelGraphic, TRACK_LID, "LidOn");
              }),
        BT::WaitRealTime(1.f), FinishLevel());
}

}  // namespace game
