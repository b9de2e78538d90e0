#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"

namespace ui {

namespace {
bool Entered(engine::GameObject* go) {
    return go->activeSelf() && !go->IsDestroying();
}

template <typename F>
void ForEachOfKind(engine::GameObject* go, uint32_t kind, F&& f) {
    const auto& comps = go->Components();
    for (size_t i = 1; i < comps.size(); ++i) {
        UIBehaviour* u = UIBehaviour::Of(comps[i].get());
        if (u && (u->UiKinds() & kind) && u->enabled() && !u->IsDestroying()) f(u);
    }
}

// Safe areas on the way down, content size fitters on the way up.
void SafeAreasAndFitters(engine::GameObject* go) {
    if (!Entered(go)) return;
    ForEachOfKind(go, UIBehaviour::KIND_SAFE_AREA,
                  [](UIBehaviour* u) { static_cast<SafeArea*>(u)->Apply(); });
    for (engine::Transform* k : go->transform()->Children()) SafeAreasAndFitters(k->gameObject());
    ForEachOfKind(go, UIBehaviour::KIND_FITTER,
                  [](UIBehaviour* u) { static_cast<ContentSizeFitter*>(u)->Apply(); });
}

void Groups(engine::GameObject* go) {
    if (!Entered(go)) return;
    ForEachOfKind(go, UIBehaviour::KIND_LAYOUT_GROUP,
                  [](UIBehaviour* u) { static_cast<LayoutGroup*>(u)->SetLayout(); });
    for (engine::Transform* k : go->transform()->Children()) Groups(k->gameObject());
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()->activeInHierarchy()) return;
    engine::GameObject* go = root->gameObject();
    SafeAreasAndFitters(go);
    Groups(go);
}

}  // namespace ui
