/*
 * Links a component to the UI system's layout polling: both starting and stopping the watch mark
 * the surrounding layout dirty.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/engine/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ui {

UIBehaviour* UIBehaviour::Of(engine::Component* c) {
    return c ? c->As<UIBehaviour>() : nullptr;
}

void UIBehaviour::WatchLayout(bool watch) {
    if (watch) {
        UiSystem& ui = UiSystem::Get();
        ui.AddLayoutWatch(this);
        // Whatever it lays out or sizes changed by its coming.
        ui.MarkLayoutDirty(RectTransform::Of(gameObject()));
    } else if (UiSystem* ui = UiSystem::Find()) {
        // Find can return null, and then there is no watch list to leave.
        ui->RemoveLayoutWatch(this);
        ui->MarkLayoutDirty(RectTransform::Of(gameObject()));
    }
}

}  // namespace ui
