/*
 * Pins down how InMemoryDataService turns the JSON text of a game section into typed config
 * structs. Text goes in through SetGameSectionJson; GetCustomConfig then starts from the struct's
 * code defaults and lays the JSON members over them through its Serialize. The first successful
 * read of a type is kept, so a test sets its text before asking for that type, while a null result
 * is not kept and the next call tries again. Skipped members and unusable texts show up as log
 * lines in the test's World.
 */
#include <gtest/gtest.h>

#include <optional>

#include "kit/Runtime/Config/NullableField.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "platform/engine/Fields.h"
#include "tests/support/World.h"

namespace {

using Strings = std::vector<std::string>;

struct Limits {
    int low = 1;
    int high = 9;
    void Serialize(engine::Fields& f) {
        f("low", low);
        f("high", high);
    }
};

// Holds a number, a string, a list, a nullable and a nested record, so one struct shows how each
// kind reacts to a missing or mistyped member. Its default count and name differ from those the
// tests send, which lets an expectation tell a default from a value that was read.
struct SampleConfig : kit::OmbrakitConfig {
    int count = 3;
    std::string name = "sample";
    std::vector<int> stages = {1, 2};
    std::optional<std::string> label;
    Limits limits;
    void Serialize(engine::Fields& f) override {
        f("count", count);
        f("name", name);
        f("stages", stages);
        kit::NullableField(f, "label", label);
        f("limits", limits);
    }
};

// Shares the member name count with SampleConfig, so both types can be read from one text and
// still be kept apart by type.
struct OtherConfig : kit::OmbrakitConfig {
    int count = 0;
    void Serialize(engine::Fields& f) override { f("count", count); }
};

class InMemoryDataServiceTest : public ::testing::Test {
protected:
    // Declared before data, so it exists when the service is built and is destroyed after it.
    test::World world;
    kit::InMemoryDataService data{{"0.9", "1.0", 4, false, {}}};
};

TEST_F(InMemoryDataServiceTest, NoGameSectionGivesNoneUntilOneIsApplied) {
    EXPECT_EQ(data.GetCustomConfig<SampleConfig>(), nullptr);
    data.SetGameSectionJson("");
    EXPECT_EQ(data.GetCustomConfig<SampleConfig>(), nullptr);

    data.SetGameSectionJson(R"({"count": 5, "name": "remote", "adConfig": {"skipAfterAppStart": 10}})");
    auto config = data.GetCustomConfig<SampleConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->count, 5);
    EXPECT_EQ(config->name, "remote");
    EXPECT_EQ(config->stages, (std::vector<int>{1, 2}));  // absent: code default
    EXPECT_EQ(data.CurrentConfigVersion(), "1.0");
    EXPECT_EQ(data.InitialConfigVersion(), "0.9");
}

TEST_F(InMemoryDataServiceTest, EachTypeIsBuiltOnceAndKept) {
    data.SetGameSectionJson(R"({"count": 5})");
    auto first = data.GetCustomConfig<SampleConfig>();
    auto other = data.GetCustomConfig<OtherConfig>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->count, 5);

    // A later configuration does not reach a section already built.
    data.SetGameSectionJson(R"({"count": 8})");
    // Even with the text taken away, both sections must come back as the same objects.
    data.SetGameSectionJson(std::nullopt);
    EXPECT_EQ(data.GetCustomConfig<SampleConfig>(), first);
    EXPECT_EQ(data.GetCustomConfig<OtherConfig>(), other);
    EXPECT_EQ(first->count, 5);
}

TEST_F(InMemoryDataServiceTest, AMemberThatDoesNotConvertKeepsItsDefaultAndTheRestApplies) {
    // Three members fail: count is text, stages has text as its second element and limits.high is
    // a boolean. That gives three warnings, one for each outer member, and the good low of 2 is
    // dropped along with its record.
    data.SetGameSectionJson(
        R"({"count": "many", "name": "remote", "stages": [4, "x"], "limits": {"low": 2, "high": true},
            "label": "L"})");
    auto config = data.GetCustomConfig<SampleConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->count, 3);
    EXPECT_EQ(config->name, "remote");
    EXPECT_EQ(config->stages, (std::vector<int>{1, 2}));  // not half-read
    EXPECT_EQ(config->limits.low, 1);                     // a nested record stands or falls whole
    EXPECT_EQ(config->limits.high, 9);
    EXPECT_EQ(config->label, "L");
    const Strings warnings = world.Logs(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    // Searching backwards from position 0 can match only at the very start, so this tests a prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(warnings[0].rfind("[DataService] SampleConfig: member \"count\" skipped", 0), 0u)
        << warnings[0];
}

TEST_F(InMemoryDataServiceTest, NullClearsANullableFieldAndAbsentKeepsIt) {
    struct Case {
        const char* json;
        std::optional<std::string> label;
    };
    const Case cases[] = {
        {R"({})", std::nullopt},
        {R"({"label": null})", std::nullopt},
        {R"({"label": "x"})", "x"},
        {R"({"label": 4})", std::nullopt},  // skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new service for each case: the fixture's one would keep the SampleConfig of the first
        // case and never read the other texts.
        kit::InMemoryDataService service;
        service.SetGameSectionJson(c.json);
        auto config = service.GetCustomConfig<SampleConfig>();
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->label, c.label);
    }
}

TEST_F(InMemoryDataServiceTest, ATextThatIsNotAnObjectGivesNoneAndIsTriedAgain) {
    // The first text is cut off; the other two are valid JSON but not objects. All three must end
    // in the same error.
    for (const char* text : {"{\"count\": ", "[1, 2]", "null"}) {
        SCOPED_TRACE(text);
        world.ClearLogs();
        data.SetGameSectionJson(text);
        EXPECT_EQ(data.GetCustomConfig<SampleConfig>(), nullptr);
        EXPECT_EQ(world.Logs(engine::LogType::Error),
                  Strings{"[DataService] Game section is not a JSON object; no SampleConfig read"});
    }
    data.SetGameSectionJson(R"({"count": 6})");
    auto config = data.GetCustomConfig<SampleConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->count, 6);
}

}  // namespace
