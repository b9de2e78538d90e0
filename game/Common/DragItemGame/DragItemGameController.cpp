/*
 * Connects the level script, the drag surface, hints, telemetry and the screen. Scripts register
 * item-and-target pairs, and the next update turns them into the list of targets a drop can hit;
 * changes in between just raise a dirty flag. A drop is routed through the placement handlers, and
 * its hit targets are remembered until the correct or wrong placement report uses and clears them.
 * Hint calls use hintManager_ unchecked, so Awake or InitLevel must have run first.
 */
#include "game/Common/DragItemGame/DragItemGameController.h"

#include <algorithm>
#include <functional>

#include "game/Common/DragItemGame/DiscardDragTarget.h"
#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "game/Common/DragItemGame/DragItemGameHintManager.h"
#include "game/Common/DragItemGame/DragItemGameTutorEffects.h"
#include "game/Common/DragItemGame/DragItemGameUi.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "game/Common/DragItemGame/DropOutcomeLine.h"
#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

namespace {
constexpr const char* PREF_FIRST_INTERACTION = "Tutorial.DragItemGame.FirstInteraction";
constexpr float FIRST_PUZZLE_CHECK_DELAY = 0.5f;

uint32_t HashOf(const void* p) {
    return static_cast<uint32_t>(std::hash<const void*>{}(p));
}
}  // namespace

// Mixes the same three fields that equality compares, so equal entries hash alike even when
// canBeHint differs. Null counts as 0 and overflow wraps. With part hashes 1, 2 and 3: 1 * 397 ^ 2
// = 399, then 399 * 397 ^ 3 = 158400.
uint32_t DragItemGameController::PlacementPairEntry::Hash() const {
    uint32_t h = owner ? HashOf(owner) : 0u;
    h = (h * 397u) ^ (dragTarget ? HashOf(dragTarget) : 0u);
    return (h * 397u) ^ (draggableItem ? HashOf(draggableItem) : 0u);
}

// Defined here because the header only forward-declares the hint manager, and destroying it
// through unique_ptr needs the full type.
DragItemGameController::DragItemGameController() = default;
DragItemGameController::~DragItemGameController() = default;

void DragItemGameController::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("dragInteractionHandler", dragInteractionHandler);
    f("levelContainer", levelContainer);
    f("ui", ui);
}

void DragItemGameController::Awake() {
    if (dragInteractionHandler) dragInteractionHandler->SetListener(this);
    hintManager_ = std::make_unique<DragItemGameHintManager>(this);
}

void DragItemGameController::InitLevel(DragItemBaseLevel* levelPrefab, std::function<void()> onLevelComplete,
                                       std::function<void()> displayNoConnection) {
    // Covers a call that arrives before Awake has run, since the hint manager is used further
    // down.
    if (!hintManager_) Awake();
    // The id comes from the template rather than the copy, and telemetry is created with it;
    // without a template it is empty.
    levelId_ = levelPrefab ? levelPrefab->gameObject()->name() : std::string();
    if (levelPrefab) {
        engine::GameObject* copy =
            engine::Instantiate(levelPrefab->gameObject(), levelContainer.Get(), false);
        levelInstance_ = copy->GetComponent<DragItemBaseLevel>();
    }
    if (DragItemBaseLevel* level = levelInstance_.Get()) {
        // Must happen before the level's Start, where the script builds await steps from this
        // pointer.
        level->Init(this);
        if (ui) ui->SetLevelTask(level->TaskText());
        // Inactive items are collected too, because the list is made once here and a script may
        // show a hidden item later.
        allDragItems_ = level->gameObject()->GetComponentsInChildren<DraggableItem>(true);
        // Later siblings are drawn over earlier ones, so descending order puts the upper item
        // first: indices 0, 2, 1 become 2, 1, 0. Items with equal indices under different parents
        // keep their hierarchy order.
        std::stable_sort(allDragItems_.begin(), allDragItems_.end(), [](DraggableItem* a, DraggableItem* b) {
            return a->transform()->GetSiblingIndex() > b->transform()->GetSiblingIndex();
        });
    }
    onLevelComplete_ = std::move(onLevelComplete);
    displayNoConnection_ = std::move(displayNoConnection);
    if (ui) ui->AnimateShow();
    telemetryHelper_ = std::make_unique<DragItemGameTelemetryHelper>(levelId_);
    hintManager_->StartIdleOfferTimer();
    // The drag in progress is cancelled as soon as the player asks for a hint, so no item stays in
    // hand while the hint plays.
    hintRequest_ = hintManager_->onUserRequestHint.Subscribe([this] {
        if (dragInteractionHandler) dragInteractionHandler->CancelCurrentDrag();
        if (telemetryHelper_) telemetryHelper_->HandleUserRequestHint();
    });
    telemetryHelper_->HandleGameStart();
    CoroutineUtils::InvokeDelayedUnscaled(this, FIRST_PUZZLE_CHECK_DELAY, [this] { FirstPuzzleCheck(); });
}

void DragItemGameController::FirstPuzzleCheck() {
    if (engine::PlayerPrefs::GetInt(PREF_FIRST_INTERACTION, 0) > 0) return;
    // The mark is saved before the hint is shown, so closing the game during the hint does not
    // bring it back next time.
    engine::PlayerPrefs::SetInt(PREF_FIRST_INTERACTION, 1);
    engine::PlayerPrefs::Save();
    hintManager_->SetRequireAdWatchOnLevel(false);
    hintManager_->DisplayHintForNextMove();
}

void DragItemGameController::Update() {
    // Many changes within a frame cost one rebuild. In return, a newly activated target cannot be
    // hit until this update has run.
    if (activatedPlacementsDirty_) {
        RebuildActivatedTargets();
        activatedPlacementsDirty_ = false;
    }
}

// Lists each target once, in order of first activation. Pairs of consumed items stay registered
// but add nothing, so a target survives only through another pair: with (A, T1), (B, T2), (A, T2)
// and A consumed, the result is just T2. A pair without an item still adds its target.
void DragItemGameController::RebuildActivatedTargets() {
    activatedDragTargets_.clear();
    for (const PlacementPairEntry& p : activatedPlacements_) {
        if (p.draggableItem && p.draggableItem->IsConsumed()) continue;
        if (std::find(activatedDragTargets_.begin(), activatedDragTargets_.end(), p.dragTarget) ==
            activatedDragTargets_.end())
            activatedDragTargets_.push_back(p.dragTarget);
    }
}

void DragItemGameController::HideAndDestroy() {
    // A second call would start the hide animation and schedule the destruction again.
    if (isHiding_) return;
    isHiding_ = true;
    engine::Ref<engine::GameObject> self = gameObject();
    auto destroy = [self] {
        if (self) engine::Destroy(self.Get());
    };
    // A screen that cannot run its timed call (inactive) is removed at once rather than never.
    if (!ui || !ui->AnimateHide(destroy)) destroy();
}

void DragItemGameController::AddTelemetryEventParam(CustomAnalyticEvent::EventParam param) {
    if (telemetryHelper_) telemetryHelper_->AddEventExtraParam(std::move(param));
}

void DragItemGameController::TryShowNextHint() {
    hintManager_->DisplayHintForNextMove();
}

void DragItemGameController::SimulateItemPlacement(DraggableItem* dragItem, IDragTarget* dragTarget) {
    if (dragInteractionHandler) dragInteractionHandler->SimulateItemPlacement(dragItem, dragTarget);
}

void DragItemGameController::DisplayNoConnection() {
    if (displayNoConnection_) displayNoConnection_();
}

void DragItemGameController::HandleLevelComplete() {
    // Completion happens once: a second report would send the event and offer Continue again.
    if (isLevelCompleted_) return;
    isLevelCompleted_ = true;
    hintManager_->Disable();
    if (dragInteractionHandler && !dragInteractionHandler->IsTouchDisabled())
        dragInteractionHandler->DisableTouch();
    if (telemetryHelper_) {
        // The finish is recorded before the event is dispatched, so that the event includes it.
        telemetryHelper_->HandleGameFinish();
        telemetryHelper_->DispatchTelemetryEvent();
    }
    engine::Ref<DragItemGameController> self = this;
    // Continue may be pressed much later, so the controller is held by a reference that is tested
    // before use.
    auto onContinue = [self] {
        if (self && self->onLevelComplete_) {
            // Taken first: the callback may end this puzzle.
            auto cb = self->onLevelComplete_;
            cb();
        }
    };
    // Without a screen there is no Continue to wait for, so the owner is told at once, still
    // inside this call.
    if (ui)
        ui->IndicateLevelCompleted(onContinue);
    else
        onContinue();
}

void DragItemGameController::ShowAndAccentHintButton() {
    hintManager_->ShowAndAccentHintButton();
}

// Registering the same owner, target and item again changes nothing, including canBeHint: a pair
// first added with false stays out of hints until its owner is deactivated. Two owners may hold
// the same target and item as separate entries, and each withdraws its own. Entries are appended,
// and this order decides which hint comes first.
void DragItemGameController::ActivatePlacement(const void* owner, IDragTarget* dragTarget,
                                               DraggableItem* draggableItem, bool canBeHint) {
    PlacementPairEntry entry(owner, dragTarget, draggableItem, canBeHint);
    if (std::find(activatedPlacements_.begin(), activatedPlacements_.end(), entry) !=
        activatedPlacements_.end())
        return;
    activatedPlacements_.push_back(entry);
    activatedPlacementsDirty_ = true;
}

void DragItemGameController::DeactivateAllPlacements(const void* owner) {
    const size_t before = activatedPlacements_.size();
    // The owner is just an address used as a key and is never dereferenced.
    std::erase_if(activatedPlacements_, [owner](const PlacementPairEntry& p) { return p.owner == owner; });
    if (activatedPlacements_.size() != before) activatedPlacementsDirty_ = true;
}

void DragItemGameController::AddItemPlacementHandler(IItemPlacementHandler* placementHandler) {
    itemPlacementHandlers_.push_back(placementHandler);
}

// Removes one registration, so a handler added twice must be removed twice. An unknown handler is
// ignored.
void DragItemGameController::RemoveItemPlacementHandler(IItemPlacementHandler* placementHandler) {
    auto it = std::find(itemPlacementHandlers_.begin(), itemPlacementHandlers_.end(), placementHandler);
    if (it != itemPlacementHandlers_.end()) itemPlacementHandlers_.erase(it);
}

bool DragItemGameController::CanHint(const PlacementPairEntry& p) {
    // A hint must show a move the player can make: never a used-up, hidden or fixed item.
    DraggableItem* item = p.draggableItem;
    // activeInHierarchy also rules out an item whose own object is on but whose parent is hidden.
    return p.canBeHint && item && !item->IsConsumed() && item->IsInteractive() &&
           item->gameObject()->activeInHierarchy();
}

bool DragItemGameController::HasAnyHints() const {
    return std::any_of(activatedPlacements_.begin(), activatedPlacements_.end(), CanHint);
}

// Applies the same test as HasAnyHints, so for an unchanged registry it finds a pair exactly when
// that returns true.
std::optional<std::pair<DraggableItem*, IDragTarget*>> DragItemGameController::EvalNextHintPlacement() const {
    for (const PlacementPairEntry& p : activatedPlacements_)
        if (CanHint(p)) return std::make_pair(p.draggableItem, p.dragTarget);
    return std::nullopt;
}

bool DragItemGameController::HandleDragItemDropOnTarget(DraggableItem* dragItem,
                                                        const std::vector<IDragTarget*>& hitTargets,
                                                        engine::Vector3 dropPosition) {
    // A handler may unregister itself (or others) while it answers, or route a drop of its own
    // from a callback: ask a snapshot, the reused one only at the outermost level.
    std::vector<IItemPlacementHandler*> nested;
    // A nested drop needs its own list, because refilling askHandlers_ would change the one the
    // outer loop is walking through.
    std::vector<IItemPlacementHandler*>& ask = routingDepth_ == 0 ? askHandlers_ : nested;
    // Copied because ReportDrop reads it after this call has returned. A nested drop leaves the
    // outer drop's targets in place.
    if (routingDepth_ == 0) hitTargets_.assign(hitTargets.begin(), hitTargets.end());
    ask.assign(itemPlacementHandlers_.begin(), itemPlacementHandlers_.end());
    ++routingDepth_;
    // Lowers the depth on every way out, including the early return and an exception; a depth left
    // raised would make later drops count as nested and keep old hit targets.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{routingDepth_};
    for (size_t i = 0; i < ask.size(); ++i) {
        IItemPlacementHandler* h = ask[i];
        // The pointer is looked up before it is used, since a handler removed during this drop may
        // already be destroyed. If A unregisters B and then refuses, B is skipped and the drop is
        // refused. A handler added meanwhile is first asked on the next drop.
        if (std::find(itemPlacementHandlers_.begin(), itemPlacementHandlers_.end(), h) ==
            itemPlacementHandlers_.end())
            continue;
        if (h->HandleItemDrop(dragItem, hitTargets, dropPosition)) return true;
    }
    return false;
}

void DragItemGameController::ReportDrop(DraggableItem* dragItem, bool accepted,
                                        engine::Vector3 dropPosition) {
    DropOutcomeLine* line = ui ? ui->DropOutcome() : nullptr;
    if (line && dragItem) {
        using Outcome = DropOutcomeLine::Outcome;
        Outcome outcome = accepted ? Outcome::Taken : Outcome::Refused;
        // The target that took it: the first hit one the item was activated with.
        IDragTarget* target = hitTargets_.empty() ? nullptr : hitTargets_.front();
        // If the drop hit T1 and T2 but the item is registered with T2, T2 is named. When no pair
        // matches any more, for instance because the accepting step has already withdrawn its
        // pairs, the first hit target stays.
        if (accepted)
            for (IDragTarget* t : hitTargets_)
                if (std::any_of(activatedPlacements_.begin(), activatedPlacements_.end(),
                                [&](const PlacementPairEntry& p) {
                                    return p.dragTarget == t && p.draggableItem == dragItem;
                                })) {
                    target = t;
                    break;
                }
        // Only opened targets are hit: a target not open yet that the dropped picture covers says
        // why nothing took it.
        if (!target && levelInstance_)
            if (auto* itemRect = ui::RectTransform::Of(dragItem->gameObject())) {
                // The item's size is kept but its rectangle is centred on the drop point, wherever
                // the item is now: a width of 100 dropped at x 300 starts at 250.
                engine::Rect dropped = itemRect->WorldRect();
                dropped.x = dropPosition.x - dropped.width / 2;
                dropped.y = dropPosition.y - dropped.height / 2;
                for (DragTarget* t : levelInstance_->gameObject()->GetComponentsInChildren<DragTarget>()) {
                    auto* r = ui::RectTransform::Of(t->gameObject());
                    // The first closed target that overlaps wins, and the outcome changes from
                    // refused to closed so that the message can tell the two apart.
                    if (!IsTargetActivated(t) && r && r->WorldRect().Overlaps(dropped)) {
                        target = t;
                        outcome = Outcome::TargetClosed;
                        break;
                    }
                }
            }
        // The cast gives null for a missing target as well, so the discard flag is then false and
        // the name empty.
        line->Show(dragItem->gameObject()->name(), target ? target->GetName() : std::string(),
                   dynamic_cast<DiscardDragTarget*>(target) != nullptr, outcome);
    }
    // Cleared even when there is no line to show, so that a report without a routed drop of its
    // own cannot pick up these targets.
    hitTargets_.clear();
}

// The report comes first, before the feedback and hint calls, while the hit list and registry
// still describe this drop. A mistake goes to both the hint manager and telemetry; a correct
// placement is passed to the hint manager alone.
void DragItemGameController::OnItemWrongPlacement(DraggableItem* dragItem, engine::Vector3 dropPosition) {
    ReportDrop(dragItem, false, dropPosition);
    if (ui) ui->IndicateWrongAction(dropPosition);
    hintManager_->OnUserMakeMistake();
    if (telemetryHelper_) telemetryHelper_->HandleUserMistake();
}

void DragItemGameController::OnItemCorrectPlacement(DraggableItem* dragItem, engine::Vector3 dropPosition) {
    ReportDrop(dragItem, true, dropPosition);
    if (ui) ui->IndicateCorrectAction(dropPosition);
    hintManager_->OnUserMakeProgress();
}

// A tap anywhere counts as the player moving on, so the tutorial effect is asked to hide and the
// last drop message is removed.
void DragItemGameController::OnUserTap() {
    if (ui && ui->TutorEffects()) ui->TutorEffects()->TryHideTutor();
    if (ui && ui->DropOutcome()) ui->DropOutcome()->Clear();
}

}  // namespace game
