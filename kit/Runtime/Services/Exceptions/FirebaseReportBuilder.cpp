/*
 * Fills a report by reading settings, client and platform at call time. Variable texts go through
 * Field, which redacts and then shortens them; the kit version, platform word and timestamp are
 * set directly.
 */
#include "kit/Runtime/Services/Exceptions/FirebaseReportBuilder.h"

#include <cstdint>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "platform/engine/Device.h"

namespace kit {

std::string FirebaseReportBuilder::ClientTimestamp(std::chrono::system_clock::time_point time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    return std::to_string(static_cast<int32_t>(seconds));
}

std::string FirebaseReportBuilder::Field(const std::string& text) {
    // Redaction comes before the cut: cutting first could split a secret so that it is no longer
    // recognised.
    std::string out = Ombrakit::Secrets().Redact(text);
    if (out.size() <= MAX_FIELD_LENGTH) return out;
    // out[cut] is the first byte to be dropped. If a three-byte character starts at 4095, byte
    // 4096 is a continuation byte, so cut steps back to 4095 and the whole character goes.
    size_t cut = MAX_FIELD_LENGTH;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    out.resize(cut);
    return out;
}

FirebaseExceptionReport FirebaseReportBuilder::BuildReport(const std::string& condition,
                                                           const std::string& stackTrace,
                                                           std::chrono::system_clock::time_point time) {
    FirebaseExceptionReport r;
    r.app_id = Field(Ombrakit::Settings().config.app.name);
    r.platform = engine::Application::platform() == engine::RuntimePlatform::Android ? "android" : "ios";
    r.app_version = Field(Plinquo::appVersion());
    r.ombrakit_version = Ombrakit::Version;
    r.message = Field(condition);
    r.stack_trace = Field(stackTrace);
    r.client_timestamp = ClientTimestamp(time);
    r.client_id = Field(Plinquo::deviceId());
    return r;
}

}  // namespace kit
