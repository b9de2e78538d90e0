#pragma once
// The level-completed dialog: over the paused level it plays a timed row of reward groups (the
// level's soft currency, the current mystery box's progress and its hand-over, the fail-recap
// teaser or button, then Next with the notification-permission request or the level-finish
// interstitial). It raises OnComplete or OnShowRandomFailRecap and leaves the scene change to
// whoever opened it. Every wait is real time, since the dialog holds the game's time scale at 0.
#include <memory>
#include <utility>

#include "game/CharacterSkins/CharacterSkinManager.h"
#include "game/Common/TimeScaleManager.h"
#include "game/Common/UI/FlyingMoneyBillEffect.h"
#include "game/Common/UI/NoConnectionPopup.h"
#include "game/Common/UI/SoftCurrencyIndicator.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/MysteryBoxModel.h"
#include "game/Scenes/FailRecap/UI/FailRecapButton.h"
#include "game/Scenes/Gameplay/UI/BaseGameDialog.h"
#include "game/Scenes/Gameplay/UI/MysteryBoxProgressWidget.h"
#include "platform/animator/Animator.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class MysteryBoxOpenManager;

class LevelCompletedDialog : public BaseGameDialog {
public:
    static constexpr const char* TYPE_NAME = "LevelCompletedDialog";
    static constexpr const char* ANIM_TRIG_MAIN_SHOW = "MainShow";
    static constexpr const char* ANIM_TRIG_MRW_SHOW = "MrwShow";
    static constexpr const char* ANIM_TRIG_MRW_HIDE = "MrwHide";
    static constexpr const char* ANIM_TRIG_FRT_SHOW = "FrtShow";
    static constexpr const char* ANIM_TRIG_FRP_SHOW = "FrpShow";
    static constexpr const char* ANIM_TRIG_NXB_SHOW = "NxbShow";
    static constexpr const char* ANIM_TRIG_MBP_SHOW = "MbpShow";
    static constexpr const char* ANIM_TRIG_MBP_MOVE_TO_SIDE = "MbpMoveToSide";
    static constexpr const char* ANIM_TRIG_MBP_HIDE_INSTANTLY = "MbpHideInstantly";
    static constexpr float ANIM_DURATION_INTRO_SHORT = 1.f;
    static constexpr float ANIM_DURATION_INTRO_LONG = 3.f;
    static constexpr float MONEY_REWARD_DURATION = 1.5f;
    static constexpr float GROUP_HIDE_DURATION = 0.35f;
    static constexpr float MYSTERY_BOX_SHOW_DURATION = 0.9f;

    class GroupMoneyReward {
    public:
        static constexpr float BILLS_DELAY = 0.5f;
        static constexpr float COUNTER_UPDATE_DELAY = 1.5f;
        static constexpr float INDICATOR_HIDE_DELAY = 0.5f;
        static constexpr int BILL_WAVES = 2;
        static constexpr int BILLS_PER_WAVE = 2;
        static constexpr float BILL_SPREAD = 1.f;

        engine::Ref<engine::GameObject> groupRoot;
        engine::Ref<ui::Text> lblCcyAmount;
        engine::Ref<SoftCurrencyIndicator> softCcyIndicator;
        engine::Ref<FlyingMoneyBillEffect> flyingBillEffect;
        engine::Ref<engine::Transform> flyingBillSrc;
        engine::Ref<engine::Transform> flyingBillDst;

        void Init(LevelCompletedDialog& host, animator::Animator* animator);
        void Show(int ccyAmount);
        void Hide();
        bool IsShown() const { return isShown_; }
        void Serialize(engine::Fields& f);

    private:
        void StartBillFlow();

        engine::Ref<LevelCompletedDialog> host_;
        engine::Ref<animator::Animator> animator_;
        bool isShown_ = false;
        bool wasShown_ = false;
    };

    class GroupMysteryBox {
    public:
        static constexpr float PROGRESS_DELAY = 0.25f;

        engine::Ref<engine::GameObject> groupRoot;
        engine::Ref<MysteryBoxProgressWidget> mysteryBox;

        void Init(LevelCompletedDialog& host, animator::Animator* animator);
        void Show(float fromProgress, float toProgress);
        void MoveBoxToSide();
        void HideBoxInstantly();
        void AnimateMysteryBoxProgress(float newProgress);
        bool IsShown() const { return isShown_; }
        // The progress shown for this completion, as (from, to). A box due at the level it shows
        // from, or one whose schedule is out of order, shows as filling up to full.
        static std::pair<float, float> EvalMysteryBoxDisplayProgress(const MysteryBoxModel::BoxEntry& box,
                                                                     int currentLevelIndex);
        void Serialize(engine::Fields& f);

    private:
        engine::Ref<LevelCompletedDialog> host_;
        engine::Ref<animator::Animator> animator_;
        bool isShown_ = false;
    };

    class GroupFailRecapTeaser {
    public:
        engine::Ref<engine::GameObject> groupRoot;
        engine::Ref<ui::Button> btnFailRecap;

        void Init(LevelCompletedDialog& host, animator::Animator* animator);
        void Show();
        bool IsShown() const { return isShown_; }
        void Serialize(engine::Fields& f);

    private:
        engine::Ref<animator::Animator> animator_;
        bool isShown_ = false;
        engine::Subscription click_;
    };

    class GroupFailRecapPermanent {
    public:
        engine::Ref<engine::GameObject> groupRoot;
        engine::Ref<FailRecapButton> btnFailRecap;

        void Init(LevelCompletedDialog& host, animator::Animator* animator);
        void Show(int unwatchedFailAmount);
        bool IsShown() const { return isShown_; }
        void Serialize(engine::Fields& f);

    private:
        engine::Ref<animator::Animator> animator_;
        bool isShown_ = false;
        engine::Subscription click_;
    };

    class GroupNextButton {
    public:
        engine::Ref<engine::GameObject> groupRoot;
        engine::Ref<ui::Button> btnNext;

        void Init(LevelCompletedDialog& host, animator::Animator* animator);
        void Show();
        bool IsShown() const { return isShown_; }
        void Serialize(engine::Fields& f);

    private:
        engine::Ref<animator::Animator> animator_;
        bool isShown_ = false;
        engine::Subscription click_;
    };

    engine::Ref<animator::Animator> animator;
    engine::Ref<engine::Transform> characterSkelContainer;
    bool isLongIntroAnim = false;
    GroupMoneyReward groupMoneyReward;
    GroupMysteryBox groupMysteryBox;
    GroupFailRecapTeaser groupFailRecapTeaser;
    GroupFailRecapPermanent groupFailRecapPermanent;
    GroupNextButton groupNextButton;

    engine::Event<> OnComplete;
    engine::Event<bool> OnShowRandomFailRecap;

    // Right after the copy is made, before its first frame. The two managers belong to the scene's
    // UI, which outlives the dialog; either may be null.
    void Init(MysteryBoxOpenManager* mysteryBoxPopupManager,
              NoConnectionPopup::Manager* noConnectionPopupManager, int levelIndex);
    // Forces the skin on the dialog's character: on both parts when called before the first frame,
    // on the bottom part after it.
    void UseCharacterSkin(CharacterSkinModel::SkinEntry* skin);
    CharacterSkinModel::SkinEntry* CharacterSkinOverride() const { return characterSkinOverride_; }
    void Hide() override;

    float InitialAnimDuration() const {
        return isLongIntroAnim ? ANIM_DURATION_INTRO_LONG : ANIM_DURATION_INTRO_SHORT;
    }
    int LevelIndex() const { return levelIndex_; }
    // Whether the sequence ran to its end (it stops early at the mystery-box hand-over and at the teaser).
    bool IsSequenceFinished() const { return isSequenceFinished_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine RunSequence();
    void RaiseComplete();
    void RaiseShowRandomFailRecap(bool requireAdWatch);

    MysteryBoxOpenManager* mysteryBoxPopupManager_ = nullptr;
    NoConnectionPopup::Manager* noConnectionPopupManager_ = nullptr;
    int levelIndex_ = 0;
    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    CharacterSkinModel::SkinEntry* characterSkinOverride_ = nullptr;
    std::unique_ptr<CharacterSkinManager> skinManager_;
    bool hasStarted_ = false;
    bool isSequenceFinished_ = false;
};

}  // namespace game
