#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <typeinfo>

#include "platform/engine/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ui {

namespace {
// Whether a dynamic type derives from UIBehaviour is a fact of the program, not state: walks over
// the UI ask it for every component every frame, and a dynamic_cast per question (which compares
// type names) was most of a frame's cost.
struct KindOfType {
    static constexpr size_t SLOTS = 512;
    const std::type_info* type[SLOTS] = {};
    bool isUi[SLOTS] = {};
};

KindOfType& Memo() {
    static KindOfType memo;
    return memo;
}
}  // namespace

UIBehaviour* UIBehaviour::Of(engine::Component* c) {
    if (!c) return nullptr;
    const std::type_info* t = &typeid(*c);
    KindOfType& m = Memo();
    size_t i = (reinterpret_cast<uintptr_t>(t) >> 4) % KindOfType::SLOTS;
    for (size_t probe = 0; probe < KindOfType::SLOTS; ++probe, i = (i + 1) % KindOfType::SLOTS) {
        if (m.type[i] == t) return m.isUi[i] ? static_cast<UIBehaviour*>(c) : nullptr;
        if (!m.type[i]) {
            UIBehaviour* u = dynamic_cast<UIBehaviour*>(c);
            m.type[i] = t;
            m.isUi[i] = u != nullptr;
            return u;
        }
    }
    return dynamic_cast<UIBehaviour*>(c);
}

void UIBehaviour::WatchLayout(bool watch) {
    if (watch) {
        UiSystem& ui = UiSystem::Get();
        ui.AddLayoutWatch(this);
        // Whatever it lays out or sizes changed by its coming.
        ui.MarkLayoutDirty(RectTransform::Of(gameObject()));
    } else if (UiSystem* ui = UiSystem::Find()) {
        ui->RemoveLayoutWatch(this);
        ui->MarkLayoutDirty(RectTransform::Of(gameObject()));
    }
}

}  // namespace ui
