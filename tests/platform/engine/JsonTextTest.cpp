/*
 * Checks that JSON text nested too deeply is refused, that failures name their source, and that
 * typed reads refuse values of the wrong kind or range. The tests build documents as strings or
 * temporary files, hand them to JsonText, JsonValue or the content loader, and compare the result
 * or the wording of the exception. Several expected messages spell the bound as 64, so changing
 * JsonText::MaxDepth means changing them too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/JsonValue.h"
#include "platform/engine/Resources.h"
#include "tests/support/TempDir.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using engine::JsonText;
using testing::HasSubstr;

// Writes all the openers, then all the closers: depth 2 gives "[[]]". With an object opener the
// innermost key gets no value, so such text is malformed at any depth above zero and suits only
// the refused cases.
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
    // What counts is how many brackets are open at once outside strings: the five siblings have
    // two open at most, and a thousand brackets inside a string add nothing. In the escaped case a
    // scan that took the backslashed quote for the end of the string would count the braces after
    // it.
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
        // The wording is fixed only where TooDeep itself confirms the cause, since refused text
        // may be malformed in other ways as well.
        if (!c.accepted && JsonText::TooDeep(c.text)) {
            EXPECT_EQ(error, "nested deeper than 64 levels");
        }
    }
}

TEST(JsonTextTest, FailuresNameTheirSource) {
    // Only the start is compared, because the byte position and the rest of the parser's text
    // follow it.
    EXPECT_TRUE(test::ThrowsWithMessage<engine::FormatException>(
        [] { JsonText::ParseOrThrow("{\"a\": ", "remote answer"); },
        testing::StartsWith("remote answer is not valid JSON (malformed JSON at byte")));
    EXPECT_TRUE(test::ThrowsWithMessage<engine::FormatException>(
        [] { JsonText::ParseOrThrow(Nested(100), "cache"); },
        "cache is not valid JSON (nested deeper than 64 levels)"));
    // One level past the bound and with no error string given, the refusal shows as a discarded
    // value; the ordered document type keeps the same bound.
    EXPECT_TRUE(JsonText::Parse<nlohmann::ordered_json>(Nested(65)).is_discarded());
}

TEST(JsonTextTest, FilesAreReadOrNamedWithWhatIsWrong) {
    const test::TempDir dir("jsontext");
    // Each unnamed stream closes at the end of its statement, so the contents are on disk before
    // anything reads them.
    std::ofstream(dir / "good.json") << R"({"a": 1})";
    std::ofstream(dir / "empty.json");
    std::ofstream(dir / "locked.json") << "{}";
    ::chmod((dir / "locked.json").c_str(), 0);
    std::filesystem::create_directory(dir / "folder.json");

    EXPECT_EQ(JsonText::ReadDocument(dir / "good.json"), (nlohmann::json{{"a", 1}}));
    // A missing file is an empty result and not an exception, which lets a caller tell it from a
    // file that exists but is unusable.
    EXPECT_EQ(JsonText::ReadDocument(dir / "missing.json"), std::nullopt);
    struct Case {
        const char* file;
        const char* message;
    };
    std::vector<Case> cases = {{"folder.json", "folder.json is a directory"},
                               {"empty.json", "empty.json is not valid JSON (malformed JSON at byte"}};
    // Root may read a file whatever its mode bits say, so the case holds only for other users.
    if (::geteuid() != 0) cases.push_back({"locked.json", "locked.json cannot be read"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Joining the message to the directory turns "folder.json is a directory" into text that
        // starts with the full path, so the path is checked too.
        EXPECT_TRUE(test::ThrowsWithMessage<engine::FormatException>(
            [&] { JsonText::ReadDocument(dir / c.file); }, HasSubstr((dir / c.message).string())));
    }
}

TEST(JsonValueTest, ValuesAreReadStrictlyAndNumbersChecked) {
    using nlohmann::json;
    // Each read is wrapped in a function so that it throws inside the check and not while the
    // table is built. Shifting 1 by 40 gives 1099511627776, which does not fit in 32 bits. The
    // vector and map entries show that one bad element fails the whole container.
    const std::pair<std::function<void()>, const char*> bad[] = {
        {[] { engine::JsonValue<int>(json::parse("1e300")); }, "number out of range (1e+300)"},
        {[] { engine::JsonValue<int32_t>(json(int64_t{1} << 40)); }, "number out of range (1099511627776)"},
        {[] { engine::JsonValue<float>(json::parse("1e300")); }, "number out of range (1e+300)"},
        {[] { engine::JsonValue<int>(json(true)); }, "expected a number"},
        {[] { engine::JsonValue<bool>(json(1)); }, "expected a boolean"},
        {[] { engine::JsonValue<std::string>(json(1)); }, "expected a string"},
        {[] { engine::JsonValue<std::vector<int>>(json::parse("[1, 1e300]")); },
         "number out of range (1e+300)"},
        {[] { engine::JsonValue<std::map<std::string, std::string>>(json::parse(R"({"a": 2})")); },
         "expected a string"},
    };
    for (const auto& [read, message] : bad) {
        SCOPED_TRACE(message);
        EXPECT_TRUE(test::ThrowsWithMessage<engine::FormatException>(read, message));
    }

    EXPECT_EQ(engine::JsonValue<int>(json(7)), 7);
    // A default-built json is null, which an optional reads as empty instead of failing on the
    // kind.
    EXPECT_EQ(engine::JsonValue<std::optional<int>>(json()), std::nullopt);
    EXPECT_EQ(engine::JsonValue<std::vector<std::string>>(json::parse(R"(["a", "b"])")),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ((engine::JsonValue<std::map<std::string, int>>(json::parse(R"({"x": 1})"))),
              (std::map<std::string, int>{{"x", 1}}));
}

// Content goes through the same bound: a deep asset is a content error naming its file, before the
// builder's copies of the document could recurse through it.
TEST(JsonTextTest, ContentNestedTooDeepIsAContentErrorNamingTheFile) {
    const test::TempDir dir("jsontext-content");
    std::filesystem::create_directories(dir / "Scenes");
    std::filesystem::create_directories(dir / "Resources");
    std::ofstream(dir / "Scenes" / "BuildSettings.json") << R"({"scenes": []})";
    // The type and text fields are ordinary; only the extra "pad" field is too deep, so the depth
    // is what fails the load.
    std::ofstream(dir / "Resources" / "Deep.json")
        << R"({"type": "text", "text": "x", "pad": )" << Nested(100000) << "}";
    test::WorldOptions o;
    o.contentDir = dir.String();
    test::World world(o);
    EXPECT_TRUE(test::ThrowsWithMessage<engine::ContentException>(
        [] { engine::Resources::Load<engine::TextAsset>("Deep"); },
        (dir / "Resources" / "Deep.json").string() + ": nested deeper than 64 levels"));
}

}  // namespace
