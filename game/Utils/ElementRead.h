#pragma once
// What a container's read-only indexer gives: a const reference to a stored record, a copy of a
// scalar (bit-packed bool storage has no element to refer to). Either way `list[i] = x` does not
// compile, where assigning to a returned copy of a record would compile and be lost.
#include <type_traits>

namespace game {

template <typename T>
using ElementRead = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

}  // namespace game
