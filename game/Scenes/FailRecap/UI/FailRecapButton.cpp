/*
 * Turns a click on its UI button into the click sound followed by an OnClick event, and keeps a
 * counter badge that is hidden whenever the count is not positive.
 */
#include "game/Scenes/FailRecap/UI/FailRecapButton.h"

#include <algorithm>
#include <string>

#include "game/Common/AudioManager.h"
#include "platform/engine/Fields.h"

namespace game {

void FailRecapButton::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("btnMainButton", btnMainButton)("groupCounter", groupCounter)("lblCounter", lblCounter);
}

void FailRecapButton::Awake() {
    if (btnMainButton) {
        engine::Ref<FailRecapButton> self = this;
        click_ = btnMainButton->onClick.Subscribe([self] {
            if (!self) return;
            if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
            self->OnClick.Invoke();
        });
    }
    // Starts with the badge hidden, whatever state it was saved in, until a caller reports a
    // count.
    UpdateUnwatchedCounter(0);
}

void FailRecapButton::UpdateUnwatchedCounter(int unwatchedAmount) {
    const bool visible = unwatchedAmount > 0;
    if (groupCounter) groupCounter->SetActive(visible);
    // A count of 150 is shown as 99. With the badge hidden the label keeps its old text.
    if (visible && lblCounter)
        lblCounter->text = std::to_string(std::min(unwatchedAmount, MAX_COUNTER_VALUE));
}

void FailRecapButton::Show() {
    gameObject()->SetActive(true);
}

void FailRecapButton::Hide() {
    gameObject()->SetActive(false);
}

bool FailRecapButton::IsShown() const {
    return gameObject()->activeSelf();
}

}  // namespace game
