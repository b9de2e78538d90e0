/*
 * Exercises the localization table and the component that copies one of its texts into a label.
 * Setup merges rows into static state and settles the language from the device, GetLocalizedText
 * looks a key up in that language and fills placeholders, and the component does such a lookup
 * once when it starts. The order therefore matters: device language first, then Setup, then the
 * frame in which the label starts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kit/Runtime/Plinquo/PlinquoLocalization.h"
#include "kit/Runtime/Plinquo/PlinquoLocalizationText.h"
#include "platform/android/AndroidBridge.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"

namespace {

using kit::PlinquoLanguages;
using kit::PlinquoLocalization;

// Languages not passed are stored as empty strings, and a lookup in them yields empty text, not
// the English one.
kit::LocalizationData Row(std::string code, std::string en, std::string fr = {}, std::string hi = {},
                          std::string zh = {}) {
    kit::LocalizationData r;
    r.code = std::move(code);
    r.en = std::move(en);
    r.fr = std::move(fr);
    r.hi = std::move(hi);
    r.zh = std::move(zh);
    return r;
}

TEST(PlinquoLocalizationTest, TheLanguageComesFromTheSystemAndUnsupportedOnesFallBackToEnglish) {
    struct Case {
        engine::SystemLanguage system;
        const char* localeLanguage;
        PlinquoLanguages expected;
        const char* text;
        const char* warning;  // none: no warning
    };
    // The system language decides when it is known. Unknown hands the choice to the locale's
    // language code: "hi" gives Hindi, while "sw" ends at English without a warning. Dutch is
    // known but unsupported, so it gives English too, this time with the warning, whose spelling
    // is compared exactly.
    const Case cases[] = {
        {engine::SystemLanguage::French, "fr", PlinquoLanguages::French, "Bonjour", nullptr},
        {engine::SystemLanguage::Dutch, "nl", PlinquoLanguages::English, "Hello",
         "Lanugage: Dutch is not supported! Changing to English!"},
        {engine::SystemLanguage::Unknown, "hi", PlinquoLanguages::Hindi, "Namaste", nullptr},
        {engine::SystemLanguage::Unknown, "sw", PlinquoLanguages::English, "Hello", nullptr},
        {engine::SystemLanguage::ChineseTraditional, "zh", PlinquoLanguages::ChineseTraditional, "Ni hao",
         nullptr},
        // A member missing from the row counts as the empty text.
        {engine::SystemLanguage::German, "de", PlinquoLanguages::German, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.system));
        test::World world;
        // Both inputs of the language choice are in place before Setup runs.
        world.rt().Device().systemLanguage = c.system;
        android::AndroidBridge::Current().GetSettings().language = c.localeLanguage;
        PlinquoLocalization::Setup({Row("greet", "Hello", "Bonjour", "Namaste", "Ni hao")});
        EXPECT_EQ(PlinquoLocalization::CurrentLanguage(), c.expected);
        EXPECT_EQ(PlinquoLocalization::GetLocalizedText("greet"), c.text);
        if (c.warning)
            EXPECT_TRUE(world.HasLog(c.warning));
        else
            EXPECT_FALSE(world.HasLogContaining("is not supported"));
    }
}

TEST(PlinquoLocalizationTest, LookupsFillTheGivenPlaceholdersOnly) {
    test::World world;
    PlinquoLocalization::Setup({Row("pair", "{1} and {2}, {1} again"), Row("all", "{1}{2}{3}{4}{5}"),
                                Row("plain", "no placeholders")});
    using V = std::optional<std::string>;
    struct Case {
        const char* key;
        V v1, v2, v3, v4, v5;
        const char* expected;
    };
    // An absent value leaves its placeholder standing, so a gap such as a missing first value does
    // not shift the others. In the fourth case {1} becomes {2} first, giving "{2} and {2}, {2}
    // again", and the second value then fills all three. An unknown key gives empty text, not the
    // key itself.
    const Case cases[] = {
        {"pair", "A", {}, {}, {}, {}, "A and {2}, A again"},
        {"pair", "A", "B", {}, {}, {}, "A and B, A again"},
        {"pair", {}, "B", {}, {}, {}, "{1} and B, {1} again"},
        {"pair", "{2}", "x", {}, {}, {}, "x and x, x again"},  // replaced in number order
        {"all", "1", "2", "3", "4", "5", "12345"},
        {"plain", "A", {}, {}, {}, {}, "no placeholders"},
        {"missing", "A", {}, {}, {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(PlinquoLocalization::GetLocalizedText(c.key, c.v1, c.v2, c.v3, c.v4, c.v5), c.expected);
    }
}

TEST(PlinquoLocalizationTest, LaterRowsReplaceKeysAndKeepTheOthersAndSetupUndoesAnOverride) {
    test::World world;
    world.rt().Device().systemLanguage = engine::SystemLanguage::French;
    // "both" has no French text yet, so a French result later on can only come from a newer row.
    PlinquoLocalization::Setup({Row("cached_only", "old", "vieux"), Row("both", "first")});
    PlinquoLocalization::OverrideLanguage(PlinquoLanguages::English);
    EXPECT_EQ(PlinquoLocalization::GetLocalizedText("cached_only"), "old");
    // This second call leaves out "cached_only" and lists "both" twice. The missing key must
    // survive, and of the two rows the last one must win. The language returns to the device's
    // French although English was forced before.
    PlinquoLocalization::Setup({Row("both", "second"), Row("both", "third", "troisieme")});
    EXPECT_EQ(PlinquoLocalization::CurrentLanguage(), PlinquoLanguages::French);
    EXPECT_EQ(PlinquoLocalization::GetLocalizedText("cached_only"), "vieux");
    EXPECT_EQ(PlinquoLocalization::GetLocalizedText("both"), "troisieme");
}

}  // namespace

namespace {

TEST(PlinquoLocalizationTextTest, TheLabelGetsItsTextOnceWhenItStarts) {
    test::World world;
    PlinquoLocalization::Setup({Row("title", "Play Again")});
    struct Case {
        const char* key;
        kit::PlinquoLocalizationText::TextTransformation how;
        bool withLabel;
        const char* expected;
    };
    using T = kit::PlinquoLocalizationText::TextTransformation;
    for (Case c : {Case{"title", T::AsIs, true, "Play Again"}, Case{"title", T::ToUpper, true, "PLAY AGAIN"},
                   Case{"title", T::ToLower, true, "play again"}, Case{"later", T::AsIs, true, ""},
                   Case{"title", T::AsIs, false, nullptr}}) {
        SCOPED_TRACE(c.key);
        // The world is shared by the rounds, so old messages are dropped; the missing-label
        // message must come from this round.
        world.ClearLogs();
        engine::GameObject* go = engine::GameObject::Create("Label");
        ui::Text* label = c.withLabel ? go->AddComponent<ui::Text>() : nullptr;
        // Text to be overwritten: the unknown key "later" must clear it, which an initially empty
        // label could not show.
        if (label) label->text = "placeholder";
        auto* text = go->AddComponent<kit::PlinquoLocalizationText>();
        // Key and case are set after AddComponent but before Step, which still works because the
        // component reads them when it starts in that frame.
        text->key = c.key;
        text->textTransformation = c.how;
        world.Step();
        if (label) {
            EXPECT_EQ(label->text, c.expected);
        } else {
            EXPECT_TRUE(world.HasLog("No Text component attached!!"));
        }
    }
    // Case changes follow Unicode, not bytes: one letter may become two, and every script changes.
    PlinquoLocalization::Setup(
        {Row("street", "Straße"), Row("dotless", "ıi"), Row("city", "Москва"), Row("shout", "ΣΟΦΊΑ ÉCOLE")});
    struct Mapped {
        const char* key;
        kit::PlinquoLocalizationText::TextTransformation how;
        const char* expected;
    };
    // "Straße" grows from six letters to seven because ß becomes SS, so the result cannot be
    // written over the input in place. Dotless ı and plain i both end as I. The Greek and Cyrillic
    // words would stay unchanged under an ASCII-only conversion.
    for (Mapped m : {Mapped{"street", T::ToUpper, "STRASSE"}, Mapped{"dotless", T::ToUpper, "II"},
                     Mapped{"city", T::ToUpper, "МОСКВА"}, Mapped{"city", T::ToLower, "москва"},
                     Mapped{"shout", T::ToLower, "σοφία école"}}) {
        SCOPED_TRACE(m.key);
        engine::GameObject* go = engine::GameObject::Create("Mapped");
        ui::Text* label = go->AddComponent<ui::Text>();
        auto* text = go->AddComponent<kit::PlinquoLocalizationText>();
        text->key = m.key;
        text->textTransformation = m.how;
        world.Step();
        EXPECT_EQ(label->text, m.expected);
    }
    // A key loaded after the label started does not reach it.
    engine::GameObject* go = engine::GameObject::Create("Late");
    ui::Text* label = go->AddComponent<ui::Text>();
    go->AddComponent<kit::PlinquoLocalizationText>()->key = "later";
    // The label starts in this frame and finds no row for its key, so it becomes empty. The second
    // Step, after the row has arrived, shows that a running label is not refreshed.
    world.Step();
    PlinquoLocalization::Setup({Row("later", "Now")});
    world.Step();
    EXPECT_EQ(label->text, "");
}

}  // namespace
