#pragma once
// The running form of a timeline for one director: a root playable (TimelinePlayable) whose
// inputs are the mixers of the tracks that are not muted, each with one input per clip.
//
// One evaluation: every clip input's weight and local time are set, clip behaviours get
// OnBehaviourPlay/OnBehaviourPause as the playhead enters or leaves them, the signals passed since
// the previous playback evaluation fire (playback evaluations only), then each output's active clip
// behaviours and its mixer get ProcessFrame, in track order.
//
// The graph may be stopped or replaced from inside its own callbacks: it then stops processing,
// and its stop and destroy notifications run once the evaluation in progress returns.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/timeline/Playable.h"
#include "platform/timeline/PlayableBehaviour.h"
#include "platform/timeline/SignalEmitter.h"

namespace engine {
class Object;
}

namespace timeline {

class PlayableDirector;
class TimelineAsset;
class TrackAsset;

class PlayableGraph : public std::enable_shared_from_this<PlayableGraph> {
public:
    PlayableGraph(const PlayableGraph&) = delete;
    PlayableGraph& operator=(const PlayableGraph&) = delete;
    ~PlayableGraph();

    // Built and not stopped.
    bool IsValid() const { return built_ && !dead_; }
    // Advances the director's time by deltaTime when it plays (its wrap mode applied at the end)
    // and evaluates there; paused, or with 0, the frame is processed without advancing. Signals
    // passed on the way fire once each. Nothing on an invalid graph.
    void Evaluate(double deltaTime = 0);

    // Always true: there is no authoring preview at run time.
    bool IsPlayMode() const { return true; }
    // The director plays this graph.
    bool IsPlaying() const;
    PlayableDirector* GetDirector() const { return director_.Get(); }
    double duration() const { return duration_; }

    int GetRootPlayableCount() const { return IsValid() ? 1 : 0; }
    // Index 0 only, on a valid graph; otherwise engine::ArgumentOutOfRangeException ("index").
    Playable& GetRootPlayable(int index) const;
    int GetOutputCount() const { return static_cast<int>(outputs_.size()); }
    TrackAsset* GetOutputTrack(int index) const;
    engine::Object* GetOutputTarget(int index) const;

    // "PlayableGraph "<asset>": TimelinePlayable [<track> (<type>): <mixer type>, <n> inputs; ...]"
    std::string ToString() const;

private:
    friend class PlayableDirector;
    struct Output {
        TrackAsset* track;
        Playable* mixer;
        engine::Ref<engine::Object> target;
    };
    struct Marker {
        SignalEmitter signal;
        TrackAsset* track;  // null: the timeline's own marker
        int output;         // index in outputs_, -1 for the timeline's own
        bool fired;
        bool retroPending;  // jumped over while retroactive: fires at the next playback evaluation
    };

    explicit PlayableGraph(PlayableDirector* director);
    static std::shared_ptr<PlayableGraph> Build(PlayableDirector& director, TimelineAsset& asset,
                                                std::shared_ptr<TimelineAsset> keepAsset, double time);
    Playable* AddNode(std::unique_ptr<PlayableBehaviour> behaviour);
    void Start();
    void Run(double time, double deltaTime, EvaluationType type);
    void RunFrame(double time, double deltaTime, EvaluationType type);
    void Seek(double time);
    void FireSignals(double now);
    void Deliver(const Marker& marker);
    void SetTarget(const TrackAsset* track, engine::Object* target);
    void Kill();
    void Teardown(bool logErrors);
    bool Evaluating() const { return depth_ > 0; }

    engine::Ref<PlayableDirector> director_;
    std::shared_ptr<TimelineAsset> keepAsset_;  // an asset the director owned, kept while this graph lives
    std::string name_;
    std::vector<std::unique_ptr<Playable>> nodes_;  // root first
    Playable* root_ = nullptr;
    std::vector<Output> outputs_;
    std::vector<Marker> markers_;  // by time, then track order
    double cursor_ = 0;            // signals up to here were considered
    int retroPending_ = 0;
    unsigned seekCount_ = 0;
    bool seekOccurred_ = false;
    double duration_ = 0;
    bool built_ = false;
    bool started_ = false;
    bool dead_ = false;
    bool tornDown_ = false;
    int depth_ = 0;
};

}  // namespace timeline
