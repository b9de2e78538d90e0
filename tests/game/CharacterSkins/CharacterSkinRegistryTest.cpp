/*
 * Pins down how the skin registry loads, looks up and refuses bad content. Most tests take the
 * shared registry from Instance() and pick skins by position, so they rest on the order that the
 * first test fixes. From a skin, a skeleton type leads to an attach set, or to null when no entry
 * fits or its path does not load. The last test leaves the shared content: it validates a registry
 * filled by hand, then asks for the global one in a world that has none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/CharacterSkins/CharacterSkinRegistry.h"
#include "platform/engine/Errors.h"
#include "tests/game/Model/ModelTestBase.h"
#include "tests/support/Throws.h"

namespace {

using SkeletonType = game::SkeletonAttachSet::SkeletonType;

class CharacterSkinRegistryTest : public test::ModelTestBase {};

TEST_F(CharacterSkinRegistryTest, LoadsOnceInRegistryOrder) {
    auto& registry = game::CharacterSkinRegistry::Instance();
    // Comparing addresses shows that a second call gives the same object, not an equal copy.
    EXPECT_EQ(&registry, &game::CharacterSkinRegistry::Instance());
    std::vector<std::string> ids;
    for (auto& skin : registry.Skins()) ids.push_back(skin->ToString());
    // ElementsAre checks count and order together; the tests below rely on index 1 being ZbHoodie
    // and index 3 being GjZebraStripes.
    EXPECT_THAT(
        ids, ::testing::ElementsAre("ZbNakedUnderwear", "ZbHoodie", "GjYellowTracksuit", "GjZebraStripes"));
    EXPECT_EQ(registry.Skins()[3]->Character()->type, game::PlayableCharacterDef::Type::Glimmerjay);
}

TEST_F(CharacterSkinRegistryTest, RetrieveAttachSetTakesTheFirstEntryOfTheSkeletonType) {
    auto& zebra = *game::CharacterSkinRegistry::Instance().Skins()[3];
    game::SkeletonAttachSet* front = zebra.RetrieveAttachSet(SkeletonType::GlimmerjayFront);
    game::SkeletonAttachSet* back = zebra.RetrieveAttachSet(SkeletonType::GlimmerjayBack);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    // Two entries name the back skeleton; the first one, the back set, wins.
    EXPECT_EQ(back->Path(), "CharacterSkins/GjZebraStripes_Back");
    EXPECT_EQ(back->skeletonType, SkeletonType::GlimmerjayBack);
    ASSERT_EQ(front->attachList.size(), 1u);
    EXPECT_EQ(front->attachList[0].regionName, "zebra/body");
    EXPECT_THAT(front->attachList[0].texturePaths, ::testing::ElementsAre("jay/outfit/yellow/body"));

    // No entry names this skeleton, which is a normal answer: null and no warning, unlike the
    // broken path below.
    EXPECT_EQ(zebra.RetrieveAttachSet(SkeletonType::Zumbleroo), nullptr);
    EXPECT_TRUE(world.Logs(engine::LogType::Warning).empty());

    // A path that does not load gives none, with the link's warning each time.
    auto& hoodie = *game::CharacterSkinRegistry::Instance().Skins()[1];
    // Asking twice shows that the failed load is tried again, since the second call must add a
    // second warning.
    EXPECT_EQ(hoodie.RetrieveAttachSet(SkeletonType::Zumbleroo), nullptr);
    EXPECT_EQ(hoodie.RetrieveAttachSet(SkeletonType::Zumbleroo), nullptr);
    EXPECT_THAT(world.Logs(engine::LogType::Warning),
                ::testing::ElementsAre("Cannot load weak link resource at path \"CharacterSkins/Missing\"",
                                       "Cannot load weak link resource at path \"CharacterSkins/Missing\""));
}

TEST_F(CharacterSkinRegistryTest, AssetParentPath) {
    EXPECT_EQ(game::CharacterSkinRegistry::GetAssetParentPath("Assets/Skins/Zebra.asset"), "Assets/Skins");
    // No slash means no parent at all (nullopt), while a slash at index 0 gives a parent that is
    // the empty string.
    EXPECT_EQ(game::CharacterSkinRegistry::GetAssetParentPath("Zebra.asset"), std::nullopt);
    EXPECT_EQ(game::CharacterSkinRegistry::GetAssetParentPath("/Zebra"), "");
}

TEST_F(CharacterSkinRegistryTest, NullSkinsAndAMissingRegistryAreRefused) {
    game::CharacterSkinRegistry registry;
    // A valid skin goes first, so validation has to look past index 0 to find the null.
    registry.skins.emplace_back(game::CharacterSkinRegistry::Instance().Skins()[0]);
    registry.skins.emplace_back(nullptr);
    EXPECT_TRUE(test::ThrowsWithMessage<engine::InvalidOperationException>(
        [&] { registry.OnValidate(); }, "CharacterSkinRegistry cannot contain null skins."))
        << "expected a throw";

    test::World empty;  // content without a registry
    // The second attempt must fail with the same message: a failed lookup may not leave behind
    // something that a later call would return.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(test::Throws<engine::InvalidOperationException>(
            [&] { game::CharacterSkinRegistry::Instance(); },
            [&](const engine::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(),
                             "Cannot find the global CharacterSkinRegistry asset at "
                             "\"Resources/CharacterSkins/CharacterSkinRegistry\". Was the file moved?");
            }))
            << "expected a throw";
    }
}

}  // namespace
