/*
 * Asks the server for its time in a routine that suspends until the request ends, then passes the
 * result to the callback. Failed requests, unreadable answers and missing members all end as -1;
 * only a successful response that cannot be read is logged.
 */
#include "kit/Runtime/Plinquo/PlinquoServerManager.h"

#include <nlohmann/json.hpp>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "platform/engine/JsonNumber.h"
#include "platform/engine/JsonText.h"
#include "platform/http/HttpClient.h"

namespace kit {

namespace {
constexpr size_t MAX_ANSWER_BYTES = 64u * 1024u;  // a time, nothing more
}

engine::Routine PlinquoServerManager::GetServerTime(std::function<void(int64_t)> done) {
    int64_t result = -1;
    http::Request request = http::Request::Get(Ombrakit::CurrentAppMarketConfig().plinquoServerUrl + "/info");
    request.SetTimeout(RequestTimeout);
    request.maxResponseBytes = MAX_ANSWER_BYTES;
    request.SetHeader("Authorization", "Bearer " + Plinquo::Client().appToken);
    http::RequestHandle handle = http::HttpClient::Current().Send(std::move(request));
    co_await handle.Wait();
    const http::Response& response = handle.GetResponse();
    if (response.IsSuccess()) {
        try {
            // at raises when "ts_int" is missing, which leads to the catch below. The parsed
            // document is a temporary, so the number is taken out within this statement.
            result = engine::JsonNumber<int64_t>(
                engine::JsonText::ParseOrThrow(response.body, "The server time answer").at("ts_int"),
                "ts_int");
        } catch (const std::exception& e) {
            Ombrakit::Logger().LogError(LoggerOrigin,
                                        std::string("Error parsing server response: ") + e.what());
            result = -1;
        }
    }
    // Outside the try, so an exception from the callback is not logged as a parsing error.
    if (done) done(result);
}

}  // namespace kit
