/*
 * Checks when a cached value is computed: on the first read, and again after SetDirty. Counting
 * the computations shows whether a read came from the cache.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/Utils/LazyCacheValue.h"

namespace {

TEST(LazyCacheValueTest, ComputesOnFirstReadAndAgainOnlyAfterSetDirty) {
    int calls = 0;
    game::LazyCacheValue<int> value([&] { return ++calls * 10; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(value.Get(), 10);
    EXPECT_EQ(value.Get(), 10);
    EXPECT_EQ(calls, 1);
    value.SetDirty();
    EXPECT_EQ(value.Get(), 20);
    EXPECT_EQ(calls, 2);
}

TEST(LazyCacheValueTest, AThrowingComputationStaysDirty) {
    int calls = 0;
    bool fail = false;
    game::LazyCacheValue<int> value([&] {
        ++calls;
        if (fail) throw std::runtime_error("model not ready");
        return calls;
    });
    EXPECT_EQ(value.Get(), 1);
    value.SetDirty();
    fail = true;
    // This failed attempt still counts as the second computation, which is why the later
    // successful read returns 3.
    EXPECT_THROW(value.Get(), std::runtime_error);
    EXPECT_TRUE(value.IsDirty());
    // The next read computes again rather than answering the stale 1.
    fail = false;
    EXPECT_EQ(value.Get(), 3);
    EXPECT_EQ(calls, 3);
}

TEST(LazyCacheValueTest, AComputationReadingItsOwnCacheGetsThePreviousValue) {
    game::LazyCacheValue<int>* self = nullptr;
    // The lambda goes through a pointer because it needs the cache that is being constructed
    // around it. The pointer must be set before the first Get.
    game::LazyCacheValue<int> value([&] { return self->Get() + 1; });
    self = &value;
    // The inner read finds the default 0 and adds 1; after SetDirty it finds 1 and gives 2.
    // Without this rule the computation would call itself without end.
    EXPECT_EQ(value.Get(), 1);
    value.SetDirty();
    EXPECT_EQ(value.Get(), 2);
}

}  // namespace
