/*
 * Logs one engine exception and one standard exception, then checks that both lines carry the
 * namespace-qualified type name before the message, in the order they were logged.
 */
#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "tests/support/World.h"

namespace {

TEST(DebugTest, ExceptionLinesNameTheTypeAsWrittenInCode) {
    test::World world;
    engine::Debug::LogException(engine::InvalidOperationException("too early"));
    engine::Debug::LogException(std::out_of_range("index 3"));
    EXPECT_EQ(world.Logs(engine::LogType::Exception),
              (std::vector<std::string>{"engine::InvalidOperationException: too early",
                                        "std::out_of_range: index 3"}));
}

}  // namespace
