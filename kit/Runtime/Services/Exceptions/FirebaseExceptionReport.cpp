/*
 * Renders the report's fields as ordered pairs, and builds the JSON text from those same pairs, so
 * both forms share their keys and order.
 */
#include "kit/Runtime/Services/Exceptions/FirebaseExceptionReport.h"

#include <nlohmann/json.hpp>

namespace kit {

IExceptionReport::Dictionary FirebaseExceptionReport::RenderToDictionary() const {
    return {{"app_id", app_id},
            {"platform", platform},
            {"app_version", app_version},
            {"ombrakit_version", ombrakit_version},
            {"message", message},
            {"stack_trace", stack_trace},
            {"client_timestamp", client_timestamp},
            {"client_id", client_id}};
}

std::string FirebaseExceptionReport::Render() const {
    // The ordered type keeps insertion order; the default json type would sort the keys and put
    // client_id before platform.
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [k, v] : RenderToDictionary()) doc[k] = v;
    return doc.dump();
}

}  // namespace kit
