/*
 * Switches the recap's screens on and off, wires their buttons to the caller's callbacks and
 * animates the level window between them. Each screen keeps an isHidden_ flag that makes a
 * repeated Show or Hide do nothing. The flags start as false, so EnsureStarted has to hide the
 * screens once before a Show can work. The playback screen sends the shared window to its playback
 * place, and the post-watch screen sends it home. The tweens ignore the time scale, because the
 * recap holds it at 0.
 */
#include "game/Scenes/FailRecap/UI/FailRecapSceneUI.h"

#include "game/Common/AudioManager.h"
#include "game/Utils/TweenUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

namespace {
void SetActive(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}
void PlayClick() {
    if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
}
}  // namespace

// ---- level window ----

void FailRecapSceneUI::LevelContentWindow::Serialize(engine::Fields& f) {
    f("windowRoot", windowRoot);
}

// Records the home place in a separate rect under the same parent, since windowRoot itself will
// move. It has to run before the first ChangeLocation, or the playback place could be taken for
// home. Without a windowRoot there is no home rect, and ResetLocation moves nothing.
void FailRecapSceneUI::LevelContentWindow::Initialize() {
    if (!windowRoot) return;
    ui::RectTransform* home = ui::RectTransform::CreateObject(
        windowRoot->gameObject()->name() + "(OrigLocation)", windowRoot->parent());
    home->SetSizeDelta(windowRoot->size());
    home->SetPosition(windowRoot->position());
    origLocationRect_ = home;
}

void FailRecapSceneUI::LevelContentWindow::Kill() {
    TweenUtils::KillSafe(locationChangeTween_);
}

void FailRecapSceneUI::LevelContentWindow::ChangeLocation(ui::RectTransform* destination, bool animate) {
    // Stops the earlier move first, so two tweens never drive the window at once. This happens
    // even when there is no destination.
    Kill();
    if (!windowRoot || !destination) return;
    ui::RectTransform* window = windowRoot.Get();
    // The window keeps its own depth: at z = 5, sent to a destination at (100, 200, 0), it ends at
    // (100, 200, 5).
    const engine::Vector3 target{destination->position().x, destination->position().y, window->position().z};
    const float height = destination->size().y;
    if (!animate) {
        window->SetPosition(target);
        window->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, height);
        return;
    }
    engine::Ref<ui::RectTransform> ref = window;
    // The height has no ready-made tween here, so it is read and written through a reference that
    // is tested on each step. Its duration and ease match those of the move, which keeps place and
    // height in step.
    auto resize = tween::To([ref] { return ref ? ref->size().y : 0.f; },
                            [ref](float h) {
                                if (ref) ref->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, h);
                            },
                            height, WINDOW_MOVE_DURATION)
                      .SetEase(tween::Ease::InOutExpo);
    auto sequence = tween::NewSequence();
    // Join runs the resize alongside the move, not after it. The link ends the sequence together
    // with the window's object.
    sequence.Append(tween::DOMove(window, target, WINDOW_MOVE_DURATION).SetEase(tween::Ease::InOutExpo))
        .Join(resize)
        .SetUpdate(true)
        .SetLink(window->gameObject());
    locationChangeTween_ = sequence;
}

// ---- progress bar ----

void FailRecapSceneUI::PlaybackProgressBar::Serialize(engine::Fields& f) {
    f("rootGroup", rootGroup)("imgProgressFill", imgProgressFill);
}

void FailRecapSceneUI::PlaybackProgressBar::Show() {
    isHidden_ = false;
    SetActive(rootGroup.Get(), true);
    // Brings the image up to date with progress that arrived while the bar was hidden:
    // SetProgress(0.4) then only stores 0.4, and this call writes it to the fill.
    Refresh();
}

void FailRecapSceneUI::PlaybackProgressBar::Hide() {
    isHidden_ = true;
    SetActive(rootGroup.Get(), false);
}

// The value is stored as given, without clamping, and Hide does not reset it. A new playback
// therefore starts from the old value until the caller sets another.
void FailRecapSceneUI::PlaybackProgressBar::SetProgress(float progress) {
    progress_ = progress;
    if (!isHidden_) Refresh();
}

void FailRecapSceneUI::PlaybackProgressBar::Refresh() {
    if (imgProgressFill) imgProgressFill->fillAmount = progress_;
}

// ---- start screen ----

void FailRecapSceneUI::StageIntro::Serialize(engine::Fields& f) {
    f("groupRoot", groupRoot)("btnTapToPlay", btnTapToPlay)("btnWatchNoAd", btnWatchNoAd);
    f("btnWatchWithAd", btnWatchWithAd)("btnNoThanks", btnNoThanks);
}

void FailRecapSceneUI::StageIntro::Show(bool requiresAdWatch, std::function<void()> onWatchClick,
                                        std::function<void()> onNoThanksClick) {
    // Returns while the screen is already shown, so the callbacks of a second call are dropped and
    // the first ones stay in force.
    if (!isHidden_) return;
    isHidden_ = false;
    SetActive(groupRoot.Get(), true);
    SetActive(btnTapToPlay.Get(), true);
    if (btnTapToPlay)
        tapClick_ = btnTapToPlay->onClick.Subscribe([onWatchClick] {
            if (onWatchClick) onWatchClick();
        });
    // One handler serves both watch buttons, of which only one is visible at a time. A tap on
    // btnTapToPlay leads to the same callback but plays no click sound here, and neither does
    // btnNoThanks.
    auto watch = [onWatchClick] {
        PlayClick();
        if (onWatchClick) onWatchClick();
    };
    if (btnWatchNoAd) watchNoAdClick_ = btnWatchNoAd->onClick.Subscribe(watch);
    if (btnWatchWithAd) watchWithAdClick_ = btnWatchWithAd->onClick.Subscribe(watch);
    if (btnNoThanks)
        noThanksClick_ = btnNoThanks->onClick.Subscribe([onNoThanksClick] {
            if (onNoThanksClick) onNoThanksClick();
        });
    // With requiresAdWatch true the ad button is shown and the no-ad button hidden; with false it
    // is the other way round.
    SetActive(btnWatchNoAd.Get(), !requiresAdWatch);
    SetActive(btnWatchWithAd.Get(), requiresAdWatch);
}

void FailRecapSceneUI::StageIntro::Hide() {
    if (isHidden_) return;
    isHidden_ = true;
    // Ends the handlers of this showing, so the caller's callbacks and whatever they captured are
    // not held while the screen is hidden.
    tapClick_.Reset();
    watchNoAdClick_.Reset();
    watchWithAdClick_.Reset();
    noThanksClick_.Reset();
    SetActive(groupRoot.Get(), false);
    SetActive(btnTapToPlay.Get(), false);
}

// ---- playback screen ----

void FailRecapSceneUI::StagePlayback::Serialize(engine::Fields& f) {
    f("groupRoot", groupRoot)("levelContentWindowLocation", levelContentWindowLocation)("lblReplay",
                                                                                        lblReplay);
    f("playbackProgressBar", playbackProgressBar);
}

void FailRecapSceneUI::StagePlayback::Initialize() {
    playbackProgressBar.Initialize();
    // Takes effect because isHidden_ starts as false; it also hides the bar and leaves both flags
    // ready for Show.
    Hide();
}

void FailRecapSceneUI::StagePlayback::Show(LevelContentWindow& window) {
    if (!isHidden_) return;
    isHidden_ = false;
    SetActive(groupRoot.Get(), true);
    playbackProgressBar.Show();
    window.ChangeLocation(levelContentWindowLocation.Get(), true);
}

// The window stays at its playback place; StagePostWatch::Show is what brings it back.
void FailRecapSceneUI::StagePlayback::Hide() {
    if (isHidden_) return;
    isHidden_ = true;
    SetActive(groupRoot.Get(), false);
    playbackProgressBar.Hide();
}

// ---- post-watch screen ----

void FailRecapSceneUI::StagePostWatch::Serialize(engine::Fields& f) {
    f("groupRoot", groupRoot)("btnContinue", btnContinue)("imgPostWatchDim", imgPostWatchDim);
    f("emojiReactionEffectContainer", emojiReactionEffectContainer)("emojiReactionEffectPrefab",
                                                                    emojiReactionEffectPrefab);
}

void FailRecapSceneUI::StagePostWatch::Kill() {
    TweenUtils::KillSafe(dimTween_);
    TweenUtils::KillSafe(continueTween_);
}

void FailRecapSceneUI::StagePostWatch::Show(LevelContentWindow& window,
                                            std::function<void()> onContinueClick) {
    if (!isHidden_) return;
    isHidden_ = false;
    SetActive(groupRoot.Get(), true);
    SetActive(imgPostWatchDim.Get(), true);
    window.ResetLocation(true);
    if (btnContinue)
        continueClick_ = btnContinue->onClick.Subscribe([onContinueClick] {
            PlayClick();
            if (onContinueClick) onContinueClick();
        });
    if (emojiReactionEffectPrefab)
        engine::Instantiate(emojiReactionEffectPrefab.Get(),
                            emojiReactionEffectContainer
                                ? static_cast<engine::Transform*>(emojiReactionEffectContainer.Get())
                                : nullptr);
    // Earlier tweens must stop before the alpha and the button's place are changed below, or they
    // would overwrite the new start values.
    Kill();
    if (imgPostWatchDim) {
        // The alpha found on the image is the goal of the fade, so it is read before being set to
        // 0. An image at 0.6 starts clear and reaches 0.6 after DIM_FADE_DURATION.
        const float target = imgPostWatchDim->color.a;
        imgPostWatchDim->color.a = 0;
        dimTween_ = tween::DOFade(imgPostWatchDim.Get(), target, DIM_FADE_DURATION)
                        .SetUpdate(true)
                        .SetLink(imgPostWatchDim->gameObject());
    }
    if (btnContinue) {
        engine::Transform* button = btnContinue->transform();
        // The button waits inactive below its place and then slides up. With home.y = 500 it is
        // put at 200, appears after 0.5 s and is back at 500 after 1 s in all.
        const engine::Vector3 home = button->position();
        button->SetPosition({home.x, home.y - CONTINUE_DROP, home.z});
        btnContinue->gameObject()->SetActive(false);
        engine::Ref<ui::Button> ref = btnContinue;
        auto sequence = tween::NewSequence();
        sequence.AppendInterval(CONTINUE_DELAY)
            .AppendCallback([ref] {
                if (ref) ref->gameObject()->SetActive(true);
            })
            .Append(tween::DOMove(button, home, CONTINUE_MOVE_DURATION).SetEase(tween::Ease::OutExpo))
            .SetUpdate(true)
            .SetLink(groupRoot ? groupRoot->gameObject() : button->gameObject());
        continueTween_ = sequence;
    }
}

void FailRecapSceneUI::StagePostWatch::Hide() {
    if (isHidden_) return;
    isHidden_ = true;
    continueClick_.Reset();
    SetActive(imgPostWatchDim.Get(), false);
    SetActive(groupRoot.Get(), false);
}

// ---- screen layer ----

void FailRecapSceneUI::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("levelContentWindow", levelContentWindow)("stageIntro", stageIntro)("stagePlayback", stagePlayback);
    f("stagePostWatch", stagePostWatch);
}

void FailRecapSceneUI::EnsureStarted() {
    if (started_) return;
    // Set first, so when the scene has already called this, the later Start does nothing and the
    // home place is not recorded again from a moved window.
    started_ = true;
    levelContentWindow.Initialize();
    stageIntro.Hide();
    stagePlayback.Initialize();
    stagePostWatch.Hide();
}

// Only these two parts own tweens; stopping them here keeps them from running on after the screens
// are gone.
void FailRecapSceneUI::OnDestroy() {
    levelContentWindow.Kill();
    stagePostWatch.Kill();
}

}  // namespace game
