/*
 * Finds canvases up the transform hierarchy and fits a root canvas to the screen. Enabling
 * registers the canvas with UiSystem and places it at once if it is a root; disabling removes it.
 * Nested canvases take their scale factor from the topmost one.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

namespace {
// Any canvas on the object, enabled or not.
Canvas* CanvasOn(const engine::GameObject* go) {
    const auto& comps = go->Components();
    // The kind bit is tested first because the static_cast itself checks nothing.
    for (size_t i = 1; i < comps.size(); ++i)
        if (UIBehaviour* u = UIBehaviour::Of(comps[i].get());
            u && (u->UiKinds() & UIBehaviour::KIND_CANVAS) && !u->IsDestroying())
            return static_cast<Canvas*>(u);
    return nullptr;
}
}  // namespace

// The search includes the object itself, so callers wanting an ancestor pass the parent.
Canvas* Canvas::Nearest(const engine::GameObject* go) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (Canvas* c = CanvasOn(t->gameObject())) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const engine::Transform* p = transform()->parent();
    return !p || !Nearest(p->gameObject());
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Walks right to the top, so the last canvas found wins; with none above, the result is this
    // canvas.
    for (const engine::Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = CanvasOn(t->gameObject())) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    return rootCanvas()->scaleFactor_;
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Canvas::ForceUpdateCanvases() {
    if (engine::Runtime* rt = engine::Runtime::Current()) rt->GetService<UiSystem>().UpdateCanvases();
}

void Canvas::UpdateRootPlacement() {
    RectTransform* rt = RectTransform::Ensure(gameObject());
    const Vector2 screen{static_cast<float>(engine::Screen::width()),
                         static_cast<float>(engine::Screen::height())};
    float scale = 1;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scale = scaler->ScaleFactorFor(screen);
    // Written as a negation so that NaN falls back to 1 too, as do zero and negative scales; the
    // division below relies on it.
    if (!(scale > 0)) scale = 1;
    scaleFactor_ = scale;

    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchors({0, 0}, {0, 0});
    // With both anchors at one point the size delta is the size itself: a 1920x1080 screen at
    // scale 2 gives 960x540, which the scale brings back to full screen.
    rt->SetSizeDelta(screen / scale);
    // World placement: centred on the screen, one world unit per pixel, unrotated.
    Vector3 wantScale{scale, scale, 1};
    Vector3 wantPos{screen.x / 2, screen.y / 2, 0};
    if (engine::Transform* p = rt->parent()) {
        const Vector3 ps = p->lossyScale();
        // Cancels the parent's scale: 2 under a parent scaled 0.5 needs a local 4. A zero parent
        // scale would divide by zero, so the plain scale is used.
        wantScale = {ps.x != 0 ? scale / ps.x : scale, ps.y != 0 ? scale / ps.y : scale, 1};
        if (rt->rotationZ() != 0) rt->SetRotationZ(0);
        wantPos = p->InverseTransformPoint(wantPos);
    } else if (rt->localRotationZ() != 0) {
        rt->SetLocalRotationZ(0);
    }
    if (!(rt->localScale() == wantScale)) rt->SetLocalScale(wantScale);
    if (!(rt->localPosition() == wantPos)) rt->SetLocalPosition(wantPos);
}

void Canvas::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("sortingOrder", sortingOrder);
    f("overrideSorting", overrideSorting);
}

void Canvas::Awake() {
    RectTransform::Ensure(gameObject());
}

void Canvas::OnEnable() {
    engine::Runtime::Current()->GetService<UiSystem>().AddCanvas(this);
    if (isRootCanvas()) UpdateRootPlacement();
}

void Canvas::OnDisable() {
    // Uses FindService and checks for null, as the runtime or the service may not exist when the
    // canvas is disabled.
    if (engine::Runtime* rt = engine::Runtime::Current())
        if (UiSystem* ui = rt->FindService<UiSystem>()) ui->RemoveCanvas(this);
}

}  // namespace ui
