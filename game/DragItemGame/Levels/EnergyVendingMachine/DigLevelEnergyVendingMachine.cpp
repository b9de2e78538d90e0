/*
 * Runs a coin puzzle in which the inserted sum must equal COIN_GOAL exactly. PrepareScript builds
 * a behavior tree that repeats one coin step: offer a hint, accept a coin, then succeed, refund or
 * go round again. HandleCoinInsertion and Refund change the shared coinCounter_, while coins_ and
 * each coin's consumed state tell EvalHintCoin what is left to recommend.
 */
#include "game/DragItemGame/Levels/EnergyVendingMachine/DigLevelEnergyVendingMachine.h"

#include <string>

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "game/Utils/RandomUtils.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

void DigLevelEnergyVendingMachine::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
    f("text", text);
    f("animatorMachine", animatorMachine);
    f("animatorText", animatorText);
    f("itemCoin1", itemCoin1);
    f("itemCoin2_0", itemCoin2_0);
    f("itemCoin2_1", itemCoin2_1);
    f("itemCoin3", itemCoin3);
    f("itemCoin5_0", itemCoin5_0);
    f("itemCoin5_1", itemCoin5_1);
    f("itemNote", itemNote);
    f("targetCoinSlot", targetCoinSlot);
    f("sfxSwoosh", sfxSwoosh);
    f("sfxPop", sfxPop);
    f("sfxError", sfxError);
    f("sfxSuccess", sfxSuccess);
    f("sfxCoinsReturn", sfxCoinsReturn);
    f("sfxItemPlaced", sfxItemPlaced);
    f("sfxPaper", sfxPaper);
    f("sfxDoorOpen1", sfxDoorOpen1);
    f("sfxCoinDrops", sfxCoinDrops);
}

// Values are tied to the item references, so a new coin must be added here as well as to coins_.
// An unknown coin throws, and a null one is named as such in the message.
int DigLevelEnergyVendingMachine::CoinValue(DraggableItem* coin) const {
    if (coin == itemCoin1.Get()) return 1;
    if (coin == itemCoin2_0.Get() || coin == itemCoin2_1.Get()) return 2;
    if (coin == itemCoin3.Get()) return 3;
    if (coin == itemCoin5_0.Get() || coin == itemCoin5_1.Get()) return 5;
    throw engine::InvalidOperationException("Unhandled coin insertion: " +
                                            (coin ? coin->gameObject()->name() : std::string("null")));
}

void DigLevelEnergyVendingMachine::HandleCoinInsertion(DraggableItem* coin) {
    // The recommended coin's pair ends with the step: the slot stays shut through the counter's
    // update, an error and a refund, until the step begins again and recommends anew.
    if (DragItemGameController* controller = GameController()) controller->DeactivateAllPlacements(this);
    Track(skelGraphic, TRACK_COIN_ENTER, "CoinEnter");
    Track(skelGraphic, TRACK_SCREEN, "ScreenUpdate");
    animatorText->SetTrigger("Bounce");
    Play(RandomUtils::GetRandom(sfxCoinDrops));
    coinCounter_ += CoinValue(coin);
    UpdateCoinCounter();
}

namespace {

// Whether some of the coins make exactly `amount`.
bool CanPay(int amount, const std::vector<int>& coins, size_t from = 0) {
    // Tested before the end of the list, so a sum completed by the very last coin still counts.
    if (amount == 0) return true;
    // Coin values are positive, so an amount below zero can never recover and the branch ends.
    if (amount < 0 || from == coins.size()) return false;
    // Tries the current coin both used and skipped; moving on to from + 1 keeps any coin from
    // being counted twice.
    return CanPay(amount - coins[from], coins, from + 1) || CanPay(amount, coins, from + 1);
}

}  // namespace

// Returns the first unused coin from which the exact goal can still be reached. With 3 due and
// coins 2, 2, 3 and 5 left, either 2 leaves 1, which the rest cannot make, so the 3 is chosen.
DraggableItem* DigLevelEnergyVendingMachine::EvalHintCoin() const {
    std::vector<DraggableItem*> left;
    for (DraggableItem* coin : coins_)
        if (coin && !coin->IsConsumed()) left.push_back(coin);
    const int due = COIN_GOAL - coinCounter_;
    for (size_t i = 0; i < left.size(); ++i) {
        std::vector<int> rest;
        for (size_t j = 0; j < left.size(); ++j)
            if (j != i) rest.push_back(CoinValue(left[j]));
        if (CanPay(due - CoinValue(left[i]), rest)) return left[i];
    }
    // No exact payment is possible from here, so any remaining coin is offered; null means none
    // are left.
    return left.empty() ? nullptr : left.front();
}

// The coin step's own pairs are no hints; the machine activates the one coin it recommends,
// anew each time the step begins (after a coin or a refund).
void DigLevelEnergyVendingMachine::OfferCoinHint() {
    DragItemGameController* controller = GameController();
    if (!controller) return;
    controller->DeactivateAllPlacements(this);
    if (DraggableItem* coin = EvalHintCoin())
        controller->ActivatePlacement(this, targetCoinSlot.Get(), coin, true);
}

void DigLevelEnergyVendingMachine::UpdateCoinCounter() {
    text->text = std::to_string(coinCounter_);
}

// Returns the machine to an empty count and frees every coin, including those never inserted. The
// counter is cleared before the display is refreshed, so the display shows 0.
void DigLevelEnergyVendingMachine::Refund() {
    Track(skelGraphic, TRACK_MAIN, "Refund");
    animatorMachine->SetTrigger("Refunded");
    Play(sfxCoinsReturn);
    coinCounter_ = 0;
    UpdateCoinCounter();
    for (DraggableItem* coin : coins_) coin->ResetConsumed();
    GameController()->InvalidateActivatedPlacements();
}

bt::TaskPtr DigLevelEnergyVendingMachine::PrepareScript() {
    DefaultMixZero(skelGraphic);
    // The 1 coin stays locked until the note has been discarded; the other coins do not wait for
    // that.
    itemCoin1->isInteractive = false;
    // EvalHintCoin searches in this order, so among equally workable coins the smaller value is
    // recommended.
    coins_ = {itemCoin1.Get(), itemCoin2_0.Get(), itemCoin2_1.Get(),
              itemCoin3.Get(), itemCoin5_0.Get(), itemCoin5_1.Get()};
    // Checked right after a coin and again at the end of the step. Below the goal both selector
    // branches fail, and after a refund the count is 0, so either way the step repeats.
    auto paid = [this] { return coinCounter_ == COIN_GOAL; };
    return BT::Sequence(
        BT::Parallel(AwaitItemDiscard(itemNote.Get())
                         ->OnCorrectPlacement([this](DraggableItem*, IDragTarget*, engine::Vector3) {
                             Play(sfxPaper);
                             itemCoin1->isInteractive = true;
                         }),
                     BT::RepeatUntilSuccess(BT::Sequence(
                         BT::Action([this] { OfferCoinHint(); }),
                         AwaitItemPlacement()
                             ->ItemsList(coins_)
                             ->Targets(targetCoinSlot.Get())
                             ->CanBeHint(false)
                             ->OnCorrectPlacement([this](DraggableItem* item, IDragTarget*, engine::Vector3) {
                                 HandleCoinInsertion(item);
                             }),
                         BT::Selector(BT::Sequence(BT::Condition(paid), BT::Action([this] {
                                                       // The last sound is due at 2.95; the waits of 0.35,
                                                       // 0.65 and 3.4 that follow add up to 4.4, so it
                                                       // starts before the level finishes.
                                                       Track(skelGraphic, TRACK_MAIN, "CorrectAmount");
                                                       PlayDelayed(0.1f, sfxSuccess);
                                                       PlayDelayed(0.59f, sfxPop);
                                                       PlayDelayed(1.4f, sfxSwoosh);
                                                       PlayDelayed(1.96f, sfxDoorOpen1);
                                                       PlayDelayed(2.95f, sfxItemPlaced);
                                                   }),
                                                   BT::WaitRealTime(0.35f), BT::Action([this] {
                                                       // Only the display is blanked. coinCounter_ must
                                                       // keep its value, because the closing condition
                                                       // compares it with the goal once more.
                                                       text->text.assign(1, ' ');
                                                   }),  // not = " ": a false -Wrestrict in g++ 12
                                                   BT::WaitRealTime(0.65f)),
                                      BT::Sequence(BT::Condition([this] { return coinCounter_ > COIN_GOAL; }),
                                                   BT::Action([this] {
                                                       // The overshot total stays on show for 1.3 before
                                                       // Refund resets it.
                                                       Track(skelGraphic, TRACK_SCREEN, "ScreenUpdateError");
                                                       PlayDelayed(0.33f, sfxError);
                                                   }),
                                                   BT::WaitRealTime(1.3f), BT::Action([this] { Refund(); }))),
                         BT::Condition(paid)))),
        BT::WaitRealTime(3.4f), FinishLevel());
}

}  // namespace game
