#pragma once
// Which redirects a request may follow. Every hop is held to the same rule as the address a
// caller checked before sending: https anywhere, or plain http only on the host the request was
// first sent to, and never from https back down to plain http.
#include <string>

namespace http {

class RedirectRule {
public:
    explicit RedirectRule(const std::string& firstUrl);

    // The absolute address a Location header names, read against the address that answered;
    // empty when either cannot be made out.
    static std::string Resolve(const std::string& answeredUrl, const std::string& location);
    // The address without its query and fragment, for log lines (a query may carry device ids).
    static std::string WithoutQuery(const std::string& url);

    // Whether the hop from `from` (the address that answered) to the absolute address `to` may go.
    bool Allows(const std::string& from, const std::string& to) const;

private:
    std::string firstHost_;
};

}  // namespace http
