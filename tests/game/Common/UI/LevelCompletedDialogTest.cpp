// The level-completed sequence, opened through its manager from the game's own templates over a
// paused game: its groups in order with their real-time timings, the mystery-box hand-over, the
// fail-recap teaser and button, and Next with the interstitial or the permission request.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/CharacterSkins/CharacterSkinDef.h"
#include "game/CharacterSkins/SkinnableSkeleton.h"
#include "game/Common/UI/LevelCompleted/LevelCompletedDialogManager.h"
#include "game/Common/UI/MysteryBoxOpen/MysteryBoxOpenManager.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/MysteryBoxModel.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/game/Common/UI/FrontEndWorld.h"
#include "tests/support/Throws.h"

namespace {

using game::LevelCompletedDialog;
using game::LevelCompletedDialogManager;
using Style = LevelCompletedDialogManager::Style;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Frame length in seconds for the dialog's sequences. It also sets the tolerance of the timelines,
// since a trigger can fire only on a frame.
constexpr float DT = 0.05f;

// Returns the component on the prefab's own root, not on a copy. The managers receive it as the
// template they create their popups from, so tests should not change it.
template <typename T>
T* TemplateOf(const std::string& path) {
    return engine::Resources::Load<engine::Prefab>(path)->Root()->GetComponent<T>();
}

// A trigger name with its time in real seconds, counted from the first trigger of the dialog.
struct Step {
    std::string trigger;
    float time;
};

class LevelCompletedDialogTest : public gametest::FrontEndWorld {
protected:
    LevelCompletedDialogTest()
        : FrontEndWorld([](game::GameConfig& c) { c.adsShowInterstitialFromGlobalStage = 0; }) {
        // Pairs every style with the manager field for its template, so one loop can fill all
        // four. The resource path ends in the style's name, which ties the asset names to
        // ToString.
        for (auto [style, field] : {std::pair{Style::Zb, &LevelCompletedDialogManager::dialogPrefabZb},
                                    std::pair{Style::Gj, &LevelCompletedDialogManager::dialogPrefabGj},
                                    std::pair{Style::ZbGj, &LevelCompletedDialogManager::dialogPrefabZbGj},
                                    std::pair{Style::GjZb, &LevelCompletedDialogManager::dialogPrefabGjZb}})
            dialogs.*field = TemplateOf<LevelCompletedDialog>("UI/LevelCompleted/LevelCompletedDialog" +
                                                              game::ToString(style));
        dialogs.popupHost = canvas;
        boxPopup.popupPrefab = TemplateOf<game::MysteryBoxOpenPopup>("UI/MysteryBox/MysteryBoxOpenPopup");
        boxPopup.popupHost = canvas;
        noConnection.popupPrefab = TemplateOf<game::NoConnectionPopup>("UI/NoConnectionPopup");
        noConnection.popupHost = canvas;
    }

    // The level scene has stored the completion before it opens the dialog.
    LevelCompletedDialog* Complete(int levelIndex, Style style = Style::Zb) {
        // This only raises the maximum. Completing a level at the maximum is a fresh completion
        // with a reward; completing a lower one leaves the maximum alone and counts as a replay.
        Model().GameData().TryUpdateMaxCompletedLevelIndex(levelIndex);
        // The callbacks only record which outcome was chosen and change no model state, so a recap
        // requested here does not mark any fail as watched.
        dialogs.Show(
            style, &boxPopup, &noConnection, levelIndex,
            [this](bool ad) { events.push_back(ad ? "recap with ad" : "recap free"); },
            [this] { events.push_back("complete"); });
        return dialogs.DialogInstance();
    }
    // The dialog's triggers with their real time since "MainShow".
    static std::vector<Step> Timeline(const LevelCompletedDialog* dialog) {
        std::vector<Step> out;
        // Negative means that no trigger has been seen yet; the first one found becomes time zero.
        double start = -1;
        for (const auto& r : dialog->animator->History()) {
            if (r.action != animator::AnimatorAction::SetTrigger) continue;
            if (start < 0) start = r.unscaledTime;
            // Unscaled time is needed because the open dialog holds the game's scale at 0, where
            // scaled time would stand still.
            out.push_back({r.name, static_cast<float>(r.unscaledTime - start)});
        }
        return out;
    }
    static void ExpectTimeline(const LevelCompletedDialog* dialog, const std::vector<Step>& want) {
        const auto got = Timeline(dialog);
        // Has to be an ASSERT: with different sizes the loop below would index past the end. On
        // failure it prints what really fired, in the form name@seconds.
        ASSERT_EQ(got.size(), want.size()) << ::testing::PrintToString([&] {
            std::vector<std::string> names;
            for (auto& s : got) names.push_back(s.trigger + "@" + std::to_string(s.time));
            return names;
        }());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].trigger, want[i].trigger);
            // Allows one frame either way plus rounding, so a trigger expected at 2.85 passes from
            // about 2.8 to 2.9.
            EXPECT_NEAR(got[i].time, want[i].time, DT + 0.001f) << want[i].trigger;
        }
    }
    // Looks at the hierarchy, so a group also counts as hidden when one of its parents is
    // inactive.
    bool Active(const engine::Ref<engine::GameObject>& go) const { return go->activeInHierarchy(); }

    LevelCompletedDialogManager dialogs;
    game::MysteryBoxOpenManager boxPopup;
    game::NoConnectionPopup::Manager noConnection;
    std::vector<std::string> events;
};

TEST_F(LevelCompletedDialogTest, RewardThenBoxProgressThenNextWithTheInterstitial) {
    const int before = Model().GameData().GetSoftCcy();
    LevelCompletedDialog* dialog = Complete(0);
    world.Step(DT);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_FALSE(Active(dialog->groupMoneyReward.groupRoot));
    // Runs past the last trigger, expected at 4.1 s, so an extra one soon after it would show up
    // as a wrong count.
    world.RunFor(5.f, DT);
    // The intro takes 1 s, the reward stays for 1.5 s, a gap of 0.35 s follows, the box fills for
    // 0.9 s, and after another 0.35 s Next appears: 1 + 1.5 + 0.35 + 0.9 + 0.35 = 4.1.
    ExpectTimeline(dialog, {{"MainShow", 0},
                            {"MrwShow", 1.f},
                            {"MrwHide", 2.5f},
                            {"MbpShow", 2.85f},
                            {"MbpMoveToSide", 3.75f},
                            {"NxbShow", 4.1f}});
    EXPECT_EQ(Model().GameData().GetSoftCcy(), before + LEVEL_REWARD);
    EXPECT_EQ(dialog->groupMoneyReward.lblCcyAmount->text, "+25");
    EXPECT_EQ(dialog->groupMoneyReward.softCcyIndicator->lblAmount->text,
              std::to_string(before + LEVEL_REWARD));
    EXPECT_EQ(dialog->groupMysteryBox.mysteryBox->lblPercentage->text, "50");  // box_coins: 0 -> 50 %
    EXPECT_FLOAT_EQ(dialog->groupMysteryBox.mysteryBox->imgProgressFill->fillAmount, 0.5f);
    // At level index 0 the box is half way; it is due at index 1, so it must not be handed out
    // yet.
    EXPECT_FALSE(Model().MysteryBoxModel().FindBoxOrThrow("box_coins").isBoxReceived);
    EXPECT_TRUE(Active(dialog->groupNextButton.groupRoot));
    // Neither recap group shows here, because failRecapShowFromLevel is left as it is; the teaser
    // test sets it to 1 to bring them up.
    EXPECT_FALSE(Active(dialog->groupFailRecapTeaser.groupRoot));
    EXPECT_FALSE(Active(dialog->groupFailRecapPermanent.groupRoot));
    EXPECT_THAT(ads->calls, ElementsAre("ShowInterstitial ad_int_level_finish"));
    EXPECT_TRUE(dialog->IsSequenceFinished());

    Press(dialog->groupNextButton.btnNext.Get());
    world.Step(DT);
    // Next neither closes the dialog nor disarms itself: a second press reports again, and hiding
    // is left to whoever handles the callback.
    Press(dialog->groupNextButton.btnNext.Get());
    world.Step(DT);
    EXPECT_THAT(events, ElementsAre("complete", "complete"));
    EXPECT_TRUE(dialogs.IsPopupShown());
    dialogs.Hide();
    // Hiding needs frames to take effect: the dialog has to go, and a late step then has to
    // recompute the scale without its pause.
    world.Step(DT);
    world.Step(DT);
    EXPECT_FALSE(dialogs.IsPopupShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(LevelCompletedDialogTest, CharactersWearThePlayersSkinsUnlessOneIsForced) {
    auto& skins = Model().CharacterSkinModel();
    // Finds the one skeleton below the dialog's character container. The argument true includes
    // inactive objects, so a character not yet visible is found as well.
    auto wearing = [](LevelCompletedDialog* dialog) {
        auto found =
            dialog->characterSkelContainer->gameObject()->GetComponentsInChildren<game::SkinnableSkeleton>(
                true);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    };
    LevelCompletedDialog* dialog = Complete(0);
    world.Step(DT);
    game::SkinnableSkeleton* zb = wearing(dialog);
    ASSERT_NE(zb, nullptr);
    auto* current = skins.GetCurrentSkin(game::PlayableCharacterDef::Type::Zumbleroo);
    ASSERT_NE(current, nullptr);
    // A skin holds attachments by skeleton type, so the comparison uses the set for the skeleton
    // this dialog really shows.
    EXPECT_EQ(zb->CurrentSkin(), current->SkinDef()->RetrieveAttachSet(zb->SkeletonType()));
    dialogs.Hide();
    world.Step(DT);
    world.Step(DT);

    // Forced before the dialog's first frame: the forced skin, not the player's.
    auto& forced = skins.FindSkinOrThrow("ZbHoodie");
    // If the forced skin were the player's own, the checks below would pass without the override
    // doing anything.
    ASSERT_NE(&forced, current);
    dialog = Complete(0);
    dialog->UseCharacterSkin(&forced);
    world.Step(DT);
    zb = wearing(dialog);
    ASSERT_NE(zb, nullptr);
    EXPECT_EQ(zb->CurrentSkin(), forced.SkinDef()->RetrieveAttachSet(zb->SkeletonType()));
    EXPECT_EQ(dialog->CharacterSkinOverride(), &forced);
}

TEST_F(LevelCompletedDialogTest, ReplayBelowTheHighestCompletedLevelPaysNothingAndShowsTheBoxAtOnce) {
    // With the maximum at 2, completing level 0 below is a replay and earns no coins.
    Model().GameData().TryUpdateMaxCompletedLevelIndex(2);
    // Receiving both boxes and marking every fail of the fixture's levels as watched leaves the
    // sequence nothing to show between the intro and Next.
    Model().MysteryBoxModel().SetBoxReceived(Model().MysteryBoxModel().FindBoxOrThrow("box_coins"));
    Model().MysteryBoxModel().SetBoxReceived(Model().MysteryBoxModel().FindBoxOrThrow("box_skin"));
    for (auto [level, stage] : {std::pair{0, 0}, std::pair{0, 2}, std::pair{2, 0}})
        Model().FailRecapModel().SetFailWatched(level, stage);
    const int before = Model().GameData().GetSoftCcy();
    LevelCompletedDialog* dialog = Complete(0);
    world.RunFor(1.5f, DT);
    // No box left, no reward, every fail watched: Next as soon as the intro wait ends, with the interstitial.
    ExpectTimeline(dialog, {{"MainShow", 0}, {"NxbShow", 1.f}});
    EXPECT_EQ(Model().GameData().GetSoftCcy(), before);
    EXPECT_THAT(ads->calls, ElementsAre("ShowInterstitial ad_int_level_finish"));
}

TEST_F(LevelCompletedDialogTest, DueBoxIsHandedToThePopupAndEndsTheSequence) {
    Model().GameData().TryUpdateMaxCompletedLevelIndex(0);
    LevelCompletedDialog* dialog = Complete(1, Style::ZbGj);
    // This two-character style has an intro of 3 s instead of 1 s, which moves each later trigger
    // by 2 s: the reward comes at 3 and the box at 4.85.
    EXPECT_FLOAT_EQ(dialog->InitialAnimDuration(), 3.f);
    world.RunFor(7.f, DT);
    ExpectTimeline(dialog, {{"MainShow", 0},
                            {"MrwShow", 3.f},
                            {"MrwHide", 4.5f},
                            {"MbpShow", 4.85f},
                            {"MbpHideInstantly", 5.75f}});
    EXPECT_EQ(dialog->groupMysteryBox.mysteryBox->lblPercentage->text, "100");  // box_coins: 50 -> 100 %
    ASSERT_TRUE(boxPopup.IsShown());
    EXPECT_EQ(boxPopup.ActivePopup()->MysteryBoxId(), "box_coins");
    // The box is stored as received as soon as the popup is up, before the player opens or cancels
    // it.
    EXPECT_TRUE(Model().MysteryBoxModel().FindBoxOrThrow("box_coins").isBoxReceived);
    EXPECT_FALSE(Active(dialog->groupNextButton.groupRoot));
    // The hand-over replaces the rest of the sequence: no Next button, no interstitial, and the
    // sequence does not count as finished.
    EXPECT_THAT(ads->calls, IsEmpty());
    EXPECT_FALSE(dialog->IsSequenceFinished());

    // No ad ready: the dialog shows the no-connection notice; closing the popup completes.
    Press(boxPopup.ActivePopup()->btnOpen.Get());
    world.Step(DT);
    EXPECT_TRUE(noConnection.IsShown());
    noConnection.Hide();
    world.Step(DT);
    Press(boxPopup.ActivePopup()->btnCancel.Get());
    world.Step(DT);
    // Cancelling the popup reports completion through the dialog's own callback, and the analytics
    // event records the box as not opened.
    EXPECT_THAT(events, ElementsAre("complete"));
    EXPECT_THAT(BoxConversions(), ElementsAre("box_coins False"));
}

TEST_F(LevelCompletedDialogTest, BoxDueAtItsFirstLevelFillsFromZeroToFull) {
    // With the coins box out of the way, box_skin is next. It shows from and is due at level index
    // 2, so its whole progress runs in one go from 0 to 100 %.
    Model().MysteryBoxModel().SetBoxReceived(Model().MysteryBoxModel().FindBoxOrThrow("box_coins"));
    LevelCompletedDialog* dialog = Complete(2, Style::Gj);
    world.RunFor(3.f, DT);
    ASSERT_TRUE(dialog->groupMysteryBox.IsShown());
    // At 3.1 s the group is up but its fill is still moving, and the popup has to wait for it. One
    // second later the fill is complete and the popup is open.
    world.RunFor(0.1f, DT);
    EXPECT_EQ(boxPopup.ActivePopup(), nullptr);
    auto* widget = dialog->groupMysteryBox.mysteryBox.Get();
    EXPECT_LT(widget->imgProgressFill->fillAmount, 1.f);
    world.RunFor(1.f, DT);
    EXPECT_EQ(widget->lblPercentage->text, "100");
    ASSERT_TRUE(boxPopup.IsShown());
    EXPECT_EQ(boxPopup.ActivePopup()->MysteryBoxId(), "box_skin");
}

TEST_F(LevelCompletedDialogTest, TeaserOnceThenThePermanentButtonWithTheUnwatchedCount) {
    // Levels in the configuration count from 1, so this value lets the recap appear from level
    // index 0.
    game::GameConfigWrapper::GetConfig().failRecapShowFromLevel = 1;
    LevelCompletedDialog* first = Complete(0);
    world.RunFor(5.f, DT);
    // The teaser fires at 4.1 s, in the slot where Next appears otherwise. Next and its
    // interstitial are then held back.
    ExpectTimeline(first, {{"MainShow", 0},
                           {"MrwShow", 1.f},
                           {"MrwHide", 2.5f},
                           {"MbpShow", 2.85f},
                           {"MbpMoveToSide", 3.75f},
                           {"FrtShow", 4.1f}});
    EXPECT_FALSE(Active(first->groupNextButton.groupRoot));
    EXPECT_THAT(ads->calls, IsEmpty());
    Press(first->groupFailRecapTeaser.btnFailRecap.Get());
    world.Step(DT);
    // The teaser passes false for the ad: the first recap is free. The permanent button further
    // down passes true.
    EXPECT_THAT(events, ElementsAre("recap free"));
    dialogs.Hide();
    world.Step(DT);

    events.clear();
    // Level 0 is still the highest completed, so the reward runs again. The teaser has been used
    // up, so the permanent button takes its slot and Next follows 0.35 s later, at 4.45 s.
    LevelCompletedDialog* later = Complete(0);
    world.RunFor(5.f, DT);
    ExpectTimeline(later, {{"MainShow", 0},
                           {"MrwShow", 1.f},
                           {"MrwHide", 2.5f},
                           {"MbpShow", 2.85f},
                           {"MbpMoveToSide", 3.75f},
                           {"FrpShow", 4.1f},
                           {"NxbShow", 4.45f}});
    auto* button = later->groupFailRecapPermanent.btnFailRecap.Get();
    EXPECT_TRUE(button->groupCounter->activeSelf());
    // Level 0 fails at stages 0 and 2, and neither has been marked as watched. The fail in level 2
    // is not counted, as that level has not been completed.
    EXPECT_EQ(button->lblCounter->text, "2");
    EXPECT_THAT(ads->calls, ElementsAre("ShowInterstitial ad_int_level_finish"));
    Press(button->btnMainButton.Get());
    world.Step(DT);
    EXPECT_THAT(events, ElementsAre("recap with ad"));
}

TEST_F(LevelCompletedDialogTest, PermissionRequestTakesThePlaceOfTheInterstitialOnce) {
    game::GameConfigWrapper::GetConfig().localNotifReqPermAtLevel = 1;
    // Without boxes the sequence is shorter: Next is due after 1 + 1.5 + 0.35 = 2.85 s, so running
    // for 3 s is enough.
    Model().MysteryBoxModel().SetBoxReceived(Model().MysteryBoxModel().FindBoxOrThrow("box_coins"));
    Model().MysteryBoxModel().SetBoxReceived(Model().MysteryBoxModel().FindBoxOrThrow("box_skin"));
    Complete(0);
    world.RunFor(3.f, DT);
    EXPECT_TRUE(dialogs.DialogInstance()->IsSequenceFinished());
    // Making the request also records it, so the second completion of the same level falls back to
    // the interstitial.
    EXPECT_FALSE(Model().GameData().ShouldRequestLocalNotifPermAtLevel(0));
    EXPECT_THAT(ads->calls, IsEmpty());
    dialogs.Hide();
    world.Step(DT);

    Complete(0);
    world.RunFor(3.f, DT);
    EXPECT_THAT(ads->calls, ElementsAre("ShowInterstitial ad_int_level_finish"));
}

TEST_F(LevelCompletedDialogTest, ManagerKeepsOneDialogAndRefusesAnUnknownStyle) {
    LevelCompletedDialog* dialog = Complete(0, Style::GjZb);
    // A Show while a dialog is open is ignored altogether: the instance, its style and its level
    // index 0 stay, and the null arguments go unused.
    dialogs.Show(Style::Zb, nullptr, nullptr, 1, nullptr, nullptr);
    EXPECT_EQ(dialogs.DialogInstance(), dialog);
    EXPECT_EQ(dialog->LevelIndex(), 0);
    EXPECT_EQ(engine::FindObjectsOfType<LevelCompletedDialog>().size(), 1u);
    // Destroys the dialog behind the manager's back; the manager must notice that its instance is
    // gone instead of reporting it as shown.
    engine::Destroy(dialog->gameObject());
    world.Step(DT);
    EXPECT_FALSE(dialogs.IsPopupShown());

    // The value 7 matches no style. The error has to come before anything is created, so no popup
    // may be left afterwards.
    ASSERT_TRUE(test::ThrowsWithMessage<engine::ArgumentOutOfRangeException>(
        [&] { dialogs.Show(static_cast<Style>(7), nullptr, nullptr, 0, nullptr, nullptr); },
        ::testing::HasSubstr("Unexpected level completed dialog style: 7")))
        << "no error";
    EXPECT_FALSE(dialogs.IsPopupShown());
}

TEST(MysteryBoxProgressTest, ProgressPerLevelAndItsLabelHalvesToEven) {
    game::MysteryBoxModel::BoxEntry box;
    box.showFromLevelIndex = 3;
    box.receiveAtLevelIndex = 10;  // span 7: steps of 12.5 %
    std::vector<std::string> labels;
    // Levels 3 to 10 are eight steps, so the progress after a level is (level - 3 + 1) / 8. Exact
    // halves go to the even neighbour: 12.5 becomes 12, 37.5 becomes 38, 62.5 becomes 62 and 87.5
    // becomes 88.
    for (int level = 3; level <= 10; ++level) {
        const auto [from, to] =
            LevelCompletedDialog::GroupMysteryBox::EvalMysteryBoxDisplayProgress(box, level);
        // The starting value is added for the first level alone; there it is 0.
        if (level == 3) labels.push_back(game::MysteryBoxProgressWidget::PreparePercentageString(from));
        labels.push_back(game::MysteryBoxProgressWidget::PreparePercentageString(to));
    }
    EXPECT_THAT(labels, ElementsAre("0", "12", "25", "38", "50", "62", "75", "88", "100"));

    struct Case {
        int showFrom, receiveAt, level;
        float from, to;
    };
    // From 2 to 5 there are four steps of 0.25. Level 0 is treated as 2 and level 9 as 5. A box
    // due where it first shows has a single step from 0 to 1, and so has one whose bounds are
    // reversed, which avoids a zero or negative divisor.
    const Case cases[] = {
        {2, 5, 2, 0, 0.25f}, {2, 5, 5, 0.75f, 1}, {2, 5, 0, 0, 0.25f},  // before the first level: clamped
        {2, 5, 9, 0.75f, 1}, {4, 4, 4, 0, 1},     {6, 3, 4, 0, 1},      // due where it shows; out of order
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.showFrom << ".." << c.receiveAt << " at " << c.level);
        box.showFromLevelIndex = c.showFrom;
        box.receiveAtLevelIndex = c.receiveAt;
        const auto [from, to] =
            LevelCompletedDialog::GroupMysteryBox::EvalMysteryBoxDisplayProgress(box, c.level);
        EXPECT_FLOAT_EQ(from, c.from);
        EXPECT_FLOAT_EQ(to, c.to);
    }
    // Not-a-number reads as full, and values outside 0 to 1 are limited to the ends.
    EXPECT_EQ(game::MysteryBoxProgressWidget::PreparePercentageString(std::nanf("")), "100");
    EXPECT_EQ(game::MysteryBoxProgressWidget::PreparePercentageString(1.7f), "100");
    EXPECT_EQ(game::MysteryBoxProgressWidget::PreparePercentageString(-0.2f), "0");
    // 0.5 % and 1.5 % are halves as well, so they go to the even 0 and 2.
    EXPECT_EQ(game::MysteryBoxProgressWidget::PreparePercentageString(0.005f), "0");
    EXPECT_EQ(game::MysteryBoxProgressWidget::PreparePercentageString(0.015f), "2");
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the tests on rendered text a suite name of their own.
class LevelCompletedOnTerminalTest : public LevelCompletedDialogTest {};

TEST_F(LevelCompletedOnTerminalTest, ShowsWhatIsOnScreenWithTheButtonsNumbered) {
    Complete(0);
    // By 5 s the sequence has ended, so the box and Next are on screen together.
    world.RunFor(5.f, DT);
    ui::UiTextRenderer renderer;
    const std::string screen = renderer.Render();
    EXPECT_THAT(screen, ::testing::HasSubstr("\"Level complete!\""));
    EXPECT_THAT(screen, ::testing::HasSubstr("\"Mystery box\""));
    EXPECT_THAT(screen, ::testing::HasSubstr("button \"Next\""));
    EXPECT_THAT(screen, ::testing::Not(::testing::HasSubstr("\"+25\"")));  // the reward has flown away
    EXPECT_THAT(screen, ::testing::Not(::testing::HasSubstr("Watch a funny fail")));

    // Taps go through the numbers a person reads.
    int next = 0;
    // The numbers are handed out by the renderer, so the one for Next is looked up by its label.
    // Zero stands for not found, which the assertion below rules out.
    for (const auto& t : renderer.Tappables())
        if (t.label == "\"Next\"") next = t.number;
    ASSERT_GT(next, 0);
    // The tap is only queued here; frames must run before the button reports it.
    renderer.QueueTap(next);
    world.Step(DT);
    world.Step(DT);
    EXPECT_THAT(events, ElementsAre("complete"));
}

TEST_F(LevelCompletedOnTerminalTest, TheFrameTheDialogOpensInShowsNoGroupYet) {
    LevelCompletedDialog* dialog = Complete(0);
    // No frame has been stepped since Show, so the groups must be hidden from creation on.
    // Otherwise they would be visible for a frame before their turn.
    for (const auto* group : {&dialog->groupMoneyReward.groupRoot, &dialog->groupMysteryBox.groupRoot,
                              &dialog->groupFailRecapTeaser.groupRoot,
                              &dialog->groupFailRecapPermanent.groupRoot, &dialog->groupNextButton.groupRoot})
        EXPECT_FALSE(Active(*group)) << (*group)->name();
    const std::string screen = ui::UiTextRenderer().Render();
    EXPECT_THAT(screen, ::testing::HasSubstr("\"Level complete!\""));
    // The last entry is just a quote and a plus sign, so it catches a reward label with any
    // amount.
    for (const char* hidden : {"button \"Next\"", "Watch a funny fail", "\"Mystery box\"", "\"+"})
        EXPECT_THAT(screen, ::testing::Not(::testing::HasSubstr(hidden))) << screen;
}

}  // namespace
