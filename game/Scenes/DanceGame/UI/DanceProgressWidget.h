#pragma once
// The duel bar of one duel: the player's and the opponent's fills, their knobs with faces, the
// goal icon and the winner reveal. Animations run on real time. While shown, the text screen reads
// the bars as shares of the goal: "duel goal Stage1: you 42%, opponent 30%".
#include <functional>
#include <string>
#include <vector>

#include "platform/animator/Animator.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ITextDescribed.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace game {

class DanceProgressWidget : public engine::Behaviour, public ui::ITextDescribed {
public:
    static constexpr const char* TYPE_NAME = "DanceProgressWidget";
    static constexpr float FILL_MIN_WIDTH = 220;
    static constexpr float KNOB_BLINK_INTERVAL = 0.25f;
    static constexpr float REVEAL_SOUND_DELAY = 0.3f;
    static constexpr float REVEAL_CALLBACK_DELAY = 1.5f;
    static constexpr float REVEAL_DESTROY_DELAY = 3.f;
    static constexpr const char* ANIM_TRIG_WINNER_REVEAL = "WinnerReveal";

    enum class GoalType { Stage1 = 0, Stage2 = 1, Stage3 = 2, Trophy = 3 };

    engine::Ref<engine::GameObject> rootGroup;
    engine::Ref<animator::Animator> animator;
    engine::Ref<ui::RectTransform> fillPlayer;
    engine::Ref<ui::RectTransform> fillEnemy;
    engine::Ref<ui::Image> imgKnobPlayer;
    engine::Ref<ui::Image> imgKnobEnemy;
    engine::Ref<ui::Image> imgKnobCharacterPlayer;
    engine::Ref<ui::Image> imgKnobCharacterEnemy;
    engine::Ref<ui::Image> imgGoal;
    engine::Ref<ui::Sprite> spriteKnobPlayer0;
    engine::Ref<ui::Sprite> spriteKnobPlayer1;
    engine::Ref<ui::Sprite> spriteGoalStage1;
    engine::Ref<ui::Sprite> spriteGoalStage2;
    engine::Ref<ui::Sprite> spriteGoalStage3;
    engine::Ref<ui::Sprite> spriteGoalTrophy;
    engine::Ref<ui::Image> imgWinnerBadgeBody;
    engine::Ref<ui::Image> imgWinnerBadgeCharacter;
    engine::Ref<ui::Sprite> spriteWinnerBadgePlayer;
    engine::Ref<ui::Sprite> spriteWinnerBadgeEnemy;
    // Map the opponent timer (0..1) to the opponent bar (0..1); a duel draws one.
    std::vector<engine::AnimationCurve> enemyProgressCurves;

    void Show();
    void HideImmediately();
    bool IsShown() const { return isShown_; }
    // Only while shown; the callback runs 1.5 s of real time later, and the widget removes itself
    // after 3 s.
    void RevealWinnerAndHide(bool playerWon, std::function<void()> onRevealAnimFinished);
    void SetWinnerBadge(bool playerWon);
    void SetGoal(GoalType goalType);
    void SetCharacters(ui::Sprite* characterPlayer, ui::Sprite* characterEnemy);
    void SetProgressPlayer(float progress);
    void SetProgressEnemy(float progress);
    float ProgressPlayer() const { return progressPlayer_; }
    float ProgressEnemy() const { return progressEnemy_; }
    engine::Vector3 GetPlayerKnobPosition() const;
    engine::Vector3 GetEnemyKnobPosition() const;
    const std::vector<engine::AnimationCurve>& EnemyProgressCurves() const { return enemyProgressCurves; }
    float FillMaxWidth() const { return fillMaxWidth_; }
    std::string TextLine() const override;

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine KnobRoutine();
    void LayoutFills();

    float fillMaxWidth_ = FILL_MIN_WIDTH;
    float progressPlayer_ = 0;
    float progressEnemy_ = 0;
    bool isProgressDirty_ = false;
    bool isShown_ = false;
    GoalType goalType_ = GoalType::Stage1;
};

std::string ToString(DanceProgressWidget::GoalType goalType);

}  // namespace game
