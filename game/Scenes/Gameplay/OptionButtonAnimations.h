#pragma once
// The animations both option buttons share. "Pop" is the uniform local scale of the part that
// pops in and out. Every tween runs in real time and dies with `link`.
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace game {

class OptionButtonAnimations {
public:
    static constexpr float POP_DURATION = 0.35f;
    static constexpr float SCALE_DURATION = 0.35f;
    static constexpr float HIDE_DURATION = 0.2f;
    static constexpr float FOCUS_SCALE = 1.1f;
    static constexpr float FOCUS_DURATION = 0.2f;
    static constexpr float UNFOCUS_DURATION = 0.35f;
    static constexpr float UNFOCUS_FADE_DURATION = 0.25f;

    // Stops `running`, then pops `pop` from 0 to 1.
    static void PopIn(tween::Tween& running, engine::Transform* pop, engine::GameObject* link);
    // The root's size and scale follow `scale` times the authored ones.
    static void SetGeneralScale(ui::RectTransform* root, engine::Vector2 origSize, engine::Vector2 origScale,
                                float scale, bool animate, engine::GameObject* link);
    static void Hide(tween::Tween& running, engine::Transform* pop, engine::GameObject* link);
    static void Focus(tween::Tween& running, engine::Transform* pop, ui::CanvasGroup* group,
                      engine::GameObject* link);
    static void Unfocus(tween::Tween& running, ui::RectTransform* root, engine::Transform* pop,
                        ui::CanvasGroup* group, engine::GameObject* link);
};

}  // namespace game
