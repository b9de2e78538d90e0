#pragma once
// Held by a screen that opens the fail roster: the roster template, where copies go, and the one
// live roster.
#include <functional>

#include "game/Scenes/FailRecap/UI/FailRecapRosterPopup.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class Fields;
}

namespace game {

class FailRecapRosterManager {
public:
    using ItemClickAction = std::function<void(const FailRecapRosterItem::ItemData&)>;

    engine::Ref<FailRecapRosterPopup> rosterPrefab;
    engine::Ref<ui::RectTransform> rosterHost;

    // Nothing while a roster is live (its callbacks stay).
    void Show(std::function<void()> onCloseButtonClick, ItemClickAction onFailItemClick);
    void Hide();
    // A roster destroyed by other means counts as none.
    bool IsShown() const { return static_cast<bool>(rosterInstance_); }
    FailRecapRosterPopup* ActivePopup() const { return rosterInstance_.Get(); }

    void Serialize(engine::Fields& f);

private:
    engine::Ref<FailRecapRosterPopup> rosterInstance_;
};

}  // namespace game
