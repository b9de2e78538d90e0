// State changes are applied only at the manager's next update: the last request wins, the
// current state requested again is not restarted, and requests from inside a state's own hooks
// wait for the following update.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Scenes/DanceGame/DanceState/DanceStateManager.h"

namespace {

using game::DanceStateManager;

struct Recorder {
    std::vector<std::string> log;
};

class FakeState : public game::IDanceState {
public:
    FakeState(std::string name, Recorder& r) : name_(std::move(name)), r_(r) {}
    std::function<void(DanceStateManager&)> onBegin;
    void OnStateBegin(DanceStateManager& m) override {
        r_.log.push_back("begin " + name_);
        if (onBegin) onBegin(m);
    }
    void OnStateEnd(DanceStateManager&) override { r_.log.push_back("end " + name_); }
    void Update(float) override { r_.log.push_back("update " + name_); }

private:
    std::string name_;
    Recorder& r_;
};

TEST(DanceStateManagerTest, ChangesApplyAtTheNextUpdateOnly) {
    Recorder r;
    DanceStateManager m;
    auto a = std::make_shared<FakeState>("A", r);
    auto b = std::make_shared<FakeState>("B", r);
    auto c = std::make_shared<FakeState>("C", r);

    struct Step {
        std::function<void()> request;
        std::vector<std::string> afterUpdate;
    } steps[] = {
        {[&] { m.SetState(a); }, {"begin A", "update A"}},
        {[&] {
             m.SetState(b);
             m.SetState(c);
         },
         {"end A", "begin C", "update C"}},      // last request wins
        {[&] { m.SetState(c); }, {"update C"}},  // no restart
        {[&] { m.ResetState(); }, {"end C"}},
        {[] {}, {}},
    };
    for (auto& s : steps) {
        r.log.clear();
        s.request();
        EXPECT_TRUE(r.log.empty());  // nothing happens at the request
        m.Update(0.1f);
        EXPECT_EQ(r.log, s.afterUpdate);
    }
    EXPECT_EQ(m.GetCurrentState(), nullptr);
}

TEST(DanceStateManagerTest, RequestFromABeginHookWaitsForTheFollowingUpdate) {
    Recorder r;
    DanceStateManager m;
    auto a = std::make_shared<FakeState>("A", r);
    auto b = std::make_shared<FakeState>("B", r);
    a->onBegin = [&](DanceStateManager& mgr) { mgr.SetState(b); };
    m.SetState(a);
    m.Update(0);
    EXPECT_EQ(r.log, (std::vector<std::string>{"begin A", "update A"}));
    EXPECT_TRUE(m.HasPendingState());
    m.Update(0);
    EXPECT_EQ(m.GetCurrentState(), b.get());
}

}  // namespace
