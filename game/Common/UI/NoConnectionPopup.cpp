/*
 * Two objects share the work: the manager creates the notice and remembers it, while the notice
 * handles its own button and destruction. A press goes from btnOk through HandleOkClick to
 * onOkButtonClick, where the listener added by the manager hides the notice. Manager::Hide is the
 * path that also runs the close callback.
 */
#include "game/Common/UI/NoConnectionPopup.h"

#include <utility>

#include "game/Common/AudioManager.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"

namespace game {

bool NoConnectionPopup::Manager::IsShown() const {
    return static_cast<bool>(popupInstance_);
}

void NoConnectionPopup::Manager::Show(std::function<void()> onClose) {
    if (IsShown()) return;
    // The check comes before onClose_ is stored, so a throw leaves the manager as it was.
    if (!popupPrefab) throw engine::ArgumentNullException("popupPrefab");
    onClose_ = std::move(onClose);
    NoConnectionPopup* popup = engine::Instantiate(popupPrefab.Get(), popupHost.Get());
    popupInstance_ = popup;
    engine::Ref<NoConnectionPopup> ref = popup;
    popup->onOkButtonClick.AddListener([ref] {
        if (ref) ref->Hide();
    });
}

void NoConnectionPopup::Manager::Hide() {
    if (!IsShown()) return;
    popupInstance_->Hide();
    popupInstance_.Reset();
    // The instance and the stored callback are both cleared before the call, so a callback may
    // call Show again without its new popup or callback being lost.
    if (onClose_) std::exchange(onClose_, nullptr)();
}

void NoConnectionPopup::Manager::Serialize(engine::Fields& f) {
    f("popupPrefab", popupPrefab)("popupHost", popupHost);
}

void NoConnectionPopup::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("btnOk", btnOk);
}

void NoConnectionPopup::Start() {
    if (btnOk) {
        engine::Ref<NoConnectionPopup> self = this;
        okClick_ = btnOk->onClick.Subscribe([self] {
            if (self) self->HandleOkClick();
        });
    }
    if (auto* audio = AudioManager::instance()) audio->PlayPopupAppear();
}

void NoConnectionPopup::HandleOkClick() {
    if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
    if (onOkButtonClick.Count() > 0) onOkButtonClick.Invoke();
}

void NoConnectionPopup::Hide() {
    if (isHiding_) return;
    isHiding_ = true;
    engine::Destroy(gameObject());
}

}  // namespace game
