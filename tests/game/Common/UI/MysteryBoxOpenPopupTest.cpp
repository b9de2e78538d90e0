// The mystery-box opening popup, made by its manager from the game's own template over a paused
// game: the offer, the rewarded-ad open with the reward granted before any animation, the money
// and skin rewards, closing, and the answers that come too late.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CharacterSkins/CharacterSkinDef.h"
#include "game/CharacterSkins/SkinnableSkeleton.h"
#include "game/Common/UI/MysteryBoxOpen/MysteryBoxOpenManager.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/GameData.h"
#include "game/Model/MysteryBoxModel.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/TrackEntry.h"
#include "tests/game/Common/UI/FrontEndWorld.h"
#include "tests/support/Throws.h"

namespace {

using game::MysteryBoxOpenPopup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every wait in these tests is a multiple of this step, so 0.5 s is ten frames.
constexpr float DT = 0.05f;

// Drives one manager and writes down which of its callbacks ran and in what order, so a test can
// check both with a single list.
class MysteryBoxOpenPopupTest : public gametest::FrontEndWorld {
protected:
    MysteryBoxOpenPopupTest() {
        // The manager is given the popup component on the template's root, not the prefab asset
        // itself.
        manager.popupPrefab = engine::Resources::Load<engine::Prefab>("UI/MysteryBox/MysteryBoxOpenPopup")
                                  ->Root()
                                  ->GetComponent<MysteryBoxOpenPopup>();
        manager.popupHost = canvas;
    }
    // Records both callbacks in events and runs one frame, so the popup has started before a test
    // reads it. The returned pointer must not be used after the popup has been hidden and a frame
    // has passed.
    MysteryBoxOpenPopup* Open(const std::string& boxId) {
        manager.Show(
            boxId, [this] { events.push_back("close"); }, [this] { events.push_back("no connection"); });
        world.Step(DT);
        return manager.ActivePopup();
    }
    // An empty track gives an empty string, so a wrong state shows up as a failed comparison and
    // not as a null access.
    static std::string Track0(MysteryBoxOpenPopup* popup) {
        auto* entry = popup->skelMysteryBox->GetAnimationState()->GetCurrent(0);
        return entry ? entry->Animation()->Name() : "";
    }
    // Returns the model's own entry, not a copy, so a flag set by the popup can be read through it
    // later.
    game::MysteryBoxModel::BoxEntry& Box(const std::string& id) {
        return Model().MysteryBoxModel().FindBoxOrThrow(id);
    }

    game::MysteryBoxOpenManager manager;
    std::vector<std::string> events;
};

TEST_F(MysteryBoxOpenPopupTest, OfferShowsThePercentAndTheNextSkinBoxIconAndPausesTheGame) {
    auto icon = ui::Sprite::Create("zebra_icon", 64, 64);
    auto* iconRaw = icon.get();
    // The store takes ownership of the sprite, which is why the raw pointer was taken before the
    // move.
    world.rt().Assets().Add("Made/zebra_icon", std::move(icon));
    Model().CharacterSkinModel().FindSkinOrThrow("GjZebraStripes").SkinDef()->skinIcon = iconRaw;

    // A money box still teases the next skin box.
    MysteryBoxOpenPopup* popup = Open("box_coins");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lblSkinRewardPercent->text, "75%");
    EXPECT_EQ(popup->imgSkinIcon->sprite.Get(), iconRaw);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_EQ(Track0(popup), "Appear0");
    // The time scale is still 0 here, so reaching Idle0 shows that the box animates on unscaled
    // time.
    world.RunFor(0.6f, DT);
    EXPECT_EQ(Track0(popup), "Idle0");

    // One popup per manager, even for another box.
    manager.Show("box_skin", nullptr, nullptr);
    EXPECT_EQ(manager.ActivePopup(), popup);
    EXPECT_EQ(engine::FindObjectsOfType<MysteryBoxOpenPopup>().size(), 1u);

    manager.Hide();
    world.Step(DT);
    world.Step(DT);
    EXPECT_FALSE(manager.IsShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(MysteryBoxOpenPopupTest, IconStaysAsAuthoredWithoutASkinBoxLeft) {
    // With the skin box received there is no next skin to tease, so the icon keeps the template's
    // null sprite while the percent is still filled in.
    Model().MysteryBoxModel().SetBoxReceived(Box("box_skin"));
    MysteryBoxOpenPopup* popup = Open("box_coins");
    EXPECT_EQ(popup->imgSkinIcon->sprite.Get(), nullptr);
    EXPECT_EQ(popup->lblSkinRewardPercent->text, "75%");
}

TEST_F(MysteryBoxOpenPopupTest, UnknownBoxRaisesAndLeavesNoPopup) {
    EXPECT_THROW(manager.Show("box_none", nullptr, nullptr), engine::ArgumentException);
    // The frame lets anything Show had begun to make settle before the search for leftover popups.
    world.Step(DT);
    EXPECT_FALSE(manager.IsShown());
    EXPECT_TRUE(engine::FindObjectsOfType<MysteryBoxOpenPopup>().empty());
}

TEST_F(MysteryBoxOpenPopupTest, EarnedAdGrantsCoinsAtOnceThenOpensTheBoxAndFliesTheBills) {
    MysteryBoxOpenPopup* popup = Open("box_coins");
    // Readiness is set after the popup has opened, so the popup has to ask for it at the tap and
    // not when it is shown.
    ads->rewardedReady = true;
    const int before = Model().GameData().GetSoftCcy();
    EXPECT_EQ(popup->rewardGroupMoney.softCcyIndicator->lblAmount->text, std::to_string(before));

    Press(popup->btnOpen.Get());
    world.Step(DT);
    Press(popup->btnOpen.Get());  // a second tap while the ad shows asks for no other ad
    world.Step(DT);
    EXPECT_THAT(ads->calls, ElementsAre("ShowRewardedAd ad_rwd_myster_box_open"));

    // No frame runs between this answer and the checks down to the empty trigger list, so the
    // conversion, the consumed flag and the coins must all be in place inside the ad's own
    // callback. An animation cut short can then not cost the player the reward.
    ads->Close(true);
    EXPECT_THAT(BoxConversions(), ElementsAre("box_coins True"));
    EXPECT_TRUE(Box("box_coins").isRewardConsumed);
    EXPECT_EQ(Model().GameData().GetSoftCcy(), before + COINS_BOX_AMOUNT);
    EXPECT_TRUE(popup->IsMysteryBoxOpen());
    EXPECT_THAT(Triggers(popup->animator.Get()), IsEmpty());

    // The waits add up from the ad's closing: 0.5 s here, 0.95 s at the box sound, 1.2 s at the
    // coins, 1.95 s at the indicator and 3.45 s at the final total. Changing one wait shifts every
    // check after it.
    world.RunFor(0.5f, DT);
    EXPECT_THAT(Triggers(popup->animator.Get()), ElementsAre("OfrExit"));
    EXPECT_EQ(Track0(popup), "Open0");
    EXPECT_FALSE(popup->rewardGroupMoney.groupRoot->activeSelf());
    world.RunFor(0.45f, DT);  // the box sound 0.4 s after the box starts to open
    // Two clicks, because the second tap still plays its sound although it asks for no ad.
    EXPECT_THAT(ClipsPlayed(), ElementsAre("Click", "Click", "BoxOpen"));
    world.RunFor(0.25f, DT);  // the box's "on_box_open" at 0.6 s shows the coins
    EXPECT_TRUE(popup->rewardGroupMoney.groupRoot->activeSelf());
    EXPECT_EQ(popup->rewardGroupMoney.lblCurrencyAmount->text, "+50");
    EXPECT_THAT(Triggers(popup->animator.Get()), ElementsAre("OfrExit", "RmnEnter"));
    EXPECT_FALSE(popup->rewardGroupMoney.softCcyIndicator->IsShown());
    world.RunFor(0.75f, DT);
    // The indicator comes in with the old total although the model has held the new one since the
    // ad closed. The shown number catches up during the next 1.5 s, so it must not be read as the
    // player's balance before that.
    EXPECT_TRUE(popup->rewardGroupMoney.softCcyIndicator->IsShown());
    EXPECT_EQ(popup->rewardGroupMoney.softCcyIndicator->lblAmount->text, std::to_string(before));
    world.RunFor(1.5f, DT);
    EXPECT_EQ(popup->rewardGroupMoney.softCcyIndicator->lblAmount->text,
              std::to_string(before + COINS_BOX_AMOUNT));
    EXPECT_FALSE(popup->skelMysteryBox->gameObject()->activeSelf());  // gone once its opening completed

    Press(popup->btnOpen.Get());  // the offer has left: nothing more to open
    Press(popup->rewardGroupMoney.btnNext.Get());
    world.Step(DT);
    EXPECT_THAT(events, ElementsAre("close"));
    // Still one entry: neither the late tap on the open button nor closing after the reward logs
    // another conversion.
    EXPECT_THAT(BoxConversions(), ElementsAre("box_coins True"));
    EXPECT_EQ(engine::Time::timeScale(), 0.f);  // closing leaves the popup up until the scene goes
}

TEST_F(MysteryBoxOpenPopupTest, SkinBoxMakesTheSkinCurrentForItsCharacterBeforeTheReward) {
    MysteryBoxOpenPopup* popup = Open("box_skin");
    // The percent goes with the box being opened: 60 here, 75 for box_coins, even when that box
    // shows the skin box's icon.
    EXPECT_EQ(popup->lblSkinRewardPercent->text, "60%");
    ads->rewardedReady = true;
    Press(popup->btnOpen.Get());
    world.Step(DT);
    ads->Close(true);
    // Taken by reference because the checks below compare addresses: the current skin and the
    // shown skin must be this very entry of the model. As with the coins, the grant is checked
    // before a further frame runs.
    auto& skin = Model().CharacterSkinModel().FindSkinOrThrow("GjZebraStripes");
    EXPECT_TRUE(skin.IsUserReceived());
    EXPECT_EQ(Model().CharacterSkinModel().GetCurrentSkin(game::PlayableCharacterDef::Type::Glimmerjay),
              &skin);

    world.RunFor(1.2f, DT);
    EXPECT_TRUE(popup->rewardGroupSkin.IsShown());
    EXPECT_TRUE(popup->rewardGroupSkin.groupRoot->activeSelf());
    EXPECT_EQ(popup->rewardGroupSkin.lblSkinName->text, "Epic Skin");
    EXPECT_EQ(popup->rewardGroupSkin.ShownSkin(), &skin);
    EXPECT_FALSE(popup->rewardGroupMoney.IsShown());
    EXPECT_THAT(Triggers(popup->animator.Get()), ElementsAre("OfrExit", "RskEnter"));
    EXPECT_TRUE(popup->rewardGroupSkin.skelJay->gameObject()->activeSelf());
    EXPECT_FALSE(popup->rewardGroupSkin.skelZumbleroo->gameObject()->activeSelf());
    // The character who got the skin wears it; the other one is left as it was.
    auto* jay = popup->rewardGroupSkin.skelJay->gameObject()->GetComponent<game::SkinnableSkeleton>();
    ASSERT_NE(jay, nullptr);
    // A skin holds its attachments by skeleton type, so the expected set is looked up with the
    // type of the skeleton that wears it.
    EXPECT_EQ(jay->CurrentSkin(), skin.SkinDef()->RetrieveAttachSet(jay->SkeletonType()));
    EXPECT_EQ(popup->rewardGroupSkin.skelZumbleroo->gameObject()
                  ->GetComponent<game::SkinnableSkeleton>()
                  ->CurrentSkin(),
              nullptr);
    world.RunFor(0.3f, DT);
    EXPECT_FLOAT_EQ(popup->rewardGroupSkin.groupCharacters->alpha, 1);
    // This brings the time since the ad closed to 2.3 s, more than a second after the reward was
    // seen at 1.2 s.
    world.RunFor(0.8f, DT);  // the character's skin sound a second after the reward shows
    EXPECT_THAT(ClipsPlayed(), ElementsAre("Click", "BoxOpen", "GjSkin"));

    Press(popup->rewardGroupSkin.btnNext.Get());
    world.Step(DT);
    EXPECT_THAT(events, ElementsAre("close"));
}

// The three refusals run one after another on the same popup, so events and the ad calls add up
// from step to step.
TEST_F(MysteryBoxOpenPopupTest, AdNotEarnedNotReadyOrCancelled) {
    MysteryBoxOpenPopup* popup = Open("box_coins");
    // Not ready: the no-connection notice is asked for and nothing else happens.
    Press(popup->btnOpen.Get());
    world.Step(DT);
    EXPECT_THAT(events, ElementsAre("no connection"));
    EXPECT_THAT(ads->calls, IsEmpty());

    // Dismissed without the reward: the offer stays and can be taken again.
    ads->rewardedReady = true;
    Press(popup->btnOpen.Get());
    world.Step(DT);
    ads->Close(false);
    // A full second is enough for the opening to have begun, had the dismissed ad been taken as
    // earned.
    world.RunFor(1.f, DT);
    EXPECT_FALSE(popup->IsMysteryBoxOpen());
    EXPECT_FALSE(Box("box_coins").isRewardConsumed);
    EXPECT_THAT(BoxConversions(), IsEmpty());
    Press(popup->btnOpen.Get());
    world.Step(DT);
    // The second request shows that the guard against double taps is lifted once the ad has
    // closed.
    EXPECT_EQ(ads->calls.size(), 2u);
    ads->Close(false);

    Press(popup->btnCancel.Get());
    world.Step(DT);
    EXPECT_THAT(events, ElementsAre("no connection", "close"));
    // Cancelling the offer logs a False conversion, whereas dismissing the ad logged none.
    EXPECT_THAT(BoxConversions(), ElementsAre("box_coins False"));
    EXPECT_FALSE(Box("box_coins").isRewardConsumed);
}

TEST_F(MysteryBoxOpenPopupTest, AnAdAnsweredAfterThePopupIsGoneGrantsNothing) {
    MysteryBoxOpenPopup* popup = Open("box_coins");
    ads->rewardedReady = true;
    Press(popup->btnOpen.Get());
    world.Step(DT);
    manager.Hide();
    world.Step(DT);
    // The ad outlives the popup that asked for it, so its answer arrives with nobody left to take
    // it. Even an earned reward is then dropped: no flag is set and no conversion is logged.
    ads->Close(true);
    world.RunFor(1.f, DT);
    EXPECT_FALSE(Box("box_coins").isRewardConsumed);
    EXPECT_THAT(BoxConversions(), IsEmpty());
}

// A configured skin whose definition names no character is refused when the schedule is built.
class MysteryBoxSkinWithoutCharacterTest : public gametest::WidgetWorld {
protected:
    MysteryBoxSkinWithoutCharacterTest() : WidgetWorld(gametest::WidgetContent(), false) {}
};

TEST_F(MysteryBoxSkinWithoutCharacterTest, ScheduleReportsTheSkin) {
    // The definition has to lose its character before BuildModel runs, because the schedule is
    // checked while the model is being built.
    engine::Resources::Load<game::CharacterSkinDef>("CharacterSkins/Skins/GjZebraStripes")->character =
        nullptr;
    game::MysteryBoxModelConfig boxes;
    game::MysteryBoxModelConfig::MysteryBox box;
    box.id = "box_skin";
    box.rewardSkinId = "GjZebraStripes";
    box.receiveAtLevel = 2;
    // The schedule holds just this box, so the skin and box named in the message can come from
    // nowhere else.
    boxes.mysteryBoxes = {box};
    game::GameConfigWrapper::GetConfig().mysteryBoxConfig = boxes;
    ASSERT_TRUE(test::ThrowsWithMessage<engine::ArgumentException>(
        [&] { BuildModel(); },
        ::testing::HasSubstr("Character skin has no character: GjZebraStripes. In box ID: box_skin")))
        << "the model was built";
}

}  // namespace
