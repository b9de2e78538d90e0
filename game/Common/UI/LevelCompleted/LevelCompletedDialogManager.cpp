/*
 * Keeps at most one level-completed dialog on screen for a level scene. Showing picks the template
 * for the requested style, copies it under the popup host, initialises the copy and passes its two
 * events on to the caller's callbacks. Hiding closes that copy and forgets it, and the held
 * reference alone decides whether a dialog counts as shown. A bad style or an unassigned template
 * throws before a copy is made, so a failed attempt leaves the manager as it was.
 */
#include "game/Common/UI/LevelCompleted/LevelCompletedDialogManager.h"

#include <utility>

#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"

namespace game {

std::string ToString(LevelCompletedDialogManager::Style style) {
    switch (style) {
        case LevelCompletedDialogManager::Style::Zb:
            return "Zb";
        case LevelCompletedDialogManager::Style::Gj:
            return "Gj";
        case LevelCompletedDialogManager::Style::ZbGj:
            return "ZbGj";
        case LevelCompletedDialogManager::Style::GjZb:
            return "GjZb";
    }
    // A value outside the enum comes out as its number, so a style cast from 7 reads "7" in the
    // exception TemplateOf throws.
    return std::to_string(static_cast<int>(style));
}

void LevelCompletedDialogManager::Serialize(engine::Fields& f) {
    f("dialogPrefabZb", dialogPrefabZb)("dialogPrefabGj", dialogPrefabGj);
    f("dialogPrefabZbGj", dialogPrefabZbGj)("dialogPrefabGjZb", dialogPrefabGjZb)("popupHost", popupHost);
}

LevelCompletedDialog* LevelCompletedDialogManager::TemplateOf(Style style) const {
    const engine::Ref<LevelCompletedDialog>* slot = nullptr;
    const char* field = "";
    switch (style) {
        case Style::Zb:
            slot = &dialogPrefabZb, field = "dialogPrefabZb";
            break;
        case Style::Gj:
            slot = &dialogPrefabGj, field = "dialogPrefabGj";
            break;
        case Style::ZbGj:
            slot = &dialogPrefabZbGj, field = "dialogPrefabZbGj";
            break;
        case Style::GjZb:
            slot = &dialogPrefabGjZb, field = "dialogPrefabGjZb";
            break;
        default:
            throw engine::ArgumentOutOfRangeException(
                "style", "Unexpected level completed dialog style: " + ToString(style));
    }
    // The field name travels with the slot, so the exception names the unassigned template, such
    // as "dialogPrefabGj".
    if (!*slot) throw engine::ArgumentNullException(field);
    return slot->Get();
}

void LevelCompletedDialogManager::Show(Style style, MysteryBoxOpenManager* mysteryBoxPopup,
                                       NoConnectionPopup::Manager* noConnectionPopup, int levelIndex,
                                       std::function<void(bool)> onShowRandomFailRecap,
                                       std::function<void()> onCompletionAction) {
    if (IsPopupShown()) return;
    LevelCompletedDialog* original = TemplateOf(style);
    LevelCompletedDialog* dialog = engine::Instantiate(original, popupHost.Get());
    dialogInstance_ = dialog;
    dialog->Init(mysteryBoxPopup, noConnectionPopup, levelIndex);
    dialog->OnShowRandomFailRecap.AddListener(
        [action = std::move(onShowRandomFailRecap)](bool requireAdWatch) {
            // An empty std::function would throw when called, so a caller may leave out either
            // callback.
            if (action) action(requireAdWatch);
        });
    dialog->OnComplete.AddListener([action = std::move(onCompletionAction)] {
        if (action) action();
    });
}

void LevelCompletedDialogManager::Hide() {
    if (!IsPopupShown()) return;
    dialogInstance_->Hide();
    // Resetting here makes IsPopupShown false at once, so a new Show can follow without waiting
    // for the old dialog object to go.
    dialogInstance_.Reset();
}

}  // namespace game
