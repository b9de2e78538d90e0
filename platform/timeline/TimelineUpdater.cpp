/*
 * Keeps a list of directors and advances them from a frame hook, each by the delta its update mode
 * selects. Directors may join or leave while the pass runs: additions wait for the next frame, and
 * removals only empty their slot until the pass ends.
 */
#include "platform/timeline/TimelineUpdater.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/timeline/PlayableDirector.h"

namespace timeline {

// hook_ is declared last, so the list and flags are initialized before the callback is registered.
TimelineUpdater::TimelineUpdater()
    : hook_(engine::Runtime::Current()->AddFrameHook(engine::FramePhase::AfterRoutines, [this] { Tick(); })) {
}

void TimelineUpdater::Add(PlayableDirector* director) {
    for (auto& d : directors_)
        if (d.Get() == director) return;
    directors_.emplace_back(director);
}

void TimelineUpdater::Remove(PlayableDirector* director) {
    // Emptying the slot rather than erasing it keeps the indices of a running Tick valid.
    for (auto& d : directors_)
        if (d.Get() == director) d.Reset();
    dirty_ = true;
    if (!ticking_) {
        std::erase_if(directors_, [](auto& d) { return !d; });
        dirty_ = false;
    }
}

void TimelineUpdater::Tick() {
    ticking_ = true;
    // Directors enabled during the pass start with the next frame.
    const size_t count = directors_.size();
    // Indexing survives an Add during the pass, which may reallocate the vector.
    for (size_t i = 0; i < count; ++i) {
        PlayableDirector* d = directors_[i].Get();
        if (!d) {
            dirty_ = true;
            continue;
        }
        double dt = 0;
        switch (d->timeUpdateMode) {
            case DirectorUpdateMode::GameTime:
                dt = engine::Time::deltaTime();
                break;
            case DirectorUpdateMode::UnscaledGameTime:
                dt = engine::Time::unscaledDeltaTime();
                break;
            case DirectorUpdateMode::Manual:
                continue;
        }
        // A director that throws a standard exception is logged, and the rest still advance.
        try {
            d->Tick(dt);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
    ticking_ = false;
    if (dirty_) {
        std::erase_if(directors_, [](auto& d) { return !d; });
        dirty_ = false;
    }
}

}  // namespace timeline
