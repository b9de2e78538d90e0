#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/JsonValue.h"
#include "platform/engine/Resources.h"
#include "tests/support/World.h"

namespace {

using engine::JsonText;
using testing::HasSubstr;

std::string Nested(int depth, const std::string& open = "[", const std::string& close = "]") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonTextTest, DocumentsNestedPastTheBoundAreRefusedBeforeParsing) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"at the bound", Nested(JsonText::MaxDepth), true},
        {"one past", Nested(JsonText::MaxDepth + 1), false},
        {"objects past", Nested(JsonText::MaxDepth + 1, R"({"a":)", "}"), false},
        {"far past, as from the network", Nested(200000), false},
        {"unclosed far past", std::string(100000, '['), false},
        {"brackets inside strings", "[\"" + std::string(1000, '[') + "\"]", true},
        {"escaped quote keeps the string open", "[\"\\\"" + std::string(1000, '{') + "\"]", true},
        {"siblings of depth one", "[[],[],[],[],[]]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const nlohmann::json doc = JsonText::Parse(c.text, &error);
        EXPECT_EQ(!doc.is_discarded(), c.accepted) << error;
        if (!c.accepted && JsonText::TooDeep(c.text)) {
            EXPECT_EQ(error, "nested deeper than 64 levels");
        }
    }
}

TEST(JsonTextTest, FailuresNameTheirSource) {
    try {
        JsonText::ParseOrThrow("{\"a\": ", "remote answer");
        ADD_FAILURE() << "accepted";
    } catch (const engine::FormatException& e) {
        EXPECT_THAT(e.what(), testing::StartsWith("remote answer is not valid JSON (malformed JSON at byte"));
    }
    try {
        JsonText::ParseOrThrow(Nested(100), "cache");
        ADD_FAILURE() << "accepted";
    } catch (const engine::FormatException& e) {
        EXPECT_STREQ(e.what(), "cache is not valid JSON (nested deeper than 64 levels)");
    }
    EXPECT_TRUE(JsonText::Parse<nlohmann::ordered_json>(Nested(65)).is_discarded());
}

TEST(JsonTextTest, FilesAreReadOrNamedWithWhatIsWrong) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "jsontext-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(tmpl.data());
    std::ofstream(dir / "good.json") << R"({"a": 1})";
    std::ofstream(dir / "empty.json");
    std::ofstream(dir / "locked.json") << "{}";
    ::chmod((dir / "locked.json").c_str(), 0);
    std::filesystem::create_directory(dir / "folder.json");

    EXPECT_EQ(JsonText::ReadDocument(dir / "good.json"), (nlohmann::json{{"a", 1}}));
    EXPECT_EQ(JsonText::ReadDocument(dir / "missing.json"), std::nullopt);
    struct Case {
        const char* file;
        const char* message;
    };
    std::vector<Case> cases = {{"folder.json", "folder.json is a directory"},
                               {"empty.json", "empty.json is not valid JSON (malformed JSON at byte"}};
    if (::geteuid() != 0) cases.push_back({"locked.json", "locked.json cannot be read"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            JsonText::ReadDocument(dir / c.file);
            ADD_FAILURE() << "accepted";
        } catch (const engine::FormatException& e) {
            EXPECT_THAT(e.what(), HasSubstr((dir / c.message).string()));
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(JsonValueTest, ValuesAreReadStrictlyAndNumbersChecked) {
    const auto bad = [](auto read) {
        try {
            read();
        } catch (const engine::FormatException& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    using nlohmann::json;
    EXPECT_EQ(bad([] { engine::JsonValue<int>(json::parse("1e300")); }), "number out of range (1e+300)");
    EXPECT_EQ(bad([] { engine::JsonValue<int32_t>(json(int64_t{1} << 40)); }), "number out of range (1099511627776)");
    EXPECT_EQ(bad([] { engine::JsonValue<float>(json::parse("1e300")); }), "number out of range (1e+300)");
    EXPECT_EQ(bad([] { engine::JsonValue<int>(json(true)); }), "expected a number");
    EXPECT_EQ(bad([] { engine::JsonValue<bool>(json(1)); }), "expected a boolean");
    EXPECT_EQ(bad([] { engine::JsonValue<std::string>(json(1)); }), "expected a string");
    EXPECT_EQ(bad([] { engine::JsonValue<std::vector<int>>(json::parse("[1, 1e300]")); }),
              "number out of range (1e+300)");
    EXPECT_EQ(bad([] { engine::JsonValue<std::map<std::string, std::string>>(json::parse(R"({"a": 2})")); }),
              "expected a string");

    EXPECT_EQ(engine::JsonValue<int>(json(7)), 7);
    EXPECT_EQ(engine::JsonValue<std::optional<int>>(json()), std::nullopt);
    EXPECT_EQ(engine::JsonValue<std::vector<std::string>>(json::parse(R"(["a", "b"])")),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ((engine::JsonValue<std::map<std::string, int>>(json::parse(R"({"x": 1})"))),
              (std::map<std::string, int>{{"x", 1}}));
}

// Content goes through the same bound: a deep asset is a content error naming its file, before the
// builder's copies of the document could recurse through it.
TEST(JsonTextTest, ContentNestedTooDeepIsAContentErrorNamingTheFile) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "jsontext-content-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(tmpl.data());
    std::filesystem::create_directories(dir / "Scenes");
    std::filesystem::create_directories(dir / "Resources");
    std::ofstream(dir / "Scenes" / "BuildSettings.json") << R"({"scenes": []})";
    std::ofstream(dir / "Resources" / "Deep.json") << R"({"type": "text", "text": "x", "pad": )" << Nested(100000)
                                                    << "}";
    {
        test::WorldOptions o;
        o.contentDir = dir.string();
        test::World world(o);
        try {
            engine::Resources::Load<engine::TextAsset>("Deep");
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentException& e) {
            EXPECT_STREQ(e.what(), ((dir / "Resources" / "Deep.json").string() + ": nested deeper than 64 levels").c_str());
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
