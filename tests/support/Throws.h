#pragma once
// Whether a call throws the expected exception, for EXPECT_TRUE / ASSERT_TRUE at the call site
// (so a failure names the test's line): nothing thrown, or another exception, fails with what
// happened instead.
//   EXPECT_TRUE(test::ThrowsWithMessage<std::invalid_argument>([&] { Parse(""); }, "empty input"));
//   EXPECT_TRUE(test::ThrowsWithMessage<ContentError>([&] { Load(); }, HasSubstr("Level1")));
//   EXPECT_TRUE(test::Throws<ArgumentError>([&] { Find(3); }, [](const ArgumentError& e) { ... }));
#include <cxxabi.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>

namespace test {

namespace detail {

inline std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

}  // namespace detail

// The check runs on the caught exception; its own assertions report at their lines.
template <typename E, typename Fn, typename Check>
::testing::AssertionResult Throws(Fn&& fn, Check&& check) {
    const std::string expected = detail::TypeName(typeid(E));
    try {
        // Nested, so the outer handlers see only what is not an E.
        try {
            std::forward<Fn>(fn)();
        } catch (const E& e) {
            std::forward<Check>(check)(e);
            return ::testing::AssertionSuccess();
        }
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure()
               << "expected " << expected << ", threw " << detail::TypeName(typeid(e)) << ": " << e.what();
    } catch (...) {
        return ::testing::AssertionFailure() << "expected " << expected << ", threw something else";
    }
    return ::testing::AssertionFailure() << "expected " << expected << ", threw nothing";
}

// The message is a text (equal to what()) or a matcher on it.
template <typename E, typename Fn>
::testing::AssertionResult ThrowsWithMessage(Fn&& fn, const ::testing::Matcher<std::string>& message) {
    std::string what;
    auto result = Throws<E>(std::forward<Fn>(fn), [&](const E& e) { what = e.what(); });
    if (!result) return result;
    ::testing::StringMatchResultListener listener;
    if (message.MatchAndExplain(what, &listener)) return ::testing::AssertionSuccess();
    std::ostringstream wanted;
    message.DescribeTo(&wanted);
    return ::testing::AssertionFailure()
           << "threw \"" << what << "\", expected a message that " << wanted.str()
           << (listener.str().empty() ? "" : ", ") << listener.str();
}

}  // namespace test
