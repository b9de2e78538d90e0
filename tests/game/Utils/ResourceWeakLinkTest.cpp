/*
 * Checks links that store a resource path and load the asset on request, and the BuildInfo asset
 * that is looked up once and then kept. The link tests run in a world that reads the foundation
 * content folder and count its warnings to tell silent results from reported failures. BuildInfo
 * is tested with that content and without it. Types must be registered with the runtime before a
 * test asks for a BuildInfo.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/GameTypes.h"
#include "game/Utils/BuildInfo.h"
#include "game/Utils/ResourceWeakLink.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Errors.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

test::WorldOptions FoundationContent() {
    test::WorldOptions o;
    o.contentDir = test::World::DataPath("game/foundation/content");
    return o;
}

class ResourceWeakLinkTest : public ::testing::Test {
protected:
    // Counts the warnings logged so far in this test's world, so later checks compare against a
    // running total.
    int Warnings() const { return static_cast<int>(world.Logs(engine::LogType::Warning).size()); }
    test::World world{FoundationContent()};
};

TEST_F(ResourceWeakLinkTest, LoadsItsAssetOnEveryCall) {
    game::ResourceWeakLink<engine::TextAsset> link("Texts/Greeting", "a1b2");
    engine::TextAsset* text = link.TryLoadResourceObject();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Hello");
    EXPECT_EQ(link.TryLoadResourceObject(), text);
    EXPECT_EQ(link.ToString(), "Texts/Greeting");
    EXPECT_EQ(link.AssetGuid(), "a1b2");

    // The cast changes only the type asked for: path and guid are carried over, and loading as the
    // base type finds the same object.
    auto cast = link.Cast<engine::Asset>();
    EXPECT_EQ(cast.ResourcePath(), "Texts/Greeting");
    EXPECT_EQ(cast.AssetGuid(), "a1b2");
    EXPECT_EQ(cast.TryLoadResourceObject(), text);
}

TEST_F(ResourceWeakLinkTest, AnEmptyPathIsSilentAndAMissingAssetWarnsEachTime) {
    EXPECT_EQ(game::ResourceWeakLink<engine::TextAsset>().TryLoadResourceObject(), nullptr);
    EXPECT_EQ(Warnings(), 0);

    game::ResourceWeakLink<engine::TextAsset> missing("Texts/Nowhere");
    EXPECT_EQ(missing.TryLoadResourceObject(), nullptr);
    EXPECT_EQ(missing.TryLoadResourceObject(), nullptr);
    EXPECT_EQ(world.Logs(engine::LogType::Warning),
              (std::vector<std::string>{"Cannot load weak link resource at path \"Texts/Nowhere\"",
                                        "Cannot load weak link resource at path \"Texts/Nowhere\""}));

    // Present, but not of the asked kind.
    game::RegisterTypes(world.rt().Types());
    game::ResourceWeakLink<game::BuildInfo> wrongKind("Texts/Greeting");
    // The text asset exists at this path but is not a BuildInfo, so the result is null and the
    // total rises from 2 to 3.
    EXPECT_EQ(wrongKind.TryLoadResourceObject(), nullptr);
    EXPECT_EQ(Warnings(), 3);
}

TEST_F(ResourceWeakLinkTest, ReadsAndWritesItsTwoDocumentFields) {
    nlohmann::json doc = {{"resourcePath", "Texts/Greeting"}, {"assetGuid", "g"}};
    game::ResourceWeakLink<engine::TextAsset> link;
    engine::Fields read(engine::Fields::Mode::Read, doc, nullptr);
    link.Serialize(read);
    EXPECT_EQ(link.ResourcePath(), "Texts/Greeting");
    EXPECT_EQ(link.AssetGuid(), "g");
    // Reading the link loads nothing.
    EXPECT_EQ(link.resourceObject.Get(), nullptr);

    nlohmann::json out = nlohmann::json::object();
    engine::Fields write(engine::Fields::Mode::Write, out, nullptr);
    link.Serialize(write);
    // The json library keeps object keys sorted, so assetGuid comes first whatever order the
    // fields were written in.
    EXPECT_EQ(out.dump(), R"({"assetGuid":"g","resourcePath":"Texts/Greeting"})");
}

TEST(BuildInfoTest, LoadsTheAssetOnceAndKeepsIt) {
    test::World world(FoundationContent());
    game::RegisterTypes(world.rt().Types());
    game::BuildInfo& info = game::BuildInfo::Instance();
    EXPECT_EQ(info.gitCommitHash.substr(0, 7), "3f9c2e7");
    // Comparing addresses shows that the second access returns the very same object and not an
    // equal copy.
    EXPECT_EQ(&game::BuildInfo::Instance(), &info);
}

TEST(BuildInfoTest, AMissingAssetRaisesOnEveryAccess) {
    test::World world;  // content without a BuildInfo asset
    game::RegisterTypes(world.rt().Types());
    // The second pass shows that a repeated access raises the same error again instead of
    // returning something empty.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(test::Throws<engine::InvalidOperationException>(
            [&] { game::BuildInfo::Instance(); },
            [&](const engine::InvalidOperationException& e) {
                EXPECT_STREQ(
                    e.what(),
                    "Cannot find the global BuildInfo asset at \"Assets/Resources/BuildInfo\". Was the file "
                    "moved?");
            }));
    }
    // The failure is kept even when the asset turns up later.
    auto late = std::make_unique<game::BuildInfo>();
    world.rt().Assets().Add("BuildInfo", std::move(late));
    // A lookup that succeeded in another world must not leak into this one, or this access would
    // not raise. The outcome is therefore tied to the running world.
    EXPECT_THROW(game::BuildInfo::Instance(), engine::InvalidOperationException);
}

}  // namespace
