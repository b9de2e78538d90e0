/*
 * Computes the results of the leaf tasks defined outside their header, from a random draw or
 * accumulated time.
 */
#include "platform/bt/Leaves.h"

#include "platform/engine/Time.h"

namespace bt {

float GameTimeMonitor::DeltaTime() {
    return engine::Time::deltaTime();
}

TaskStatus RandomChance::OnUpdate() {
    std::uniform_real_distribution<float> d(0.f, outOf_);
    return d(rng_) < chance_ ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus WaitTime::OnUpdate() {
    // Without a monitor no time accrues, so only a duration of zero or less succeeds.
    if (monitor_) elapsed_ += monitor_->DeltaTime();
    return elapsed_ >= duration_ ? TaskStatus::Success : TaskStatus::Continue;
}

}  // namespace bt
