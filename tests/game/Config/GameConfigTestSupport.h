/*
 * Helpers that turn a configuration record into JSON and load fixture files as text.
 */
#pragma once
// GameConfig as the JSON its fields write, for whole-record comparisons.
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "game/Config/GameConfig.h"
#include "platform/engine/Fields.h"
#include "tests/support/World.h"

namespace gametest {

inline nlohmann::json ToJson(game::GameConfig& config) {
    nlohmann::json out = nlohmann::json::object();
    engine::Fields f(engine::Fields::Mode::Write, out, nullptr);
    config.Serialize(f);
    return out;
}

// Reads the whole file with its whitespace intact. If the file cannot be opened the result is an
// empty string, not an error, so callers should check for that.
inline std::string ReadFixture(const std::string& relative) {
    std::ifstream in(test::World::DataPath(relative));
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace gametest
