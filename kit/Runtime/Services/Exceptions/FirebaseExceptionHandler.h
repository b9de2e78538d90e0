/*
 * Turns one error into a report and sends it within the same call. A failure to build leaves
 * HandleError as an exception, which the tracker's Handle catches.
 */
#pragma once
#include "kit/Runtime/Services/Exceptions/FirebaseExceptionProcessor.h"
#include "kit/Runtime/Services/Exceptions/FirebaseReportBuilder.h"
#include "kit/Runtime/Services/Exceptions/IExceptionHandler.h"

namespace kit {

class FirebaseExceptionHandler : public IExceptionHandler {
public:
    void HandleError(const std::string& condition, const std::string& stackTrace,
                     std::chrono::system_clock::time_point time) override {
        // The report is a temporary that ends with this statement, so the processor must not keep
        // a reference to it.
        processor_.ProcessReport(builder_.BuildReport(condition, stackTrace, time));
    }

private:
    FirebaseReportBuilder builder_;
    FirebaseExceptionProcessor processor_;
};

}  // namespace kit
