/*
 * Lays out a subtree in two walks started by Rebuild. The first applies safe areas before it
 * descends and fitters as it returns; the second runs the layout groups from the root down, using
 * the sizes the first has set. Both leave out an inactive or dying object together with everything
 * below it.
 */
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
        // Callers static_cast on the strength of the kind bit, so a class may set a bit only if it
        // derives from the matching type.
        if (u && (u->UiKinds() & kind) && u->enabled() && !u->IsDestroying()) f(u);
    }
}

// Safe areas on the way down, content size fitters on the way up; counts the fitters.
void SafeAreasAndFitters(engine::GameObject* go, int& fitters) {
    if (!Entered(go)) return;
    ForEachOfKind(go, UIBehaviour::KIND_SAFE_AREA,
                  [](UIBehaviour* u) { static_cast<SafeArea*>(u)->Apply(); });
    for (engine::Transform* k : go->transform()->Children()) SafeAreasAndFitters(k->gameObject(), fitters);
    ForEachOfKind(go, UIBehaviour::KIND_FITTER, [&fitters](UIBehaviour* u) {
        static_cast<ContentSizeFitter*>(u)->Apply();
        // Counts each fitter applied, whether or not its size changed.
        ++fitters;
    });
}

void Groups(engine::GameObject* go) {
    if (!Entered(go)) return;
    ForEachOfKind(go, UIBehaviour::KIND_LAYOUT_GROUP,
                  [](UIBehaviour* u) { static_cast<LayoutGroup*>(u)->SetLayout(); });
    for (engine::Transform* k : go->transform()->Children()) Groups(k->gameObject());
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    Rebuild(root);
}

int LayoutRebuilder::Rebuild(RectTransform* root) {
    // The walks look only at each object's own active flag, so an inactive ancestor of the root
    // has to be ruled out here.
    if (!root || !root->gameObject()->activeInHierarchy()) return 0;
    engine::GameObject* go = root->gameObject();
    int fitters = 0;
    SafeAreasAndFitters(go, fitters);
    // Has to come after the fitters: a group reads the current rectangle of a child it does not
    // control as that child's size.
    Groups(go);
    return fitters;
}

}  // namespace ui
