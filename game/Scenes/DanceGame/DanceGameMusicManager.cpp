/*
 * Plays the dance scene's tracks through a borrowed music manager. Init stores that pointer with a
 * reference to the AudioManager that owns it, and each call checks both, so without audio the
 * calls do nothing.
 */
#include "game/Scenes/DanceGame/DanceGameMusicManager.h"

#include "platform/engine/Fields.h"

namespace game {

void DanceGameMusicManager::Serialize(engine::Fields& f) {
    f("levelCompleted", levelCompleted)("levelFailed", levelFailed);
}

void DanceGameMusicManager::Init(AudioManager::MusicManager* musicManager, audio::AudioClip* introMusicTrack,
                                 audio::AudioClip* danceMusicTrack) {
    musicManager_ = musicManager;
    owner_ = AudioManager::instance();
    introMusicTrack_ = introMusicTrack;
    danceMusicTrack_ = danceMusicTrack;
}

void DanceGameMusicManager::Play(audio::AudioClip* clip, float volume) {
    if (musicManager_ && owner_ && clip) musicManager_->PlayMusic(clip, CROSS_FADE_DURATION, volume);
}

void DanceGameMusicManager::StopMusic(float fadeOutDuration) {
    if (musicManager_ && owner_) musicManager_->StopMusic(fadeOutDuration);
}

void DanceGameMusicManager::PlayJingle(audio::AudioClip* clip) {
    if (!musicManager_ || !owner_) return;
    musicManager_->StopMusic(JINGLE_FADE_OUT_DURATION);
    // The running music has been told to fade out by now, so a missing jingle leaves silence.
    if (!clip) return;
    // The jingle starts without a cross-fade at volume 1 and plays once instead of looping.
    if (audio::AudioSource* source = musicManager_->PlayMusic(clip, 0, 1)) source->loop = false;
}

}  // namespace game
