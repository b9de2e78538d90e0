// The configuration server's two answers, read as the start-up reads them: the first (where the
// full configuration is) and the second (the full configuration). A bad answer may be refused
// with an exception, which the start-up catches; nothing else may go wrong.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "kit/Runtime/Plinquo/PlinquoJsonReader.h"
#include "kit/Runtime/Plinquo/PlinquoRemoteConfig.h"
#include "kit/Runtime/Plinquo/PlinquoRemoteJSONConfig.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<engine::Runtime> rt = fuzz::MakeRuntime();
    const std::string text = fuzz::Text(data, size);
    const nlohmann::json first = nlohmann::json::parse(text, nullptr, false);
    if (first.is_object()) {
        try {
            kit::RemoteConfigResponse response;
            response.Read(kit::PlinquoJsonReader(), first);
            kit::PlinquoRemoteConfig::IsAcceptedConfigUrl(response.url, "http://127.0.0.1:8080");
        } catch (const std::exception&) {
        }
    }
    try {
        kit::PlinquoRemoteJSONConfig::Parse(text, kit::PlinquoRemoteConfig::jsonSettings());
    } catch (const std::exception&) {
    }
    rt->Log().ClearCaptured();
    return 0;
}
