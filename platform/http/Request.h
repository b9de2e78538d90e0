#pragma once
// One HTTP request as the caller describes it: method, address, headers in the order they are sent,
// a body for POST, a time-out and a bound on the answer's size.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace http {

enum class Method { Get, Post };
const char* ToString(Method m);

struct Request {
    // Answers larger than this are refused unless the caller sets its own bound.
    static constexpr size_t DEFAULT_MAX_RESPONSE_BYTES = 16u * 1024u * 1024u;

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // POST only
    // Seconds of wall-clock time for the whole exchange, connection included; 0 or less: none.
    float timeoutSeconds = 0;
    size_t maxResponseBytes = DEFAULT_MAX_RESPONSE_BYTES;

    static Request Get(std::string url);
    // The body is sent as given, with the content type as its "Content-Type" header.
    static Request Post(std::string url, std::string body, std::string contentType = "application/json");

    // Appends a header; a name or value holding a line break (or a name holding a colon) raises
    // engine::ArgumentException, since it would forge further headers.
    Request& SetHeader(std::string name, std::string value);
    Request& SetTimeout(float seconds);
    // The value of the first header of that name (names compared without regard to case), or null.
    const std::string* FindHeader(const std::string& name) const;

    // Percent-encodes every byte outside the unreserved characters (letters, digits, "-", ".", "_",
    // "~"), so a text can stand as one query value or path segment whatever it holds.
    static std::string EscapeUrl(const std::string& text);
};

}  // namespace http
