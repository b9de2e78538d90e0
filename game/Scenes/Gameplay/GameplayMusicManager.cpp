/*
 * Plays a level's loops and jingles through the music part of AudioManager. Initialize chooses the
 * common loop, and the play methods then fetch the music part through Music() and do nothing while
 * it is unavailable. Loops use the configured volume, while jingles play once at full volume.
 */
#include "game/Scenes/Gameplay/GameplayMusicManager.h"

#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"

namespace game {

void GameplayMusicManager::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("musicLoopVolume", musicLoopVolume)("musicLoopMain", musicLoopMain)("musicLoopDanceFloor",
                                                                          musicLoopDanceFloor);
    f("levelCompleted", levelCompleted)("levelFailed", levelFailed);
}

void GameplayMusicManager::Start() {
    Music();
}

// Returns null while there is no AudioManager instance. Nothing is cached in that case, so the
// next call tries again.
AudioManager::MusicManager* GameplayMusicManager::Music() {
    // Taken at the first frame; a caller before then finds the service itself.
    if (!musicManager_)
        if (auto* audio = AudioManager::instance()) musicManager_ = audio->Music();
    return musicManager_;
}

void GameplayMusicManager::Initialize(LevelTheme levelTheme) {
    musicCommonLoop_ = ResolveCommonLoopMusic(levelTheme);
}

audio::AudioClip* GameplayMusicManager::ResolveCommonLoopMusic(LevelTheme) const {
    return musicLoopMain.Get();
}

// Initialize must have stored a clip first. An unassigned musicLoopMain leaves the reference empty
// too and ends in the same exception.
void GameplayMusicManager::PlayCommonLoop() {
    if (!musicCommonLoop_)
        throw engine::InvalidOperationException(
            "Music common loop is not selected. Did you forget to call Initialize(chapterIndex)?");
    if (auto* music = Music()) music->PlayMusic(musicCommonLoop_.Get(), LOOP_CROSS_FADE, EvalMusicVolume());
}

void GameplayMusicManager::PlayDanceFloorLoop() {
    if (auto* music = Music()) music->PlayMusic(musicLoopDanceFloor.Get(), 0.f, EvalMusicVolume());
}

void GameplayMusicManager::StopMusic(float fadeOutDuration) {
    if (auto* music = Music()) music->StopMusic(fadeOutDuration);
}

void GameplayMusicManager::PlayLevelFailed() {
    PlayJingle(levelFailed.Get());
}

void GameplayMusicManager::PlayLevelCompleted() {
    PlayJingle(levelCompleted.Get());
}

// The running music fades out while the clip starts at once, with no fade-in. Looping is switched
// off on the returned source, so the jingle ends by itself.
void GameplayMusicManager::PlayJingle(audio::AudioClip* clip) {
    auto* music = Music();
    if (!music) return;
    music->StopMusic(JINGLE_FADE_OUT);
    if (auto* source = music->PlayMusic(clip, 0.f, 1.f)) source->loop = false;
}

float GameplayMusicManager::EvalMusicVolume() const {
    return GameConfigWrapper::GetConfig().enableLevelSfx ? musicLoopVolume : VOLUME_WITHOUT_LEVEL_SFX;
}

}  // namespace game
