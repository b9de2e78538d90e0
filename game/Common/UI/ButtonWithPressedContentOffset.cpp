/*
 * Notes the content's resting height in Start, then sets its height anew in each Update from the
 * pressed state.
 */
#include "game/Common/UI/ButtonWithPressedContentOffset.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace game {

void ButtonWithPressedContentOffset::Serialize(engine::Fields& f) {
    Button::Serialize(f);
    f("yOffset", yOffset)("content", content);
}

void ButtonWithPressedContentOffset::Start() {
    Button::Start();
    if (!content) {
        engine::Debug::LogError("Button should be used on a canvas with rect transform component");
        gameObject()->SetActive(false);
        return;
    }
    contentInitialY_ = content->anchoredPosition().y;
}

void ButtonWithPressedContentOffset::Update() {
    Button::Update();
    if (!content) return;
    // Counted from the resting height, not the current one, so holding does not add up: rest 20
    // with offset -10 stays at 10.
    const float y = IsPressed() ? contentInitialY_ + yOffset : contentInitialY_;
    content->SetAnchoredPosition({content->anchoredPosition().x, y});
}

}  // namespace game
