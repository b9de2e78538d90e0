#pragma once
// Runs one drag-item puzzle: makes the level from its template inside the puzzle screen, listens
// to the drag surface, keeps the placement registry (item-and-target pairs activated by await
// steps, and the placement handlers asked in registration order), gives hints and feedback, and
// when the script reports the puzzle solved switches input and hints off, sends
// "dig_level_complete" and waits for Continue. Everything timed here runs on real time: the
// story is paused while a puzzle runs.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Common/DragItemGame/DragInteractionHandler.h"
#include "game/Common/DragItemGame/DragItemGameTelemetryHelper.h"
#include "game/Services/Analytics/CustomAnalyticEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace game {

class DragItemBaseLevel;
class DragItemGameHintManager;
class DragItemGameUi;

class DragItemGameController : public engine::Behaviour, public DragInteractionHandler::IListener {
public:
    static constexpr const char* TYPE_NAME = "DragItemGameController";

    class IItemPlacementHandler {
    public:
        virtual ~IItemPlacementHandler() = default;
        // True when the handler accepts the drop; targets are the hit ones in activation order.
        virtual bool HandleItemDrop(DraggableItem* item, const std::vector<IDragTarget*>& targets,
                                    engine::Vector3 dropPosition) = 0;
    };

    class PlacementPairEntry {
    public:
        PlacementPairEntry(const void* owner, IDragTarget* dragTarget, DraggableItem* draggableItem,
                           bool canBeHint)
            : owner(owner), dragTarget(dragTarget), draggableItem(draggableItem), canBeHint(canBeHint) {}
        // canBeHint is not compared.
        bool operator==(const PlacementPairEntry& o) const {
            return owner == o.owner && dragTarget == o.dragTarget && draggableItem == o.draggableItem;
        }
        uint32_t Hash() const;

        const void* owner;
        IDragTarget* dragTarget;
        DraggableItem* draggableItem;
        bool canBeHint;
    };

    // Set in the template.
    engine::Ref<DragInteractionHandler> dragInteractionHandler;
    engine::Ref<ui::RectTransform> levelContainer;
    engine::Ref<DragItemGameUi> ui;

    DragItemGameController();
    ~DragItemGameController() override;

    // Starts the puzzle; called once, right after the copy of the template is made.
    void InitLevel(DragItemBaseLevel* levelPrefab, std::function<void()> onLevelComplete,
                   std::function<void()> displayNoConnection);
    // Hide animation, then the controller and everything under it go 0.25 s of real time later.
    void HideAndDestroy();
    void AddTelemetryEventParam(CustomAnalyticEvent::EventParam param);
    void TryShowNextHint();
    void SimulateItemPlacement(DraggableItem* dragItem, IDragTarget* dragTarget);
    DragItemGameUi* UI() const { return ui.Get(); }
    DragItemBaseLevel* LevelInstance() const { return levelInstance_.Get(); }
    DragItemGameHintManager& HintManager() { return *hintManager_; }
    DragItemGameTelemetryHelper* Telemetry() const { return telemetryHelper_.get(); }
    const std::string& LevelId() const { return levelId_; }
    bool IsLevelCompleted() const { return isLevelCompleted_; }
    bool IsHiding() const { return isHiding_; }

    // The owner's no-connection callback as it is now (the hint manager's door to it).
    void DisplayNoConnection();

    // For level scripts.
    void HandleLevelComplete();
    void ShowAndAccentHintButton();

    // Placement registry.
    void ActivatePlacement(const void* owner, IDragTarget* dragTarget, DraggableItem* draggableItem,
                           bool canBeHint);
    void DeactivateAllPlacements(const void* owner);
    void InvalidateActivatedPlacements() { activatedPlacementsDirty_ = true; }
    void AddItemPlacementHandler(IItemPlacementHandler* placementHandler);
    void RemoveItemPlacementHandler(IItemPlacementHandler* placementHandler);
    bool HasAnyHints() const;
    // The first activated pair that may be hinted and whose item a player can still drag.
    std::optional<std::pair<DraggableItem*, IDragTarget*>> EvalNextHintPlacement() const;
    const std::vector<PlacementPairEntry>& ActivatedPlacements() const { return activatedPlacements_; }
    // Whether a drop can hit the target now (it is in the activated list as last rebuilt).
    bool IsTargetActivated(const IDragTarget* target) const {
        return std::find(activatedDragTargets_.begin(), activatedDragTargets_.end(), target) !=
               activatedDragTargets_.end();
    }
    const std::vector<IItemPlacementHandler*>& ItemPlacementHandlers() const {
        return itemPlacementHandlers_;
    }

    // DragInteractionHandler::IListener
    const std::vector<DraggableItem*>& GetDragItems() override { return allDragItems_; }
    const std::vector<IDragTarget*>& GetDragTargets() override { return activatedDragTargets_; }
    bool HandleDragItemDropOnTarget(DraggableItem* dragItem, const std::vector<IDragTarget*>& hitTargets,
                                    engine::Vector3 dropPosition) override;
    void OnItemWrongPlacement(DraggableItem* dragItem, engine::Vector3 dropPosition) override;
    void OnItemCorrectPlacement(DraggableItem* dragItem, engine::Vector3 dropPosition) override;
    void OnUserTap() override;

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void RebuildActivatedTargets();
    static bool CanHint(const PlacementPairEntry& p);
    void FirstPuzzleCheck();
    // Tells the screen what became of a drop that hitTargets_ (the last routed one) describes.
    void ReportDrop(DraggableItem* dragItem, bool accepted, engine::Vector3 dropPosition);

    std::vector<IItemPlacementHandler*> itemPlacementHandlers_;
    std::vector<PlacementPairEntry> activatedPlacements_;
    std::vector<IDragTarget*> activatedDragTargets_;
    bool activatedPlacementsDirty_ = false;
    std::unique_ptr<DragItemGameHintManager> hintManager_;
    std::unique_ptr<DragItemGameTelemetryHelper> telemetryHelper_;
    engine::Ref<DragItemBaseLevel> levelInstance_;
    std::vector<DraggableItem*> allDragItems_;
    std::vector<IItemPlacementHandler*> askHandlers_;  // reused for the drop routing
    int routingDepth_ = 0;
    std::vector<IDragTarget*> hitTargets_;  // of the drop being judged
    std::string levelId_;
    std::function<void()> onLevelComplete_;
    std::function<void()> displayNoConnection_;
    engine::Subscription hintRequest_;
    bool isHiding_ = false;
    bool isLevelCompleted_ = false;
};

}  // namespace game
