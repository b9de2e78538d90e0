/*
 * Works out how opaque an object is, and whether it takes interaction or raycasts, by walking up
 * its transforms afresh on each call. The three queries share ForEachGroup and differ only in the
 * value they fold; nothing is cached, so a changed field shows in the next query.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

namespace ui {

namespace {
// Calls f(group) for each enabled group from the object up, until one ignores its parents.
template <typename F>
void ForEachGroup(const engine::GameObject* go, F&& f) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        const auto& comps = t->gameObject()->Components();
        for (size_t i = 1; i < comps.size(); ++i) {
            UIBehaviour* u = UIBehaviour::Of(comps[i].get());
            if (!u || !(u->UiKinds() & UIBehaviour::KIND_CANVAS_GROUP) || u->IsDestroying() || !u->enabled())
                continue;
            auto& g = static_cast<CanvasGroup&>(*u);
            f(g);
            // Only marks the stop: this group has already counted, and other groups on the same
            // object still do before the walk ends.
            if (g.ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

// With no group the product stays 1; a 0.5 group under another 0.5 group gives 0.25.
float CanvasGroup::EffectiveAlpha(const engine::GameObject* go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const engine::GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const engine::GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

void CanvasGroup::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
    f("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace ui
