#pragma once
// The runtime service behind the UI: it knows the enabled canvases and event systems, keeps
// root canvases fitted to the screen and layouts up to date (after LateUpdate each frame, and
// before input is routed in a frame that has pointer events), gives the draw order, and finds
// the topmost raycast target under a screen point. Made on first use by the first canvas or
// event system.
//
// Layout is incremental. An element is marked dirty when an input of its layout changes: its
// rectangle (size, anchors, pivot, parent), the laid-out children of a group (activation,
// order, destruction), or a watched field (text, sprite, layout settings, safe area), which is
// polled. A mark goes up to the highest ancestor whose layout groups depend on the element, and
// only those subtrees are rebuilt. A position alone dirties only the group that places it.
//
// Draw order: layers (root canvases and nested canvases that override sorting) by ascending
// sortingOrder, ties in hierarchy order (objects kept across scenes after the active scene's);
// inside a layer, depth first in hierarchy order. Later draws on top.
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace ui {

class EventSystem;

class UiSystem {
public:
    // What the groups and masks above an object allow, as a walk in draw order sees it.
    struct DrawState {
        float alpha = 1;
        bool blocksRaycasts = true;
        bool interactable = true;
        bool clipped = false;  // `clip` holds: screen bounds of the masks above
        engine::Rect clip;
        int depth = 0;  // below the layer's root
        Canvas* layer = nullptr;
        Graphic* graphic = nullptr;  // the object's first enabled graphic
        engine::Affine2D world;      // the object's local-to-world matrix, built on the way down
    };

    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The running runtime's service (made when missing), or the existing one (null when none).
    static UiSystem& Get();
    static UiSystem* Find();

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    void AddEventSystem(EventSystem* es);
    void RemoveEventSystem(EventSystem* es);
    // The most recently enabled event system that is still active and enabled, or null.
    EventSystem* CurrentEventSystem() const;

    // Fits root canvases to the screen and rebuilds the dirty layouts.
    void UpdateCanvases();
    // Polls the watched components and rebuilds the dirty layouts (and nothing else).
    void UpdateLayouts();

    // The element's size or its layout's inputs changed: its subtree, and the groups above that
    // depend on it, must be laid out again.
    void MarkLayoutDirty(RectTransform* rect);
    // Only the element's position changed: the group that places it must place it again.
    void MarkPlacementChanged(RectTransform* rect);
    void AddLayoutWatch(UIBehaviour* u);
    void RemoveLayoutWatch(UIBehaviour* u);
    // Dirty layout roots waiting for the next update (for tests and benchmarks).
    size_t DirtyLayoutCount() const { return dirtyLayouts_.size(); }
    // The layers in draw order, bottom first (valid until the next call).
    const std::vector<Canvas*>& DrawLayers();
    // The topmost raycast target under the point, or null.
    engine::GameObject* Raycast(engine::Vector2 screenPoint);

    // Visits the drawn objects of a layer in draw order. visit(GameObject*, const DrawState&)
    // returns false to skip the object's children. Inactive objects, disabled canvases and
    // nested layers are not entered.
    template <typename F>
    void WalkLayer(Canvas* layer, F&& visit) const;

    // Hierarchy order of two transforms: scene (kept objects last), then depth-first position.
    static bool HierarchyBefore(const engine::Transform* a, const engine::Transform* b);

private:
    // What applies at a layer's root from above it.
    static DrawState LayerState(Canvas* layer);
    // The state of a node below `parent`; false when the walk does not enter it.
    static bool NodeState(engine::GameObject* go, const DrawState& parent, bool isLayerRoot, DrawState& st);
    template <typename F>
    static void WalkNode(engine::GameObject* go, const DrawState& parent, F& visit, bool isLayerRoot);
    // The reverse of draw order, so the topmost object comes first: enter(state) says whether to
    // go into a node, hit(object, state), asked after its children, ends the walk with true.
    template <typename Enter, typename Hit>
    static bool WalkNodeTopFirst(engine::GameObject* go, const DrawState& parent, Enter& enter, Hit& hit,
                                 bool isLayerRoot);
    static engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b);
    // parent × the transform's local matrix, without trigonometry or a full product when
    // neither is rotated (nearly always, in a UI).
    static engine::Affine2D Combine(const engine::Affine2D& parent, const engine::Transform* t);
    static bool Contains(const engine::Rect& r, const engine::Affine2D& world, engine::Vector2 p);
    void OnInputPhase();
    void RebuildDirtyLayouts();
    static bool HasLayoutGroup(const engine::GameObject* go);

    std::vector<engine::Ref<Canvas>> canvases_;
    std::vector<Canvas*> layers_;
    std::vector<engine::Ref<EventSystem>> eventSystems_;
    std::vector<engine::Ref<RectTransform>> dirtyLayouts_;
    std::vector<engine::Ref<RectTransform>> rebuilding_;  // scratch, kept for its capacity
    std::vector<UIBehaviour*> layoutWatches_;
    bool isRebuilding_ = false;
    int marksWhileRebuilding_ = 0;
    engine::Subscription inputHook_;
    engine::Subscription lateHook_;
};

inline UiSystem::DrawState UiSystem::LayerState(Canvas* layer) {
    DrawState st;
    st.layer = layer;
    if (const engine::Transform* p = layer->transform()->parent()) {
        // Groups above a nested layer still apply to it.
        st.alpha = CanvasGroup::EffectiveAlpha(p->gameObject());
        st.blocksRaycasts = CanvasGroup::AllowsRaycasts(p->gameObject());
        st.interactable = CanvasGroup::AllowsInteraction(p->gameObject());
        st.world = p->localToWorldMatrix();
    }
    st.depth = -1;
    return st;
}

template <typename F>
void UiSystem::WalkLayer(Canvas* layer, F&& visit) const {
    if (!layer || !layer->isActiveAndEnabled()) return;
    WalkNode(layer->gameObject(), LayerState(layer), visit, true);
}

inline bool UiSystem::NodeState(engine::GameObject* go, const DrawState& parent, bool isLayerRoot,
                                DrawState& st) {
    if (!go->activeSelf() || go->IsDestroying()) return false;
    st = parent;
    ++st.depth;
    st.graphic = nullptr;
    st.world = Combine(parent.world, go->transform());
    const auto& comps = go->Components();
    for (size_t i = 1; i < comps.size(); ++i) {
        UIBehaviour* u = UIBehaviour::Of(comps[i].get());
        if (!u || u->IsDestroying()) continue;
        const uint32_t kind = u->UiKinds();
        if (kind & UIBehaviour::KIND_CANVAS) {
            auto* canvas = static_cast<Canvas*>(u);
            if (!canvas->enabled()) return false;
            if (!isLayerRoot && canvas->overrideSorting) return false;
        } else if (!u->enabled()) {
            continue;
        } else if (kind & UIBehaviour::KIND_GRAPHIC) {
            if (!st.graphic) st.graphic = static_cast<Graphic*>(u);
        } else if (kind & UIBehaviour::KIND_CANVAS_GROUP) {
            auto* g = static_cast<CanvasGroup*>(u);
            if (g->ignoreParentGroups) {
                st.alpha = g->alpha;
                st.blocksRaycasts = g->blocksRaycasts;
                st.interactable = g->interactable;
            } else {
                st.alpha *= g->alpha;
                st.blocksRaycasts = st.blocksRaycasts && g->blocksRaycasts;
                st.interactable = st.interactable && g->interactable;
            }
        } else if (kind & UIBehaviour::KIND_MASK) {
            if (RectTransform* r = RectTransform::Of(go)) {
                const engine::Rect w = RectTransform::BoundsOf(r->rect(), st.world);
                st.clip = st.clipped ? Intersect(st.clip, w) : w;
                st.clipped = true;
            }
        }
    }
    return true;
}

template <typename F>
void UiSystem::WalkNode(engine::GameObject* go, const DrawState& parent, F& visit, bool isLayerRoot) {
    DrawState st;
    if (!NodeState(go, parent, isLayerRoot, st)) return;
    if (!visit(go, static_cast<const DrawState&>(st))) return;
    // By index: a visitor never changes the hierarchy, but a destroyed child must not be entered.
    const auto& kids = go->transform()->Children();
    for (size_t i = 0; i < kids.size(); ++i) WalkNode(kids[i]->gameObject(), st, visit, false);
}

template <typename Enter, typename Hit>
bool UiSystem::WalkNodeTopFirst(engine::GameObject* go, const DrawState& parent, Enter& enter, Hit& hit,
                                bool isLayerRoot) {
    DrawState st;
    if (!NodeState(go, parent, isLayerRoot, st) || !enter(static_cast<const DrawState&>(st))) return false;
    const auto& kids = go->transform()->Children();
    for (size_t i = kids.size(); i-- > 0;)
        if (WalkNodeTopFirst(kids[i]->gameObject(), st, enter, hit, false)) return true;
    return hit(go, static_cast<const DrawState&>(st));
}

}  // namespace ui
