#pragma once
// Typed sections of the game section, parsed on demand and kept for the process: the first
// successful parse per type stays, whatever configuration comes later.
//
// Remote text is not trusted: a member that does not convert is skipped with a warning and keeps
// its code default, and a text that is not a JSON object yields no section (logged; nothing kept,
// so a later call tries again).
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "kit/Runtime/Services/Data/IDataService.h"

namespace kit {

class CustomConfigTable {
public:
    static constexpr const char* LoggerOrigin = "DataService";

    // The kept section of `type`; else, when `sectionJson` holds text, a new one parsed from it
    // and kept; else null.
    std::shared_ptr<OmbrakitConfig> Get(std::type_index type, const IDataService::ConfigFactory& make,
                                        const std::string* sectionJson);
    size_t Count() const { return configs_.size(); }

    // A new section from `make` with the members of the JSON text over its defaults; null when the
    // text is not a JSON object. A top-level member that does not convert is skipped whole; with
    // `memberwise`, inside nested records only the members that do not convert are skipped.
    static std::shared_ptr<OmbrakitConfig> Parse(const std::string& text,
                                                 const IDataService::ConfigFactory& make,
                                                 const std::string& typeName, bool memberwise = false);

private:
    std::unordered_map<std::type_index, std::shared_ptr<OmbrakitConfig>> configs_;
};

}  // namespace kit
