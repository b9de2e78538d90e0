#pragma once
// An identity per C++ type that is a plain pointer: the address of a static tag of that type's
// own. typeid cannot serve as a key: with clang and libstdc++ the type_info of two types of one
// name in different anonymous namespaces compare equal (names are compared, not addresses).
#include <type_traits>

namespace engine {

using TypeId = const void*;

namespace type_id_detail {
// Not const, so that no linker folds two tags into one address.
template <typename T>
struct Tag {
    static inline char tag = 0;
};
}  // namespace type_id_detail

template <typename T>
TypeId TypeIdOf() {
    return &type_id_detail::Tag<std::remove_cv_t<T>>::tag;
}

}  // namespace engine
