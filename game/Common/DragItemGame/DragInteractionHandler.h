#pragma once
// The full-screen drag surface of a puzzle. One finger's press picks the topmost free item under
// it, a proxy of the item follows the finger DRAG_ITEM_PROXY_Y_DEV units above it, and the
// release hit-tests the proxy against the listener's targets and judges the placement. Pointer
// positions are used as world positions: the puzzle sits on an overlay canvas.
#include <vector>

#include "game/Common/DragItemGame/IDragTarget.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace game {

class DraggableItem;
class VisualDraggingItem;

class DragInteractionHandler : public engine::Behaviour,
                               public ui::IPointerDownHandler,
                               public ui::IInitializePotentialDragHandler,
                               public ui::IDragHandler,
                               public ui::IPointerUpHandler {
public:
    static constexpr const char* TYPE_NAME = "DragInteractionHandler";
    static constexpr int NO_POINTER = -23;
    static constexpr float DRAG_ITEM_PROXY_Y_DEV = 150;

    class IListener {
    public:
        virtual ~IListener() = default;
        // Every item, in pick order.
        virtual const std::vector<DraggableItem*>& GetDragItems() = 0;
        // The targets that can be hit now.
        virtual const std::vector<IDragTarget*>& GetDragTargets() = 0;
        virtual bool HandleDragItemDropOnTarget(DraggableItem* dragItem,
                                                const std::vector<IDragTarget*>& hitTargets,
                                                engine::Vector3 dropPosition) = 0;
        virtual void OnItemWrongPlacement(DraggableItem* dragItem, engine::Vector3 dropPosition) = 0;
        virtual void OnItemCorrectPlacement(DraggableItem* dragItem, engine::Vector3 dropPosition) = 0;
        virtual void OnUserTap() = 0;
    };

    void SetListener(IListener* listener) { listener_ = listener; }
    void CancelCurrentDrag();
    // Touch stays off for good.
    void DisableTouch();
    bool IsTouchDisabled() const { return isTouchDisabled_; }
    // Judges a drop of the item on the target as if the player had made it.
    void SimulateItemPlacement(DraggableItem* dragItem, IDragTarget* dragTarget);

    void OnPointerDown(ui::PointerEventData& e) override;
    void OnInitializePotentialDrag(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
    void OnPointerUp(ui::PointerEventData& e) override;

    int CurrentPointer() const { return currentPointer_; }
    DraggableItem* CurrentItem() const { return currentItemOrig_; }
    VisualDraggingItem* CurrentProxy() const { return currentItemProxy_.Get(); }

private:
    void MoveProxy(engine::Vector2 pointer);
    // Drops the proxy and shows the item again with a pulse.
    void ReleaseItem();
    const std::vector<IDragTarget*>& FindHitDragTargets(DraggableItem* item, VisualDraggingItem* proxy);
    void HandleItemPlacement(DraggableItem* item, const std::vector<IDragTarget*>& hitTargets,
                             engine::Vector3 dropPosition);

    DraggableItem* currentItemOrig_ = nullptr;
    engine::Ref<VisualDraggingItem> currentItemProxy_;
    engine::Vector2 currentItemDragDeviation_{};
    int currentPointer_ = NO_POINTER;
    bool isTouchDisabled_ = false;
    IListener* listener_ = nullptr;
    std::vector<IDragTarget*> hits_;  // reused, so a release does not allocate
    std::vector<IDragTarget*> single_;
};

}  // namespace game
