// The debug level menu, the debug gameplay menu's switches, the tutorial reset and debug-only
// objects, over the routing fixture's four levels.
#include <gtest/gtest.h>

#include "game/Common/UI/Debug/DebugGameplayMenu.h"
#include "game/Common/UI/Debug/DebugLevelMenu.h"
#include "game/Common/UI/Debug/DebugOnlyObject.h"
#include "game/Common/UI/Debug/PlaybackDebugPanel.h"
#include "game/Common/UI/Debug/TutorialHelper.h"
#include "game/Model/GameData.h"
#include "game/Services/Ads/GameAds.h"
#include "platform/engine/Device.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/game/Common/SceneTransitions/SceneTestWorld.h"

namespace {

using game::DebugLevelMenu;

// Boots the menu scene over the game's model, so that the debug tools act on real level data,
// preferences and scene transitions. The level menu itself is assembled by hand in MakeLevelMenu.
class DebugToolsTest : public test::SceneTestWorld {
protected:
    DebugToolsTest() {
        Boot("Menu");
        world.Step();
    }
    game::GameData& Data() { return game::ModelController::Instance().GameData(); }

    DebugLevelMenu* MakeLevelMenu() {
        auto* root = ui::RectTransform::CreateObject("DebugLevelMenu");
        auto* list = ui::RectTransform::CreateObject("List", root);
        auto* item = ui::RectTransform::CreateObject("Item", list);
        item->gameObject()->AddComponent<ui::Button>();
        ui::RectTransform::CreateObject("Label", item)->gameObject()->AddComponent<ui::Text>();
        auto* close = ui::RectTransform::CreateObject("Close", root);
        close->gameObject()->AddComponent<ui::Button>();
        // The root stays inactive while the component is added and its fields are wired.
        // Activating it afterwards lets the menu start with its list, prototype and close button
        // already set.
        root->gameObject()->SetActive(false);
        auto* menu = root->gameObject()->AddComponent<DebugLevelMenu>();
        menu->parent = list;
        menu->protoItem = item->gameObject()->GetComponent<ui::Button>();
        menu->btnClose = close->gameObject()->GetComponent<ui::Button>();
        root->gameObject()->SetActive(true);
        world.Step();
        return menu;
    }
    // Entries come back in child order, which the tests treat as level order: index 2 is the third
    // level.
    static std::vector<ui::Button*> Entries(DebugLevelMenu* menu) {
        std::vector<ui::Button*> out;
        for (engine::Transform* child : menu->parent->Children())
            out.push_back(child->gameObject()->GetComponent<ui::Button>());
        return out;
    }
};

TEST_F(DebugToolsTest, ScrollPositionShowsTheCurrentLevel) {
    // The expected values follow 1 - current / (count - 1), with 1 for the first level and 0 for
    // the last: level 5 of 11 gives 1 - 5 / 10 = 0.5. A single level would divide by zero and is
    // expected to give 0.
    const struct {
        int current, count;
        float position;
    } cases[] = {{5, 11, 0.5f}, {0, 11, 1.f}, {10, 11, 0.f}, {0, 1, 0.f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(DebugLevelMenu::ScrollPositionFor(c.current, c.count), c.position)
            << c.current << "/" << c.count;
}

TEST_F(DebugToolsTest, ListsEveryLevelAndAChoiceOpensItAtOnceRaisingOnlyTheCompletedIndex) {
    auto* menu = MakeLevelMenu();
    const auto entries = Entries(menu);
    const auto& levels = game::ModelController::Instance().LevelRepoModel().Levels();
    // Entries takes in every child of the list, so equal sizes also prove that the prototype item
    // does not remain as an extra row.
    ASSERT_EQ(entries.size(), levels.size());
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i]->GetComponentInChildren<ui::Text>()->text, levels[i].levelRef->UniqueId());

    // In order, on one game state: the highest completed level only ever rises.
    struct Case {
        int raiseMaxCompletedTo;  // before the choice; -1 leaves it
        int chosen;
        int expectedMaxCompleted;
        const char* scene;
    };
    // Choosing a level counts the one before it as completed, but does not lower the maximum.
    // Choosing 2 raises it from -1 to 1; once it has been pushed to 3, choosing 2 or 1 would mean
    // 1 or 0, so 3 stays. Level 1 is the dance level and therefore opens another scene.
    const Case cases[] = {
        {-1, 0, -1, "Gameplay"}, {-1, 2, 1, "Gameplay"}, {3, 2, 3, "Gameplay"}, {-1, 1, 3, "DanceGame"}};
    // The cases build on one another, so the starting value has to be known.
    ASSERT_EQ(Data().GetMaxCompletedLevelIndex(), -1);
    for (const Case& c : cases) {
        if (c.raiseMaxCompletedTo >= 0) Data().TryUpdateMaxCompletedLevelIndex(c.raiseMaxCompletedTo);
        DebugLevelMenu::ChooseLevel(c.chosen);
        EXPECT_EQ(Data().GetCurrentLevelIndex(), c.chosen);
        EXPECT_EQ(Data().GetMaxCompletedLevelIndex(), c.expectedMaxCompleted) << c.chosen;
        EXPECT_FALSE(Transitions().IsPendingSceneChange());  // no fade: the scene loads at the frame's end
        world.Step();
        EXPECT_EQ(ActiveScene(), c.scene);
        // Back to the menu for the next choice. The game state has to survive this, because the
        // next case starts from the maximum left here.
        Boot("Menu", false);
        world.Step();
    }
}

TEST_F(DebugToolsTest, ClickOnAnEntryAndTheCloseButton) {
    auto* menu = MakeLevelMenu();
    Entries(menu)[2]->onClick.Invoke();
    world.Step();
    EXPECT_EQ(ActiveScene(), "Gameplay");
    EXPECT_EQ(Data().GetCurrentLevelIndex(), 2);

    Boot("Menu", false);
    world.Step();
    auto* again = MakeLevelMenu();
    // A Ref turns false once its object is destroyed, while the raw pointer would dangle. It must
    // be taken before the click.
    engine::Ref<engine::GameObject> root(again->gameObject());
    again->btnClose->onClick.Invoke();
    world.Step();
    // Closing destroys the menu's root object rather than merely hiding it.
    EXPECT_FALSE(root);
}

TEST_F(DebugToolsTest, ResetTutorialsForgetsTheFlagsAndSaves) {
    for (const char* key :
         {game::TutorialHelper::PREF_FIRST_BUTTON_PRESS, game::TutorialHelper::PREF_DIG_FIRST_INTERACTION,
          game::TutorialHelper::PREF_DIG_HINT_BUTTON_FIRST_PRESS})
        engine::PlayerPrefs::SetInt(key, 1);
    // Saving here leaves nothing pending, so any unsaved change found at the end could come only
    // from the reset, which has to save its own deletions.
    engine::PlayerPrefs::Save();
    game::TutorialHelper::ResetAllTutorials();
    for (const char* key :
         {game::TutorialHelper::PREF_FIRST_BUTTON_PRESS, game::TutorialHelper::PREF_DIG_FIRST_INTERACTION,
          game::TutorialHelper::PREF_DIG_HINT_BUTTON_FIRST_PRESS})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
    EXPECT_FALSE(world.rt().Prefs().HasUnsavedChanges());
}

TEST_F(DebugToolsTest, AdsToggleSwitchesTheOverrideAndStartsFromIt) {
    EXPECT_TRUE(game::DebugGameplayMenu::IsAdsEnabled());
    // Switching ads off works by installing an override service; having none means that ads are
    // enabled.
    game::DebugGameplayMenu::SetAdsEnabled(false);
    EXPECT_NE(game::GameAds::Instance().GetOverrideService(), nullptr);
    auto* go = engine::GameObject::Create("DebugMenu");
    // Kept inactive until the toggle is wired, because the menu sets the toggle from the current
    // override when it starts.
    go->SetActive(false);
    auto* menu = go->AddComponent<game::DebugGameplayMenu>();
    auto* toggle = engine::GameObject::Create("Ads", go->transform())->AddComponent<ui::Toggle>();
    menu->cbxAdsEnabled = toggle;
    go->SetActive(true);
    EXPECT_FALSE(toggle->IsOn());
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);  // the menu pauses the game
    // Changing the toggle goes through to the ads service and removes the override again.
    toggle->SetIsOn(true);
    EXPECT_EQ(game::GameAds::Instance().GetOverrideService(), nullptr);
    engine::Destroy(go);
    // One step carries out the deferred destruction, and another gives the arbiter a late step in
    // which the menu's pause no longer counts.
    world.Step();
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(DebugToolsTest, DebugOnlyObjectsGoOutsideDevelopmentMode) {
    for (bool dev : {true, false}) {
        // Set before the component exists, so that its first frame already sees the mode. With
        // true the object survives the step; with false the Ref is empty after it.
        world.rt().Device().developmentMode = dev;
        auto* go = engine::GameObject::Create("DebugPanel");
        go->AddComponent<game::DebugOnlyObject>();
        engine::Ref<engine::GameObject> ref(go);
        world.Step();
        EXPECT_EQ(static_cast<bool>(ref), dev) << dev;
    }
}

}  // namespace

namespace {

// Records what the panel asks of the game.
struct RecordingAdapter : game::PlaybackDebugPanel::IGameManagerAdapter {
    // Holds references to the test's own log and scale, because the panel takes ownership of the
    // adapter and the test has to read the results from outside. Both must outlive the adapter.
    explicit RecordingAdapter(std::vector<std::string>& l, float& s) : log(l), scale(s) {}
    void Dispose() override { log.push_back("dispose"); }
    void OnEnable() override { log.push_back("enable"); }
    void OnDisable() override { log.push_back("disable"); }
    void GoPrevStage() override { log.push_back("prev"); }
    void GoNextStage() override { log.push_back("next"); }
    void Revive() override { log.push_back("revive"); }
    // Kept out of the log: the ramp changes the scale repeatedly, and entries for that would upset
    // the exact log comparisons.
    void SetTimeScale(float s) override { scale = s; }
    std::vector<std::string>& log;
    float& scale;
};

class PlaybackDebugPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's component types are registered with the runtime before any of them is
        // created.
        game::RegisterTypes(world.rt().Types());
        auto* root = engine::GameObject::Create("PlaybackDebugPanel");
        // As with the other hand-built menus, the panel is activated only once its layout and
        // button are assigned.
        root->SetActive(false);
        layout = engine::GameObject::Create("Layout", root->transform());
        next = engine::GameObject::Create("Next", layout->transform())->AddComponent<ui::Button>();
        panel = root->AddComponent<game::PlaybackDebugPanel>();
        panel->layoutRoot = layout;
        panel->btnNextStage = next;
        root->SetActive(true);
        // The panel becomes the adapter's owner here. No frame is stepped afterwards, so the first
        // \"enable\" and \"disable\" in the log both come from within this call.
        panel->Init(std::make_unique<RecordingAdapter>(log, scale));
    }
    // The adapter records into these until the world (declared after them) goes.
    std::vector<std::string> log;
    float scale = 1;
    test::World world;
    engine::GameObject* layout = nullptr;
    ui::Button* next = nullptr;
    game::PlaybackDebugPanel* panel = nullptr;
};

TEST_F(PlaybackDebugPanelTest, StartsHiddenAndHoldsTheGameOnlyWhileShown) {
    // Created shown: the game is taken and given back as the panel hides.
    EXPECT_EQ(log, (std::vector<std::string>{"enable", "disable"}));
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(layout->activeSelf());
    panel->Show();
    // A repeated Show or Hide has no effect: the log gains one \"enable\" and one \"disable\" for
    // the two pairs of calls.
    panel->Show();
    next->onClick.Invoke();
    panel->Hide();
    panel->Hide();
    EXPECT_EQ(log, (std::vector<std::string>{"enable", "disable", "enable", "next", "disable"}));
    // Destroys at once, without a frame, so the adapter's dispose entry can be checked on the next
    // line.
    engine::DestroyImmediate(panel->gameObject());
    EXPECT_EQ(log.back(), "dispose");
}

TEST_F(PlaybackDebugPanelTest, FastForwardRampsOnRealTimeAndReleaseGoesBackToOne) {
    panel->Show();
    engine::Time::SetTimeScale(0);  // the ramp runs on real time, whatever the game's scale
    panel->OnFastForwardButtonDown();
    // Half a second is inside the ramp, so the scale lies strictly between the normal 1 and the
    // full 4.
    world.RunFor(0.5f);
    EXPECT_GT(scale, 1.f);
    EXPECT_LT(scale, 4.f);
    panel->OnFastForwardButtonUp();
    EXPECT_EQ(scale, 1.f);
    // A further second shows that the release stopped the ramp; one still running would raise the
    // scale above 1 again.
    world.RunFor(1);
    EXPECT_EQ(scale, 1.f);

    panel->OnFastForwardButtonDown();
    world.RunFor(1.5f);
    EXPECT_EQ(scale, 4.f);  // held past the ramp: it stays at 4

    // Hiding while held kills the ramp and lets the game go.
    panel->OnFastForwardButtonDown();
    world.RunFor(0.2f);
    // Remembers the value reached part-way. Hiding sends no reset to 1: the adapter keeps this
    // last scale, and \"disable\" tells it to let go of the game.
    const float held = scale;
    panel->Hide();
    world.RunFor(1);
    EXPECT_EQ(scale, held);
    EXPECT_EQ(log.back(), "disable");
}

}  // namespace
