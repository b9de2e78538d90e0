#pragma once
// Runs a routine step by step: each act resumes it once, ignoring what it waits for; done when it
// has run to its end. Begin asks the producer for a fresh routine; Restart drops it.
#include <functional>

#include "game/Common/Actions/IAction.h"
#include "platform/engine/Routine.h"

namespace game {

class CoroutineAction : public IAction {
public:
    explicit CoroutineAction(std::function<engine::Routine()> producer) : producer_(std::move(producer)) {}
    ~CoroutineAction() override;
    void OnBegin() override;
    void OnEnd() override {}
    bool Act(float delta) override;
    void Restart() override;

private:
    void Drop();
    std::function<engine::Routine()> producer_;
    engine::Routine::Handle routine_;
};

}  // namespace game
