#pragma once
// Shared fixture of the skeleton tests: the small "hero" skeleton and a recorder of an animation
// state's notifications.
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonJson.h"
#include "tests/support/World.h"

namespace skeleton_test {

inline std::filesystem::path DataPath(const std::string& name) {
    return std::filesystem::path(test::World::DataPath("skeleton")) / name;
}

// The hero, read without its atlas (the engine asset reads it with it).
inline std::filesystem::path HeroFile() {
    return DataPath("content/Resources/Characters/Hero.json");
}
inline std::shared_ptr<skeleton::SkeletonData> LoadHero() {
    return skeleton::SkeletonJson::ReadFile(HeroFile());
}

// Records "<notice> <animation>" lines ("event <animation> <event>@<time>") from the state's
// listeners, which see every entry.
class Recorder {
public:
    explicit Recorder(skeleton::AnimationState& state) {
        auto add = [this](engine::Event<skeleton::TrackEntry&>& ev, const char* what) {
            ev.AddListener([this, what](skeleton::TrackEntry& e) {
                lines.push_back(fmt::format("{} {}", what, e.ToString()));
            });
        };
        add(state.Start, "start");
        add(state.Interrupt, "interrupt");
        add(state.End, "end");
        add(state.Dispose, "dispose");
        add(state.Complete, "complete");
        state.Event.AddListener([this](skeleton::TrackEntry& e, const skeleton::Event& ev) {
            lines.push_back(fmt::format("event {} {}@{}", e.ToString(), ev.Data().Name(), ev.Time()));
        });
    }
    std::vector<std::string> Take() {
        auto out = std::move(lines);
        lines.clear();
        return out;
    }
    std::vector<std::string> lines;
};

}  // namespace skeleton_test
