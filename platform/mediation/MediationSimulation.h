#pragma once
// Runtime service shared by the simulated ad SDKs: their settings, their random draws and the
// queue of their callbacks. Callbacks run on the main thread at the start of a frame (the input
// phase) once their time has come on the engine's real time; one scheduled during that run waits
// for the next frame, so no callback ever runs inside the call that caused it.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "platform/engine/Event.h"
#include "platform/engine/RandomGenerator.h"
#include "platform/mediation/MediationSettings.h"

namespace mediation {

class MediationSimulation {
public:
    // Each SDK draws from its own generator, so one SDK's calls never change another's answers.
    enum class Stream { Mediation = 0, HeaderBidding = 1, AdQuality = 2 };

    // Reads the settings file of the runtime's data folder.
    MediationSimulation();
    MediationSimulation(const MediationSimulation&) = delete;
    MediationSimulation& operator=(const MediationSimulation&) = delete;

    // The running runtime's simulation. Needs a runtime.
    static MediationSimulation& Current();

    const MediationSettings& Settings() const { return settings_; }
    // Replaces the settings and seeds the generators again.
    void SetSettings(MediationSettings settings);
    uint32_t Seed() const { return seed_; }

    // True with the given chance. Always takes one draw, so a rate of 0 or 1 keeps later draws as
    // they would be with any other rate.
    bool Chance(Stream stream, float rate);
    // In [min, max].
    double Between(Stream stream, double min, double max);
    int Below(Stream stream, int count);

    void After(float seconds, std::function<void()> fn);
    double Now() const;
    // Runs the callbacks that are due; the frame hook calls it.
    void RunDue();
    size_t PendingCallbacks() const { return queue_.size(); }

private:
    void Reseed();
    MediationSettings settings_;
    uint32_t seed_ = 0;
    engine::RandomGenerator streams_[3];
    std::multimap<std::pair<double, uint64_t>, std::function<void()>> queue_;
    uint64_t nextOrder_ = 0;
    engine::Subscription frameHook_;
};

}  // namespace mediation
