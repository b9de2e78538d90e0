#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"

namespace ui {

UiSystem::UiSystem() {
    engine::Runtime* rt = engine::Runtime::Current();
    canvases_.reserve(16);
    layers_.reserve(16);
    eventSystems_.reserve(4);
    inputHook_ = rt->AddFrameHook(engine::FramePhase::Input, [this] { OnInputPhase(); });
    lateHook_ = rt->AddFrameHook(engine::FramePhase::LateFrame, [this] { UpdateCanvases(); });
}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Get() {
    return engine::Runtime::Current()->GetService<UiSystem>();
}

UiSystem* UiSystem::Find() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? rt->FindService<UiSystem>() : nullptr;
}

void UiSystem::AddCanvas(Canvas* c) {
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
    for (size_t i = eventSystems_.size(); i-- > 0;)
        if (EventSystem* es = eventSystems_[i].Get(); es && !es->IsDestroying() && es->isActiveAndEnabled())
            return es;
    return nullptr;
}

void UiSystem::UpdateCanvases() {
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i].Get();
        if (!c || c->IsDestroying() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->UpdateRootPlacement();
        LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
    }
}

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

engine::GameObject* UiSystem::Raycast(engine::Vector2 p) {
    const auto& layers = DrawLayers();
    for (size_t i = layers.size(); i-- > 0;) {
        engine::GameObject* hit = nullptr;
        WalkLayer(layers[i], [&](engine::GameObject* go, const DrawState& st) {
            // Masks only shrink, so nothing below an excluding mask can be hit.
            if (st.clipped && !st.clip.Contains(p)) return false;
            if (st.blocksRaycasts && st.graphic && st.graphic->raycastTarget &&
                st.graphic->ContainsScreenPoint(p))
                hit = go;
            return true;
        });
        if (hit) return hit;
    }
    return nullptr;
}

engine::Rect UiSystem::Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float xmin = std::max(a.xMin(), b.xMin()), ymin = std::max(a.yMin(), b.yMin());
    const float xmax = std::min(a.xMax(), b.xMax()), ymax = std::min(a.yMax(), b.yMax());
    return engine::Rect::MinMax(xmin, ymin, std::max(xmin, xmax), std::max(ymin, ymax));
}

bool UiSystem::HierarchyBefore(const engine::Transform* a, const engine::Transform* b) {
    if (a == b) return false;
    engine::Runtime* rt = engine::Runtime::Current();
    auto rank = [rt](const engine::Transform* t) {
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
    for (int i = da; i > db; --i) x = x->parent();
    for (int i = db; i > da; --i) y = y->parent();
    if (x == y) return da < db;  // an ancestor draws before its descendants
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->GetSiblingIndex() < y->GetSiblingIndex();
}

void UiSystem::OnInputPhase() {
    EventSystem* es = CurrentEventSystem();
    if (!es) return;
    const auto& events = engine::Runtime::Current()->GetInput().FrameEvents();
    if (events.empty()) return;
    // Raycasts must see what changed since the last frame's refresh (objects made between frames).
    UpdateCanvases();
    es->Process(events);
}

}  // namespace ui
