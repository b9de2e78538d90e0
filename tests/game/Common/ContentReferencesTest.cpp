// Every document of the game's content is reached: through another document's reference (an
// "$asset", a prefab "instance", the "resourcePath" of a level record or a skin's attach set), the
// scene list, or a name the code loads it by. A file nothing reaches is one a generator or a hand
// edit left behind; a reference to a file that is not there breaks only when played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/CharacterSkins/CharacterSkinRegistry.h"
#include "game/Model/DanceLevels/BuildDanceLevelIndex.h"
#include "game/Model/Levels/BuildLevelIndex.h"
#include "game/Model/Levels/LevelSequence.h"
#include "game/Scenes/LevelEditor/LevelEditorLocalConfig.h"
#include "game/Utils/BuildInfo.h"
#include "kit/Runtime/Config/AppRegistrySettingsResolver.h"
#include "kit/Runtime/Plinquo/PlinquoRemoteConfig.h"
#include "kit/Runtime/Services/BuildInfo/BuildInfoService.h"
#include "tests/support/World.h"

// Named, since a unity build puts these beside other tests' helpers.
namespace contentrefs {
namespace {

namespace fs = std::filesystem;

std::string Res(const std::string& path) {
    return "Resources/" + path;
}

// The documents only code reaches, by the names it loads them by.
std::vector<std::string> CodeNames() {
    return {
        "Scenes/BuildSettings",  // the runtime numbers the scenes from it
        Res(game::BuildLevelIndex::RESOURCE_PATH),
        Res(game::BuildDanceLevelIndex::RESOURCE_PATH),
        Res(game::LevelSequence::RESOURCE_PATH),
        Res(game::CharacterSkinRegistry::RESOURCE_PATH),
        Res(game::BuildInfo::RESOURCE_NAME),
        Res(game::LevelEditorLocalConfig::RESOURCES_PATH),
        Res(kit::BuildInfoService::BuildInfoFileName),
        Res(kit::AppRegistrySettingsResolver::ResourceName),
        // The built-in remote configuration, named by the game's id and version.
        Res(std::string(kit::PlinquoRemoteConfig::CacheFilePrefix) + "zbgame_1.0.0"),
        // A fail-recap card the game has but does not show yet; the template test still loads it.
        "Resources/UI/FailRecap/WatchCompletionPopup",
    };
}

struct Content {
    std::set<std::string> documents;                         // "Resources/UI/X", "Scenes/Lobby"
    std::map<std::string, std::set<std::string>> referrers;  // target -> the documents naming it
};

void Collect(const nlohmann::json& v, const std::string& from, Content& c) {
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string& key = it.key();
            if (it->is_string() && (key == "$asset" || key == "instance"))
                c.referrers[it->get<std::string>()].insert(from);
            else if (it->is_string() && key == "resourcePath" && !it->get<std::string>().empty())
                c.referrers[Res(it->get<std::string>())].insert(from);
            else
                Collect(*it, from, c);
        }
    } else if (v.is_array()) {
        for (const auto& x : v) Collect(x, from, c);
    }
}

Content Read(const fs::path& root) {
    Content c;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string name = fs::relative(entry.path(), root).replace_extension().generic_string();
        c.documents.insert(name);
        std::ifstream in(entry.path());
        const auto doc = nlohmann::json::parse(in);
        Collect(doc, name, c);
        if (name == "Scenes/BuildSettings")
            for (const auto& scene : doc.at("scenes")) c.referrers[scene.get<std::string>()].insert(name);
    }
    return c;
}

class ContentReferencesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { content = new Content(Read(test::World::DataPath("../../content"))); }
    static void TearDownTestSuite() {
        delete content;
        content = nullptr;
    }
    static Content* content;
};

Content* ContentReferencesTest::content = nullptr;

TEST_F(ContentReferencesTest, EveryDocumentIsReferencedOrLoadedByName) {
    const auto names = CodeNames();
    const std::set<std::string> byCode(names.begin(), names.end());
    int reached = 0;
    for (const auto& doc : content->documents) {
        auto it = content->referrers.find(doc);
        const bool byOther =
            it != content->referrers.end() && (it->second.size() > 1 || !it->second.count(doc));
        if (byOther || byCode.count(doc))
            ++reached;
        else
            ADD_FAILURE() << doc << ".json is referenced by nothing";
    }
    EXPECT_GT(reached, 400);
}

TEST_F(ContentReferencesTest, EveryReferenceNamesADocument) {
    for (const auto& [target, from] : content->referrers)
        EXPECT_TRUE(content->documents.count(target))
            << *from.begin() << " names " << target << ", which is not there";
}

// The code's list stays short and true: each name is a document that no other document names.
TEST_F(ContentReferencesTest, CodeNamesAreDocumentsNothingElseReferences) {
    for (const auto& name : CodeNames()) {
        EXPECT_TRUE(content->documents.count(name)) << name << " is not in the content";
        auto it = content->referrers.find(name);
        EXPECT_TRUE(it == content->referrers.end())
            << name << " is referenced by " << *it->second.begin() << ", so the code's list need not name it";
    }
}

}  // namespace
}  // namespace contentrefs
