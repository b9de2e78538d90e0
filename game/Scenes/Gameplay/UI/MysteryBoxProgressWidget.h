#pragma once
// The fill bar of the current mystery box with its percentage. Animated changes run on real time
// (the level-completed dialog holds the game paused) and die with the widget.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class MysteryBoxProgressWidget : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "MysteryBoxProgressWidget";
    static constexpr float PROGRESS_ANIMATION_DURATION = 0.5f;

    engine::Ref<ui::Text> lblPercentage;
    engine::Ref<ui::Image> imgProgressFill;

    // Once: shows the widget at that progress, not animated.
    void Show(float initialProgress);
    // Clamped to 0..1; a value that is not a number shows the box full.
    void SetProgress(float progress, bool animate);
    void Hide();
    bool IsShown() const { return isShown_; }
    float Progress() const { return progress_; }

    // Progress × 100, halves to even, clamped to 0..100, as digits only.
    static std::string PreparePercentageString(float progress);

    void Serialize(engine::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void Display(float progress);

    float progress_ = 0;
    tween::Tween tweenProgressAnimation_;
    bool isShown_ = true;
    // The label's digits as last written, so that a frame of the tween that keeps the percentage
    // writes nothing.
    int shownPercent_ = -1;
};

}  // namespace game
