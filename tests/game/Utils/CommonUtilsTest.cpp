/*
 * Pins down the edge behaviour of the CommonUtils helpers for searching, summing, sorting, copying
 * and printing sequences. The cases concentrate on empty input, ties, bounds and null values,
 * since those are where callers depend on an exact result or an exact error. Several helpers share
 * one name and are told apart by what is passed, such as a value or a predicate, so the calls also
 * check that the intended overload is chosen. The last test needs a World because it creates and
 * destroys engine objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Utils/CommonUtils.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using game::CommonUtils;

// Pairs a sort key with a name, so that elements with equal keys can still be told apart.
struct Keyed {
    int key;
    std::string name;
};

TEST(CommonUtilsTest, MaxObjectKeepsTheEarliestOfEqualMaxima) {
    // Both b and c have the key 5; a comparison that accepted equal keys would return c.
    const std::vector<Keyed> items{{3, "a"}, {5, "b"}, {5, "c"}};
    EXPECT_EQ(CommonUtils::MaxObject(items, [](const Keyed& k) { return k.key; }).name, "b");
    ASSERT_TRUE(test::ThrowsWithMessage<engine::InvalidOperationException>(
        [&] { CommonUtils::MaxObject(std::vector<Keyed>{}, [](const Keyed& k) { return k.key; }); },
        "Sequence is empty."));
}

TEST(CommonUtilsTest, PrettyPrintFramesTheElements) {
    EXPECT_EQ(CommonUtils::PrettyPrint(std::vector<int>{1, 2, 3}), "[ 1, 2, 3 ]");
    EXPECT_EQ(CommonUtils::PrettyPrint(std::vector<int>{}), "[  ]");
    // A null pointer to a sequence prints as an empty text, without the brackets an empty sequence
    // gets.
    EXPECT_EQ(CommonUtils::PrettyPrint(static_cast<const std::vector<int>*>(nullptr)), "");
    EXPECT_EQ(CommonUtils::PrettyPrint(std::vector<float>{1.5f, -0.25f}), "[ 1.5, -0.25 ]");
    // Booleans are printed as capitalised words, not as 1 and 0.
    EXPECT_EQ(CommonUtils::PrettyPrint(std::vector<bool>{true, false}), "[ True, False ]");
}

// With nothing to test, All holds and Any does not, searches give -1, and FirstOr and LastOr
// return the caller's fallback.
TEST(CommonUtilsTest, QueriesOverAnEmptyArray) {
    const std::vector<int> none;
    auto positive = [](int v) { return v > 0; };
    EXPECT_TRUE(CommonUtils::All(none, positive));
    EXPECT_FALSE(CommonUtils::Any(none, positive));
    EXPECT_EQ(CommonUtils::Count(none, positive), 0);
    EXPECT_EQ(CommonUtils::IndexOf(none, 1), -1);
    EXPECT_EQ(CommonUtils::IndexOf(none, positive), -1);
    EXPECT_FALSE(CommonUtils::Contains(none, 1));
    EXPECT_EQ(CommonUtils::FirstOr(none, positive, 42), 42);
    EXPECT_EQ(CommonUtils::LastOr(none, positive, 43), 43);
}

TEST(CommonUtilsTest, QueriesStopAtTheFirstDecidingElement) {
    const std::vector<int> values{1, -2, 3, -4, 5};
    std::vector<int> visited;
    // Records each element it is asked about, which makes an early stop visible.
    auto negative = [&](int v) {
        visited.push_back(v);
        return v < 0;
    };
    EXPECT_TRUE(CommonUtils::Any(values, negative));
    EXPECT_EQ(visited, (std::vector<int>{1, -2}));
    visited.clear();
    // All is given the negated predicate, so -2 is the first element to fail it and the walk ends
    // there, again after two visits.
    EXPECT_FALSE(CommonUtils::All(values, [&](int v) { return !negative(v); }));
    EXPECT_EQ(visited, (std::vector<int>{1, -2}));
    EXPECT_EQ(CommonUtils::Count(values, [](int v) { return v < 0; }), 2);
    EXPECT_EQ(CommonUtils::FirstOr(
                  values, [](int v) { return v < 0; }, 0),
              -2);
    EXPECT_EQ(CommonUtils::LastOr(
                  values, [](int v) { return v < 0; }, 0),
              -4);
    // The argument 3 is searched for as a value, and the lambda below as a condition; both lead to
    // index 2.
    EXPECT_EQ(CommonUtils::IndexOf(values, 3), 2);
    EXPECT_EQ(CommonUtils::IndexOf(values, [](int v) { return v > 2; }), 2);
    EXPECT_EQ(CommonUtils::TryGet(values, 4, 0), 5);
    // Valid indices are 0 to 4. One past the end and a negative index both give the fallback
    // instead of an error.
    EXPECT_EQ(CommonUtils::TryGet(values, 5, 0), 0);
    EXPECT_EQ(CommonUtils::TryGet(values, -1, 0), 0);
}

TEST(CommonUtilsTest, EmptyCallablesRaiseNamingTheParameter) {
    const std::vector<int> values{1};
    std::vector<int> list{1};
    const std::function<bool(int)> none;
    const std::function<void(int)> noAction;
    // Runs the call and returns the parameter name from the null-argument error, or a text that
    // matches no expected name if nothing is thrown.
    auto param = [](auto&& call) {
        try {
            call();
        } catch (const engine::ArgumentNullException& e) {
            return e.ParamName();
        }
        return std::string("no error");
    };
    EXPECT_EQ(param([&] { CommonUtils::Any(values, none); }), "predicate");
    EXPECT_EQ(param([&] { CommonUtils::FirstOr(values, none, 0); }), "predicate");
    EXPECT_EQ(param([&] { CommonUtils::For(list, noAction); }), "action");
}

TEST(CommonUtilsTest, SumsWrapForIntsAndAddFloatsInOrder) {
    const std::vector<int> big{2147483647, 1};
    // 2147483647 + 1 wraps to the lowest int. It is written as a subtraction because 2147483648
    // does not fit in an int literal, so its negation would not be an int either.
    EXPECT_EQ(CommonUtils::Sum(big, [](int v) { return v; }), -2147483647 - 1);
    const std::vector<float> floats{0.5f, 0.25f};
    EXPECT_FLOAT_EQ(CommonUtils::Sum(floats, [](float v) { return v; }), 0.75f);
}

// The callback appends while the loop runs: 1 adds 10 and 2 adds 20, and both additions are
// visited with indices 2 and 3. Reading the count once at the start would give two calls instead
// of four.
TEST(CommonUtilsTest, ForReadsTheCountBeforeEachStep) {
    std::vector<int> list{1, 2};
    std::vector<std::pair<int, int>> calls;
    CommonUtils::For(list, [&](int v, int i) {
        calls.emplace_back(v, i);
        // The limit ends the growth; without it each visit would add another element and the loop
        // would not finish.
        if (list.size() < 4) list.push_back(v * 10);
    });
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {10, 2}, {20, 3}}));
}

TEST(CommonUtilsTest, ContainsComparesByIdentityOrByValue) {
    // Two separate strings with equal text, so comparing by value matches them and comparing by
    // identity does not.
    auto a = std::make_shared<std::string>("same");
    auto b = std::make_shared<std::string>("same");
    const std::vector<std::shared_ptr<std::string>> list{a, nullptr};
    EXPECT_TRUE(CommonUtils::Contains(list, b, false));
    EXPECT_FALSE(CommonUtils::Contains(list, b, true));
    EXPECT_TRUE(CommonUtils::Contains(list, a, true));
    // A null pointer is found when the list holds one, and the next check shows that it does not
    // match a non-null element.
    EXPECT_TRUE(CommonUtils::Contains(list, std::shared_ptr<std::string>(), false));
    EXPECT_FALSE(CommonUtils::Contains(std::vector<std::shared_ptr<std::string>>{a},
                                       std::shared_ptr<std::string>(), false));
    // Values have no identity: by identity they never match, by value they do.
    EXPECT_FALSE(CommonUtils::Contains(std::vector<int>{1, 2}, 2, true));
    EXPECT_FALSE(CommonUtils::Contains(std::vector<std::string>{"same"}, std::string("same"), true));
    EXPECT_TRUE(CommonUtils::Contains(std::vector<int>{1, 2}, 2, false));
}

TEST(CommonUtilsTest, SortsByOrderingComparisonOrKey) {
    std::vector<int> v{3, 1, 2};
    EXPECT_EQ(CommonUtils::Sort(v), (std::vector<int>{1, 2, 3}));
    // The comparison returns a signed number whose sign gives the order, so b - a sorts downwards.
    CommonUtils::Sort(v, [](const int& a, const int& b) { return b - a; });
    EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
    std::vector<Keyed> k{{2, "b"}, {1, "a"}, {3, "c"}};
    // A callable with one parameter is taken as a key, sorted upwards, where one with two
    // parameters is a comparison.
    CommonUtils::Sort(k, [](const Keyed& x) { return static_cast<double>(x.key); });
    EXPECT_EQ(k[0].name + k[1].name + k[2].name, "abc");
}

TEST(CommonUtilsTest, ArrayCopiesLeaveTheirInputAlone) {
    const std::vector<int> v{1, 2, 3};
    EXPECT_EQ(CommonUtils::Append(v, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(CommonUtils::CloneArray(v, 2), (std::vector<int>{1, 2}));
    // A count beyond the end is cut to the three elements present, but a negative count throws.
    EXPECT_EQ(CommonUtils::CloneArray(v, 10), v);
    EXPECT_THROW(CommonUtils::CloneArray(v, -1), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(CommonUtils::GrowArray(v, 5), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_EQ(v.size(), 3u);
    // Equal length is refused as well as a shorter one: growing has to add at least one element.
    for (int len : {3, 2}) {
        ASSERT_TRUE(test::ThrowsWithMessage<engine::ArgumentException>(
            [&] { CommonUtils::GrowArray(v, len); },
            "New length should exceed the length of the existing array."))
            << len;
    }
    std::vector<int> f(3);
    CommonUtils::FillArray(f, 7);
    EXPECT_EQ(f, (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(CommonUtils::Last(v), 3);
    ASSERT_TRUE(test::ThrowsWithMessage<engine::IndexOutOfRangeException>(
        [&] { CommonUtils::Last(std::vector<int>{}); }, "Array is empty."));
}

// The view reads the vector during the walk. The second entry is null when the view is made and
// set before the loop, and the third refers to an object destroyed by then; both are counted,
// giving 3.
TEST(CommonUtilsTest, WhereNotNullIsLazyAndKeepsDestroyedReferences) {
    test::World world;
    engine::GameObject* kept = engine::GameObject::Create("Kept");
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    std::vector<engine::Ref<engine::GameObject>> refs{kept, nullptr, gone};
    auto view = CommonUtils::WhereNotNull(refs);
    // Changes before the walk are seen; a destroyed object's reference is not a null one.
    refs[1] = kept;
    engine::DestroyImmediate(gone);
    int n = 0;
    for (const auto& r : view) {
        (void)r;
        ++n;
    }
    EXPECT_EQ(n, 3);

    // Raw pointers are filtered as well: the null is skipped, so the dereference is valid, and the
    // remaining pointer adds n, which is 3.
    std::vector<int*> pointers{nullptr, &n};
    int m = 0;
    for (int* p : CommonUtils::WhereNotNull(pointers)) m += *p;
    EXPECT_EQ(m, 3);
    // No component was added here; a created object already has its Transform.
    EXPECT_TRUE(CommonUtils::HasComponent<engine::Transform>(kept));
}

}  // namespace
