/*
 * Holds a level's clips and fade times as serialized fields and plays them on request. Initialize
 * has to run before PlayCommonLoop, because it picks the clip for that loop; the dance-floor loop
 * and the jingles read their fields directly.
 */
#pragma once
// A story level's music over the sound service's music part: the common loop, the dance-floor
// loop of the opening level, and the level-failed and level-completed jingles.
#include "game/Common/AudioManager.h"
#include "game/Model/Levels/LevelTheme.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class GameplayMusicManager : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "GameplayMusicManager";
    static constexpr float LOOP_CROSS_FADE = 0.5f;
    static constexpr float STOP_FADE = 0.5f;
    static constexpr float JINGLE_FADE_OUT = 3.f;
    // Replaces musicLoopVolume for the loops when the config has level sound effects switched off.
    static constexpr float VOLUME_WITHOUT_LEVEL_SFX = 0.75f;

    float musicLoopVolume = 1.f;
    engine::Ref<audio::AudioClip> musicLoopMain;
    engine::Ref<audio::AudioClip> musicLoopDanceFloor;
    engine::Ref<audio::AudioClip> levelCompleted;
    engine::Ref<audio::AudioClip> levelFailed;

    void Initialize(LevelTheme levelTheme);
    void PlayCommonLoop();
    void PlayDanceFloorLoop();
    void StopMusic() { StopMusic(STOP_FADE); }
    void StopMusic(float fadeOutDuration);
    void PlayLevelFailed();
    void PlayLevelCompleted();
    float EvalMusicVolume() const;

    audio::AudioClip* CommonLoop() const { return musicCommonLoop_.Get(); }

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;

private:
    audio::AudioClip* ResolveCommonLoopMusic(LevelTheme levelTheme) const;
    AudioManager::MusicManager* Music();
    void PlayJingle(audio::AudioClip* clip);

    // Empty until Initialize, and PlayCommonLoop throws while it is.
    engine::Ref<audio::AudioClip> musicCommonLoop_;
    // Cached by Music() and not owned here, so it is never deleted by this class.
    AudioManager::MusicManager* musicManager_ = nullptr;
};

}  // namespace game
