#pragma once
// An error of the consent service: of the information update or of the form.
#include <string>

namespace consent {

struct FormError {
    // Codes the service gives on its own; settings may name any other.
    static constexpr int INTERNAL_ERROR = 1;
    static constexpr int NO_FORM_AVAILABLE = 4;
    static constexpr int FORM_ALREADY_SHOWING = 5;

    int errorCode = INTERNAL_ERROR;
    std::string message;
    bool operator==(const FormError&) const = default;
};

}  // namespace consent
