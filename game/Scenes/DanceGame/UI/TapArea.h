#pragma once
// The duel's input target: turns pointer events on its image into taps (every pointer down, also
// the one that starts a drag) and one tracked drag (the first dragging finger wins), with an
// optional limit on simultaneous fingers.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Image.h"

namespace game {

class TapArea : public engine::Behaviour,
                public ui::IPointerDownHandler,
                public ui::IPointerUpHandler,
                public ui::IBeginDragHandler,
                public ui::IDragHandler,
                public ui::IEndDragHandler {
public:
    static constexpr const char* TYPE_NAME = "TapArea";

    // Below 1: no limit. With a limit n, a pointer is refused while more than n are down, so the
    // (n + 1)-th finger still scores.
    int maxPointers = -1;
    engine::Ref<ui::Image> image;

    engine::Event<engine::Vector2> onUserTap;
    engine::Event<engine::Vector2> onUserDragBegin;
    engine::Event<engine::Vector2> onUserDragUpdate;
    engine::Event<engine::Vector2> onUserDragEnd;

    // Switches the image's raycast target; switching off ends a tracked drag at the last position.
    void SetInputEnabled(bool enabled);
    void SetMaxPointersLimit(int limit) { maxPointers = limit; }
    void ResetMaxPointersLimit() { maxPointers = -1; }
    engine::Rect GetTapAreaRect() const;
    engine::Vector2 ToScreenPos(engine::Vector2 localPos) const { return localPos; }
    bool IsDragging() const { return isDragging_; }
    int DownPointerCount() const { return static_cast<int>(downPointers_.size()); }

    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;
    void OnBeginDrag(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnEndDrag(ui::PointerEventData& eventData) override;

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    bool IsTracked(const ui::PointerEventData& eventData) const {
        return isDragging_ && eventData.pointerId == dragPointerId_;
    }

    // A handful of fingers at most: a plain list, kept without allocating after the first taps.
    std::vector<int> downPointers_;
    int dragPointerId_ = -1;
    bool isDragging_ = false;
    engine::Vector2 lastInputPos_{};
};

}  // namespace game
