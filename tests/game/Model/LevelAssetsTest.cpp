/*
 * Checks how levels are looked up by id, ordered in a sequence and grouped into chapters. The
 * loading tests go through the global accessors, which read assets from the resources, while the
 * lookup, sequence and chapter tests build small indices in memory. Chapters sit on top: they need
 * a LevelRepoModel built from both indices and a sequence, then a GameData built from that
 * repository. Much of the rest pins down failures, including exact messages and what state remains
 * after a throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Model/ChapterRepoModel.h"
#include "game/Model/DanceLevels/BuildDanceLevelIndex.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/Levels/BuildLevelIndex.h"
#include "game/Model/Levels/LevelSequence.h"
#include "game/Model/PlayableCharacterDef.h"
#include "platform/engine/Errors.h"
#include "tests/game/Model/ModelTestBase.h"
#include "tests/support/Throws.h"

namespace {

using ::testing::ElementsAre;

class LevelAssetsTest : public test::ModelTestBase {};

TEST_F(LevelAssetsTest, IndicesAndSequenceLoadFromTheResources) {
    auto& story = game::BuildLevelIndex::Instance();
    // Repeated access must give the same object, because later checks compare level pointers.
    EXPECT_EQ(&story, &game::BuildLevelIndex::Instance());
    ASSERT_EQ(story.Levels().size(), 3u);
    game::LevelAssetRef* b = story.TryFindLevel("story_b");
    // ASSERT rather than EXPECT: the lines below dereference b, so the test has to stop here when
    // it is null.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->MainCharacter()->type, game::PlayableCharacterDef::Type::Glimmerjay);
    EXPECT_EQ(b->LevelTheme(), game::LevelTheme::Tokyo);
    EXPECT_EQ(b->Stages().size(), 2u);
    EXPECT_EQ(b->Stages()[1].digLevelId, "Fence");
    EXPECT_EQ(b->LevelPrefab().ResourcePath(), "Levels/Templates/story_b");
    // Lookup is case-sensitive and gives null for an unknown id instead of throwing. The dance
    // level is unknown here because the story index does not hold it.
    EXPECT_EQ(story.TryFindLevel("STORY_B"), nullptr);
    EXPECT_EQ(story.TryFindLevel("dance_a"), nullptr);

    auto& dance = game::BuildDanceLevelIndex::Instance();
    ASSERT_NE(dance.TryFindLevel("dance_a"), nullptr);
    EXPECT_EQ(dance.TryFindLevel("dance_a")->LevelGameplayType(),
              game::LevelAssetRef::GameplayType::DanceBattle);

    auto& sequence = game::LevelSequence::DefaultInstance();
    // The sequence mixes story and dance levels in play order, so its levels come from both
    // indices.
    EXPECT_EQ(sequence.EvalLevelListString(), "story_a, dance_a, story_b");
    // The same level objects as the indices hold: the switch flag compares characters by identity.
    EXPECT_EQ(sequence.Levels()[2].Get(), b);
}

TEST_F(LevelAssetsTest, MissingResourcesRaiseTheSameErrorOnEveryAccess) {
    test::WorldOptions o;  // the shared fixture content has none of the model's assets
    test::World empty(o);
    struct Case {
        // Kept as a callable so that the throw happens inside the expectation below, not while the
        // table is being filled.
        std::function<void()> access;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[] { game::BuildLevelIndex::Instance(); },
         "Cannot find the global BuildLevelIndex asset at \"Resources/BuildLevelIndex\". Was the file "
         "moved?"},
        {[] { game::BuildDanceLevelIndex::Instance(); },
         "Cannot find the global BuildDanceLevelIndex asset at \"Resources/BuildDanceLevelIndex\". Was the "
         "file "
         "moved?"},
        {[] { game::LevelSequence::DefaultInstance(); },
         "Cannot find the global LevelSequence asset at \"Resources/DefaultLevelSequence\". Was the file "
         "moved?"},
    };
    for (auto& c : cases)
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The second attempt shows that a failed load is not remembered as a finished one: it
            // must raise again with the same text, not hand back an empty object.
            EXPECT_TRUE(test::ThrowsWithMessage<std::exception>([&] { c.access(); }, c.message))
                << "expected a throw: " << c.message;
        }
}

TEST_F(LevelAssetsTest, IndexWithARepeatedIdOrANullEntryRaisesWhenItsMapIsFilled) {
    auto* x = MakeLevel("x", {true});
    // The two "x" entries differ in their stages, yet the id alone makes them duplicates.
    auto& twice = MakeStoryIndex({x, MakeLevel("y", {true}), MakeLevel("x", {false})});
    // "y" is unique, but the lookup still raises, since the map is filled from the whole list
    // before anything is found.
    EXPECT_THROW(twice.TryFindLevel("y"), engine::InvalidOperationException);
    // Nothing half-filled stays behind: the next lookup raises again.
    EXPECT_THROW(twice.TryFindLevel("x"), engine::InvalidOperationException);

    auto& withNull = MakeStoryIndex({x});
    // The null is appended before the first lookup, as that is when the map is filled and the
    // entry is noticed.
    withNull.levels.emplace_back(nullptr);
    EXPECT_THROW(withNull.TryFindLevel("x"), engine::InvalidOperationException);
}

TEST_F(LevelAssetsTest, SequenceRefusesNullLevels) {
    auto& sequence = MakeSequence({MakeLevel("x", {true})});
    // An empty sequence is valid; only null entries are refused.
    EXPECT_NO_THROW(game::LevelSequence::ValidateLevelSequence({}));
    EXPECT_TRUE(test::ThrowsWithMessage<engine::ArgumentException>(
        [&] {
            // The valid level ahead of the null must not get in either. Validation has to finish
            // before the old list is replaced, or the sequence would be left changed after the
            // throw.
            sequence.SetLevels({engine::Ref<game::LevelAssetRef>(MakeLevel("y", {})), nullptr});
        },
        "Level array contains a null level record."))
        << "expected a throw";
    EXPECT_EQ(sequence.EvalLevelListString(), "x");  // unchanged
}

TEST_F(LevelAssetsTest, CharacterIds) {
    EXPECT_EQ(game::PlayableCharacterDef::EvalCharacterId(game::PlayableCharacterDef::Type::Zumbleroo),
              "Zumbleroo");
    EXPECT_EQ(game::PlayableCharacterDef::EvalCharacterId(game::PlayableCharacterDef::Type::Glimmerjay),
              "Glimmerjay");
    EXPECT_TRUE(test::Throws<engine::ArgumentOutOfRangeException>(
        [&] {
            // The cast makes a value that the id lookup does not know, which must raise instead of
            // yielding an empty id.
            game::PlayableCharacterDef::EvalCharacterId(static_cast<game::PlayableCharacterDef::Type>(7));
        },
        [&](const engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "type");
            // Only the start is compared, leaving open what the exception appends to the message.
            EXPECT_THAT(e.what(), ::testing::StartsWith("Unexpected character type."));
        }))
        << "expected a throw";
    // A level that was never filled in prints as an empty string and does not throw.
    EXPECT_EQ(game::LevelAssetRef().ToString(), "");
    EXPECT_EQ(MakeLevel("named", {})->ToString(), "named");
}

TEST_F(LevelAssetsTest, ChaptersListTheFirstTenLevelsInEveryCity) {
    std::vector<game::LevelAssetRef*> levels;
    // Ten levels are needed because every chapter below lists the indices 0 to 9.
    for (int i = 0; i < 10; ++i) levels.push_back(MakeLevel("l" + std::to_string(i), {true}));
    game::LevelRepoModel repo(MakeStoryIndex(levels), MakeDanceIndex({}), MakeSequence(levels),
                              game::GameConfig{});
    game::GameData gameData(repo, game::GameConfig{});
    game::ChapterRepoModel chapters(repo, gameData);

    ASSERT_EQ(chapters.ChapterCount(), 4);
    std::vector<std::string> titles;
    std::vector<game::LevelTheme> themes;
    for (int i = 0; i < 4; ++i) {
        titles.push_back(chapters.GetChapter(i).title);
        themes.push_back(chapters.GetChapter(i).levelTheme);
        EXPECT_EQ(chapters.GetChapter(i).chapterIndex, i);
        // All four chapters list the same ten indices; they differ in title, theme and chapter
        // index.
        EXPECT_THAT(chapters.GetChapter(i).levelIndices, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    }
    EXPECT_THAT(titles, ElementsAre("New York", "Tokyo", "Paris", "Rio de Janeiro"));
    EXPECT_THAT(themes, ElementsAre(game::LevelTheme::NewYork, game::LevelTheme::Tokyo,
                                    game::LevelTheme::Paris, game::LevelTheme::RioDeJaneiro));
    auto collected = chapters.CollectChapterLevels(3);
    // Guards the access to element 9 below.
    ASSERT_EQ(collected.size(), 10u);
    EXPECT_EQ(collected[9].levelRef->uniqueId, "l9");

    // The values just outside the valid range 0 to 3.
    for (int bad : {-1, 4}) {
        EXPECT_TRUE(test::ThrowsWithMessage<engine::IndexOutOfRangeException>(
            [&] { chapters.CollectChapterLevels(bad); }, "Invalid chapter index: " + std::to_string(bad)))
            << "expected a throw";
    }
    // Clamping accepts the kind of index that collecting refuses: -2 becomes 0 and 9 becomes 3,
    // the last chapter.
    EXPECT_EQ(chapters.ClampChapterIndex(-2), 0);
    EXPECT_EQ(chapters.ClampChapterIndex(9), 3);
}

}  // namespace
