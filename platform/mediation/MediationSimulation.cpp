/*
 * Holds the settings, three seeded generators and a time-ordered callback queue for the simulated
 * ad SDKs. Callers draw their answers with Chance, Between and Below and hand later work to After;
 * a hook in each frame's input phase runs RunDue, which empties the queue of what is due. Most of
 * it needs a current runtime, for the clock and the fallback seed.
 */
#include "platform/mediation/MediationSimulation.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace mediation {

namespace {

engine::Runtime& RuntimeOrThrow() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("The ad SDKs need a running runtime.");
    return *rt;
}

}  // namespace

MediationSimulation::MediationSimulation() {
    engine::Runtime& rt = RuntimeOrThrow();
    settings_ = MediationSettings::Load(rt.DataDir() / MediationSettings::FILE_NAME);
    Reseed();
    frameHook_ = rt.AddFrameHook(engine::FramePhase::Input, [this] { RunDue(); });
}

MediationSimulation& MediationSimulation::Current() {
    return RuntimeOrThrow().GetService<MediationSimulation>();
}

// Draws start again from the new seed, but callbacks already queued stay and still run.
void MediationSimulation::SetSettings(MediationSettings settings) {
    settings_ = std::move(settings);
    Reseed();
}

void MediationSimulation::Reseed() {
    seed_ = settings_.seed ? *settings_.seed : RuntimeOrThrow().Options().seed;
    // Gives each stream its own seed: seed 7 yields 22, 23 and 24, and seed 8 goes on with 25.
    for (uint32_t i = 0; i < 3; ++i) streams_[i].InitState(seed_ * 3u + i + 1u);
}

bool MediationSimulation::Chance(Stream stream, float rate) {
    const float v = streams_[static_cast<int>(stream)].Value();
    // The first test makes a rate of 1 certain even if the draw is exactly 1.
    return rate >= 1.f || v < rate;
}

double MediationSimulation::Between(Stream stream, double min, double max) {
    const float v = streams_[static_cast<int>(stream)].Value();
    return min + (max - min) * static_cast<double>(v);
}

int MediationSimulation::Below(Stream stream, int count) {
    // A count of 1 or less gives 0 but still advances the generator.
    return count <= 1 ? (streams_[static_cast<int>(stream)].NextUInt(), 0)
                      : streams_[static_cast<int>(stream)].Range(0, count);
}

double MediationSimulation::Now() const {
    return RuntimeOrThrow().GetClock().unscaledTime;
}

void MediationSimulation::After(float seconds, std::function<void()> fn) {
    // The order number breaks ties, so callbacks due at the same time run in the order they were
    // scheduled.
    queue_.emplace(std::make_pair(Now() + std::max(0.f, seconds), nextOrder_++), std::move(fn));
}

void MediationSimulation::RunDue() {
    const double now = Now();
    const uint64_t cutoff = nextOrder_;  // what the callbacks schedule waits for the next frame
    for (auto it = queue_.begin(); it != queue_.end() && it->first.first <= now;) {
        if (it->first.second >= cutoff) {
            ++it;
            continue;
        }
        // Moved out and erased before the call, so the entry is already gone if the callback
        // throws or changes the queue.
        std::function<void()> fn = std::move(it->second);
        queue_.erase(it);
        try {
            fn();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
        it = queue_.begin();
    }
}

}  // namespace mediation
