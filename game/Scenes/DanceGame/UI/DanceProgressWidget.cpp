/*
 * Runs the bar of one duel. The progress setters store a value and mark the layout dirty, and
 * Update then resizes both fills once per frame. A routine started in Start swaps the player knob
 * between two sprites. isShown_ gates showing, hiding, the text line and the reveal, which
 * triggers the animation and queues a sound, the caller's callback and the widget's own removal on
 * unscaled time.
 */
#include "game/Scenes/DanceGame/UI/DanceProgressWidget.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/Common/AudioManager.h"
#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"

namespace game {

std::string ToString(DanceProgressWidget::GoalType goalType) {
    switch (goalType) {
        case DanceProgressWidget::GoalType::Stage1:
            return "Stage1";
        case DanceProgressWidget::GoalType::Stage2:
            return "Stage2";
        case DanceProgressWidget::GoalType::Stage3:
            return "Stage3";
        case DanceProgressWidget::GoalType::Trophy:
            return "Trophy";
    }
    // A value outside the enum comes out as its number, so 7 gives "7".
    return std::to_string(static_cast<int>(goalType));
}

void DanceProgressWidget::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("rootGroup", rootGroup)("animator", animator)("fillPlayer", fillPlayer)("fillEnemy", fillEnemy);
    f("imgKnobPlayer", imgKnobPlayer)("imgKnobEnemy", imgKnobEnemy);
    f("imgKnobCharacterPlayer", imgKnobCharacterPlayer)("imgKnobCharacterEnemy", imgKnobCharacterEnemy);
    f("imgGoal", imgGoal)("spriteKnobPlayer0", spriteKnobPlayer0)("spriteKnobPlayer1", spriteKnobPlayer1);
    f("spriteGoalStage1", spriteGoalStage1)("spriteGoalStage2", spriteGoalStage2);
    f("spriteGoalStage3", spriteGoalStage3)("spriteGoalTrophy", spriteGoalTrophy);
    f("imgWinnerBadgeBody", imgWinnerBadgeBody)("imgWinnerBadgeCharacter", imgWinnerBadgeCharacter);
    f("spriteWinnerBadgePlayer", spriteWinnerBadgePlayer)("spriteWinnerBadgeEnemy", spriteWinnerBadgeEnemy);
    f("enemyProgressCurves", enemyProgressCurves);
}

void DanceProgressWidget::Awake() {
    // Takes the state from the scene object, so a root that is already active counts as shown
    // without a call to Show.
    isShown_ = rootGroup && rootGroup->activeSelf();
}

void DanceProgressWidget::Start() {
    // The full width has to be read before LayoutFills resizes this same fill; the other way
    // round, the shrunken width would become the maximum. Without fillPlayer the maximum stays at
    // FILL_MIN_WIDTH and the bars do not grow.
    if (fillPlayer) fillMaxWidth_ = fillPlayer->size().x;
    StartRoutine(KnobRoutine());
    LayoutFills();
}

void DanceProgressWidget::Update() {
    if (!isProgressDirty_) return;
    // Cleared once per frame, so several setter calls in a frame cost one layout.
    isProgressDirty_ = false;
    LayoutFills();
}

engine::Routine DanceProgressWidget::KnobRoutine() {
    // Has no end of its own. The wait is on real time, so the knob keeps blinking while game time
    // is paused.
    for (bool second = false;; second = !second) {
        if (imgKnobPlayer) imgKnobPlayer->sprite = second ? spriteKnobPlayer1 : spriteKnobPlayer0;
        co_await engine::WaitRealtime{KNOB_BLINK_INTERVAL};
    }
}

void DanceProgressWidget::LayoutFills() {
    // Spreads progress over the width above the minimum: with a full width of 620, progress 0.5
    // gives (620 - 220) * 0.5 + 220 = 420. Progress is not clamped here, so a value above 1 goes
    // past the full width. Both bars use the width measured on the player's fill.
    auto layout = [this](ui::RectTransform* fill, float progress) {
        if (fill)
            fill->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal,
                                            (fillMaxWidth_ - FILL_MIN_WIDTH) * progress + FILL_MIN_WIDTH);
    };
    layout(fillPlayer.Get(), progressPlayer_);
    layout(fillEnemy.Get(), progressEnemy_);
}

void DanceProgressWidget::Show() {
    if (isShown_) return;
    isShown_ = true;
    if (rootGroup) rootGroup->SetActive(true);
}

// Does nothing once RevealWinnerAndHide has begun, because that has already cleared isShown_; a
// running reveal is not cut short.
void DanceProgressWidget::HideImmediately() {
    if (!isShown_) return;
    isShown_ = false;
    if (rootGroup) rootGroup->SetActive(false);
}

void DanceProgressWidget::SetWinnerBadge(bool playerWon) {
    if (imgWinnerBadgeBody)
        imgWinnerBadgeBody->sprite = playerWon ? spriteWinnerBadgePlayer : spriteWinnerBadgeEnemy;
    // The winner's face is copied from the knob, so SetCharacters has to run before this for the
    // badge to show the right one.
    ui::Image* face = playerWon ? imgKnobCharacterPlayer.Get() : imgKnobCharacterEnemy.Get();
    if (imgWinnerBadgeCharacter && face) imgWinnerBadgeCharacter->sprite = face->sprite;
}

void DanceProgressWidget::RevealWinnerAndHide(bool playerWon, std::function<void()> onRevealAnimFinished) {
    if (!isShown_) return;
    // Cleared at once, which makes a second call return early and empties the text line, while
    // rootGroup stays active so the animation can be seen.
    isShown_ = false;
    SetWinnerBadge(playerWon);
    if (animator) animator->SetTrigger(ANIM_TRIG_WINNER_REVEAL);
    CoroutineUtils::InvokeDelayedUnscaled(this, REVEAL_SOUND_DELAY, [] {
        if (auto* audio = AudioManager::instance()) audio->PlayMysteryBoxOpen();
    });
    if (onRevealAnimFinished)
        CoroutineUtils::InvokeDelayedUnscaled(this, REVEAL_CALLBACK_DELAY, std::move(onRevealAnimFinished));
    // The delayed call captures a Ref, not a raw pointer, so it can test whether the object still
    // exists after the 3 seconds.
    engine::Ref<engine::GameObject> self = gameObject();
    CoroutineUtils::InvokeDelayedUnscaled(this, REVEAL_DESTROY_DELAY, [self] {
        if (self) engine::Destroy(self.Get());
    });
}

std::string DanceProgressWidget::TextLine() const {
    if (!isShown_) return {};
    // Clamps for the text alone: 0.424 reads as 42 and 1.2 as 100, while the stored progress stays
    // as it was.
    auto percent = [](float progress) { return std::lround(std::clamp(progress, 0.f, 1.f) * 100); };
    return fmt::format("duel goal {}: you {}%, opponent {}%", game::ToString(goalType_),
                       percent(progressPlayer_), percent(progressEnemy_));
}

void DanceProgressWidget::SetGoal(GoalType goalType) {
    ui::Sprite* sprite = nullptr;
    switch (goalType) {
        case GoalType::Stage1:
            sprite = spriteGoalStage1.Get();
            break;
        case GoalType::Stage2:
            sprite = spriteGoalStage2.Get();
            break;
        case GoalType::Stage3:
            sprite = spriteGoalStage3.Get();
            break;
        case GoalType::Trophy:
            sprite = spriteGoalTrophy.Get();
            break;
        default:
            // Thrown before goalType_ or the icon is touched, so a bad value leaves the former
            // goal in place.
            throw engine::ArgumentOutOfRangeException("goalType");
    }
    goalType_ = goalType;
    if (imgGoal) imgGoal->sprite = sprite;
}

void DanceProgressWidget::SetCharacters(ui::Sprite* characterPlayer, ui::Sprite* characterEnemy) {
    // A null sprite keeps the face already on the knob.
    if (characterPlayer && imgKnobCharacterPlayer) imgKnobCharacterPlayer->sprite = characterPlayer;
    if (characterEnemy && imgKnobCharacterEnemy) imgKnobCharacterEnemy->sprite = characterEnemy;
}

void DanceProgressWidget::SetProgressPlayer(float progress) {
    // Stored as given; the fill changes at the next Update.
    progressPlayer_ = progress;
    isProgressDirty_ = true;
}

void DanceProgressWidget::SetProgressEnemy(float progress) {
    progressEnemy_ = progress;
    isProgressDirty_ = true;
}

engine::Vector3 DanceProgressWidget::GetPlayerKnobPosition() const {
    // Without a knob image the result is the zero vector, which a caller cannot tell from a real
    // position at the origin.
    return imgKnobPlayer ? imgKnobPlayer->transform()->position() : engine::Vector3{};
}

engine::Vector3 DanceProgressWidget::GetEnemyKnobPosition() const {
    return imgKnobEnemy ? imgKnobEnemy->transform()->position() : engine::Vector3{};
}

}  // namespace game
