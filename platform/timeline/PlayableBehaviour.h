#pragma once
// The script side of a playable: a track mixer or the per-clip instance made from a clip asset.
// The graph calls these hooks; a behaviour never owns its playable.
#include <memory>

namespace engine {
class Object;
}

namespace timeline {

class Playable;

enum class EvaluationType {
    Evaluate,  // PlayableDirector::Evaluate: a still frame, signals are not fired
    Playback,  // a graph evaluation by a delta, or a game-time tick
};
const char* ToString(EvaluationType t);

struct FrameData {
    double deltaTime = 0;  // seconds this evaluation advanced the timeline (0 for still frames and pauses)
    float weight = 1;      // a clip behaviour's input weight; 1 for mixers
    EvaluationType evaluationType = EvaluationType::Playback;
    bool seekOccurred = false;  // the time was set directly since the previous evaluation
    // Play mode as opposed to an authoring preview; there is no preview here, so always true.
    bool isPlayMode = true;
};

class PlayableBehaviour {
public:
    PlayableBehaviour() = default;
    PlayableBehaviour(const PlayableBehaviour&) = default;
    PlayableBehaviour& operator=(const PlayableBehaviour&) = default;
    virtual ~PlayableBehaviour() = default;

    virtual void OnPlayableCreate(Playable&) {}
    // Once per graph, when it starts playing or is first evaluated.
    virtual void OnGraphStart(Playable&) {}
    // When a started graph stops: Stop, RebuildGraph, a new asset, the end of a wrap-None run, or
    // the director's destruction.
    virtual void OnGraphStop(Playable&) {}
    virtual void OnPlayableDestroy(Playable&) {}
    // Clip behaviours: the playhead entered or left the clip.
    virtual void OnBehaviourPlay(Playable&, const FrameData&) {}
    virtual void OnBehaviourPause(Playable&, const FrameData&) {}
    // Every evaluation for a mixer (playerData: the track's bound object, or null); for a clip
    // behaviour only while the playhead is inside its clip, before its mixer.
    virtual void ProcessFrame(Playable&, const FrameData&, engine::Object* /*playerData*/) {}
};

}  // namespace timeline
