#pragma once
// The placement of a UI element: a rectangle set by anchors in its parent's rectangle, a pivot, a
// size delta and an anchored position. The local position that Transform keeps always follows
// from these and the parent's rectangle; a change of this rectangle moves the children along.
//
// Geometry (all in the parent's local units, parent rect P = its rect()):
//   anchor reference = P.min + P.size * lerp(anchorMin, anchorMax, pivot)
//   local position   = anchor reference + anchoredPosition
//   size             = P.size * (anchorMax - anchorMin) + sizeDelta
//   rect()           = (-pivot * size, size), in this element's own units
// A parent that is not a RectTransform counts as a zero rectangle at its origin.
//
// Content ("rect" in place of "transform"): anchorMin, anchorMax, pivot, anchoredPosition,
// sizeDelta (default 0, 0), and optionally offsetMin, offsetMax and size (applied last, in that
// order), plus Transform's rotation and scale.
#include <string>
#include <typeinfo>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace ui {

class RectTransform final : public engine::Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    engine::Vector2 anchorMin() const { return anchorMin_; }
    engine::Vector2 anchorMax() const { return anchorMax_; }
    engine::Vector2 pivot() const { return pivot_; }
    engine::Vector2 anchoredPosition() const { return anchoredPosition_; }
    engine::Vector3 anchoredPosition3D() const {
        return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z};
    }
    engine::Vector2 sizeDelta() const { return sizeDelta_; }
    engine::Vector2 offsetMin() const;
    engine::Vector2 offsetMax() const;
    void SetAnchorMin(engine::Vector2 v);
    void SetAnchorMax(engine::Vector2 v);
    void SetAnchors(engine::Vector2 min, engine::Vector2 max);
    void SetPivot(engine::Vector2 v);
    void SetAnchoredPosition(engine::Vector2 v);
    void SetAnchoredPosition3D(engine::Vector3 v);
    void SetSizeDelta(engine::Vector2 v);
    // Moves one corner of the rectangle relative to its anchors, keeping the other.
    void SetOffsetMin(engine::Vector2 v);
    void SetOffsetMax(engine::Vector2 v);

    // The rectangle in this element's own units, pivot at the origin.
    engine::Rect rect() const;
    engine::Vector2 size() const { return rect().size(); }
    // Makes the rectangle `size` long on the axis, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the axis to one parent edge and places the rectangle `inset` from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(engine::Vector3 corners[4]) const;
    void GetWorldCorners(engine::Vector3 corners[4]) const;
    // Axis-aligned bounds of the world corners; on an overlay canvas these are screen pixels.
    engine::Rect WorldRect() const;
    // Axis-aligned bounds of a rectangle placed by a matrix.
    static engine::Rect BoundsOf(const engine::Rect& r, const engine::Affine2D& m);
    // The parent's rectangle in the parent's units (zero when the parent is no RectTransform).
    engine::Rect ParentRect() const;

    void Serialize(engine::Fields& f) override;

    // The object's rect transform, made in place of its plain transform when it has none.
    static RectTransform* Ensure(engine::GameObject* go);
    // A new active UI object under parent (or a root of the active scene), at anchored position 0.
    static RectTransform* CreateObject(const std::string& name, engine::Transform* parent = nullptr);
    static RectTransform* Of(const engine::GameObject* go) { return go ? Cast(go->transform()) : nullptr; }
    // The transform as a rect transform, or null.
    static RectTransform* Cast(engine::Transform* t) { return t ? t->As<RectTransform>() : nullptr; }
    static const RectTransform* Cast(const engine::Transform* t) {
        return t ? t->As<RectTransform>() : nullptr;
    }

    // Waiting in the UI system's list of layouts to rebuild.
    bool IsLayoutQueued() const { return layoutQueued_; }
    void SetLayoutQueued(bool queued) { layoutQueued_ = queued; }

protected:
    void OnPlacementChanged() override;
    void OnParentChanged() override;

private:
    engine::Vector2 AnchorReference() const;
    // Writes the local position that the anchored position asks for.
    void ApplyLocalPosition();
    // Takes the anchored position from a local position set from outside.
    void AdoptLocalPosition();
    void OnRectChanged();        // own size, pivot or anchors changed
    void OnParentRectChanged();  // the parent's rectangle changed
    // Tells the UI system what the layout must redo: the subtree (size) or only the placement.
    void NotifyLayout(bool sizeChanged);

    engine::Vector2 anchorMin_{0.5f, 0.5f};
    engine::Vector2 anchorMax_{0.5f, 0.5f};
    engine::Vector2 pivot_{0.5f, 0.5f};
    engine::Vector2 anchoredPosition_{};
    engine::Vector2 sizeDelta_{};
    engine::Vector3 lastLocal_{};  // the local position as this class last wrote or saw it
    // rect() is asked for all the time and walks up its stretched ancestors: kept until the
    // element or a parent whose size it follows changes.
    mutable engine::Rect rectCache_{};
    mutable bool rectCached_ = false;
    bool layoutQueued_ = false;
};

const char* ToString(RectTransform::Axis a);
const char* ToString(RectTransform::Edge e);

}  // namespace ui
