/*
 * Turns JSON text into typed configuration sections and keeps one per type. Get answers from the
 * kept sections or calls Parse, which tests each member alone on a scratch record, gathers those
 * that convert, and reads them into a fresh record in one pass.
 */
#include "kit/Runtime/Services/Data/CustomConfigTable.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Utils/TypeName.h"
#include "platform/engine/Fields.h"
#include "platform/engine/JsonText.h"

namespace kit {

std::shared_ptr<OmbrakitConfig> CustomConfigTable::Get(std::type_index type,
                                                       const IDataService::ConfigFactory& make,
                                                       const std::string* sectionJson) {
    // A kept section wins before the text is looked at, so new text for the same type has no
    // effect.
    if (auto it = configs_.find(type); it != configs_.end()) return it->second;
    if (!sectionJson || sectionJson->empty()) return nullptr;
    auto config = Parse(*sectionJson, make, TypeName(type));
    // Null is not stored, since a stored null would be returned by every later call.
    if (config) configs_.emplace(type, config);
    return config;
}

std::shared_ptr<OmbrakitConfig> CustomConfigTable::Parse(const std::string& text,
                                                         const IDataService::ConfigFactory& make,
                                                         const std::string& typeName, bool memberwise) {
    nlohmann::json doc = engine::JsonText::Parse(text);
    if (doc.is_discarded() || !doc.is_object()) {
        Ombrakit::Logger().LogError(LoggerOrigin,
                                    fmt::format("Game section is not a JSON object; no {0} read", typeName));
        return nullptr;
    }
    // Each member alone onto a scratch record first: a field reads only its own key, so this
    // finds the members that convert without letting a bad one spoil the record. Memberwise, only
    // the bad members of a nested record go; arrays convert whole or not at all.
    std::shared_ptr<OmbrakitConfig> scratch = make();
    // Keys from the root down to the value under test; converts and the warning text both rely on
    // it matching that value.
    std::vector<std::string> path;
    auto converts = [&](const nlohmann::json& value, std::string& error) {
        nlohmann::json single = value;
        // Rebuilds the nesting from the innermost key out: path a, b with value 5 becomes {"b":5},
        // then {"a":{"b":5}}, the shape Serialize expects.
        for (auto it = path.rbegin(); it != path.rend(); ++it)
            single = nlohmann::json::object({{*it, single}});
        engine::Fields f(engine::Fields::Mode::Read, single, nullptr);
        try {
            scratch->Serialize(f);
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    };
    // A std::function because the lambda calls itself for nested members.
    std::function<std::optional<nlohmann::json>(const nlohmann::json&)> keep =
        [&](const nlohmann::json& value) -> std::optional<nlohmann::json> {
        std::string error;
        if (converts(value, error)) return value;
        // Suppose "ad" holds a good "x" and a bad "y". Without memberwise all of "ad" goes; with
        // it, only "y" goes, and the warning names "ad.y".
        if (!value.is_object() || !memberwise) {
            std::string name;
            for (const auto& p : path) name += (name.empty() ? "" : ".") + p;
            Ombrakit::Logger().LogWarning(
                LoggerOrigin, fmt::format("{0}: member \"{1}\" skipped ({2})", typeName, name, error));
            return std::nullopt;
        }
        // If every member fails, the record stays as an empty object rather than being dropped.
        nlohmann::json kept = nlohmann::json::object();
        for (auto& [key, member] : value.items()) {
            path.push_back(key);
            if (auto k = keep(member)) kept[key] = std::move(*k);
            // Undoes the push so that the next sibling is tested under its own key.
            path.pop_back();
        }
        return kept;
    };
    nlohmann::json good = nlohmann::json::object();
    for (auto& [key, value] : doc.items()) {
        path.assign(1, key);
        if (auto k = keep(value)) good[key] = std::move(*k);
    }
    // Scratch is not reused, because a read that threw may have left it partly filled.
    std::shared_ptr<OmbrakitConfig> config = make();
    engine::Fields f(engine::Fields::Mode::Read, good, nullptr);
    config->Serialize(f);
    return config;
}

}  // namespace kit
