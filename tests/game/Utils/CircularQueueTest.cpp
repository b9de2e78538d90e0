/*
 * Exercises a queue of fixed capacity that can be filled from both ends and, once full, drops an
 * element at the opposite end. Contents are read back through the indexer, front to back, so the
 * expectations describe logical order and not storage positions. A second group of checks works at
 * compile time: two concepts ask whether element assignment and Set compile, for the queue and for
 * the persisted lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Core/Prefs/PersistentArrayList.h"
#include "game/Core/Prefs/PersistentList.h"
#include "game/Utils/CircularQueue.h"
#include "platform/engine/Errors.h"
#include "tests/support/Throws.h"

namespace {

// Copies the queue out from front to back. Looping to Length and not to MaxSize keeps the reads
// valid while the queue is partly filled.
template <typename T>
std::vector<T> Items(const game::CircularQueue<T>& q) {
    std::vector<T> out;
    for (int i = 0; i < q.Length(); ++i) out.push_back(q[i]);
    return out;
}

TEST(CircularQueueTest, PushBackOnAFullQueueDropsTheFront) {
    game::CircularQueue<float> q(3);
    // On an empty queue First and Last return the element type's zero value instead of throwing,
    // unlike Get with a bad index.
    EXPECT_EQ(q.First(), 0.f);
    EXPECT_EQ(q.Last(), 0.f);
    for (float v : {1.f, 2.f, 3.f, 4.f}) q.PushBack(v);
    EXPECT_EQ(q.First(), 2.f);
    EXPECT_EQ(q.Last(), 4.f);
    EXPECT_EQ(q.Length(), 3);
    EXPECT_EQ(q.MaxSize(), 3);
    EXPECT_EQ(Items(q), (std::vector<float>{2.f, 3.f, 4.f}));
    ASSERT_TRUE(test::ThrowsWithMessage<engine::IndexOutOfRangeException>([&] { q.Get(3); },
                                                                          "Index: 3, array size: 3"));
    q.Clear();
    EXPECT_EQ(q.First(), 0.f);
    EXPECT_EQ(q.Last(), 0.f);
    EXPECT_EQ(q.Length(), 0);
    // One element after Clear shows that nothing from the earlier contents is still counted.
    q.PushBack(9.f);
    EXPECT_EQ(Items(q), std::vector<float>{9.f});
}

// Starting from 1, 2, 3, pushing 0 drops the 3, and pushing -1 then drops the 2.
TEST(CircularQueueTest, PushFrontOnAFullQueueDropsTheBack) {
    game::CircularQueue<int> q(3);
    for (int v : {1, 2, 3}) q.PushBack(v);
    q.PushFront(0);
    EXPECT_EQ(Items(q), (std::vector<int>{0, 1, 2}));
    q.PushFront(-1);
    EXPECT_EQ(Items(q), (std::vector<int>{-1, 0, 1}));
}

TEST(CircularQueueTest, IndicesAreCountedFromTheFrontAndCheckedAgainstTheLength) {
    game::CircularQueue<int> q(4);
    q.PushBack(5);
    q.PushFront(4);
    q.Set(1, 50);
    EXPECT_EQ(Items(q), (std::vector<int>{4, 50}));
    // Two elements are stored, so index 2 is refused although the capacity is 4. The size quoted
    // in the message is the capacity, not the length.
    ASSERT_TRUE(test::ThrowsWithMessage<engine::IndexOutOfRangeException>([&] { q.Set(2, 1); },
                                                                          "Index: 2, array size: 4"));
    EXPECT_THROW(q.Get(-1), engine::IndexOutOfRangeException);
    EXPECT_THROW(game::CircularQueue<int>(0), engine::ArgumentOutOfRangeException);
}

// Writing through the indexer would change a copy and be lost: it must not compile, for records
// as for scalars; Set is the way to write, here and in the persisted lists.
template <typename C, typename V>
concept IndexerWrites = requires(C& c, V v) {
    // The expression is checked for validity and never run. Assigning to a returned int value is
    // ill-formed anyway, but a non-const temporary std::string accepts assignment, so class types
    // need a check of their own.
    c[0] = v;
};
template <typename C, typename V>
concept SetWrites = requires(C& c, V v) {
    c.Set(0, v);
};

// The static assertions decide at compile time, so a writable indexer breaks the build; the
// statements after them confirm that Set really stores.
TEST(ElementReadTest, IndexersReadOnlyAndSetWrites) {
    static_assert(!IndexerWrites<game::CircularQueue<std::string>, std::string>);
    static_assert(!IndexerWrites<game::CircularQueue<int>, int>);
    static_assert(!IndexerWrites<game::PersistentList<std::string>, std::string>);
    static_assert(!IndexerWrites<game::PersistentArrayList<std::vector<int>>, std::vector<int>>);
    static_assert(!IndexerWrites<game::PersistentArrayList<bool>, bool>);
    static_assert(SetWrites<game::CircularQueue<std::string>, std::string>);
    static_assert(SetWrites<game::PersistentList<std::string>, std::string>);
    static_assert(SetWrites<game::PersistentArrayList<std::vector<int>>, std::vector<int>>);

    game::CircularQueue<std::string> q(2);
    q.PushBack("a");
    q.Set(0, "b");
    EXPECT_EQ(q[0], "b");
}

}  // namespace
