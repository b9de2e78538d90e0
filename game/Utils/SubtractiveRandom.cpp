/*
 * Generates a repeatable number sequence from a seed. The constructor fills a 55-value table, and
 * InternalSample combines two table slots per draw, writing the result back as it goes. The public
 * methods only scale that integer, so the sequence depends on how many draws came before,
 * including draws whose result is fixed.
 */
#include "game/Utils/SubtractiveRandom.h"

#include <cstdlib>

#include "platform/engine/Errors.h"

namespace game {

namespace {
// The platform's int arithmetic wraps; large seeds rely on it.
int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // INT32_MIN has no positive counterpart in 32 bits, so MBIG stands in for its absolute value.
    const int32_t subtraction = seed == INT32_MIN ? MBIG : std::abs(seed);
    int32_t mj = Sub(MSEED, subtraction);
    seedArray_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each slot from 1 to 54
        // once. Slot 55 is already set and slot 0 stays unused.
        const int ii = (21 * i) % 55;
        seedArray_[static_cast<size_t>(ii)] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = Add(mk, MBIG);
        mj = seedArray_[static_cast<size_t>(ii)];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            int32_t& s = seedArray_[static_cast<size_t>(i)];
            // The partner slot lies 31 places ahead, wrapping within 1 to 55: slot 1 uses 32, slot
            // 24 uses 55 and slot 25 uses 1. Updating in place matters, as later slots read values
            // already changed in this pass.
            s = Sub(s, seedArray_[static_cast<size_t>(1 + (i + 30) % 55)]);
            if (s < 0) s = Add(s, MBIG);
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

int32_t SubtractiveRandom::InternalSample() {
    // Both indices wrap to 1, skipping slot 0. From their starting values 0 and 21, the first draw
    // reads slots 1 and 22.
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int32_t v = Sub(seedArray_[static_cast<size_t>(inext_)], seedArray_[static_cast<size_t>(inextp_)]);
    // MBIG itself is excluded so that Sample stays below 1. A negative difference is shifted up by
    // MBIG: 5 - 8 gives -3, then 2147483644.
    if (v == MBIG) --v;
    if (v < 0) v = Add(v, MBIG);
    seedArray_[static_cast<size_t>(inext_)] = v;
    return v;
}

double SubtractiveRandom::Sample() {
    return InternalSample() * (1.0 / MBIG);
}

// Spans wider than MBIG need more than 31 bits of randomness.
double SubtractiveRandom::SampleForLargeRange() {
    int32_t result = InternalSample();
    // A second draw supplies the sign. The signed value is then shifted to run from 0 to 2 * MBIG
    // - 2 and divided by 2 * MBIG - 1, which keeps the result below 1.
    const bool negative = InternalSample() % 2 == 0;
    if (negative) result = -result;
    double d = result;
    d += MBIG - 1;
    d /= 2.0 * static_cast<uint32_t>(MBIG) - 1;
    return d;
}

int32_t SubtractiveRandom::Next() {
    return InternalSample();
}

int32_t SubtractiveRandom::Next(int32_t maxValue) {
    if (maxValue < 0)
        throw engine::ArgumentOutOfRangeException("maxValue", "'maxValue' must be greater than zero.");
    // Truncation keeps the result below the maximum: 0.99 * 10 gives 9. A maximum of 0 returns 0
    // but still uses up a draw.
    return static_cast<int32_t>(Sample() * maxValue);
}

int32_t SubtractiveRandom::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue)
        throw engine::ArgumentOutOfRangeException("minValue", "'minValue' cannot be greater than maxValue.");
    // The span is taken in 64 bits because it can reach 4294967295. Spans up to MBIG cost one draw
    // and wider ones two, which shifts everything drawn afterwards.
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= MBIG) return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<int32_t>(static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) +
                                minValue);
}

double SubtractiveRandom::NextDouble() {
    return Sample();
}

}  // namespace game
