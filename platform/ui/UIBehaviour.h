#pragma once
// Base of the UI's components. Walks over the UI tree classify each component once through
// UiKinds() instead of testing it against every type they care about.
#include <cstdint>

#include "platform/engine/Component.h"

namespace ui {

// The numbers a component's layout reads from its fields, kept to compare between polls.
struct LayoutKey {
    static constexpr int SIZE = 16;
    float v[SIZE] = {};
    int n = 0;
    LayoutKey& operator<<(float x) {
        if (n < SIZE) v[n++] = x;
        return *this;
    }
    bool operator==(const LayoutKey& o) const {
        if (n != o.n) return false;
        for (int i = 0; i < n; ++i)
            if (v[i] != o.v[i]) return false;
        return true;
    }
};

class UIBehaviour : public engine::Behaviour {
public:
    static constexpr uint32_t KIND_CANVAS = 1u << 0;
    static constexpr uint32_t KIND_CANVAS_GROUP = 1u << 1;
    static constexpr uint32_t KIND_MASK = 1u << 2;
    static constexpr uint32_t KIND_GRAPHIC = 1u << 3;
    static constexpr uint32_t KIND_TEXT = 1u << 4;
    static constexpr uint32_t KIND_IMAGE = 1u << 5;
    static constexpr uint32_t KIND_LAYOUT_GROUP = 1u << 6;
    static constexpr uint32_t KIND_LAYOUT_ELEMENT = 1u << 7;
    static constexpr uint32_t KIND_FITTER = 1u << 8;
    static constexpr uint32_t KIND_SAFE_AREA = 1u << 9;

    // Which of the kinds above this component is (the class it is or derives from).
    virtual uint32_t UiKinds() const { return 0; }

    // For components whose layout inputs are public fields (texts, sprites, layout settings):
    // compares them with what the last poll saw, remembers them, and says whether the layout
    // around the component must be rebuilt.
    virtual bool PollLayoutChange() { return false; }

    // The component as a UI behaviour, or null. Cheap: the answer is remembered per type.
    static UIBehaviour* Of(engine::Component* c);
    // The first enabled, live component of a kind on the object, or null; T must be that kind's class.
    template <typename T>
    static T* Find(const engine::GameObject* go, uint32_t kind);

protected:
    // Enabled watched components are polled by the UI system before each layout update.
    void WatchLayout(bool watch);
    // Remembers the key; true when it differs from the one remembered before.
    bool KeyChanged(const LayoutKey& key) {
        if (key == layoutKey_) return false;
        layoutKey_ = key;
        return true;
    }

private:
    LayoutKey layoutKey_;
};

}  // namespace ui

#include "platform/engine/GameObject.h"

namespace ui {
template <typename T>
T* UIBehaviour::Find(const engine::GameObject* go, uint32_t kind) {
    const auto& comps = go->Components();
    for (size_t i = 1; i < comps.size(); ++i) {
        UIBehaviour* u = Of(comps[i].get());
        if (u && (u->UiKinds() & kind) && u->enabled() && !u->IsDestroying()) return static_cast<T*>(u);
    }
    return nullptr;
}
}  // namespace ui
