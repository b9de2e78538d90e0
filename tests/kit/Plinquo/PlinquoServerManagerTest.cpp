#include <gtest/gtest.h>

#include <optional>

#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Plinquo/PlinquoServerManager.h"
#include "tests/kit/Plinquo/PlinquoTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/World.h"

namespace {

using kit::Plinquo;

TEST(PlinquoServerManagerTest, ServerTimeOrMinusOneOnAnyFailure) {
    struct Case {
        const char* what;
        const char* body;  // null: nothing listens
        int status;
        int64_t expected;
        bool parseError;
    };
    const Case cases[] = {
        {"the time", R"({"ts_int": 1767000000, "other": 1})", 200, 1767000000, false},
        {"not json", "<html>", 200, -1, true},
        {"no member", R"({"ts": 5})", 200, -1, true},
        {"server error", R"({"ts_int": 5})", 500, -1, false},
        {"refused", nullptr, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::World world;
        test::LoopbackServer server;
        server.Http().Get("/info", [&](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.body ? c.body : "", "application/json");
        });
        if (c.body) {
            server.Start();
            plinquotest::PointAt(server.Url(""));
        } else {
            plinquotest::PointAt("http://127.0.0.1:" + std::to_string(test::LoopbackServer::RefusedPort()));
        }
        Plinquo::Init();
        std::optional<int64_t> answer;
        Plinquo::Client().instance->StartRoutine(
            kit::PlinquoServerManager::GetServerTime([&](int64_t t) { answer = t; }));
        ASSERT_TRUE(test::StepUntilReal(
            world, [&] { return answer.has_value(); }, 10));
        EXPECT_EQ(*answer, c.expected);
        EXPECT_EQ(world.HasLogContaining("[PlinquoServerManager] Error parsing server response: "),
                  c.parseError);
        if (c.body) {
            bool bearer = false;
            for (const auto& r : server.Requests())
                if (r.path == "/info") bearer = r.Header("Authorization") == "Bearer " + plinquotest::TOKEN;
            EXPECT_TRUE(bearer);
        }
        EXPECT_FALSE(world.HasLogContaining(plinquotest::TOKEN));
    }
}

}  // namespace
