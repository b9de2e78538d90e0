#pragma once
// A list preference stored as the bare JSON array that the engine's record serializer writes for a
// list field: the list is written inside a one-field record {"a": [...]} and the record's braces
// and field name are cut off.
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/Core/Prefs/PersistentList.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

template <typename T>
class PlayerPrefsList : public PersistentList<T> {
public:
    template <typename U>
    struct JsonListWrapper {
        static constexpr const char* JSON_PREFIX = "{\"a\":";
        static constexpr const char* JSON_SUFFIX = "}";
        static constexpr size_t JSON_PREFIX_LENGTH = 5;
        static constexpr size_t JSON_SUFFIX_LENGTH = 1;

        std::vector<U> a;

        void Serialize(engine::Fields& f) { f("a", a); }

        // "[]" for no list or an empty one.
        static std::string ToJson(const std::vector<U>* list) {
            if (!list || list->empty()) return "[]";
            JsonListWrapper wrapper{*list};
            nlohmann::json node = nlohmann::json::object();
            engine::Fields f(engine::Fields::Mode::Write, node, nullptr);
            wrapper.Serialize(f);
            const std::string text = node.dump();
            return text.substr(JSON_PREFIX_LENGTH, text.size() - JSON_PREFIX_LENGTH - JSON_SUFFIX_LENGTH);
        }

        // None for a JSON null; anything that does not parse raises.
        static std::optional<std::vector<U>> FromJson(const std::string& text) {
            nlohmann::json node = engine::JsonText::ParseOrThrow(
                std::string(JSON_PREFIX) + text + JSON_SUFFIX, "The stored list");
            if (!node.is_object()) throw engine::FormatException("expected a JSON object");
            auto it = node.find("a");
            if (it == node.end() || it->is_null()) return std::nullopt;
            JsonListWrapper wrapper;
            engine::Fields f(engine::Fields::Mode::Read, node, nullptr);
            wrapper.Serialize(f);
            return std::move(wrapper.a);
        }
    };

    explicit PlayerPrefsList(std::string prefsKey) : prefsKey_(std::move(prefsKey)) { this->Refresh(); }

    const std::string& PrefsKey() const { return prefsKey_; }

    // Writes the list when `saveIfDefined` is set or the key is absent; never flushes the store.
    static void SaveList(const std::string& key, const std::vector<T>* value, bool saveIfDefined) {
        if (!value) throw engine::ArgumentNullException("value");
        for (const T& item : *value) CheckStorable(item);
        if (saveIfDefined || !engine::PlayerPrefs::HasKey(key))
            engine::PlayerPrefs::SetString(key, JsonListWrapper<T>::ToJson(value));
    }
    static void SaveList(const std::string& key, const std::vector<T>& value, bool saveIfDefined) {
        SaveList(key, &value, saveIfDefined);
    }

    // The stored list, or the default for an absent or empty entry or a stored null. Text that
    // does not parse raises a format error holding the parse failure as its nested exception.
    static std::optional<std::vector<T>> GetList(const std::string& key,
                                                 std::optional<std::vector<T>> defaultValue) {
        const std::string text = engine::PlayerPrefs::GetString(key);
        if (text.empty()) return defaultValue;
        std::optional<std::vector<T>> list;
        try {
            list = JsonListWrapper<T>::FromJson(text);
        } catch (const std::exception&) {
            std::throw_with_nested(engine::FormatException(
                "Cannot parse \"" + key + "\" prefs list value from json: \"" + text + "\""));
        }
        return list ? std::move(list) : std::move(defaultValue);
    }

protected:
    void SaveList(const std::vector<T>& list) override {
        SaveList(prefsKey_, &list, true);
        engine::PlayerPrefs::Save();
    }
    std::optional<std::vector<T>> LoadList() override { return GetList(prefsKey_, std::nullopt); }
    void CheckItem(const T& item) const override { CheckStorable(item); }

private:
    // JSON has no text for NaN or infinity: written, they would come back as null, which no
    // float list can read.
    static void CheckStorable(const T& item) {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(item))
                throw engine::ArgumentException("A preferences list cannot store NaN or infinity.", "value");
        }
    }

    std::string prefsKey_;
};

}  // namespace game
