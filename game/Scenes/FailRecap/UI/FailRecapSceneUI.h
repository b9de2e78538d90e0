#pragma once
// The screens of the fail recap: the start screen (watch or decline), the playback screen with
// its progress bar, the post-watch screen with Continue, and the window framing the level view,
// which moves between its home place and its playback place. They never touch the game state.
#include <functional>
#include <string>

#include "game/Common/UI/SpineUiEffect.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class FailRecapSceneUI : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FailRecapSceneUI";
    static constexpr float WINDOW_MOVE_DURATION = 1.f;
    static constexpr float DIM_FADE_DURATION = 0.5f;
    static constexpr float CONTINUE_DELAY = 0.5f;
    static constexpr float CONTINUE_MOVE_DURATION = 0.5f;
    static constexpr float CONTINUE_DROP = 300.f;

    class LevelContentWindow {
    public:
        engine::Ref<ui::RectTransform> windowRoot;

        void Initialize();
        // Keeps the window's width and takes the destination's place and height.
        void ChangeLocation(ui::RectTransform* destination, bool animate);
        void ResetLocation(bool animate) { ChangeLocation(origLocationRect_.Get(), animate); }
        ui::RectTransform* OrigLocationRect() const { return origLocationRect_.Get(); }
        void Kill();
        void Serialize(engine::Fields& f);

    private:
        engine::Ref<ui::RectTransform> origLocationRect_;
        tween::Tween locationChangeTween_;
    };

    class PlaybackProgressBar {
    public:
        engine::Ref<ui::RectTransform> rootGroup;
        engine::Ref<ui::Image> imgProgressFill;

        void Initialize() { Refresh(); }
        void Show();
        void Hide();
        // Shown at once while the bar is shown, on the next Show otherwise.
        void SetProgress(float progress);
        float Progress() const { return progress_; }
        bool IsHidden() const { return isHidden_; }
        void Serialize(engine::Fields& f);

    private:
        void Refresh();
        bool isHidden_ = false;
        float progress_ = 0;
    };

    class StageIntro {
    public:
        engine::Ref<ui::RectTransform> groupRoot;
        engine::Ref<ui::Button> btnTapToPlay;
        engine::Ref<ui::Button> btnWatchNoAd;
        engine::Ref<ui::Button> btnWatchWithAd;
        engine::Ref<ui::Button> btnNoThanks;

        void Initialize() { Hide(); }
        void Show(bool requiresAdWatch, std::function<void()> onWatchClick,
                  std::function<void()> onNoThanksClick);
        void Hide();
        bool IsHidden() const { return isHidden_; }
        void Serialize(engine::Fields& f);

    private:
        bool isHidden_ = false;
        engine::Subscription tapClick_, watchNoAdClick_, watchWithAdClick_, noThanksClick_;
    };

    class StagePlayback {
    public:
        engine::Ref<ui::RectTransform> groupRoot;
        engine::Ref<ui::RectTransform> levelContentWindowLocation;
        engine::Ref<ui::Text> lblReplay;  // what the replay shows: level, stage and that it is a fail
        PlaybackProgressBar playbackProgressBar;

        void Initialize();
        void Show(LevelContentWindow& window);
        void SetPlaybackProgress(float progress) { playbackProgressBar.SetProgress(progress); }
        void SetReplay(const std::string& text) {
            if (lblReplay) lblReplay->text = text;
        }
        void Hide();
        bool IsHidden() const { return isHidden_; }
        void Serialize(engine::Fields& f);

    private:
        bool isHidden_ = false;
    };

    class StagePostWatch {
    public:
        engine::Ref<ui::RectTransform> groupRoot;
        engine::Ref<ui::Button> btnContinue;
        engine::Ref<ui::Image> imgPostWatchDim;
        engine::Ref<ui::RectTransform> emojiReactionEffectContainer;
        engine::Ref<SpineUiEffect> emojiReactionEffectPrefab;

        void Initialize() { Hide(); }
        void Show(LevelContentWindow& window, std::function<void()> onContinueClick);
        void Hide();
        bool IsHidden() const { return isHidden_; }
        void Kill();
        void Serialize(engine::Fields& f);

    private:
        bool isHidden_ = false;
        engine::Subscription continueClick_;
        tween::Tween dimTween_, continueTween_;
    };

    LevelContentWindow levelContentWindow;
    StageIntro stageIntro;
    StagePlayback stagePlayback;
    StagePostWatch stagePostWatch;

    void ShowTapToPlay(bool requiresAdWatch, std::function<void()> onWatchClick,
                       std::function<void()> onNoThanksClick) {
        stageIntro.Show(requiresAdWatch, std::move(onWatchClick), std::move(onNoThanksClick));
    }
    void HideTapToPlay() { stageIntro.Hide(); }
    void ShowPlaybackProgress() { stagePlayback.Show(levelContentWindow); }
    void SetPlaybackProgress(float progress) { stagePlayback.SetPlaybackProgress(progress); }
    void HidePlaybackProgress() { stagePlayback.Hide(); }
    void ShowPostWatch(std::function<void()> onContinueClick) {
        stagePostWatch.Show(levelContentWindow, std::move(onContinueClick));
    }
    // The start step, run once; the scene runs it itself when it needs the screens earlier.
    void EnsureStarted();

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override { EnsureStarted(); }
    void OnDestroy() override;

private:
    bool started_ = false;
};

}  // namespace game
