#pragma once
// The tap-to-dance overlay at the start of each duel: the first tap on it dismisses it and counts
// as the duel's first point.
#include <functional>

#include "game/Scenes/DanceGame/UI/DancePopupManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/Image.h"

namespace game {

class TapToDanceTutor : public engine::Behaviour, public ui::IPointerDownHandler {
public:
    static constexpr const char* TYPE_NAME = "TapToDanceTutor";
    static constexpr float FADE_DURATION = 0.25f;

    class Manager : public DancePopupManager<TapToDanceTutor, engine::Vector2> {
    public:
        void Show(std::function<void(engine::Vector2)> onUserTap);
    };

    engine::Ref<ui::CanvasGroup> canvasGroup;
    engine::Ref<ui::Image> tapTarget;
    engine::Event<engine::Vector2> onUserTap;

    void Show();
    // Fades out and removes itself.
    void Hide();
    bool IsShown() const { return isShown_; }

    void OnPointerDown(ui::PointerEventData& eventData) override;
    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    tween::Tween appearTween_;
    bool isShown_ = false;
};

}  // namespace game
