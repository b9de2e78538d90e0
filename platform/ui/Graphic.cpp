#include "platform/ui/Graphic.h"

#include "platform/engine/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace ui {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return Canvas::Nearest(gameObject());
}

bool Graphic::ContainsScreenPoint(engine::Vector2 p) const {
    RectTransform* r = rectTransform();
    return r && RectTransformUtility::RectangleContainsScreenPoint(r, p);
}

void Graphic::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("color", color);
    f("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
    RectTransform::Ensure(gameObject());
}

namespace {
bool HasEnabled(const engine::GameObject* go, uint32_t kind, const UIBehaviour* leaving) {
    if (!go) return false;
    const auto& comps = go->Components();
    for (size_t i = 1; i < comps.size(); ++i) {
        UIBehaviour* u = UIBehaviour::Of(comps[i].get());
        if (u && u != leaving && (u->UiKinds() & kind) && u->enabled() && !u->IsDestroying()) return true;
    }
    return false;
}
}  // namespace

void Graphic::RefreshLayoutWatch(const UIBehaviour* leaving) {
    const engine::Transform* parent = transform()->parent();
    const bool want = isActiveAndEnabled() && !IsDestroying() &&
                      (HasEnabled(gameObject(), KIND_FITTER, leaving) ||
                       (parent && HasEnabled(parent->gameObject(), KIND_LAYOUT_GROUP, leaving)));
    if (want == layoutWatched_) return;
    layoutWatched_ = want;
    WatchLayout(want);
}

void Graphic::RefreshLayoutWatches(engine::GameObject* go, const UIBehaviour* leaving) {
    const auto& comps = go->Components();
    for (size_t i = 1; i < comps.size(); ++i)
        if (UIBehaviour* u = UIBehaviour::Of(comps[i].get()); u && (u->UiKinds() & KIND_GRAPHIC))
            static_cast<Graphic*>(u)->RefreshLayoutWatch(leaving);
}

void Graphic::OnEnable() {
    RefreshLayoutWatch();
}

void Graphic::OnDisable() {
    if (!layoutWatched_) return;
    layoutWatched_ = false;
    WatchLayout(false);
}

}  // namespace ui
