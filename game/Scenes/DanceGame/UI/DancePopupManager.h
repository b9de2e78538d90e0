#pragma once
// Keeps the single live copy of a popup template under its host: a show while one is live is
// ignored (its callback dropped); hiding lets the popup remove itself and forgets it.
#include <functional>
#include <utility>

#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Transform.h"

namespace game {

template <typename TPopup, typename... Args>
class DancePopupManager {
public:
    engine::Ref<TPopup> popupPrefab;
    engine::Ref<engine::Transform> popupHost;

    bool IsShown() const { return static_cast<bool>(popupInstance_); }
    TPopup* PopupInstance() const { return popupInstance_.Get(); }

    void Hide() {
        TPopup* popup = popupInstance_.Get();
        popupInstance_ = nullptr;
        relay_.Reset();
        if (popup) popup->Hide();
    }

    void Serialize(engine::Fields& f) { f("popupPrefab", popupPrefab)("popupHost", popupHost); }

protected:
    // The new popup, or null while one is live or without a template.
    TPopup* Create(engine::Event<Args...>& (*eventOf)(TPopup&), std::function<void(Args...)> callback) {
        if (popupInstance_ || !popupPrefab) return nullptr;
        TPopup* popup = engine::Instantiate(popupPrefab.Get(), popupHost.Get());
        popup->gameObject()->SetActive(true);
        popupInstance_ = popup;
        if (callback) relay_ = eventOf(*popup).Subscribe(std::move(callback));
        return popup;
    }

private:
    engine::Ref<TPopup> popupInstance_;
    engine::Subscription relay_;
};

}  // namespace game
