#pragma once
// The game's shared random generator, uniform picks and the seeded shuffle.
#include <array>
#include <cmath>
#include <type_traits>
#include <vector>

#include "game/Utils/SubtractiveRandom.h"
#include "platform/engine/Errors.h"

namespace game {

// The declared values of an enumeration, for RandomUtils::GetRandom<E>(): specialise with
//     template <> struct EnumValues<MyEnum> { static constexpr std::array values{MyEnum::A, MyEnum::B}; };
template <typename E>
struct EnumValues;

class RandomUtils {
public:
    // The generator every uniform pick without a generator of its own draws from; one per runtime,
    // seeded from the runtime's seed.
    static SubtractiveRandom& random();

    // A whole number from min to max - 1, drawn in single precision as the engine's range draws are.
    static int Range(SubtractiveRandom& generator, int min, int max);
    static float Range(SubtractiveRandom& generator, float min, float max);
    static bool NextBoolean(SubtractiveRandom& generator);
    static float NextFloat(SubtractiveRandom& generator);

    // An empty list raises "Array is empty."; one element is returned without a draw.
    template <typename T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) throw engine::IndexOutOfRangeException("Array is empty.");
        if (list.size() == 1) return list[0];
        return list[static_cast<size_t>(random().Next(0, static_cast<int>(list.size())))];
    }

    // An element other than the first occurrence of `exception`; a list holding only it raises
    // "Array contains only the exception item.".
    template <typename T>
    static T GetRandom(const std::vector<T>& list, const T& exception) {
        if (list.empty()) throw engine::IndexOutOfRangeException("Array is empty.");
        int k = -1;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == exception) {
                k = static_cast<int>(i);
                break;
            }
        if (k < 0) return GetRandom(list);
        if (list.size() == 1)
            throw engine::IndexOutOfRangeException("Array contains only the exception item.");
        const int j = random().Next(0, static_cast<int>(list.size()) - 1);
        return list[static_cast<size_t>(j < k ? j : j + 1)];
    }

    template <typename E>
    requires std::is_enum_v<E>
    static E GetRandom() {
        const auto& values = EnumValues<E>::values;
        return GetRandom(std::vector<E>(values.begin(), values.end()));
    }

    // In place; a seed of 0 or more always gives the same order, a negative one draws from the
    // shared generator.
    template <typename List>
    static void Shuffle(List& list, int randomSeed) {
        if (randomSeed < 0) {
            ShuffleWith(list, random());
        } else {
            SubtractiveRandom seeded(randomSeed);
            ShuffleWith(list, seeded);
        }
    }

private:
    template <typename List>
    static void ShuffleWith(List& list, SubtractiveRandom& generator) {
        using std::swap;
        int n = static_cast<int>(std::size(list));
        while (n > 1) {
            const int k = generator.Next(0, n);
            --n;
            auto picked = std::move(list[static_cast<size_t>(k)]);
            list[static_cast<size_t>(k)] = std::move(list[static_cast<size_t>(n)]);
            list[static_cast<size_t>(n)] = std::move(picked);
        }
    }
};

}  // namespace game
