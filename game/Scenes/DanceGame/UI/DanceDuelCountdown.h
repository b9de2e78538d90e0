/*
 * Declares a popup that owns the camera shift it applies, and a manager that keeps one live copy
 * of it. The popup holds its time-scale handle, camera processor and routine handle as members.
 * The manager builds on DancePopupManager, whose Create returns null while a copy is live, and
 * whose Hide drops the copy and its callback before calling the popup's own Hide.
 */
#pragma once
// The 3-2-1 popup before each duel: pauses the game through its own time-scale handle, shifts the
// camera while it shows, and counts down on real time at 1.35 times its pace. While shown, the text
// screen reads the number it shows: "countdown 3".
#include <functional>
#include <memory>
#include <string>

#include "game/Common/TimeScaleManager.h"
#include "game/Scenes/DanceGame/UI/DancePopupManager.h"
#include "game/WorldCamera/WorldCameraController.h"
#include "platform/animator/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ITextDescribed.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class DanceDuelCountdown : public engine::Behaviour, public ui::ITextDescribed {
public:
    static constexpr const char* TYPE_NAME = "DanceDuelCountdown";
    // At this pace a count of 3 seconds takes 3 / 1.35, about 2.2 seconds of real time.
    static constexpr float COUNTDOWN_SPEED = 1.35f;
    static constexpr float SHIFT_DURATION = 0.25f;
    static constexpr float DESTROY_DELAY = 0.25f;
    static constexpr const char* ANIM_TRIG_EXIT = "Exit";

    class CamShiftProcessor : public WorldCameraController::ICamTransformProcessor {
    public:
        explicit CamShiftProcessor(engine::GameObject* host) : host_(host) {}
        void SetShift(engine::Vector2 target, float duration);
        // Goes back to a zero shift through SetShift, so both directions share one path.
        void ResetShift(float duration) { SetShift({}, duration); }
        void Dispose();
        engine::Vector2 CurrentCamShift() const { return currentCamShift_; }

        int GetOrder() const override { return CamTransformProcessorOrder::ADDITIVE; }
        void OnAddedToController(WorldCameraController&) override {}
        void OnRemovedFromController(WorldCameraController&) override {}
        CamTransform ProcessCamTransform(CamTransform camTransform, float camWidth, float camHeight) override;

    private:
        engine::Ref<engine::GameObject> host_;
        engine::Vector2 currentCamShift_{};
        tween::Tween camShiftTween_;
    };

    // The empty Args pack of the base must match onCountdownFinished, an event without arguments.
    class Manager : public DancePopupManager<DanceDuelCountdown> {
    public:
        void Show(WorldCameraController* camController, float seconds,
                  std::function<void()> onCountdownFinished);
    };

    engine::Ref<animator::Animator> animator;
    engine::Ref<ui::CanvasGroup> contentGroup;
    engine::Ref<engine::Transform> countdownRoot;
    engine::Ref<ui::Text> lblCount;
    engine::Ref<ui::Image> imgCircleProgress;
    engine::Vector2 cameraShift{};

    engine::Event<> onCountdownFinished;

    void Show(WorldCameraController* camController, float seconds);
    // Must stay callable from outside: DancePopupManager::Hide calls it on a copy it has already
    // forgotten.
    void Hide();
    bool IsShown() const { return isShown_; }
    // Null until the processor is created. The popup keeps ownership, so the pointer must not
    // outlive it.
    const CamShiftProcessor* ShiftProcessor() const { return camShiftProcessor_.get(); }
    std::string TextLine() const override;

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CountdownRoutine(float maxDuration);
    void SetContentActive(bool active);
    void Bounce(int shownNumber);

    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    std::unique_ptr<CamShiftProcessor> camShiftProcessor_;
    // A reference without ownership, unlike the processor above.
    engine::Ref<WorldCameraController> camController_;
    engine::RoutineHandle countdownRoutine_;
    tween::Tween bounceTween_;
    // Starts at -1, which equals none of the numbers of the 3-2-1 count.
    int lastCountdownBounceAt_ = -1;
    bool isShown_ = false;
};

}  // namespace game
