#pragma once
// Components that receive the signals of a timeline. A track's markers go to the components of
// the track's bound object (its game object); the timeline's own markers go to the components of
// the director's object.
namespace timeline {

class PlayableDirector;
class SignalEmitter;
class TrackAsset;

struct Notification {
    const SignalEmitter& signal;
    PlayableDirector& director;
    TrackAsset* track;  // null for the timeline's own markers
};

class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;
    virtual void OnNotify(const Notification& notification) = 0;
};

}  // namespace timeline
