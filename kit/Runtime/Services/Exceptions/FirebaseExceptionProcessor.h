#pragma once
// Sends a report to the cloud function "exceptionReceiver"; the result is not awaited. A call
// that fails to start is logged ("Error processing exception report") and not retried.
#include "kit/Runtime/Services/Exceptions/IExceptionProcessor.h"

namespace kit {

class FirebaseExceptionProcessor : public IExceptionProcessor {
public:
    static constexpr const char* FunctionName = "exceptionReceiver";
    void ProcessReport(const IExceptionReport& report) override;
};

}  // namespace kit
