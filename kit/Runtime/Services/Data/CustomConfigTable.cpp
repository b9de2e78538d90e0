#include "kit/Runtime/Services/Data/CustomConfigTable.h"

#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Utils/TypeName.h"
#include "platform/engine/Fields.h"

namespace kit {

std::shared_ptr<OmbrakitConfig> CustomConfigTable::Get(std::type_index type,
                                                       const IDataService::ConfigFactory& make,
                                                       const std::string* sectionJson) {
    if (auto it = configs_.find(type); it != configs_.end()) return it->second;
    if (!sectionJson || sectionJson->empty()) return nullptr;
    auto config = Parse(*sectionJson, make, TypeName(type));
    if (config) configs_.emplace(type, config);
    return config;
}

std::shared_ptr<OmbrakitConfig> CustomConfigTable::Parse(const std::string& text,
                                                         const IDataService::ConfigFactory& make,
                                                         const std::string& typeName) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Ombrakit::Logger().LogError(LoggerOrigin,
                         fmt::format("Game section is not a JSON object; no {0} read", typeName));
        return nullptr;
    }
    // Each member alone onto a scratch record first: a field reads only its own key, so this
    // finds the members that convert without letting a bad one spoil the record.
    nlohmann::json good = nlohmann::json::object();
    {
        std::shared_ptr<OmbrakitConfig> scratch = make();
        for (auto& [key, value] : doc.items()) {
            nlohmann::json single = nlohmann::json::object({{key, value}});
            engine::Fields f(engine::Fields::Mode::Read, single, nullptr);
            try {
                scratch->Serialize(f);
                good[key] = value;
            } catch (const std::exception& e) {
                Ombrakit::Logger().LogWarning(LoggerOrigin,
                                   fmt::format("{0}: member \"{1}\" skipped ({2})", typeName, key, e.what()));
            }
        }
    }
    std::shared_ptr<OmbrakitConfig> config = make();
    engine::Fields f(engine::Fields::Mode::Read, good, nullptr);
    config->Serialize(f);
    return config;
}

}  // namespace kit
