#pragma once
// Counts heap allocations made by this program (the global operator new is replaced), so that a
// benchmark can report allocations per iteration.
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
}  // namespace bench
