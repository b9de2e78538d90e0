/*
 * Creates a roster popup on demand, connects the caller's callbacks to it and keeps a reference
 * until it is hidden.
 */
#include "game/Scenes/FailRecap/UI/FailRecapRosterManager.h"

#include <utility>

#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"

namespace game {

void FailRecapRosterManager::Serialize(engine::Fields& f) {
    f("rosterPrefab", rosterPrefab)("rosterHost", rosterHost);
}

void FailRecapRosterManager::Show(std::function<void()> onCloseButtonClick, ItemClickAction onFailItemClick) {
    if (IsShown()) return;
    if (!rosterPrefab) throw engine::ArgumentNullException("rosterPrefab");
    FailRecapRosterPopup* popup = engine::Instantiate(rosterPrefab.Get(), rosterHost.Get());
    rosterInstance_ = popup;
    popup->Initialize();
    // Listeners are added before the popup is shown, so they miss nothing it raises while opening.
    if (onCloseButtonClick) popup->OnCloseButtonClick.AddListener(std::move(onCloseButtonClick));
    if (onFailItemClick) popup->OnFailItemClick.AddListener(std::move(onFailItemClick));
    popup->Show();
}

void FailRecapRosterManager::Hide() {
    if (!IsShown()) return;
    rosterInstance_->Hide();
    // Forgotten at once, so IsShown is false right after this call and a new roster can be opened.
    rosterInstance_.Reset();
}

}  // namespace game
