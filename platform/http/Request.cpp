/*
 * Builds request descriptions and checks header text as it is added, before anything reaches the
 * network. The setters return the request itself so that calls can be chained.
 */
#include "platform/http/Request.h"

#include "platform/engine/Errors.h"
#include "platform/http/Response.h"

namespace http {

const char* ToString(Method m) {
    switch (m) {
        case Method::Get:
            return "GET";
        case Method::Post:
            return "POST";
    }
    return "GET";
}

Request Request::Get(std::string url) {
    Request r;
    r.url = std::move(url);
    return r;
}

Request Request::Post(std::string url, std::string body, std::string contentType) {
    Request r;
    r.method = Method::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    // An empty content type adds no header here.
    if (!contentType.empty()) r.SetHeader("Content-Type", std::move(contentType));
    return r;
}

Request& Request::SetHeader(std::string name, std::string value) {
    if (name.empty() || name.find_first_of(":\r\n") != std::string::npos)
        throw engine::ArgumentException("Invalid header name: " + name, "name");
    if (value.find_first_of("\r\n") != std::string::npos)
        throw engine::ArgumentException("Header value of " + name + " holds a line break", "value");
    // Appends without replacing, so a repeated name is kept twice and FindHeader returns the
    // earlier value.
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

Request& Request::SetTimeout(float seconds) {
    timeoutSeconds = seconds;
    return *this;
}

// The pointer leads into headers and may dangle once another header is added.
const std::string* Request::FindHeader(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (EqualsIgnoreCase(n, name)) return &v;
    return nullptr;
}

std::string Request::EscapeUrl(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Plain char may be signed, and a byte above 127 would then give a negative index into
        // HEX.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            // High half first, then low half: a space (0x20) becomes "%20", and the two UTF-8
            // bytes of "é" become "%C3%A9".
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        }
    }
    return out;
}

}  // namespace http
