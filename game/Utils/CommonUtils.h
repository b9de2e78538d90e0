#pragma once
// Collection helpers over arrays and lists (std::vector and other ranges). Callables that can be
// empty (std::function, function pointers) are checked and raise the argument-null error naming
// the parameter.
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace game {

namespace common_utils_detail {

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<engine::Ref<T>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A plain null test: a reference to an object destroyed since still counts as set.
template <typename T>
bool IsNull(const T& v) {
    if constexpr (std::is_pointer_v<T> || IsSharedPtr<T>::value || std::is_same_v<T, std::nullptr_t>) {
        return v == nullptr;
    } else if constexpr (IsRef<T>::value) {
        return !v && !v.WasDestroyed();
    } else if constexpr (requires { static_cast<bool>(v); } && !std::is_arithmetic_v<T> &&
                         !std::is_enum_v<T>) {
        return !static_cast<bool>(v);  // std::function, std::optional and their kind
    } else {
        return false;
    }
}

template <typename T>
std::string TextOf(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (requires { v.ToString(); }) {
        return v.ToString();
    } else if constexpr (requires { ToString(v); }) {
        return std::string(ToString(v));
    } else if constexpr (std::is_pointer_v<T>) {
        if (!v) return "null";
        return TextOf(*v);
    } else {
        return fmt::format("{}", v);
    }
}

template <typename F>
void CheckCallable(const F& f, const char* paramName) {
    if constexpr (std::is_constructible_v<bool, const F&>) {
        if (!static_cast<bool>(f)) throw engine::ArgumentNullException(paramName);
    }
}

// The elements of a sequence that are not null, found while walking it (nothing is copied; an
// lvalue sequence is referred to, an rvalue one kept).
template <typename Seq>
class NotNullView {
public:
    explicit NotNullView(Seq&& source) : source_(std::forward<Seq>(source)) {}

    using BaseIterator = decltype(std::begin(std::declval<std::remove_reference_t<Seq>&>()));
    class iterator {
    public:
        using value_type = typename std::iterator_traits<BaseIterator>::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = typename std::iterator_traits<BaseIterator>::reference;
        iterator(BaseIterator it, BaseIterator end) : it_(it), end_(end) { Skip(); }
        reference operator*() const { return *it_; }
        iterator& operator++() {
            ++it_;
            Skip();
            return *this;
        }
        bool operator==(const iterator& o) const { return it_ == o.it_; }

    private:
        void Skip() {
            while (it_ != end_ && IsNull(*it_)) ++it_;
        }
        BaseIterator it_, end_;
    };

    iterator begin() { return iterator(std::begin(source_), std::end(source_)); }
    iterator end() { return iterator(std::end(source_), std::end(source_)); }

private:
    Seq source_;
};

template <typename A, typename B>
bool DefaultEquals(const A& a, const B& b) {
    return a == b;
}

}  // namespace common_utils_detail

class CommonUtils {
public:
    // Calls action(item) or action(item, index) for each element in index order; the count is
    // read again before each step, so the action may grow or shrink the list.
    template <typename List, typename Action>
    static List& For(List& list, Action&& action) {
        common_utils_detail::CheckCallable(action, "action");
        for (size_t i = 0; i < std::size(list); ++i) {
            if constexpr (std::is_invocable_v<Action&, decltype(list[i]), int>)
                action(list[i], static_cast<int>(i));
            else
                action(list[i]);
        }
        return list;
    }

    template <typename Seq, typename Pred, typename T>
    static auto FirstOr(const Seq& source, Pred&& predicate, const T& defaultValue)
        -> std::ranges::range_value_t<const Seq> {
        common_utils_detail::CheckCallable(predicate, "predicate");
        for (const auto& item : source)
            if (predicate(item)) return item;
        return defaultValue;
    }

    // The last matching element, found by walking from the end.
    template <typename Seq, typename Pred, typename T>
    static auto LastOr(const Seq& source, Pred&& predicate, const T& defaultValue)
        -> std::ranges::range_value_t<const Seq> {
        common_utils_detail::CheckCallable(predicate, "predicate");
        if constexpr (std::ranges::bidirectional_range<const Seq>) {
            for (auto it = std::ranges::rbegin(source); it != std::ranges::rend(source); ++it)
                if (predicate(*it)) return *it;
            return defaultValue;
        } else {
            std::ranges::range_value_t<const Seq> found = defaultValue;
            for (const auto& item : source)
                if (predicate(item)) found = item;
            return found;
        }
    }

    template <typename Array, typename Pred>
    static bool Any(const Array& array, Pred&& predicate) {
        common_utils_detail::CheckCallable(predicate, "predicate");
        for (const auto& item : array)
            if (predicate(item)) return true;
        return false;
    }

    template <typename Array, typename Pred>
    static bool All(const Array& array, Pred&& predicate) {
        common_utils_detail::CheckCallable(predicate, "predicate");
        for (const auto& item : array)
            if (!predicate(item)) return false;
        return true;
    }

    template <typename Array, typename Pred>
    static int Count(const Array& array, Pred&& predicate) {
        common_utils_detail::CheckCallable(predicate, "predicate");
        int n = 0;
        for (const auto& item : array)
            if (predicate(item)) ++n;
        return n;
    }

    // Int sums wrap on overflow; float sums add in single precision, in index order.
    template <typename Array, typename Selector>
    static auto Sum(const Array& array, Selector&& selector) {
        common_utils_detail::CheckCallable(selector, "predicate");
        using R =
            std::decay_t<std::invoke_result_t<Selector&, const std::ranges::range_value_t<const Array>&>>;
        if constexpr (std::is_integral_v<R>) {
            uint32_t sum = 0;
            for (const auto& item : array) sum += static_cast<uint32_t>(selector(item));
            return static_cast<int>(sum);
        } else {
            R sum{};
            for (const auto& item : array) sum += selector(item);
            return sum;
        }
    }

    // Lowest index of an element equal to `itemOrPredicate`, or satisfying it when it is a
    // predicate; -1 when none.
    template <typename List, typename U>
    static int IndexOf(const List& list, const U& itemOrPredicate) {
        using T = std::ranges::range_value_t<const List>;
        int i = 0;
        if constexpr (std::is_convertible_v<const U&, const T&> || std::equality_comparable_with<T, U>) {
            for (const auto& item : list) {
                if (common_utils_detail::DefaultEquals(item, itemOrPredicate)) return i;
                ++i;
            }
        } else {
            common_utils_detail::CheckCallable(itemOrPredicate, "predicate");
            for (const auto& item : list) {
                if (itemOrPredicate(item)) return i;
                ++i;
            }
        }
        return -1;
    }

    // Scans from the last element towards the first.
    template <typename List, typename U>
    static bool Contains(const List& list, const U& value) {
        for (auto it = std::ranges::rbegin(list); it != std::ranges::rend(list); ++it)
            if (common_utils_detail::DefaultEquals(*it, value)) return true;
        return false;
    }

    // As Contains, comparing pointer-like values by identity when `refIdentity` is set or the value
    // is null, else by the equality of what they point to. Values (numbers, strings, records) have
    // no identity: with `refIdentity` set they never match.
    template <typename List, typename U>
    static bool Contains(const List& list, const U& value, bool refIdentity) {
        for (auto it = std::ranges::rbegin(list); it != std::ranges::rend(list); ++it)
            if (SameOrEqual(*it, value, refIdentity)) return true;
        return false;
    }

    template <typename List, typename T>
    static auto TryGet(const List& list, int index, const T& defaultValue)
        -> std::ranges::range_value_t<const List> {
        if (index >= 0 && static_cast<size_t>(index) < std::size(list))
            return list[static_cast<size_t>(index)];
        return defaultValue;
    }

    // Lazy: the elements that are not null, read when the view is walked.
    template <typename Seq>
    static auto WhereNotNull(Seq&& source) {
        return common_utils_detail::NotNullView<Seq>(std::forward<Seq>(source));
    }

    // The element with the greatest key; the earliest of equal maxima wins.
    template <typename Seq, typename Key>
    static auto MaxObject(const Seq& source, Key&& keySelector) -> std::ranges::range_value_t<const Seq> {
        common_utils_detail::CheckCallable(keySelector, "predicate");
        auto it = std::ranges::begin(source);
        const auto end = std::ranges::end(source);
        if (it == end) throw engine::InvalidOperationException("Sequence is empty.");
        auto best = it;
        auto bestKey = keySelector(*it);
        for (++it; it != end; ++it) {
            auto key = keySelector(*it);
            if (bestKey < key) {
                best = it;
                bestKey = std::move(key);
            }
        }
        return *best;
    }

    // Ascending by the elements' own ordering. Equal elements keep their order (the callers may
    // not rely on it).
    template <typename Array>
    static Array& Sort(Array& array) {
        std::stable_sort(std::begin(array), std::end(array));
        return array;
    }

    // By a comparison (a, b) returning a negative, zero or positive int, or a bool "a before b"; or
    // by a key of each element, ascending.
    template <typename Array, typename F>
    static Array& Sort(Array& array, F&& comparisonOrKey) {
        using T = std::ranges::range_value_t<Array>;
        common_utils_detail::CheckCallable(comparisonOrKey, "comparison");
        if constexpr (std::is_invocable_v<F&, const T&, const T&>) {
            using R = std::invoke_result_t<F&, const T&, const T&>;
            if constexpr (std::is_same_v<std::decay_t<R>, bool>)
                std::stable_sort(std::begin(array), std::end(array), comparisonOrKey);
            else
                std::stable_sort(std::begin(array), std::end(array),
                                 [&](const T& a, const T& b) { return comparisonOrKey(a, b) < 0; });
        } else {
            std::stable_sort(std::begin(array), std::end(array),
                             [&](const T& a, const T& b) { return comparisonOrKey(a) < comparisonOrKey(b); });
        }
        return array;
    }

    template <typename T, typename U>
    static std::vector<T> Append(const std::vector<T>& array, U&& value) {
        std::vector<T> out;
        out.reserve(array.size() + 1);
        out.insert(out.end(), array.begin(), array.end());
        out.push_back(std::forward<U>(value));
        return out;
    }

    template <typename T>
    static std::vector<T> CloneArray(const std::vector<T>& array, int maxElements) {
        if (maxElements < 0) throw engine::ArgumentOutOfRangeException("maxElements");
        if (array.empty()) return {};
        const size_t n = std::min(array.size(), static_cast<size_t>(maxElements));
        return std::vector<T>(array.begin(), array.begin() + static_cast<std::ptrdiff_t>(n));
    }

    // A new array of newLength elements: the old ones first, default values after.
    template <typename T>
    static std::vector<T> GrowArray(const std::vector<T>& array, int newLength) {
        if (newLength <= static_cast<int>(array.size()))
            throw engine::ArgumentException("New length should exceed the length of the existing array.");
        std::vector<T> out(array.begin(), array.end());
        out.resize(static_cast<size_t>(newLength));
        return out;
    }

    template <typename T, typename U>
    static void FillArray(std::vector<T>& array, const U& value) {
        std::fill(array.begin(), array.end(), value);
    }

    template <typename T>
    static const T& Last(const std::vector<T>& array) {
        if (array.empty()) throw engine::IndexOutOfRangeException("Array is empty.");
        return array.back();
    }

    // "[ 1, 2, 3 ]"; an empty array gives "[  ]" and a missing one the empty text.
    template <typename Array>
    static std::string PrettyPrint(const Array& array) {
        std::string out = "[ ";
        bool first = true;
        for (const auto& item : array) {
            if (!first) out += ", ";
            first = false;
            out += common_utils_detail::TextOf(item);
        }
        out += " ]";
        return out;
    }
    template <typename T>
    static std::string PrettyPrint(const std::vector<T>* array) {
        return array ? PrettyPrint(*array) : std::string();
    }

    template <typename T>
    static bool HasComponent(const engine::GameObject* go) {
        return go && go->GetComponent<T>() != nullptr;
    }

private:
    template <typename T, typename U>
    static bool SameOrEqual(const T& element, const U& value, bool refIdentity) {
        if constexpr (std::is_pointer_v<T> || common_utils_detail::IsSharedPtr<T>::value ||
                      common_utils_detail::IsRef<T>::value) {
            const auto* v = PtrOf(value);
            const auto* e = PtrOf(element);
            if (refIdentity || v == nullptr)
                return static_cast<const void*>(e) == static_cast<const void*>(v);
            if (e == nullptr) return false;
            using Pointee = std::remove_cv_t<std::remove_pointer_t<decltype(e)>>;
            if constexpr (std::equality_comparable<Pointee>)
                return *v == *e;
            else
                return static_cast<const void*>(e) == static_cast<const void*>(v);
        } else {
            return !refIdentity && element == value;
        }
    }

    template <typename P>
    static auto PtrOf(const P& p) {
        if constexpr (std::is_pointer_v<P>)
            return static_cast<const std::remove_pointer_t<P>*>(p);
        else if constexpr (std::is_same_v<P, std::nullptr_t>)
            return static_cast<const void*>(nullptr);
        else if constexpr (common_utils_detail::IsRef<P>::value)
            return static_cast<const std::remove_pointer_t<decltype(p.Get())>*>(p.Get());
        else
            return static_cast<const typename P::element_type*>(p.get());
    }
};

}  // namespace game
