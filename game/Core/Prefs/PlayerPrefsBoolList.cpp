/*
 * Keeps a list of bools in the preferences store as one JSON text under one key. The constructor
 * loads the stored text into the inherited array_, SaveData writes the whole array back, and
 * ClearData deletes the key but leaves array_ alone.
 */
#include "game/Core/Prefs/PlayerPrefsBoolList.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

PlayerPrefsBoolList::PlayerPrefsBoolList(std::string prefKey)
    : PersistentArrayList<bool>(false), prefKey_(std::move(prefKey)) {
    // prefKey_ must already be set here. During construction this virtual call runs this class's
    // ReloadData, even if a subclass overrides it.
    ReloadData();
}

void PlayerPrefsBoolList::SaveData() {
    nlohmann::json items = nlohmann::json::array();
    for (bool b : array_) items.push_back(b);
    engine::PlayerPrefs::SetString(prefKey_, items.dump());
    engine::PlayerPrefs::Save();
}

void PlayerPrefsBoolList::ReloadData() {
    const std::string text = engine::PlayerPrefs::GetString(prefKey_);
    if (text.empty()) {
        array_.clear();
        return;
    }
    const nlohmann::json parsed = engine::JsonText::Parse(text);
    if (!parsed.is_array())
        throw engine::FormatException(
            fmt::format("The bool list under \"{}\" is not a JSON array: {}", prefKey_, text));
    // Items gather in a local vector, so an exception midway leaves array_ as it was.
    std::vector<bool> loaded;
    loaded.reserve(parsed.size());
    for (const auto& item : parsed) {
        if (item.is_null()) {
            loaded.push_back(false);
        } else if (item.is_boolean()) {
            loaded.push_back(item.get<bool>());
        } else {
            throw engine::FormatException(fmt::format(
                "The bool list under \"{}\" holds an item that is not a boolean: {}", prefKey_, text));
        }
    }
    array_ = std::move(loaded);
}

void PlayerPrefsBoolList::ClearData() {
    engine::PlayerPrefs::DeleteKey(prefKey_);
    engine::PlayerPrefs::Save();
}

}  // namespace game
