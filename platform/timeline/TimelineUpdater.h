#pragma once
// Runtime service that advances the playing directors in game-time and unscaled modes once a
// frame, after routines and before LateUpdate. Directors join while enabled on an active object.
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace timeline {

class PlayableDirector;

class TimelineUpdater {
public:
    TimelineUpdater();
    void Add(PlayableDirector* director);
    void Remove(PlayableDirector* director);

private:
    void Tick();

    std::vector<engine::Ref<PlayableDirector>> directors_;
    bool ticking_ = false;
    bool dirty_ = false;
    engine::Subscription hook_;
};

}  // namespace timeline
