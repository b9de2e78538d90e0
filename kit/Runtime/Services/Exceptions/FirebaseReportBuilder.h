#pragma once
// Fills a report from the build settings and the platform client at the moment it is built.
// Every text is cut to MAX_FIELD_LENGTH bytes (on a character boundary) and carries no secret.
#include <chrono>
#include <cstddef>

#include "kit/Runtime/Services/Exceptions/FirebaseExceptionReport.h"
#include "kit/Runtime/Services/Exceptions/IReportBuilder.h"

namespace kit {

class FirebaseReportBuilder : public IReportBuilder<FirebaseExceptionReport> {
public:
    static constexpr size_t MAX_FIELD_LENGTH = 4096;

    FirebaseExceptionReport BuildReport(const std::string& condition, const std::string& stackTrace,
                                        std::chrono::system_clock::time_point time) override;

    // Whole seconds since 1970-01-01 UTC, toward zero, as a 32-bit decimal text.
    static std::string ClientTimestamp(std::chrono::system_clock::time_point time);
    static std::string Field(const std::string& text);
};

}  // namespace kit
