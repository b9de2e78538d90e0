/*
 * Turns anchors, pivot, size delta and anchored position into a local position and a rectangle,
 * and keeps both in step when either side changes. A setter stores its value, rewrites the local
 * position where the reference point may move, and drops the cached rectangle so that children are
 * placed again; then UiSystem hears whether size or only placement changed. lastLocal_ separates
 * the class's own position writes from outside ones: a local position that differs from it is
 * taken over as a new anchored position. Serialize and SetInsetAndSizeFromParentEdge write the
 * fields directly and run the same follow-up steps once at the end.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace ui {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {
// Returns a reference so that per-axis code can write through it; 0 picks x and any other index
// picks y.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

const char* ToString(RectTransform::Axis a) {
    return a == RectTransform::Axis::Horizontal ? "Horizontal" : "Vertical";
}

const char* ToString(RectTransform::Edge e) {
    switch (e) {
        case RectTransform::Edge::Left:
            return "Left";
        case RectTransform::Edge::Right:
            return "Right";
        case RectTransform::Edge::Top:
            return "Top";
        case RectTransform::Edge::Bottom:
            return "Bottom";
    }
    return "";
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = Cast(parent())) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    if (rectCached_) return rectCache_;
    const Rect p = ParentRect();
    // In a parent 200 wide, anchors 0.25 and 0.75 with a size delta of 10 give 200 * 0.5 + 10 =
    // 110; with pivot 0.5 the rectangle then runs from -55 to 55.
    const Vector2 size{p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    rectCache_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectCached_ = true;
    return rectCache_;
}

Vector2 RectTransform::AnchorReference() const {
    const Rect p = ParentRect();
    // The pivot picks a point between the two anchors. With a parent from -100 to 100, anchors 0
    // and 1 and pivot 0.25, the reference is -100 + 200 * 0.25 = -50.
    const Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                    anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {p.x + p.width * a.x, p.y + p.height * a.y};
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - pivot_.x * sizeDelta_.x, anchoredPosition_.y - pivot_.y * sizeDelta_.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + (1 - pivot_.x) * sizeDelta_.x,
            anchoredPosition_.y + (1 - pivot_.y) * sizeDelta_.y};
}

void RectTransform::ApplyLocalPosition() {
    const Vector2 ref = AnchorReference();
    const Vector3 cur = localPosition();
    const Vector3 want{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, cur.z};
    // Recorded before the write, so that an OnPlacementChanged raised by SetLocalPosition finds
    // equal positions and does not adopt the value back.
    lastLocal_ = want;
    if (!(want == cur)) SetLocalPosition(want);
}

// The inverse of ApplyLocalPosition: the local position stays and the anchored position is solved
// from it, so the element does not move.
void RectTransform::AdoptLocalPosition() {
    const Vector3 cur = localPosition();
    const Vector2 ref = AnchorReference();
    anchoredPosition_ = {cur.x - ref.x, cur.y - ref.y};
    lastLocal_ = cur;
}

void RectTransform::NotifyLayout(bool sizeChanged) {
    // Without a UiSystem no layout is queued, but the new values and positions still hold.
    if (UiSystem* ui = UiSystem::Find()) {
        if (sizeChanged)
            ui->MarkLayoutDirty(this);
        else
            ui->MarkPlacementChanged(this);
    }
}

void RectTransform::OnPlacementChanged() {
    // Someone set the local (or world) position directly: it wins over the anchored position.
    if (!(localPosition() == lastLocal_)) {
        AdoptLocalPosition();
        NotifyLayout(false);
    }
}

void RectTransform::OnParentChanged() {
    // A parent change that kept the world placement rewrote the local position; one that kept
    // the local values left it alone, and then the anchored position is what stays.
    if (!(localPosition() == lastLocal_))
        AdoptLocalPosition();
    else
        ApplyLocalPosition();
    OnRectChanged();
    NotifyLayout(true);
}

void RectTransform::OnRectChanged() {
    // Must come before the loop, because each child reads this rectangle through ParentRect().
    // Children that are not rect transforms are skipped along with everything below them.
    rectCached_ = false;
    for (engine::Transform* child : Children())
        if (RectTransform* r = Cast(child)) r->OnParentRectChanged();
}

// A child with both anchors at 0.5 keeps its size when the parent grows from 100 to 200, so it
// only moves and the walk stops there. A stretched child gets a new size and passes the change on.
void RectTransform::OnParentRectChanged() {
    rectCached_ = false;
    ApplyLocalPosition();
    // Only stretched children change size with their parent.
    if (anchorMin_.x != anchorMax_.x || anchorMin_.y != anchorMax_.y) OnRectChanged();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLocalPosition();
    OnRectChanged();
    NotifyLayout(true);
}

// The anchored position is kept, so the rectangle itself shifts: with equal anchors and a width of
// 100, going from pivot 0 to 0.5 moves its left side 50 units left of where it was.
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    ApplyLocalPosition();
    OnRectChanged();
    NotifyLayout(true);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // An equal value is still written if the local position has drifted from the last one recorded
    // here.
    if (v == anchoredPosition_ && localPosition() == lastLocal_) return;
    anchoredPosition_ = v;
    ApplyLocalPosition();
    NotifyLayout(false);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    const Vector3 cur = localPosition();
    // Depth goes in first; ApplyLocalPosition keeps whatever z it finds, so the x and y write
    // below carries it along.
    if (cur.z != v.z) SetLocalPosition({cur.x, cur.y, v.z});
    SetAnchoredPosition({v.x, v.y});
}

// No local position is written, since the anchor reference does not depend on the size delta; the
// rectangle grows around its pivot.
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    OnRectChanged();
    NotifyLayout(true);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The opposite corner is read before anything changes. With offsetMax 30, pivot 0.5 and v =
    // 10, the size delta becomes 20 and the anchored position 10 + 0.5 * 20 = 20, which puts the
    // corners at 10 and 30.
    const Vector2 max = offsetMax();
    const Vector2 sd = max - v;
    const Vector2 ap{v.x + pivot_.x * sd.x, v.y + pivot_.y * sd.y};
    SetSizeDelta(sd);
    SetAnchoredPosition(ap);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 min = offsetMin();
    const Vector2 sd = v - min;
    const Vector2 ap{min.x + pivot_.x * sd.x, min.y + pivot_.y * sd.y};
    SetSizeDelta(sd);
    SetAnchoredPosition(ap);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const Rect p = ParentRect();
    const float parentSize = a == 0 ? p.width : p.height;
    Vector2 sd = sizeDelta_;
    // The size formula of rect() solved for the size delta: size 120 in a parent of 300 with
    // anchors 0 and 1 gives -180. The result fits the parent's present size; if the parent grows
    // to 400, the element becomes 220.
    At(sd, a) = size - parentSize * (At(anchorMax_, a) - At(anchorMin_, a));
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.f : 0.f;
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition_;
    At(amin, a) = anchor;
    At(amax, a) = anchor;
    At(sd, a) = size;
    const float pv = At(pivot_, a);
    // For the right edge with inset 10, size 100 and pivot 0.25 this gives -10 - 75 = -85, so the
    // rectangle spans -110 to -10 measured from that edge.
    At(ap, a) = fromEnd ? -inset - size * (1 - pv) : inset + size * pv;
    // Layouts set every child every frame; an unchanged one must not ripple down its subtree.
    if (amin == anchorMin_ && amax == anchorMax_ && sd == sizeDelta_ && ap == anchoredPosition_ &&
        localPosition() == lastLocal_)
        return;
    // Storing all four values first gives one walk of the children and one layout notice, where
    // the setters would each do their own.
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    anchoredPosition_ = ap;
    ApplyLocalPosition();
    OnRectChanged();
    NotifyLayout(true);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    const engine::Affine2D m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = m.Point(corners[i]);
}

// Rotation or a negative scale can make any corner the extreme one, so all four are compared. An
// unscaled 100 by 100 square turned by 45 degrees gives bounds of about 141 by 141.
Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float xmin = c[0].x, xmax = c[0].x, ymin = c[0].y, ymax = c[0].y;
    for (int i = 1; i < 4; ++i) {
        xmin = std::min(xmin, c[i].x);
        xmax = std::max(xmax, c[i].x);
        ymin = std::min(ymin, c[i].y);
        ymax = std::max(ymax, c[i].y);
    }
    return Rect::MinMax(xmin, ymin, xmax, ymax);
}

void RectTransform::Serialize(engine::Fields& f) {
    // The base reads "position", which sets the anchored position through OnPlacementChanged;
    // an explicit "anchoredPosition" then wins.
    engine::Transform::Serialize(f);
    Vector2 amin = anchorMin_, amax = anchorMax_, pv = pivot_, ap = anchoredPosition_, sd = sizeDelta_;
    f("anchorMin", amin);
    f("anchorMax", amax);
    f("pivot", pv);
    f("anchoredPosition", ap);
    f("sizeDelta", sd);
    if (!f.IsReading()) return;
    // The cache still reflects the old anchors and size delta, and the "size" step below calls
    // rect().
    rectCached_ = false;
    anchorMin_ = amin;
    anchorMax_ = amax;
    pivot_ = pv;
    anchoredPosition_ = ap;
    sizeDelta_ = sd;
    if (!f.Find("anchoredPosition") && f.Find("position")) {
        // A plain position is kept where it is, measured from the anchors just read.
        const Vector3 cur = localPosition();
        // The base call measured the position from the old anchors, so the anchored position is
        // worked out again here.
        const Vector2 ref = AnchorReference();
        anchoredPosition_ = {cur.x - ref.x, cur.y - ref.y};
    }
    Vector2 v;
    if (f.Find("offsetMin")) {
        v = offsetMin();
        f("offsetMin", v);
        const Vector2 max = offsetMax();
        sizeDelta_ = max - v;
        anchoredPosition_ = {v.x + pivot_.x * sizeDelta_.x, v.y + pivot_.y * sizeDelta_.y};
    }
    if (f.Find("offsetMax")) {
        v = offsetMax();
        f("offsetMax", v);
        // This already includes an offsetMin applied above, so when both keys are present both
        // corners end up as given.
        const Vector2 min = offsetMin();
        sizeDelta_ = v - min;
        anchoredPosition_ = {min.x + pivot_.x * sizeDelta_.x, min.y + pivot_.y * sizeDelta_.y};
    }
    if (f.Find("size")) {
        // This call fills the cache just before the size delta changes; OnRectChanged below drops
        // it again.
        v = rect().size();
        f("size", v);
        const Rect p = ParentRect();
        sizeDelta_ = {v.x - p.width * (anchorMax_.x - anchorMin_.x),
                      v.y - p.height * (anchorMax_.y - anchorMin_.y)};
    }
    ApplyLocalPosition();
    OnRectChanged();
    NotifyLayout(true);
}

// An existing rect transform is returned untouched. go must not be null: Of() accepts null, but
// the replacement below dereferences go.
RectTransform* RectTransform::Ensure(engine::GameObject* go) {
    if (auto* r = Of(go)) return r;
    auto made = std::make_unique<RectTransform>();
    // The raw pointer is taken before the move, which leaves made empty and the object as owner.
    RectTransform* r = made.get();
    go->ReplaceTransform(std::move(made));
    r->AdoptLocalPosition();
    r->NotifyLayout(true);
    return r;
}

RectTransform* RectTransform::CreateObject(const std::string& name, engine::Transform* parent) {
    RectTransform* r = Ensure(engine::GameObject::Create(name, parent));
    // A new element sits on its anchors, not wherever a zero local position would put it.
    r->anchoredPosition_ = {};
    r->ApplyLocalPosition();
    return r;
}

}  // namespace ui
