/*
 * Makes and holds the single mystery-box popup, copying the template under its host and forwarding
 * the popup's close and no-connection events to the caller. The popup does not close itself on
 * those events; whoever receives them has to call Hide.
 */
#include "game/Common/UI/MysteryBoxOpen/MysteryBoxOpenManager.h"

#include <utility>

#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"

namespace game {

void MysteryBoxOpenManager::Serialize(engine::Fields& f) {
    f("popupPrefab", popupPrefab)("popupHost", popupHost);
}

void MysteryBoxOpenManager::Show(const std::string& mysteryBoxId, std::function<void()> onCloseAction,
                                 std::function<void()> displayNoConnection) {
    if (IsShown()) return;
    // Checked before anything is made, so a missing template leaves no instance held.
    if (!popupPrefab) throw engine::ArgumentNullException("popupPrefab");
    MysteryBoxOpenPopup* popup = engine::Instantiate(popupPrefab.Get(), popupHost.Get());
    popupInstance_ = popup;
    popup->onCloseAction.AddListener([action = std::move(onCloseAction)] {
        if (action) action();
    });
    popup->displayNoConnection.AddListener([action = std::move(displayNoConnection)] {
        if (action) action();
    });
    // The reference is already set when the popup looks up its box, so a throw has to undo both
    // the reference and the copy before it reaches the caller.
    try {
        popup->Show(mysteryBoxId);
    } catch (...) {
        // An unknown box leaves no empty popup behind.
        popupInstance_.Reset();
        engine::Destroy(popup->gameObject());
        throw;
    }
}

void MysteryBoxOpenManager::Hide() {
    if (!IsShown()) return;
    popupInstance_->Hide();
    popupInstance_.Reset();
}

}  // namespace game
