/*
 * Checks how the skin model chooses, stores and announces what each character wears. A test sets
 * preferences and config, builds a model, which settles both outfits during construction, and then
 * compares the model's answers, the preference keys and the messages caught by the log. Building a
 * second model over the same preferences plays the part of the next start. Two facts are kept
 * apart throughout: which skin is worn and which skins have been received.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "game/CharacterSkins/CharacterSkinRegistry.h"
#include "game/Model/CharacterSkinModel.h"
#include "platform/engine/Errors.h"
#include "tests/game/Model/ModelTestBase.h"
#include "tests/game/Model/SkinMessageLog.h"
#include "tests/support/Throws.h"

namespace {

using Type = game::PlayableCharacterDef::Type;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixture registry: ZbNakedUnderwear, ZbHoodie, GjYellowTracksuit, GjZebraStripes.
class CharacterSkinModelTest : public test::ModelTestBase {
protected:
    // Construction reads the preferences and may write defaults, so stored values and config have
    // to be set before this call.
    game::CharacterSkinModel Model() {
        return game::CharacterSkinModel(game::CharacterSkinRegistry::Instance(), config);
    }
    static std::vector<std::string> Ids(const std::vector<game::CharacterSkinModel::SkinEntry*>& entries) {
        std::vector<std::string> ids;
        for (auto* e : entries) ids.push_back(e->SkinId());
        return ids;
    }
    // A character without a skin gives "none", so that state can be compared like an ID.
    std::string Worn(const game::CharacterSkinModel& m, Type t) {
        auto* e = m.GetCurrentSkin(t);
        return e ? e->SkinId() : "none";
    }

    game::GameConfig config;
    // Built with the fixture, before any model, so it also catches the messages sent during
    // construction.
    test::SkinMessageLog messages;
};

TEST_F(CharacterSkinModelTest, FirstStartDressesBothCharactersInTheirOwnedDefaults) {
    auto m = Model();
    EXPECT_EQ(Worn(m, Type::Zumbleroo), "ZbNakedUnderwear");
    EXPECT_EQ(Worn(m, Type::Glimmerjay), "GjYellowTracksuit");
    EXPECT_THAT(messages.seen, ElementsAre("ZbNakedUnderwear", "GjYellowTracksuit"));
    EXPECT_EQ(Prefs().GetInt("CharacterSkinModel.Skin.ZbNakedUnderwear.Received"), 1);
    EXPECT_EQ(Prefs().GetInt("CharacterSkinModel.Skin.GjYellowTracksuit.Received"), 1);
    EXPECT_EQ(StoredText("CharacterSkinModel.Character.Zumbleroo.Skin"), "ZbNakedUnderwear");
    EXPECT_EQ(StoredText("CharacterSkinModel.Character.Glimmerjay.Skin"), "GjYellowTracksuit");
    // Construction saves what it sets; nothing is left for a later caller to flush.
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    EXPECT_TRUE(m.FindSkinOrThrow("ZbNakedUnderwear").IsUserReceived());
    EXPECT_FALSE(m.FindSkinOrThrow("ZbHoodie").IsUserReceived());

    // The next start finds both skins stored and sends nothing.
    messages.seen.clear();
    auto again = Model();
    EXPECT_THAT(messages.seen, IsEmpty());
    EXPECT_EQ(Worn(again, Type::Glimmerjay), "GjYellowTracksuit");
}

TEST_F(CharacterSkinModelTest, ConfiguredDefaultSkinsFallBackWhenBlank) {
    struct Case {
        std::optional<std::string> configured;
        const char* expected;
    };
    // Null, empty and whitespace-only all count as blank and give ZbNakedUnderwear; ZbHoodie is
    // used as configured.
    const Case cases[] = {{std::nullopt, "ZbNakedUnderwear"},
                          {"", "ZbNakedUnderwear"},
                          {" \t ", "ZbNakedUnderwear"},
                          {"ZbHoodie", "ZbHoodie"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.configured.value_or("<null>"));
        // Without this, the skin stored by the case before would be read back and the configured
        // default would not be consulted.
        Prefs().DeleteAll();
        config.skinDefaultZb = c.configured;
        auto m = Model();
        EXPECT_EQ(Worn(m, Type::Zumbleroo), c.expected);
        EXPECT_TRUE(m.FindSkinOrThrow(c.expected).IsUserReceived());
    }
    Prefs().DeleteAll();
    // An unknown ID is not blank, so there is no fallback: construction throws.
    config.skinDefaultGj = "GjNope";
    EXPECT_TRUE(test::ThrowsWithMessage<engine::ArgumentException>([&] { Model(); },
                                                                   "Cannot find skin with ID: GjNope"))
        << "expected a throw";
}

TEST_F(CharacterSkinModelTest, StoredStateIsReadBack) {
    Prefs().SetString("CharacterSkinModel.Character.Zumbleroo.Skin", "ZbHoodie");
    Prefs().SetString("CharacterSkinModel.Character.Glimmerjay.Skin", "GjGone");  // unknown: default again
    // The flag need not be 1: 3 reads as received, while -1, though not zero, does not.
    Prefs().SetInt("CharacterSkinModel.Skin.GjZebraStripes.Received", 3);
    Prefs().SetInt("CharacterSkinModel.Skin.ZbHoodie.Received", -1);
    auto m = Model();
    EXPECT_EQ(Worn(m, Type::Zumbleroo), "ZbHoodie");
    EXPECT_EQ(Worn(m, Type::Glimmerjay), "GjYellowTracksuit");
    // Only the replaced outfit is announced; ZbHoodie came from the store unchanged.
    EXPECT_THAT(messages.seen, ElementsAre("GjYellowTracksuit"));
    EXPECT_TRUE(m.FindSkinOrThrow("GjZebraStripes").IsUserReceived());
    EXPECT_FALSE(m.FindSkinOrThrow("ZbHoodie").IsUserReceived());  // wearing it is not owning it
}

TEST_F(CharacterSkinModelTest, SkinsOfTheOtherCharacterAreRefused) {
    auto m = Model();
    messages.seen.clear();
    EXPECT_TRUE(test::Throws<engine::ArgumentException>(
        [&] { m.SetCurrentSkin(Type::Zumbleroo, &m.FindSkinOrThrow("GjZebraStripes")); },
        [&](const engine::ArgumentException& e) {
            EXPECT_STREQ(e.what(),
                         "Trying to assign skin with ID \"GjZebraStripes\" to a wrong character: Zumbleroo");
        }))
        << "expected a throw";
    // The refusal leaves no trace: the old outfit stays stored and no message goes out.
    EXPECT_EQ(StoredText("CharacterSkinModel.Character.Zumbleroo.Skin"), "ZbNakedUnderwear");
    EXPECT_THAT(messages.seen, IsEmpty());

    // Any skin of the right character can be worn, owned or not.
    m.SetCurrentSkin(Type::Glimmerjay, &m.FindSkinOrThrow("GjZebraStripes"));
    EXPECT_EQ(Worn(m, Type::Glimmerjay), "GjZebraStripes");
    // Null takes the skin off: the key is removed rather than blanked, and the log shows "none".
    m.SetCurrentSkin(Type::Glimmerjay, nullptr);
    EXPECT_FALSE(Prefs().HasKey("CharacterSkinModel.Character.Glimmerjay.Skin"));
    EXPECT_EQ(Worn(m, Type::Glimmerjay), "none");
    EXPECT_THAT(messages.seen, ElementsAre("GjZebraStripes", "none"));
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
}

TEST_F(CharacterSkinModelTest, Lookups) {
    auto m = Model();
    EXPECT_THAT(Ids(m.FindAllCharacterSkins(Type::Zumbleroo)), ElementsAre("ZbNakedUnderwear", "ZbHoodie"));
    EXPECT_THAT(Ids(m.FindAllCharacterSkins(Type::Glimmerjay)),
                ElementsAre("GjYellowTracksuit", "GjZebraStripes"));
    // IDs match by exact case, and a miss gives null here, where SetSkinAsUserReceived throws.
    EXPECT_EQ(m.TryFindSkin("zbhoodie"), nullptr);
    EXPECT_EQ(m.TryFindSkin(""), nullptr);
    // Stops before the index below if the list is short. Both Zb skins come first in the registry,
    // so index 2 is GjYellowTracksuit.
    ASSERT_EQ(m.Skins().size(), 4u);
    EXPECT_EQ(m.Skins()[2]->SkinDef()->Character()->type, Type::Glimmerjay);

    m.SetSkinAsUserReceived("ZbHoodie");
    EXPECT_TRUE(m.FindSkinOrThrow("ZbHoodie").IsUserReceived());
    EXPECT_EQ(Prefs().GetInt("CharacterSkinModel.Skin.ZbHoodie.Received"), 1);
    EXPECT_THROW(m.SetSkinAsUserReceived("ZbNope"), engine::ArgumentException);
}

}  // namespace
