/*
 * Turns request results into log names and finds answer headers by name without regard to case.
 */
#include "platform/http/Response.h"

#include <algorithm>
#include <cctype>

namespace http {

const char* ToString(Result r) {
    switch (r) {
        case Result::InProgress:
            return "InProgress";
        case Result::Success:
            return "Success";
        case Result::ConnectionError:
            return "ConnectionError";
        case Result::ProtocolError:
            return "ProtocolError";
        case Result::DataProcessingError:
            return "DataProcessingError";
    }
    return "InProgress";
}

// The size test must come first, because std::equal reads as many characters of b as a has. The
// casts to unsigned char keep tolower defined for bytes of 128 and above.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

const std::string* Response::FindHeader(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (EqualsIgnoreCase(n, name)) return &v;
    return nullptr;
}

}  // namespace http
