/*
 * Delivers a finished report through its base interface, so the route is independent of the
 * report's type.
 */
#pragma once
#include "kit/Runtime/Services/Exceptions/IExceptionReport.h"

namespace kit {

class IExceptionProcessor {
public:
    virtual ~IExceptionProcessor() = default;
    virtual void ProcessReport(const IExceptionReport& report) = 0;
};

}  // namespace kit
