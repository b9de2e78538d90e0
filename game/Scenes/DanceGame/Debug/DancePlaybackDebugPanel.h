/*
 * Declares a panel whose public references are filled from scene content and may be left unset,
 * since their uses check for null. Its visibility flag and time scale handle are shared by the
 * show, hide and fast-forward calls.
 */
#pragma once
// The developer playback panel of the dance scene: previous and next stage, and fast-forward up to
// four times while a button is held.
#include <memory>

#include "game/Common/TimeScaleManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace game {

class DanceGameScene;

class DancePlaybackDebugPanel : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DancePlaybackDebugPanel";
    // Peak of the ramp, as a multiple of normal speed.
    static constexpr float FAST_FORWARD_SCALE = 4.f;
    static constexpr float FAST_FORWARD_RAMP = 1.f;

    engine::Ref<engine::GameObject> layoutRoot;
    engine::Ref<ui::Button> btnPrevStage;
    engine::Ref<ui::Button> btnNextStage;

    void Init(DanceGameScene& scene);
    void Show();
    void Hide();
    bool IsShown() const { return isShown_; }
    void TogglePanelVisibility();
    void OnFastForwardButtonDown();
    void OnFastForwardButtonUp();
    // Reports normal speed while no handle has been obtained, that is, before Awake.
    float TimeScale() const { return timeScaleHandle_ ? timeScaleHandle_->TimeScale() : 1.f; }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<DanceGameScene> danceScene_;
    // Shared because the ramp's callback keeps its own copy.
    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    tween::Tween tweenTimeScaleRamp_;
    engine::Subscription prevSub_, nextSub_;
    // Tracked apart from the layout, so toggling still works when layoutRoot is unset.
    bool isShown_ = false;
};

}  // namespace game
