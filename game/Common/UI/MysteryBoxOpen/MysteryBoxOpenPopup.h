#pragma once
// The popup that hands over a mystery box: the closed box with a teaser of the skin reward, opened
// for a rewarded ad or closed (and the box lost). Opening grants the reward in the model at once,
// then plays the box open and shows the skin worn by its character or the soft currency flying
// to the counter. The game is paused while the popup is enabled; everything here runs on real time.
#include <memory>
#include <string>

#include "game/CharacterSkins/CharacterSkinManager.h"
#include "game/Common/TimeScaleManager.h"
#include "game/Common/UI/FlyingMoneyBillEffect.h"
#include "game/Common/UI/SoftCurrencyIndicator.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/MysteryBoxModel.h"
#include "platform/animator/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class MysteryBoxOpenPopup : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "MysteryBoxOpenPopup";
    static constexpr const char* ANIM_TRIG_OFR_EXIT = "OfrExit";
    static constexpr const char* ANIM_TRIG_RMN_ENTER = "RmnEnter";
    static constexpr const char* ANIM_TRIG_RSK_ENTER = "RskEnter";
    static constexpr const char* BOX_OPEN_EVENT = "on_box_open";
    static constexpr float OPEN_DELAY = 0.5f;
    static constexpr float OPEN_SOUND_DELAY = 0.4f;

    class SkinRewardGroup {
    public:
        static constexpr float CHARACTERS_FADE_DURATION = 0.25f;
        static constexpr float SKIN_SOUND_DELAY = 1.f;

        engine::Ref<engine::GameObject> groupRoot;
        engine::Ref<ui::Text> lblSkinName;
        engine::Ref<ui::Button> btnNext;
        engine::Ref<ui::CanvasGroup> groupCharacters;
        engine::Ref<skeleton::SkeletonGraphic> skelZumbleroo;
        engine::Ref<skeleton::SkeletonGraphic> skelJay;
        engine::Ref<animator::Animator> animator;

        void Init(MysteryBoxOpenPopup& popup);
        void Show(CharacterSkinModel::SkinEntry& characterSkin, const std::string& skinName);
        void Destroy();
        bool IsShown() const { return isShown_; }
        // The skin the group dressed its character in, or null.
        CharacterSkinModel::SkinEntry* ShownSkin() const { return shownSkin_; }
        CharacterSkinManager* SkinManager() const { return characterSkinManager_.get(); }

        void Serialize(engine::Fields& f);

    private:
        bool isShown_ = false;
        CharacterSkinModel::SkinEntry* shownSkin_ = nullptr;
        std::unique_ptr<CharacterSkinManager> characterSkinManager_;
        engine::Subscription next_;
    };

    class MoneyRewardGroup {
    public:
        static constexpr float BILLS_DELAY = 0.75f;
        static constexpr float COUNTER_UPDATE_DELAY = 1.5f;
        static constexpr int BILL_WAVES = 3;
        static constexpr int BILLS_PER_WAVE = 3;
        static constexpr float BILL_SPREAD = 2.f;

        engine::Ref<engine::GameObject> groupRoot;
        engine::Ref<ui::Button> btnNext;
        engine::Ref<ui::Text> lblCurrencyAmount;
        engine::Ref<SoftCurrencyIndicator> softCcyIndicator;
        engine::Ref<FlyingMoneyBillEffect> flyingBillEffect;
        engine::Ref<engine::Transform> flyingBillTarget;
        engine::Ref<animator::Animator> animator;

        void Init(MysteryBoxOpenPopup& popup);
        void Show(int amount);
        void Destroy() {}
        bool IsShown() const { return isShown_; }

        void Serialize(engine::Fields& f);

    private:
        engine::Routine ShowRoutine(int amount);

        engine::Ref<MysteryBoxOpenPopup> host_;
        bool isShown_ = false;
        engine::Subscription next_;
    };

    engine::Ref<skeleton::SkeletonGraphic> skelMysteryBox;
    engine::Ref<ui::Text> lblSkinRewardPercent;
    engine::Ref<ui::Image> imgSkinIcon;
    engine::Ref<ui::Button> btnOpen;
    engine::Ref<ui::Button> btnCancel;
    engine::Ref<animator::Animator> animator;
    SkinRewardGroup rewardGroupSkin;
    MoneyRewardGroup rewardGroupMoney;

    engine::Event<> onCloseAction;
    engine::Event<> displayNoConnection;

    // Once: finds the box (an unknown id raises) and offers it.
    void Show(const std::string& mysteryBoxId);
    // Once: destroys the popup.
    void Hide();
    bool IsShown() const { return isShown_; }
    bool IsMysteryBoxOpen() const { return isMysteryBoxOpen_; }
    const std::string& MysteryBoxId() const { return mysteryBoxId_; }

    void Serialize(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    MysteryBoxModel::BoxEntry& Box() const;
    void HandleOpenClick();
    void HandleCancelClick();
    void RaiseClose();
    void OpenMysteryBox();
    void PlayBoxOpening();
    void DisplayBoxReward();

    std::string mysteryBoxId_;
    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    bool isShown_ = false;
    bool isMysteryBoxOpen_ = false;
    // A rewarded ad asked for and not answered yet: a second tap must not ask for another.
    bool isAdPending_ = false;
    engine::Subscription open_, cancel_, boxEvent_, boxComplete_;
};

}  // namespace game
