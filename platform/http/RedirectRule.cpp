/*
 * Works on addresses through libcurl's URL parser, so the rule reads them as the transfer itself
 * does. The constructor keeps the first host, Resolve makes a Location absolute, and Allows then
 * judges the hop; an address that cannot be parsed leads to an empty result or a refusal.
 */
#include "platform/http/RedirectRule.h"

#include <curl/curl.h>

#include <memory>

#include "platform/http/Response.h"

namespace http {

namespace {

struct UrlFree {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using Url = std::unique_ptr<CURLU, UrlFree>;

Url Parse(const std::string& url) {
    Url u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return nullptr;
    return u;
}

// Gives an empty string for a part that is absent. The text belongs to libcurl, so it is copied
// and then released with curl_free.
std::string Part(CURLU* u, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(u, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

}  // namespace

RedirectRule::RedirectRule(const std::string& firstUrl) {
    // If the first address cannot be read, the host stays empty and Allows refuses every plain
    // http hop.
    if (Url u = Parse(firstUrl)) firstHost_ = Part(u.get(), CURLUPART_HOST);
}

std::string RedirectRule::Resolve(const std::string& answeredUrl, const std::string& location) {
    Url u = Parse(answeredUrl);
    // Set over a base address, a relative reference is read against it and an absolute one
    // replaces it.
    if (!u || location.empty() || curl_url_set(u.get(), CURLUPART_URL, location.c_str(), 0) != CURLUE_OK)
        return {};
    // With an answering path of /a/b, the location "c" gives /a/c.
    return Part(u.get(), CURLUPART_URL);
}

std::string RedirectRule::WithoutQuery(const std::string& url) {
    Url u = Parse(url);
    if (!u) return {};
    // Setting a part to null removes it.
    curl_url_set(u.get(), CURLUPART_QUERY, nullptr, 0);
    curl_url_set(u.get(), CURLUPART_FRAGMENT, nullptr, 0);
    return Part(u.get(), CURLUPART_URL);
}

bool RedirectRule::Allows(const std::string& from, const std::string& to) const {
    Url source = Parse(from);
    Url target = Parse(to);
    if (!source || !target) return false;
    const std::string scheme = Part(target.get(), CURLUPART_SCHEME);
    const std::string host = Part(target.get(), CURLUPART_HOST);
    if (host.empty()) return false;
    if (EqualsIgnoreCase(scheme, "https")) return true;
    return EqualsIgnoreCase(scheme, "http") &&
           EqualsIgnoreCase(Part(source.get(), CURLUPART_SCHEME), "http") && !firstHost_.empty() &&
           EqualsIgnoreCase(host, firstHost_);
}

}  // namespace http
