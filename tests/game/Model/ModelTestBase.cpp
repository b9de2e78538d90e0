/*
 * Builds the shared ground for model tests: a world over the fixture content, two character
 * definitions, and helpers that make levels, sequences and indices in code. Each made asset passes
 * through Own, which gives it to the runtime and hands back a plain reference. Those references
 * are therefore good only while the fixture's world lives.
 */
#include "tests/game/Model/ModelTestBase.h"

#include "game/GameTypes.h"

namespace test {

WorldOptions ModelTestBase::Options() {
    WorldOptions o;
    o.contentDir = World::DataPath("game/models/content");
    return o;
}

// The game's types are registered before any asset is added. The two characters are made here
// because MakeLevel falls back to the first of them.
ModelTestBase::ModelTestBase(WorldOptions options) : world(options) {
    game::RegisterTypes(rt().Types());
    auto zb = std::make_unique<game::PlayableCharacterDef>();
    zb->type = game::PlayableCharacterDef::Type::Zumbleroo;
    zb_ = &Own(std::move(zb));
    auto gj = std::make_unique<game::PlayableCharacterDef>();
    gj->type = game::PlayableCharacterDef::Type::Glimmerjay;
    gj_ = &Own(std::move(gj));
}

// Moves the asset into the runtime's asset store under a unique path. The counter supplies the
// number: the constructor's characters become "Made/0" and "Made/1", so a test's first level is
// "Made/2".
template <typename T>
T& ModelTestBase::Own(std::unique_ptr<T> asset) {
    // Taken before the move, which leaves the unique_ptr empty.
    T* raw = asset.get();
    rt().Assets().Add("Made/" + std::to_string(made_++), std::move(asset));
    return *raw;
}

// Folds three outcomes into one string, so a test can compare directly. A missing key and a value
// of another type get distinct markers instead of failing on access.
std::string ModelTestBase::StoredText(const std::string& key) {
    auto v = Prefs().Get(key);
    if (!v) return "<absent>";
    if (auto* s = std::get_if<std::string>(&*v)) return *s;
    return "<not a string>";
}

game::LevelAssetRef* ModelTestBase::MakeLevel(const std::string& id, std::initializer_list<bool> failFlags,
                                              game::PlayableCharacterDef* character,
                                              game::LevelAssetRef::GameplayType type) {
    auto level = std::make_unique<game::LevelAssetRef>();
    level->uniqueId = id;
    // The flags {true, false} give two stages, the first with a fail phase and the second without;
    // an empty list gives a level with no stages.
    for (bool fail : failFlags) level->stages.push_back({fail, {}});
    // A null character means the Zumbleroo definition, so a level made here has a main character
    // either way.
    level->mainCharacter = character ? character : zb_;
    level->gameplayType = type;
    return &Own(std::move(level));
}

// Keeps the order of the given list, which is what makes a position in it usable as a level index
// in tests.
game::LevelSequence& ModelTestBase::MakeSequence(const std::vector<game::LevelAssetRef*>& levels) {
    auto seq = std::make_unique<game::LevelSequence>();
    for (auto* l : levels) seq->levels.emplace_back(l);
    return Own(std::move(seq));
}

game::BuildLevelIndex& ModelTestBase::MakeStoryIndex(const std::vector<game::LevelAssetRef*>& levels) {
    auto index = std::make_unique<game::BuildLevelIndex>();
    for (auto* l : levels) index->levels.emplace_back(l);
    return Own(std::move(index));
}

game::BuildDanceLevelIndex& ModelTestBase::MakeDanceIndex(const std::vector<game::LevelAssetRef*>& levels) {
    auto index = std::make_unique<game::BuildDanceLevelIndex>();
    for (auto* l : levels) index->levels.emplace_back(l);
    return Own(std::move(index));
}

}  // namespace test
