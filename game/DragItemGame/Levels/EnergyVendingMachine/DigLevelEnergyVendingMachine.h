#pragma once
// Pay exactly 11 into a drinks machine. The note has to go first: without the 1 coin no subset of
// the others makes 11. Paying too much shows an error and the machine gives every coin back. A
// hint offers a coin that still lets the coins left make up the rest of the price.
#include <vector>

#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/animator/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Text.h"

namespace game {

class DigLevelEnergyVendingMachine : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelEnergyVendingMachine";
    static constexpr int COIN_GOAL = 11;
    static constexpr int TRACK_MAIN = 0;
    static constexpr int TRACK_COIN_ENTER = 1;
    static constexpr int TRACK_SCREEN = 2;

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    engine::Ref<ui::Text> text;
    engine::Ref<animator::Animator> animatorMachine;
    engine::Ref<animator::Animator> animatorText;
    engine::Ref<DraggableItem> itemCoin1, itemCoin2_0, itemCoin2_1, itemCoin3, itemCoin5_0, itemCoin5_1;
    engine::Ref<DraggableItem> itemNote;
    engine::Ref<DragTarget> targetCoinSlot;
    engine::Ref<audio::AudioClip> sfxSwoosh, sfxPop, sfxError, sfxSuccess, sfxCoinsReturn, sfxItemPlaced,
        sfxPaper, sfxDoorOpen1;
    std::vector<engine::Ref<audio::AudioClip>> sfxCoinDrops;

    int CoinCounter() const { return coinCounter_; }
    // The first coin in list order after which the coins left can still pay exactly the rest;
    // when none can, the first coin left (only overpaying, and the refund, lead on from there).
    DraggableItem* EvalHintCoin() const;
    // Raises "Unhandled coin insertion: <name>" for an item that is none of the six coins.
    void HandleCoinInsertion(DraggableItem* coin);
    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;

private:
    void UpdateCoinCounter();
    int CoinValue(DraggableItem* coin) const;
    void Refund();
    void OfferCoinHint();

    int coinCounter_ = 0;
    std::vector<DraggableItem*> coins_;
};

}  // namespace game
