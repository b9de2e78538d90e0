#pragma once
// The dance scene's music: the level's intro and dance tracks cross-faded at a given volume, and
// the level's end jingles.
#include "game/Common/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
}

namespace game {

class DanceGameMusicManager {
public:
    static constexpr float VOLUME_LOW = 0.25f;
    static constexpr float VOLUME_REGULAR = 0.5f;
    static constexpr float VOLUME_LOUD = 0.75f;
    static constexpr float CROSS_FADE_DURATION = 0.5f;
    static constexpr float JINGLE_FADE_OUT_DURATION = 3.f;

    engine::Ref<audio::AudioClip> levelCompleted;
    engine::Ref<audio::AudioClip> levelFailed;

    void Init(AudioManager::MusicManager* musicManager, audio::AudioClip* introMusicTrack,
              audio::AudioClip* danceMusicTrack);
    void PlayIntroMusic(float volume) { Play(introMusicTrack_.Get(), volume); }
    void PlayDanceMusic(float volume) { Play(danceMusicTrack_.Get(), volume); }
    void StopMusic(float fadeOutDuration);
    void PlayLevelFailed() { PlayJingle(levelFailed.Get()); }
    void PlayLevelCompleted() { PlayJingle(levelCompleted.Get()); }

    void Serialize(engine::Fields& f);

private:
    void Play(audio::AudioClip* clip, float volume);
    void PlayJingle(audio::AudioClip* clip);

    AudioManager::MusicManager* musicManager_ = nullptr;
    engine::Ref<AudioManager> owner_;  // the music part lives as long as its service
    engine::Ref<audio::AudioClip> introMusicTrack_;
    engine::Ref<audio::AudioClip> danceMusicTrack_;
};

}  // namespace game
