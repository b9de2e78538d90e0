/*
 * Checks which redirects a client may follow and how a Location header becomes an absolute
 * address. The first test builds a rule from the address that opened the chain and asks it about
 * one hop from one address to the next. The second uses the static helpers, which need no rule
 * object.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/http/RedirectRule.h"

namespace {

using http::RedirectRule;

TEST(RedirectRuleTest, HttpsGoesAnywherePlainHttpOnlyOnTheFirstHostAndNeverDownward) {
    struct Case {
        const char* first;
        const char* from;
        const char* to;
        bool allowed;
    };
    // Port and letter case of the host do not matter, so CFG.example.com and port 8080 still count
    // as the first host. If the first address cannot be read, even a plain hop within one host is
    // refused.
    const Case cases[] = {
        {"http://cfg.example.com/a", "http://cfg.example.com/a", "http://cfg.example.com:8080/b", true},
        {"http://cfg.example.com/a", "http://cfg.example.com/a", "http://CFG.example.com/b", true},
        {"http://cfg.example.com/a", "http://cfg.example.com/a", "https://cdn.example.net/b", true},
        {"http://cfg.example.com/a", "http://cfg.example.com/a", "http://evil.example.net/b", false},
        {"http://cfg.example.com/a", "http://cfg.example.com/a", "http://127.0.0.1/b", false},
        // Back to the first host, but down from https.
        {"http://cfg.example.com/a", "https://cdn.example.net/b", "http://cfg.example.com/c", false},
        {"https://cfg.example.com/a", "https://cfg.example.com/a", "http://cfg.example.com/b", false},
        {"https://cfg.example.com/a", "https://cfg.example.com/a", "https://other.example.org/b", true},
        {"http://cfg.example.com/a", "http://cfg.example.com/a", "ftp://cfg.example.com/b", false},
        {"http://cfg.example.com/a", "http://cfg.example.com/a", "file:///etc/passwd", false},
        {"not an address", "http://cfg.example.com/a", "http://cfg.example.com/b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " | " + c.from + " -> " + c.to);
        EXPECT_EQ(RedirectRule(c.first).Allows(c.from, c.to), c.allowed);
    }
}

TEST(RedirectRuleTest, LocationsAreReadAgainstTheAddressThatAnswered) {
    // The base has a port, a path and a query, so the rows show what survives: "d" replaces only
    // the last segment b and gives /a/d, "//evil.example.net/e" keeps just the scheme, and an
    // empty location stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"/c?x=1", "http://cfg.example.com:81/c?x=1"},
        {"d", "http://cfg.example.com:81/a/d"},
        {"//evil.example.net/e", "http://evil.example.net/e"},
        {"https://cdn.example.net/f", "https://cdn.example.net/f"},
        {"", ""},
    };
    for (const auto& [location, absolute] : cases) {
        SCOPED_TRACE(location);
        EXPECT_EQ(RedirectRule::Resolve("http://cfg.example.com:81/a/b?q=1", location), absolute);
    }
    EXPECT_EQ(RedirectRule::WithoutQuery("http://h.example.com/p?device_id=1#top"), "http://h.example.com/p");
}

}  // namespace
