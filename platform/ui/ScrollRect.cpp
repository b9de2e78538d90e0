/*
 * Moves a content rectangle in viewport units, driven by drags, by velocity and by normalised
 * positions set from code. Every move goes through MoveContent, and the limits come from
 * ComputeBounds by way of CalculateOffset, which answers with the shift needed to get back in
 * range. During a drag OnDrag places the content while LateUpdate only measures its speed; after
 * release LateUpdate uses that velocity to coast or spring back. prevPosition_ links the two, so
 * it has to be refreshed after moves that should not count as drag speed.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiSystem.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Critically damped spring towards target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        // Going from 0 to 10, both tests are true once out passes 10; going from 10 to 0, both are
        // false once out drops below 0.
        out = target;
        velocity = 0;
    }
    return out;
}
}  // namespace

const char* ToString(ScrollRect::MovementType m) {
    switch (m) {
        case ScrollRect::MovementType::Unrestricted:
            return "Unrestricted";
        case ScrollRect::MovementType::Elastic:
            return "Elastic";
        case ScrollRect::MovementType::Clamped:
            return "Clamped";
    }
    return "";
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& contentB) const {
    RectTransform* vr = viewRect();
    RectTransform* c = content.Get();
    // On false neither output has been written, so callers must not read them.
    if (!vr || !c) return false;
    const engine::Rect r = vr->rect();
    view = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    const engine::Affine2D toView = vr->worldToLocalMatrix();
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    // Taking the extremes of all four corners gives an upright box even when the content is
    // rotated or mirrored against the viewport.
    for (auto& w : corners) {
        const Vector3 p = toView.Point(w);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view grows to it around its pivot, so it rests on its pivot side.
    const Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        const float excess = At(view.size(), a) - (At(mx, a) - At(mn, a));
        // With a view 100 high, content 60 high and pivot y 1, the excess of 40 all goes below the
        // content, so it hugs the top; pivot 0.5 would add 20 on each side.
        if (excess > 0) {
            const float p = At(pivot, a);
            At(mn, a) -= excess * p;
            At(mx, a) += excess * (1 - p);
        }
    }
    contentB = {mn, mx};
    return true;
}

Vector2 ScrollRect::ViewportSize() const {
    RectTransform* vr = viewRect();
    return vr ? vr->rect().size() : Vector2{};
}

Vector2 ScrollRect::ContentSize() const {
    RectTransform* c = content.Get();
    RectTransform* vr = viewRect();
    if (!c || !vr) return {};
    // The content's size as the viewport measures it.
    const Vector3 s =
        vr->InverseTransformVector(c->TransformVector(Vector3{c->rect().width, c->rect().height, 0}));
    // A mirrored scale turns a component negative, hence the absolute values. Unlike
    // ComputeBounds, this does not grow small content to the view.
    return {std::fabs(s.x), std::fabs(s.y)};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return offset;
    const Vector2 mn = cb.min + delta, mx = cb.max + delta;
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        // With a view of 0 to 100 and content of 0 to 300, a delta of 20 leaves a gap at the low
        // end and gives -20. One branch is enough, because ComputeBounds makes the content at
        // least as large as the view, so both ends cannot gape at once.
        if (At(mn, a) > At(view.min, a))
            At(offset, a) = At(view.min, a) - At(mn, a);
        else if (At(mx, a) < At(view.max, a))
            At(offset, a) = At(view.max, a) - At(mx, a);
    }
    return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return 0;
    const float hidden = At(cb.size(), axis) - At(view.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is just 1 or 0, depending
    // on whether the content sits below the view's low end.
    if (hidden <= 0.0001f) return At(view.min, axis) > At(cb.min, axis) + 0.001f ? 1.f : 0.f;
    // View 0 to 100 and content -50 to 250 hide 200 units, so the position is 50 / 200 = 0.25.
    return (At(view.min, axis) - At(cb.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    // Content filled in this same step has not been laid out yet; its bounds must be.
    if (UiSystem* ui = UiSystem::Find()) ui->UpdateLayouts();
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return;
    const float hidden = At(cb.size(), axis) - At(view.size(), axis);
    // The reverse of NormalizedOnAxis: 0.25 of 200 hidden units puts the content's low end at -50.
    // The value is not clamped, so one outside 0 to 1 places the content past an end.
    const float wantMin = At(view.min, axis) - value * hidden;
    Vector2 delta;
    At(delta, axis) = wantMin - At(cb.min, axis);
    if (std::fabs(At(delta, axis)) <= 0.0001f) return;
    MoveContent(delta);
    // Keeps this jump from being read as drag speed in the next LateUpdate.
    prevPosition_ = ContentViewPosition();
    onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}
// Each axis moves and reports by itself, so one call can raise onValueChanged twice, the first
// time with y still at its old value.
void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedOnAxis(v.x, 0);
    SetNormalizedOnAxis(v.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedOnAxis(v, 0);
}
float ScrollRect::verticalNormalizedPosition() {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedOnAxis(v, 1);
}

Vector2 ScrollRect::ContentViewPosition() const {
    RectTransform* c = content.Get();
    RectTransform* vr = viewRect();
    if (!c || !vr) return {};
    const Vector3 p = vr->InverseTransformPoint(c->position());
    return {p.x, p.y};
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* c = content.Get();
    RectTransform* vr = viewRect();
    if (!c || !vr || (delta.x == 0 && delta.y == 0)) return;
    // Viewport units to the content parent's units, where the anchored position lives.
    Vector3 d = vr->TransformVector(Vector3{delta.x, delta.y, 0});
    if (engine::Transform* p = c->parent()) d = p->InverseTransformVector(d);
    // Adding a difference leaves the anchors and pivot out of the conversion. Without a parent, d
    // stays in world units.
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2{d.x, d.y});
}

float ScrollRect::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Resistance grows with the stretch; it never reaches the view's size.
    const float k = std::fabs(overStretch) * 0.55f / viewSize;
    // The result keeps the sign of the stretch. In a view of 100, a stretch of 100 gives k = 0.55
    // and (1 - 1 / 1.55) * 100, about 35.5.
    return (1 - 1 / (k + 1)) * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press stops coasting content at once, even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // A second pointer cannot take over a running drag; OnDrag and OnEndDrag ignore it by its id.
    if (!isActiveAndEnabled() || dragging_) return;
    RectTransform* vr = viewRect();
    if (!vr || !content) return;
    // From the press, not from where the drag threshold was passed: the content stays under the finger.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(vr, e.pressPosition, pointerStart_)) return;
    contentStart_ = ContentViewPosition();
    dragging_ = true;
    dragPointer_ = e.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.pointerId != dragPointer_ || !isActiveAndEnabled()) return;
    RectTransform* vr = viewRect();
    Vector2 local;
    if (!vr || !RectTransformUtility::ScreenPointToLocalPointInRectangle(vr, e.position, local)) return;
    Vector2 want = contentStart_ + (local - pointerStart_);
    const Vector2 now = ContentViewPosition();
    if (!horizontal) want.x = now.x;
    if (!vertical) want.y = now.y;
    // CalculateOffset measures from where the content is now, so it gets the remaining move and
    // not the distance from the drag's start.
    const Vector2 offset = CalculateOffset(want - now);
    Vector2 target = want + offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 view = ViewportSize();
        // want + offset is the position held at the end, and this gives part of the stretch back.
        // Pulled 100 past the low end of a 100 wide view, offset is -100 and the content rests
        // about 35.5 past the end.
        if (offset.x != 0) target.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) target.y -= RubberDelta(offset.y, view.y);
    }
    if (target == now) return;
    MoveContent(target - now);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = engine::Time::unscaledDeltaTime();
    const Vector2 pos = ContentViewPosition();
    if (!hasPrev_) {
        // Starts the record at the current position, so the first measured speed is not a jump
        // from zero.
        prevPosition_ = pos;
        hasPrev_ = true;
    }
    // Also guards the division by dt below.
    if (dt <= 0) return;
    if (dragging_) {
        if (inertia) {
            const Vector2 v = (pos - prevPosition_) / dt;
            // Blends the new speed in gradually, so one uneven frame does not decide the throw: at
            // dt 0.02 it counts for a fifth.
            velocity_ = Vector2::Lerp(velocity_, v, dt * 10);
        }
        prevPosition_ = pos;
        return;
    }
    const Vector2 offset = CalculateOffset({});
    Vector2 step;
    bool moved = false;
    for (int a = 0; a < 2; ++a) {
        float& v = At(velocity_, a);
        if (movementType == MovementType::Elastic && At(offset, a) != 0) {
            const float cur = At(pos, a);
            // The spring shares velocity_ with inertia, so content thrown past an end carries its
            // speed into the return.
            const float next = SmoothDamp(cur, cur + At(offset, a), v, elasticity, dt);
            if (std::fabs(v) < 1) v = 0;
            At(step, a) = next - cur;
        } else if (inertia && v != 0) {
            // The rate is per second, so raising it to dt makes the slowdown independent of frame
            // rate: two half-second steps of about 0.367 multiply to 0.135.
            v *= std::pow(decelerationRate, dt);
            if (std::fabs(v) < 1) v = 0;
            At(step, a) = v * dt;
        } else {
            v = 0;
        }
        moved = moved || At(step, a) != 0;
    }
    if (moved) {
        // Shortens the step so that it stops at the end instead of passing it.
        if (movementType == MovementType::Clamped) step += CalculateOffset(step);
        MoveContent(step);
        onValueChanged.Invoke(normalizedPosition());
    }
    // Read after the handlers have run, so content they moved is included.
    prevPosition_ = ContentViewPosition();
}

void ScrollRect::Awake() {
    RectTransform::Ensure(gameObject());
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // Makes the first LateUpdate after enabling record the position afresh, whatever moved in
    // between.
    hasPrev_ = false;
}

void ScrollRect::Serialize(engine::Fields& f) {
    // Only the settings are stored; drag state and velocity are not.
    engine::Behaviour::Serialize(f);
    f("content", content);
    f("viewport", viewport);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("movementType", movementType);
    f("elasticity", elasticity);
    f("inertia", inertia);
    f("decelerationRate", decelerationRate);
}

}  // namespace ui
