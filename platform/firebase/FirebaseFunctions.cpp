#include "platform/firebase/FirebaseFunctions.h"

#include <nlohmann/json.hpp>

#include "platform/http/HttpClient.h"

namespace firebase {

void HttpsCallableReference::CallAsync(Data data) const {
    FirebaseSdk& sdk = FirebaseSdk::Current();
    const FirebaseSdk::Settings settings = sdk.GetSettings();
    if (!settings.callableFailure.empty()) throw FunctionsException(settings.callableFailure);
    if (!settings.functionsUrl.empty()) {
        // The callable protocol: a JSON POST whose "data" member holds the arguments; the answer
        // is not read, as callers of this SDK never read it.
        nlohmann::ordered_json body = {{"data", nlohmann::ordered_json::object()}};
        for (const auto& [key, value] : data) body["data"][key] = value;
        http::Request request =
            http::Request::Post(settings.functionsUrl + "/" + name_,
                                body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        request.SetTimeout(CALL_TIMEOUT_SECONDS);
        http::HttpClient::Current().Send(std::move(request));
    }
    sdk.RecordCall({name_, std::move(data)});
}

FirebaseFunctions& FirebaseFunctions::DefaultInstance() {
    static FirebaseFunctions functions;  // stateless
    return functions;
}

}  // namespace firebase
