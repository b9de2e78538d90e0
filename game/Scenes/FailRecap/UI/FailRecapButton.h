#pragma once
// The entry to the fail recaps, with a badge counting the unwatched fails (at most 99 shown).
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class FailRecapButton : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FailRecapButton";
    static constexpr int MAX_COUNTER_VALUE = 99;

    engine::Ref<ui::Button> btnMainButton;
    engine::Ref<engine::GameObject> groupCounter;
    engine::Ref<ui::Text> lblCounter;

    engine::Event<> OnClick;

    // 0 or less hides the badge.
    void UpdateUnwatchedCounter(int unwatchedAmount);
    void Show();
    void Hide();
    bool IsShown() const;

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    engine::Subscription click_;
};

}  // namespace game
