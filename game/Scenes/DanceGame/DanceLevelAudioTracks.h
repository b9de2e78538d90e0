#pragma once
// Makes a dance level's timeline sound its audio clips while it is evaluated by hand.
#include "platform/timeline/PlayableDirector.h"

namespace game {

class DanceLevelAudioTracks {
  public:
    // Until the story engine's simple-audio swapper is wired in, the timeline stays as authored.
    static void SwapTracks(timeline::PlayableDirector&) {}
};

}  // namespace game
