/*
 * Starts a cloud call with the report's key and text pairs, and turns a std::exception raised on
 * the way into an error line.
 */
#include "kit/Runtime/Services/Exceptions/FirebaseExceptionProcessor.h"

#include <exception>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Logger/LoggerServiceConfig.h"
#include "platform/firebase/FirebaseFunctions.h"

namespace kit {

void FirebaseExceptionProcessor::ProcessReport(const IExceptionReport& report) {
    // Rendering the pairs is covered too; anything not derived from std::exception passes on to
    // the caller.
    try {
        firebase::FirebaseFunctions::DefaultInstance()
            .GetHttpsCallable(FunctionName)
            .CallAsync(report.RenderToDictionary());
    } catch (const std::exception& e) {
        Ombrakit::Logger().LogError(LoggerServiceConfig::LoggerOrigin, "Error processing exception report",
                                    &e);
    }
}

}  // namespace kit
