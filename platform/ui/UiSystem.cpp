/*
 * Drives the UI twice a frame: the input phase refreshes it and hands the events to the current
 * event system, the late phase refreshes it again. A refresh places the root canvases, polls the
 * watched components and rebuilds the layouts marked dirty. Canvases and event systems are held as
 * references that are checked before use, but layout watches are plain pointers, so a component
 * must be removed before it goes away. While isRebuilding_ is set, marks are only counted.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

namespace ui {

// Needs a current runtime, on which it hooks both frame phases. The reserved capacities are
// starting sizes, not limits.
UiSystem::UiSystem() {
    engine::Runtime* rt = engine::Runtime::Current();
    canvases_.reserve(16);
    layers_.reserve(16);
    eventSystems_.reserve(4);
    dirtyLayouts_.reserve(64);
    rebuilding_.reserve(64);
    layoutWatches_.reserve(256);
    inputHook_ = rt->AddFrameHook(engine::FramePhase::Input, [this] { OnInputPhase(); });
    lateHook_ = rt->AddFrameHook(engine::FramePhase::LateFrame, [this] { UpdateCanvases(); });
}

UiSystem::~UiSystem() = default;

// Needs a current runtime; Find is the one to use where there may be none.
UiSystem& UiSystem::Get() {
    return engine::Runtime::Current()->GetService<UiSystem>();
}

UiSystem* UiSystem::Find() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? rt->FindService<UiSystem>() : nullptr;
}

void UiSystem::AddCanvas(Canvas* c) {
    // Drops dead references and any earlier entry for c in one sweep, so adding a canvas twice
    // keeps a single entry at the end.
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [c](const engine::Ref<Canvas>& r) { return !r || r.Get() == c; }),
                    canvases_.end());
    canvases_.emplace_back(c);
}

void UiSystem::RemoveCanvas(Canvas* c) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [c](const engine::Ref<Canvas>& r) { return !r || r.Get() == c; }),
                    canvases_.end());
}

void UiSystem::AddEventSystem(EventSystem* es) {
    // Adding again moves the event system to the end, which makes it the preferred one.
    RemoveEventSystem(es);
    eventSystems_.emplace_back(es);
}

void UiSystem::RemoveEventSystem(EventSystem* es) {
    eventSystems_.erase(
        std::remove_if(eventSystems_.begin(), eventSystems_.end(),
                       [es](const engine::Ref<EventSystem>& r) { return !r || r.Get() == es; }),
        eventSystems_.end());
}

EventSystem* UiSystem::CurrentEventSystem() const {
    // Searches from the newest, so the one added last wins, and when it is disabled the one before
    // it takes over.
    for (size_t i = eventSystems_.size(); i-- > 0;)
        if (EventSystem* es = eventSystems_[i].Get(); es && !es->IsDestroying() && es->isActiveAndEnabled())
            return es;
    return nullptr;
}

void UiSystem::UpdateCanvases() {
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i].Get();
        // Nested canvases are skipped here; only roots get a placement of their own.
        if (!c || c->IsDestroying() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->UpdateRootPlacement();
    }
    // Comes after the loop so that layouts are worked out with every root already placed.
    UpdateLayouts();
}

void UiSystem::UpdateLayouts() {
    // By index: a poll never changes the list, but marks may be added while it runs.
    for (size_t i = 0; i < layoutWatches_.size(); ++i) {
        UIBehaviour* u = layoutWatches_[i];
        // The poll also stores the new inputs, so a change is reported once and has to be marked
        // at once.
        if (u->PollLayoutChange()) MarkLayoutDirty(RectTransform::Of(u->gameObject()));
    }
    RebuildDirtyLayouts();
}

bool UiSystem::HasLayoutGroup(const engine::GameObject* go) {
    return go && UIBehaviour::Find<LayoutGroup>(go, UIBehaviour::KIND_LAYOUT_GROUP) != nullptr;
}

void UiSystem::MarkLayoutDirty(RectTransform* rect) {
    if (!rect) return;
    // A rebuild moves and resizes elements itself. Queueing those marks would make each rebuild
    // ask for another, so they are counted, and RebuildDirtyLayouts uses the count to decide on a
    // second pass.
    if (isRebuilding_) {
        ++marksWhileRebuilding_;
        return;
    }
    // Up to the highest ancestor whose group reads this element's sizes.
    RectTransform* root = rect;
    // A text in a row inside a column, where both have layout groups, queues the column. The climb
    // ends at the first parent without a group, even if a group stands further up.
    while (RectTransform* p = RectTransform::Cast(root->parent())) {
        if (!HasLayoutGroup(p->gameObject())) break;
        root = p;
    }
    // The flag stands for an entry in the queue and saves searching the list for duplicates.
    if (root->IsLayoutQueued()) return;
    // Already covered by a queued ancestor (a new ancestor's subtree covers earlier ones at rebuild).
    for (engine::Transform* t = root->parent(); t; t = t->parent())
        if (RectTransform* r = RectTransform::Cast(t); r && r->IsLayoutQueued()) return;
    // Set together with the entry below; RebuildDirtyLayouts clears it once the whole batch is
    // done.
    root->SetLayoutQueued(true);
    dirtyLayouts_.emplace_back(root);
}

void UiSystem::MarkPlacementChanged(RectTransform* rect) {
    // During a rebuild the groups place their children themselves, so those moves are no reason to
    // lay out again. Otherwise a moved element matters only when its parent has a group.
    if (isRebuilding_ || !rect) return;
    if (RectTransform* p = RectTransform::Cast(rect->parent()); p && HasLayoutGroup(p->gameObject()))
        MarkLayoutDirty(p);
}

void UiSystem::AddLayoutWatch(UIBehaviour* u) {
    // A second entry would only repeat the poll of the same component.
    if (std::find(layoutWatches_.begin(), layoutWatches_.end(), u) == layoutWatches_.end())
        layoutWatches_.push_back(u);
}

void UiSystem::RemoveLayoutWatch(UIBehaviour* u) {
    layoutWatches_.erase(std::remove(layoutWatches_.begin(), layoutWatches_.end(), u), layoutWatches_.end());
}

void UiSystem::RebuildDirtyLayouts() {
    if (dirtyLayouts_.empty()) return;
    rebuilding_.clear();
    // Swapping leaves dirtyLayouts_ empty for new marks and lets both lists keep their memory from
    // frame to frame.
    rebuilding_.swap(dirtyLayouts_);
    // A root below another queued root is rebuilt with it.
    auto covered = [](const RectTransform* root) {
        for (const engine::Transform* t = root->parent(); t; t = t->parent())
            if (const RectTransform* r = RectTransform::Cast(t); r && r->IsLayoutQueued()) return true;
        return false;
    };
    for (size_t i = 0; i < rebuilding_.size(); ++i) {
        RectTransform* root = rebuilding_[i].Get();
        // Entries that are gone, inactive or covered are dropped, not kept for a later frame; the
        // loop at the end still clears the flags of those that exist.
        if (!root || root->gameObject()->IsDestroying() || !root->gameObject()->activeInHierarchy() ||
            covered(root))
            continue;
        // A second pass settles what the first changed (a fitter sized before its group placed it).
        for (int pass = 0; pass < 2; ++pass) {
            isRebuilding_ = true;
            // Reset for each pass, so the check below sees only the marks made by the pass just
            // run.
            marksWhileRebuilding_ = 0;
            LayoutRebuilder::ForceRebuildLayoutImmediate(root);
            isRebuilding_ = false;
            // No marks means nothing moved and the layout is settled. Two passes are the limit, so
            // a layout that keeps changing cannot hold up the frame.
            if (marksWhileRebuilding_ == 0) break;
        }
    }
    // Waits until all roots are done because covered() reads these flags. Clearing one early would
    // let a root below it be rebuilt a second time.
    for (auto& r : rebuilding_)
        if (RectTransform* root = r.Get()) root->SetLayoutQueued(false);
    rebuilding_.clear();
}

// Collects the visible layers and sorts them from back to front. The result is a member list that
// the next call refills, so a caller that keeps it longer needs a copy.
const std::vector<Canvas*>& UiSystem::DrawLayers() {
    layers_.clear();
    for (auto& r : canvases_) {
        Canvas* c = r.Get();
        if (!c || c->IsDestroying() || !c->isActiveAndEnabled() || !c->IsLayer()) continue;
        // A disabled canvas above hides a nested layer.
        bool hidden = false;
        for (const engine::Transform* t = c->transform()->parent(); t && !hidden; t = t->parent())
            if (auto* above = t->gameObject()->GetComponent<Canvas>(); above && !above->enabled())
                hidden = true;
        if (!hidden) layers_.push_back(c);
    }
    // Insertion sort: stable, and no scratch memory.
    for (size_t i = 1; i < layers_.size(); ++i) {
        // Lifts out one layer and shifts those that draw after it up by one place. Lower
        // sortingOrder comes first, and equal orders fall back on the place in the hierarchy.
        Canvas* c = layers_[i];
        size_t j = i;
        while (j > 0) {
            Canvas* prev = layers_[j - 1];
            const bool before =
                c->sortingOrder < prev->sortingOrder ||
                (c->sortingOrder == prev->sortingOrder && HierarchyBefore(c->transform(), prev->transform()));
            if (!before) break;
            layers_[j] = prev;
            --j;
        }
        layers_[j] = c;
    }
    return layers_;
}

// Finds the topmost graphic under a point, or null. Whether the object can be interacted with
// plays no part, so a disabled control still stops the ray.
engine::GameObject* UiSystem::Raycast(engine::Vector2 p) {
    const auto& layers = DrawLayers();
    // Layers come back to front, so the search starts at the end and the first layer with a hit
    // decides.
    for (size_t i = layers.size(); i-- > 0;) {
        engine::GameObject* hit = nullptr;
        WalkLayer(layers[i], [&](engine::GameObject* go, const DrawState& st) {
            // Masks only shrink, so nothing below an excluding mask can be hit.
            if (st.clipped && !st.clip.Contains(p)) return false;
            // Each later hit replaces the earlier one, which leaves the last one the walk reaches
            // in this layer.
            if (st.blocksRaycasts && st.graphic && st.graphic->raycastTarget)
                if (const RectTransform* r = RectTransform::Of(go); r && Contains(r->rect(), st.world, p)) hit = go;
            return true;
        });
        if (hit) return hit;
    }
    return nullptr;
}

engine::Affine2D UiSystem::Combine(const engine::Affine2D& parent, const engine::Transform* t) {
    const float rot = t->localRotationZ();
    const engine::Vector3 pos = t->localPosition(), s = t->localScale();
    // Rotation or skew needs the full matrix product. Without either, each axis is only scaled and
    // shifted, and the shorter sums below do: with parent.a = 2, parent.tx = 10, pos.x = 5 and s.x
    // = 3, a is 6 and tx is 20.
    if (rot != 0 || parent.b != 0 || parent.c != 0) return parent * engine::Affine2D::TRS(pos, rot, s);
    engine::Affine2D m;
    m.a = parent.a * s.x;
    m.d = parent.d * s.y;
    m.tx = parent.a * pos.x + parent.tx;
    m.ty = parent.d * pos.y + parent.ty;
    m.sz = parent.sz * s.z;
    m.tz = parent.sz * pos.z + parent.tz;
    return m;
}

engine::Rect UiSystem::WorldBounds(const engine::Rect& r, const engine::Affine2D& m) {
    // All four corners are needed, since under rotation or a negative scale any of them can be the
    // outermost.
    const engine::Vector3 c[4] = {m.Point({r.xMin(), r.yMin(), 0}), m.Point({r.xMin(), r.yMax(), 0}),
                                  m.Point({r.xMax(), r.yMax(), 0}), m.Point({r.xMax(), r.yMin(), 0})};
    float xmin = c[0].x, xmax = c[0].x, ymin = c[0].y, ymax = c[0].y;
    for (int i = 1; i < 4; ++i) {
        xmin = std::min(xmin, c[i].x);
        xmax = std::max(xmax, c[i].x);
        ymin = std::min(ymin, c[i].y);
        ymax = std::max(ymax, c[i].y);
    }
    return engine::Rect::MinMax(xmin, ymin, xmax, ymax);
}

bool UiSystem::Contains(const engine::Rect& r, const engine::Affine2D& m, engine::Vector2 p) {
    // A determinant near zero, as from a zero scale, means the rectangle has no area and the
    // matrix no inverse. Leaving here also keeps the divisions below from dividing by zero.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-20f) return false;
    // Maps the point back into the rectangle's own space: with m.tx = 100 and m.a = 2, p.x = 110
    // becomes 5.
    if (m.b == 0 && m.c == 0) return r.Contains({(p.x - m.tx) / m.a, (p.y - m.ty) / m.d});
    const engine::Vector3 local = m.Inverse().Point({p.x, p.y, 0});
    return r.Contains({local.x, local.y});
}

engine::Rect UiSystem::Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float xmin = std::max(a.xMin(), b.xMin()), ymin = std::max(a.yMin(), b.yMin());
    const float xmax = std::min(a.xMax(), b.xMax()), ymax = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give an empty one instead of a negative size: 0..10 and 20..30
    // have xmin 20 and xmax 10, and xmax is raised to 20.
    return engine::Rect::MinMax(xmin, ymin, std::max(xmin, xmax), std::max(ymin, ymax));
}

// Tells whether a draws before b by finding the point where their paths to the root part. Equal
// transforms give false, as a strict order requires.
bool UiSystem::HierarchyBefore(const engine::Transform* a, const engine::Transform* b) {
    if (a == b) return false;
    engine::Runtime* rt = engine::Runtime::Current();
    auto rank = [rt](const engine::Transform* t) {
        // Objects of the persistent scene rank after all others, so at equal sortingOrder they
        // draw on top.
        return rt && t->gameObject()->scene() == &rt->PersistentScene() ? 1 : 0;
    };
    const int ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb;
    auto depth = [](const engine::Transform* t) {
        int d = 0;
        for (; t->parent(); t = t->parent()) ++d;
        return d;
    };
    const int da = depth(a), db = depth(b);
    const engine::Transform* x = a;
    const engine::Transform* y = b;
    // Lifts the deeper one to the other's depth; at most one of the two loops runs.
    for (int i = da; i > db; --i) x = x->parent();
    for (int i = db; i > da; --i) y = y->parent();
    if (x == y) return da < db;  // an ancestor draws before its descendants
    // Climbs in step until both are siblings. Under different roots both parents become null
    // together, which ends the loop, and the roots' sibling indexes decide.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->GetSiblingIndex() < y->GetSiblingIndex();
}

void UiSystem::OnInputPhase() {
    EventSystem* es = CurrentEventSystem();
    // Without an event system or events the extra refresh is skipped, and the late phase does the
    // frame's only one.
    if (!es) return;
    const auto& events = engine::Runtime::Current()->GetInput().FrameEvents();
    if (events.empty()) return;
    // Raycasts must see what changed since the last frame's refresh (objects made between frames).
    UpdateCanvases();
    es->Process(events);
}

}  // namespace ui
