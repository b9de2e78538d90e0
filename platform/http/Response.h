#pragma once
// The end of one request: how it ended, the status code and headers of the answer, its body and,
// when it failed, an error text for log lines.
#include <string>
#include <utility>
#include <vector>

namespace http {

enum class Result {
    InProgress,
    Success,              // an answer with a status below 400
    ConnectionError,      // no answer: refused, unresolved, timed out, aborted, bad address or redirect
    ProtocolError,        // an answer with a status of 400 or more (its body is kept)
    DataProcessingError,  // an answer that could not be taken in (larger than the request's bound)
};
const char* ToString(Result r);

bool EqualsIgnoreCase(const std::string& a, const std::string& b);

struct Response {
    static constexpr const char* TIMEOUT_ERROR = "Request timeout";
    static constexpr const char* ABORTED_ERROR = "Request aborted";
    static constexpr const char* CONNECT_ERROR = "Cannot connect to destination host";
    static constexpr const char* RESOLVE_ERROR = "Cannot resolve destination host";
    static constexpr const char* REDIRECT_REFUSED_ERROR = "Redirect refused";

    Result result = Result::InProgress;
    long statusCode = 0;                                       // 0 when no answer came
    std::vector<std::pair<std::string, std::string>> headers;  // of the final answer, in order
    std::string body;
    std::string error;  // empty on success
    bool timedOut = false;

    bool IsSuccess() const { return result == Result::Success; }
    // The value of the first answer header of that name (without regard to case), or null.
    const std::string* FindHeader(const std::string& name) const;
};

}  // namespace http
