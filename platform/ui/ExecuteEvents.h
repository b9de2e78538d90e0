#pragma once
// Sends a pointer event to the handlers of one object, or to the nearest object up the
// hierarchy that has one. A handler counts when its component is alive and, for a behaviour,
// enabled on an active object. All handlers on the object get the event in component order,
// until one marks it used.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PointerEventData.h"

namespace ui {

class ExecuteEvents {
public:
    template <typename H>
    static bool CanHandle(const engine::GameObject* go) {
        if (!go) return false;
        for (auto& c : go->Components())
            if (c->template As<H>() && Eligible(c.get())) return true;
        return false;
    }

    // The nearest object from `start` up that has a handler of kind H, or null.
    template <typename H>
    static engine::GameObject* GetEventHandler(engine::GameObject* start) {
        for (engine::Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Calls fn(handler, data) on each handler H of the object; true when there was one.
    template <typename H, typename Fn>
    static bool Execute(engine::GameObject* go, PointerEventData& data, Fn&& fn) {
        if (!go) return false;
        engine::Ref<engine::GameObject> keep(go);
        data.ResetUsed();
        bool handled = false;
        // By index: a handler may add components to its own object.
        for (size_t i = 0; keep && i < go->Components().size(); ++i) {
            engine::Component* c = go->Components()[i].get();
            auto* h = c->template As<H>();
            if (!h || !Eligible(c)) continue;
            handled = true;
            fn(*h, data);
            if (data.IsUsed()) break;
        }
        return handled;
    }

    // Execute on the nearest object from `start` up that handles H; returns that object.
    template <typename H, typename Fn>
    static engine::GameObject* ExecuteHierarchy(engine::GameObject* start, PointerEventData& data, Fn&& fn) {
        engine::GameObject* target = GetEventHandler<H>(start);
        if (target) Execute<H>(target, data, fn);
        return target;
    }

private:
    static bool Eligible(const engine::Component* c) {
        if (c->IsDestroying()) return false;
        if (auto* b = c->As<engine::Behaviour>()) return b->isActiveAndEnabled();
        return true;
    }
};

}  // namespace ui
