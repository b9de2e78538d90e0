/*
 * Keeps a list of int lists in the preferences store as one nested JSON text. The constructor
 * loads it into the inherited array_, SaveData rewrites the whole text, and ClearData removes the
 * key but leaves array_ alone.
 */
#include "game/Core/Prefs/PlayerPrefsIntArrayList.h"

#include <fmt/format.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

PlayerPrefsIntArrayList::PlayerPrefsIntArrayList(std::string prefKey)
    : PersistentArrayList<std::vector<int>>({}), prefKey_(std::move(prefKey)) {
    ReloadData();
}

void PlayerPrefsIntArrayList::SaveData() {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& inner : array_) items.push_back(inner);
    engine::PlayerPrefs::SetString(prefKey_, items.dump());
    engine::PlayerPrefs::Save();
}

void PlayerPrefsIntArrayList::ReloadData() {
    const std::string text = engine::PlayerPrefs::GetString(prefKey_);
    if (text.empty()) {
        array_.clear();
        return;
    }
    const nlohmann::json parsed = engine::JsonText::Parse(text);
    if (!parsed.is_array())
        throw engine::FormatException(
            fmt::format("The int array list under \"{}\" is not a JSON array: {}", prefKey_, text));
    // The result is built aside and moved into array_ at the end, so a bad item raises without
    // leaving half a list.
    std::vector<std::vector<int>> loaded;
    loaded.reserve(parsed.size());
    for (const auto& item : parsed) {
        // An item that is not an array still adds an empty inner list, so the items after it keep
        // their indexes.
        std::vector<int> inner;
        if (item.is_array()) {
            inner.reserve(item.size());
            for (const auto& n : item) {
                // The JSON type decides, so a number held as a float is refused even when it is
                // whole, such as 1.0.
                if (!n.is_number_integer())
                    throw engine::FormatException(fmt::format(
                        "The int array list under \"{}\" holds an item that is not an integer: {}", prefKey_,
                        text));
                // Read as a 64-bit integer and kept to its low 32 bits.
                const uint64_t bits =
                    n.is_number_unsigned() ? n.get<uint64_t>() : static_cast<uint64_t>(n.get<int64_t>());
                // For example, 4294967297 is kept as 1 and 4294967295 as -1.
                inner.push_back(static_cast<int>(static_cast<uint32_t>(bits)));
            }
        }
        loaded.push_back(std::move(inner));
    }
    array_ = std::move(loaded);
}

void PlayerPrefsIntArrayList::ClearData() {
    engine::PlayerPrefs::DeleteKey(prefKey_);
    engine::PlayerPrefs::Save();
}

}  // namespace game
