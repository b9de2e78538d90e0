#pragma once
// One exception report for the cloud function "exceptionReceiver": eight texts in a fixed key
// order.
#include <string>

#include "kit/Runtime/Services/Exceptions/IExceptionReport.h"

namespace kit {

class FirebaseExceptionReport : public IExceptionReport {
public:
    std::string app_id;
    std::string platform;
    std::string app_version;
    std::string ombrakit_version;
    std::string message;
    std::string stack_trace;
    std::string client_timestamp;
    std::string client_id;

    std::string Render() const override;
    Dictionary RenderToDictionary() const override;
};

}  // namespace kit
