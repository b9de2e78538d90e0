#pragma once
// Plays a timeline asset on its object: builds the playable graph, keeps the time (double
// seconds), advances it by game time, unscaled time or only by hand, and binds each track to an
// object. Content:
//   {"type": "PlayableDirector", "playableAsset": {"$asset": "Resources/Levels/Intro"},
//    "timeUpdateMode": 0, "wrapMode": 0, "playOnAwake": true, "initialTime": 0,
//    "bindings": [{"track": "Door", "target": {"$ref": "Door"}}]}
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
}

namespace timeline {

class PlayableGraph;
class TimelineAsset;
class TrackAsset;

enum class DirectorUpdateMode {
    GameTime,          // advanced each frame by the scaled delta
    UnscaledGameTime,  // advanced each frame by the real delta
    Manual,            // advanced only by playableGraph().Evaluate(dt)
};
const char* ToString(DirectorUpdateMode m);

enum class DirectorWrapMode {
    Hold,  // the time stays at the end and playback goes on there
    None,  // at the end the last frame is evaluated, then the director stops
};
const char* ToString(DirectorWrapMode m);

enum class PlayState { Paused, Playing };
const char* ToString(PlayState s);

class PlayableDirector : public engine::Behaviour {
public:
    // A designer binding names its track; every track of that name takes it.
    struct Binding {
        std::string track;
        engine::Ref<engine::Object> target;
        void Serialize(engine::Fields& f);
    };

    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    DirectorWrapMode wrapMode = DirectorWrapMode::Hold;
    bool playOnAwake = true;
    double initialTime = 0;
    std::vector<Binding> bindings;

    engine::Event<PlayableDirector&> played;
    engine::Event<PlayableDirector&> paused;
    engine::Event<PlayableDirector&> stopped;

    PlayableDirector();
    ~PlayableDirector() override;
    void Serialize(engine::Fields& f) override;

    TimelineAsset* playableAsset() const;
    // Another asset stops the current graph; a playing director goes on playing the new one.
    TimelineAsset* SetPlayableAsset(TimelineAsset* asset);
    // The director keeps the asset (a run-time clone) as long as it uses it.
    TimelineAsset* SetPlayableAsset(std::unique_ptr<TimelineAsset> asset);

    double time() const { return time_; }
    // A jump: signals between the old and the new time do not fire, except retroactive ones
    // jumped over, which fire at the next playback evaluation.
    void SetTime(double value);
    double duration() const;
    PlayState state() const { return state_; }

    // Builds the graph when there is none and plays.
    void Play();
    void Pause();
    // Plays again after Pause (Play when there is no graph).
    void Resume();
    // Stops the graph's behaviours (OnGraphStop, then OnPlayableDestroy), drops the graph and
    // puts the time back to initialTime.
    void Stop();
    // Builds the graph when there is none and processes the frame at the current time; signals do
    // not fire.
    void Evaluate();
    // A fresh graph at the same time and play state; needed after tracks or clips change.
    void RebuildGraph();
    // The current graph; an invalid one while there is none.
    PlayableGraph& playableGraph() const;

    // Run-time bindings, by track; they win over the designer list and reach a running graph at
    // once. A null object unbinds the track.
    void SetGenericBinding(const TrackAsset* track, engine::Object* value);
    engine::Object* GetGenericBinding(const TrackAsset* track) const;
    // The asset's output tracks (see TimelineAsset::GetOutputTracks); empty without an asset.
    std::vector<TrackAsset*> GetOutputTracks() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PlayableGraph;
    friend class TimelineUpdater;
    void Tick(double deltaTime);
    void EvaluateGraph(PlayableGraph& graph, double deltaTime);
    void BuildGraph();
    void KillGraph();
    void SetAsset(TimelineAsset* asset, std::shared_ptr<TimelineAsset> owned);

    engine::Ref<TimelineAsset> asset_;
    std::shared_ptr<TimelineAsset> ownedAsset_;
    std::shared_ptr<PlayableGraph> graph_;
    std::shared_ptr<PlayableGraph> noGraph_;
    std::vector<std::pair<engine::Ref<TrackAsset>, engine::Ref<engine::Object>>> runtimeBindings_;
    double time_ = 0;
    PlayState state_ = PlayState::Paused;
};

}  // namespace timeline
