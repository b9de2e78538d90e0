/*
 * Exercises the life of the single ModelController root: how it is built, who may build it, and
 * what callers get before and after. The fixture puts a fresh world under each test and registers
 * the probe component and the game's startup. Tests then either call Initialize directly or boot a
 * scene and let startup do it. Remote configuration and lazy receivers have to be set up before
 * the build, because the build is what consumes them. A probe in the "Level" scene records through
 * static fields whether the root already stood when that scene woke.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/GameTypes.h"
#include "game/Model/ChapterRepoModel.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/ModelController.h"
#include "game/Model/MysteryBoxModel.h"
#include "game/Model/SettingsData.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Objects.h"
#include "tests/game/Model/ModelTestBase.h"
#include "tests/support/TempDir.h"

namespace {

using game::ModelController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ErrorOf results are compared with this by equality, so the wording, spacing and final full stop
// all have to match the thrown message.
constexpr const char* NOT_INITIALIZED =
    "ModelController is not initialized yet. In case you need to call the model during loading scene, you "
    "better off "
    "with GetInstanceLazy()";

// The fixture's "Level" scene holds one: it notes whether the root existed when the scene's
// first object woke.
class ModelProbe : public engine::Behaviour {
public:
    // Static because the scene creates the probe itself and the tests hold no pointer to it. The
    // values outlive a test, so the fixture resets them.
    static inline int seen = 0;
    static inline bool rootAtAwake = false;

protected:
    // The count lets a test tell "woke and saw no root" from "never woke", since rootAtAwake is
    // false in both cases.
    void Awake() override {
        ++seen;
        rootAtAwake = ModelController::IsInitialized();
    }
};

class ModelControllerTest : public test::ModelTestBase {
protected:
    // The base constructor has already made the world and registered the game's types. The probe
    // and the startup must be registered before a test boots or loads a scene, because the "Level"
    // scene refers to the probe by its registered name.
    explicit ModelControllerTest(test::WorldOptions options = Options()) : ModelTestBase(options) {
        rt().Types().RegisterComponent<ModelProbe>("ModelProbe");
        game::RegisterStartup(rt());
        ModelProbe::seen = 0;
        ModelProbe::rootAtAwake = false;
    }
    // Runs the call and turns its outcome into text, so that message and absence of a throw can be
    // checked with one comparison. Only exceptions derived from std::exception are caught; another
    // kind would escape into the test.
    template <typename F>
    std::string ErrorOf(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "<no error>";
    }
    // Swaps in a data service whose game section is the given JSON text and marks the kit
    // initialized without booting it. Call it before Initialize: the models take their
    // configuration while they are being built.
    void UseRemoteConfig(const std::string& gameSection) {
        kit::InMemoryDataService::Values values;
        values.currentConfigVersion = "remote-1";
        values.gameSectionJson = gameSection;
        kit::Ombrakit::SetDataService(std::make_shared<kit::InMemoryDataService>(values));
        kit::Ombrakit::MarkInitialized();
    }
};

TEST_F(ModelControllerTest, BuildsEveryModelFromTheContent) {
    ModelController::Initialize();
    auto& root = ModelController::Instance();
    EXPECT_EQ(root.gameObject()->name(), "ModelController");
    EXPECT_EQ(root.LevelRepoModel().LevelCount(), 3);
    EXPECT_EQ(root.GameData().GetCurrentLevelIndex(), 0);
    // Indices start at 0, so -1 stands for "no level completed yet" on an empty store, while the
    // current level is already 0.
    EXPECT_EQ(root.GameData().GetMaxCompletedLevelIndex(), -1);
    EXPECT_TRUE(root.SettingsData().IsMusicOn());
    EXPECT_EQ(root.FailRecapModel().GetUnwatchedFailAmount(), 0);
    EXPECT_EQ(root.ChapterRepoModel().ChapterCount(), 4);
    EXPECT_EQ(
        root.CharacterSkinModel().GetCurrentSkin(game::PlayableCharacterDef::Type::Glimmerjay)->SkinId(),
        "GjYellowTracksuit");
    EXPECT_THAT(root.MysteryBoxModel().Boxes(), IsEmpty());
    // An empty store ends up at version 3 as part of the build, and the next check shows that the
    // build also saved what it wrote.
    EXPECT_EQ(Prefs().GetInt("DataModelVersion"), 3);
    EXPECT_FALSE(Prefs().HasUnsavedChanges());

    // With a root standing, both ways of building refuse, each with its own message, so a caller
    // can tell a repeated Initialize from a startup hook that came too late.
    EXPECT_EQ(ErrorOf([] { ModelController::Initialize(); }), "Model controller was already initialized.");
    EXPECT_EQ(ErrorOf([] { ModelController::OnAppStart(); }),
              "ModelController was initialized before LoaderScene");
}

TEST_F(ModelControllerTest, ASecondRootIsRefusedAndTheFirstStays) {
    ModelController::Initialize();
    ModelController* first = &ModelController::Instance();
    // Drops what the build logged, so that the count below covers only the two refused components.
    world.ClearLogs();
    // On an object of its own and on the root's own object.
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->AddComponent<ModelController>();
    first->gameObject()->AddComponent<ModelController>();
    // AddComponent does not throw to the caller here. The refusal shows up as an exception log
    // line, one per attempt, hence exactly two.
    const auto refused = world.Logs(engine::LogType::Exception);
    ASSERT_EQ(refused.size(), 2u);
    for (const auto& line : refused)
        EXPECT_TRUE(line.ends_with(": Only one instance of ModelController is allowed.")) << line;
    // The search for live controllers comes after a full frame, when the refused components are
    // gone and only the first is found.
    world.Step();
    EXPECT_EQ(&ModelController::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<ModelController>().size(), 1u);
    EXPECT_EQ(first->LevelRepoModel().LevelCount(), 3);
}

TEST_F(ModelControllerTest, WaitingReceiversRunOnceTheRootStands) {
    EXPECT_FALSE(ModelController::IsInitialized());
    EXPECT_EQ(ErrorOf([] { ModelController::Instance(); }), NOT_INITIALIZED);

    // Receivers append to this list, so its order shows both who ran and when.
    std::vector<std::string> calls;
    ModelController::GetInstanceLazy([&](ModelController& root) {
        // Every model is in place by the time a receiver runs.
        calls.push_back("first " + std::to_string(root.LevelRepoModel().LevelCount()));
    });
    // The failing receiver sits between two good ones: "third" can only appear if one receiver's
    // exception does not stop those queued after it.
    ModelController::GetInstanceLazy([&](ModelController&) {
        calls.push_back("throws");
        throw engine::InvalidOperationException("receiver failed");
    });
    // Compares addresses to show that Instance() already works inside a receiver and gives the
    // same root that was passed in.
    ModelController::GetInstanceLazy([&](ModelController& root) {
        calls.push_back(&root == &ModelController::Instance() ? "third" : "third, other root");
    });
    EXPECT_THAT(calls, IsEmpty());

    ModelController::Initialize();
    // Receivers run in the order they were queued. The failure of the second reaches the log and
    // not the caller of Initialize, which would otherwise end the test here.
    EXPECT_THAT(calls, ElementsAre("first 3", "throws", "third"));
    EXPECT_TRUE(world.HasLogContaining("receiver failed"));

    // Nothing left queued; a new receiver runs at once.
    ModelController::ProcessLazyInstanceReceivers();
    // With the root standing, the receiver runs inside this call, before the next line. The
    // earlier three entries stay single, which shows that the processing call above did not run
    // them again.
    ModelController::GetInstanceLazy([&](ModelController&) { calls.push_back("late"); });
    EXPECT_THAT(calls, ElementsAre("first 3", "throws", "third", "late"));
}

TEST_F(ModelControllerTest, InTheLoaderSceneTheLoaderBuildsTheRoot) {
    // A data service with default values, so the loader finds the kit ready without any remote
    // configuration.
    kit::Ombrakit::SetDataService(std::make_shared<kit::InMemoryDataService>());
    kit::Ombrakit::MarkInitialized();
    rt().Boot();
    EXPECT_EQ(rt().ActiveScene().name(), "Loader");
    EXPECT_FALSE(ModelController::IsInitialized());
    world.Step();  // the loader starts; it builds the root once the kit has booted
    EXPECT_FALSE(ModelController::IsInitialized());
    // ASSERT rather than EXPECT, because Instance() throws when no root exists.
    ASSERT_TRUE(world.RunUntil([] { return ModelController::IsInitialized(); }, 2));
    ModelController* root = &ModelController::Instance();

    // The root survives scene loads.
    rt().LoadSceneNow(1);
    // Gives the new scene a frame before the root's address is compared with the one taken in the
    // loader scene.
    world.Step();
    EXPECT_EQ(&ModelController::Instance(), root);
    // One wake in total: the loader scene added none, and the level scene was loaded once.
    EXPECT_EQ(ModelProbe::seen, 1);
    EXPECT_THAT(world.Logs(engine::LogType::Exception), IsEmpty());
}

TEST_F(ModelControllerTest, OutsideTheLoaderTheHookBuildsTheRootAtOnce) {
    // Scene 1 is the level scene in the fixture's build order. The runtime is not booted here, so
    // the test calls the startup hook itself and expects the root by the time it returns.
    rt().LoadSceneNow(1);
    ModelController::OnAppStart();
    EXPECT_TRUE(ModelController::IsInitialized());
}

class ModelControllerLevelFirstTest : public ModelControllerTest {
protected:
    ModelControllerLevelFirstTest() : ModelControllerTest(LevelFirstContent()) {}
    // Returns options that point at a changed copy of the fixture content. It is static because
    // the options are needed as a constructor argument, before the fixture object exists.
    static test::WorldOptions LevelFirstContent() {
        // The fixture content with the level scene first in the build, removed when the tests end.
        namespace fs = std::filesystem;
        struct TempContent {
            test::TempDir dir{"zb-models-level-first"};
            TempContent() {
                // Copy first, then overwrite the settings file; the other way round the copy would
                // meet a file that is already there. The stream is a temporary, so it is closed,
                // and its text written out, at the end of its statement.
                fs::copy(test::World::DataPath("game/models/content"), dir.Path(),
                         fs::copy_options::recursive);
                std::ofstream(dir / "Scenes" / "BuildSettings.json")
                    << R"({"scenes": ["Scenes/Level", "Scenes/Loader"]})";
            }
        };
        // A function-local static is built on first use and lives until the program ends. The
        // directory therefore outlasts each world that reads from it, and further tests of this
        // fixture would share one copy.
        static const TempContent content;
        test::WorldOptions o;
        o.contentDir = content.dir.String();
        return o;
    }
};

TEST_F(ModelControllerLevelFirstTest, TheRootStandsBeforeTheFirstSceneWakes) {
    rt().Boot();
    EXPECT_EQ(rt().ActiveScene().name(), "Level");
    EXPECT_EQ(ModelProbe::seen, 1);
    // No line of this test asks for the root. It comes from the registered startup during Boot,
    // early enough for the first Awake to see it.
    EXPECT_TRUE(ModelProbe::rootAtAwake);
}

TEST_F(ModelControllerTest, ALaterSceneOpenedFirstFindsTheRootStandingAtItsWake) {
    // As a development run opens any scene of the build directly.
    rt().Boot("Level");
    EXPECT_EQ(rt().ActiveScene().name(), "Level");
    EXPECT_EQ(ModelProbe::seen, 1);
    EXPECT_TRUE(ModelProbe::rootAtAwake);
}

TEST_F(ModelControllerTest, AFailedBuildLeavesNoRootAndKeepsTheReceiversWaiting) {
    // receiveAtLevel counts levels from 1, so 0 is out of range and makes the mystery box model
    // throw in the middle of the build.
    UseRemoteConfig(
        R"({"mysteryBoxConfig": {"mysteryBoxes": [{"id": "b1", "receiveAtLevel": 0, "rewardSoftCcy": 5}]}})");
    bool called = false;
    ModelController::GetInstanceLazy([&](ModelController&) { called = true; });

    EXPECT_EQ(ErrorOf([] { ModelController::Initialize(); }),
              "Mystery has a wrong receiveAtLevel value: 0. Box ID: b1");
    EXPECT_FALSE(ModelController::IsInitialized());
    EXPECT_EQ(ErrorOf([] { ModelController::Instance(); }), NOT_INITIALIZED);
    // A failed build must not hand a root to the waiting receiver, so the flag stays false.
    EXPECT_FALSE(called);
    // The migration ran before the failing model; the half-built object goes at the end of the frame.
    EXPECT_EQ(Prefs().GetInt("DataModelVersion"), 3);
    // Needed before the search: until the frame ends, the object of the failed build may still be
    // found by name.
    world.Step();
    EXPECT_EQ(engine::FindGameObject("ModelController"), nullptr);
}

TEST_F(ModelControllerTest, RemoteConfigurationShapesTheModels) {
    UseRemoteConfig(R"({"levelSequenceOverride": ["story_c", "dance_a"], "skinDefaultZb": "ZbHoodie",
                        "mysteryBoxConfig": {"showBoxFromLevel": 1,
                                             "mysteryBoxes": [{"id": "b1", "receiveAtLevel": 2, "rewardSoftCcy": 5}]}})");
    ModelController::Initialize();
    auto& root = ModelController::Instance();
    // The override replaces the content's sequence of three levels with the two it lists, in its
    // own order, so index 0 is "story_c".
    EXPECT_EQ(root.LevelRepoModel().LevelCount(), 2);
    EXPECT_EQ(root.LevelRepoModel().GetLevel(0).levelRef->uniqueId, "story_c");
    EXPECT_EQ(root.CharacterSkinModel().GetCurrentSkin(game::PlayableCharacterDef::Type::Zumbleroo)->SkinId(),
              "ZbHoodie");
    ASSERT_EQ(root.MysteryBoxModel().Boxes().size(), 1u);
    // The configuration counts from 1 and the model from 0, so receiveAtLevel 2 becomes index 1.
    EXPECT_EQ(root.MysteryBoxModel().Boxes()[0].receiveAtLevelIndex, 1);
}

}  // namespace
