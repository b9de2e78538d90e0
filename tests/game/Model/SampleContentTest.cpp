// The game's own content (content/): the root builds from it, and every level and skin it lists
// resolves to what the level scenes and the skin manager will load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/CharacterSkins/CharacterSkinRegistry.h"
#include "game/GameTypes.h"
#include "game/Model/ChapterRepoModel.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/DanceLevels/BuildDanceLevelIndex.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/Levels/BuildLevelIndex.h"
#include "game/Model/ModelController.h"
#include "game/Utils/BuildInfo.h"
#include "kit/Runtime/Ombrakit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "platform/skeleton/TexturedAttachment.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/support/ScreenPress.h"
#include "tests/support/World.h"

namespace {

using game::LevelAssetRef;
using game::ModelController;
using Type = game::PlayableCharacterDef::Type;
using SkeletonType = game::SkeletonAttachSet::SkeletonType;

// Each test gets its own world booted from the real content, so a change in one test cannot reach
// another. The test bodies start once the root stands or the time for it has run out.
class SampleContentTest : public ::testing::Test {
protected:
    // Types and startup must be registered before Boot, which loads the first scene and starts the
    // loader that the rest of this constructor waits for.
    SampleContentTest() : world(Options()) {
        game::RegisterTypes(world.rt().Types());
        game::RegisterStartup(world.rt());
        world.rt().Boot();
        // The loader builds the root once the kit has booted, which on a fresh store asks for
        // the game's consent prompt. What the kit's boot logs (a local build has no tokens) is
        // not the game's.
        ui::UiTextRenderer screen;
        // Makes the log clearing happen once, at the first poll that finds the kit ready. Clearing
        // on later polls too would hide the game's own errors from the tests.
        bool kitReady = false;
        // The condition also drives the run: on each poll it looks for the consent button, then
        // checks the kit, then the root. The outcome is left to the tests; the first one asserts
        // that the root exists.
        world.RunUntil(
            [&] {
                // The quotation marks are part of the button's label, so the match includes them.
                test::PressOnScreen(world, screen, [](const auto& t) { return t.label == "\"I agree\""; });
                if (!kitReady && kit::Ombrakit::Initialized()) {
                    kitReady = true;
                    world.ClearLogs();
                }
                return ModelController::IsInitialized();
            },
            30);
    }
    // The path climbs two levels from the test data directory to the game's content folder.
    static test::WorldOptions Options() {
        test::WorldOptions o;
        o.contentDir = test::World::DataPath("../../content");
        o.developmentMode = true;
        return o;
    }
    test::World world;
};

TEST_F(SampleContentTest, LoaderBuildsTheRootOverAFreshStore) {
    ASSERT_TRUE(ModelController::IsInitialized());
    // Counts from the moment the kit was ready, because the constructor cleared the log there.
    // Building the root must therefore log neither exceptions nor errors.
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
    EXPECT_TRUE(world.Logs(engine::LogType::Error).empty());
    auto& root = ModelController::Instance();
    EXPECT_EQ(world.rt().Prefs().GetInt("DataModelVersion"), 3);
    EXPECT_EQ(root.CharacterSkinModel().GetCurrentSkin(Type::Zumbleroo)->SkinId(), "ZbNakedUnderwear");
    EXPECT_EQ(root.CharacterSkinModel().GetCurrentSkin(Type::Glimmerjay)->SkinId(), "GjYellowTracksuit");
    // Each chapter must be filled with exactly ten levels, so a change in the level count or
    // chapter split of the content can fail here.
    for (int chapter = 0; chapter < root.ChapterRepoModel().ChapterCount(); ++chapter)
        EXPECT_EQ(root.ChapterRepoModel().CollectChapterLevels(chapter).size(), 10u);
    EXPECT_FALSE(game::BuildInfo::Instance().gitCommitHash.empty());
}

TEST_F(SampleContentTest, LevelsCoverBothKindsCharactersAndEveryCity) {
    auto& repo = ModelController::Instance().LevelRepoModel();
    ASSERT_GE(repo.LevelCount(), 10);
    // The enum values are kept as plain integers so the sets can be compared with literal ones at
    // the end. The loop only collects; coverage is judged after the last level.
    std::set<int> kinds, characters, themes;
    bool puzzle = false, withFail = false, withoutFail = false, switches = false;
    for (auto& info : repo.Levels()) {
        const LevelAssetRef& level = *info.levelRef;
        SCOPED_TRACE(level.uniqueId);
        EXPECT_FALSE(info.isDisabled);
        kinds.insert(static_cast<int>(level.gameplayType));
        characters.insert(static_cast<int>(level.MainCharacter()->type));
        themes.insert(static_cast<int>(level.levelTheme));
        // Or-assignment keeps a true once found, so one level with a character switch is enough
        // for the whole content.
        switches |= info.hasCharacterSwitch;
        for (auto& stage : level.stages) {
            // A stage counts as a puzzle when it names a dig level. The fail phase then picks
            // which of two flags to raise, so both kinds of stage have to occur somewhere.
            puzzle |= !stage.digLevelId.empty();
            (stage.hasFailPhase ? withFail : withoutFail) = true;
        }
        // Each level sits in the index of its kind, and its template is named after it.
        if (level.gameplayType == LevelAssetRef::GameplayType::StoryChoice)
            EXPECT_EQ(game::BuildLevelIndex::Instance().TryFindLevel(level.uniqueId), &level);
        else
            EXPECT_EQ(game::BuildDanceLevelIndex::Instance().TryFindLevel(level.uniqueId), &level);
        EXPECT_NE(level.Thumbnail().TryLoadResourceObject(), nullptr);
        engine::Prefab* prefab = level.LevelPrefab().TryLoadResourceObject();
        // Stops the test on null, because the next line goes through the pointer.
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->Root()->name(), level.uniqueId);
    }
    // Equality works both ways: a missing value fails, and so does a value beyond those listed.
    // Adding a new kind, character or theme to the content means extending these sets.
    EXPECT_EQ(kinds, (std::set<int>{0, 1}));
    EXPECT_EQ(characters, (std::set<int>{0, 1}));
    EXPECT_EQ(themes, (std::set<int>{0, 1, 2, 3}));
    EXPECT_TRUE(puzzle);
    EXPECT_TRUE(withFail);
    EXPECT_TRUE(withoutFail);
    EXPECT_TRUE(switches);
}

TEST_F(SampleContentTest, EverySkinHasAnAttachSetPerSkeletonOfItsCharacter) {
    // Collects the ids for two uses: insert reports a duplicate through its second value, and the
    // finished set is searched for the required skins below.
    std::set<std::string> ids;
    for (auto& skin : game::CharacterSkinRegistry::Instance().Skins()) {
        SCOPED_TRACE(skin->skinId);
        EXPECT_TRUE(ids.insert(skin->skinId).second);
        EXPECT_NE(skin->SkinIcon(), nullptr);
        // Zumbleroo has a single skeleton, while Glimmerjay has separate front and back ones, so a
        // Glimmerjay skin needs two attach sets.
        const std::vector<SkeletonType> skeletons =
            skin->Character()->type == Type::Zumbleroo
                ? std::vector<SkeletonType>{SkeletonType::Zumbleroo}
                : std::vector<SkeletonType>{SkeletonType::GlimmerjayFront, SkeletonType::GlimmerjayBack};
        for (SkeletonType t : skeletons) {
            game::SkeletonAttachSet* set = skin->RetrieveAttachSet(t);
            ASSERT_NE(set, nullptr) << game::ToString(t);
            // Guards against an entry that is listed for one skeleton but points at a set made for
            // another.
            EXPECT_EQ(set->skeletonType, t);
            // Without an atlas the region lookups below would go through a null pointer, so the
            // test stops here.
            ASSERT_NE(set->atlas.Get(), nullptr);
            EXPECT_FALSE(set->attachList.empty());
            for (auto& entry : set->attachList)
                EXPECT_NE(set->atlas->FindRegion(entry.regionName), nullptr) << entry.regionName;
        }
    }
    // These ids are named in code by the tests, two of them as the starting skins, so the content
    // has to keep them.
    for (const char* needed : {"ZbNakedUnderwear", "GjYellowTracksuit", "GjZebraStripes"})
        EXPECT_TRUE(ids.count(needed)) << needed;
    EXPECT_TRUE(world.Logs(engine::LogType::Warning).empty());
}

// Each skin dresses the skeletons of its character: every texture path its attach sets replace is
// drawn by an attachment of that skeleton, and the skeletons have the animations levels play.
TEST_F(SampleContentTest, CharacterSkeletonsDrawEveryPathTheSkinsReplace) {
    // The paths are loaded by name here, independently of the skins, so the two sides can be
    // compared afterwards.
    const std::map<SkeletonType, std::string> skeletonPaths = {
        {SkeletonType::Zumbleroo, "Characters/Skeletons/Zumbleroo"},
        {SkeletonType::GlimmerjayFront, "Characters/Skeletons/Glimmerjay"},
        {SkeletonType::GlimmerjayBack, "Characters/Skeletons/GlimmerjayBack"},
    };
    // First half of the check: for each skeleton, the texture paths its attachments draw. The
    // second half looks up the skins' paths in it.
    std::map<SkeletonType, std::set<std::string>> drawn;
    for (auto& [type, path] : skeletonPaths) {
        SCOPED_TRACE(path);
        auto* asset = engine::Resources::Load<skeleton::SkeletonDataAsset>(path);
        ASSERT_NE(asset, nullptr);
        ASSERT_NE(asset->GetAtlasAsset(), nullptr);
        // Taken as a reference only after the asset and its atlas were found.
        const skeleton::SkeletonData& data = asset->GetSkeletonData();
        ASSERT_NE(data.DefaultSkin(), nullptr);
        for (auto& skin : data.Skins())
            for (auto& entry : skin->GetAttachments())
                if (auto* textured = dynamic_cast<skeleton::TexturedAttachment*>(entry.attachment.get())) {
                    // Gathers from all skins of the skeleton data, not just the default one.
                    // Attachments that are not textured fail the cast and are passed over, as they
                    // have no path to replace.
                    drawn[type].insert(textured->Path());
                    EXPECT_NE(textured->Region(), nullptr) << textured->Path();
                }
        // The seven names must exist in each of the three skeletons, including the back view.
        for (const char* animation : {"idle", "talk", "happy", "sad", "surprised", "walk", "dance"})
            EXPECT_NE(data.FindAnimation(animation), nullptr) << animation;
    }
    // Counts the comparisons made. Without it, content with empty attach lists would pass the
    // loops below without checking anything.
    int replaced = 0;
    for (auto& skin : game::CharacterSkinRegistry::Instance().Skins())
        for (auto& entry : skin->attachSetEntries) {
            game::SkeletonAttachSet* set = skin->RetrieveAttachSet(entry.SkeletonType());
            ASSERT_NE(set, nullptr) << skin->skinId;
            for (auto& attach : set->attachList)
                for (auto& texturePath : attach.texturePaths) {
                    // Looks only among the paths of the set's own skeleton, so a front texture in
                    // a back set fails. For a skeleton type with nothing collected, the map yields
                    // an empty set and the check fails cleanly.
                    EXPECT_TRUE(drawn[set->skeletonType].count(texturePath))
                        << skin->skinId << ": " << texturePath;
                    ++replaced;
                }
        }
    EXPECT_GT(replaced, 0);
    // Covers the loads above as well, since a resource can be found and still log a warning.
    EXPECT_TRUE(world.Logs(engine::LogType::Warning).empty());
}

}  // namespace
