#pragma once
// The game's sound service: one component for the whole process. Short sounds are one-shots on a
// single effects source; music goes through MusicManager, which cross-fades looping sources on
// real time. The first copy created becomes the service and persists across scenes; later copies
// remove themselves.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace game {

class AudioManager : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "AudioManager";
    static constexpr const char* GENERAL_SFX_SOURCE_NAME = "GeneralSfxSource";

    class MusicManager {
    public:
        static constexpr float DEFAULT_FADE_DURATION = 0.5f;
        // Shorter fades act at once.
        static constexpr float FADE_DURATION_THRESHOLD = 0.05f;

        explicit MusicManager(AudioManager* manager);

        // Returns the current music source; the caller may change it (e.g. turn its looping off).
        audio::AudioSource* PlayMusic(audio::AudioClip* musicTrack, float crossFadeDuration, float volume);
        // False when there was no music to stop.
        bool StopMusic(float fadeOutDuration);
        void SetMuted(bool isMuted);
        bool IsMuted() const { return isMuted_; }
        audio::AudioSource* CurrentMusic() const { return currentMusic_.Get(); }

    private:
        static audio::AudioSource* CreateAndFadeIn(AudioManager* manager, audio::AudioClip* audioClip,
                                                   float fadeDuration, float dstVolume);
        static void FadeOutAndDestroy(AudioManager* manager, audio::AudioSource* audioSource,
                                      float fadeDuration);
        static void RampVolume(AudioManager* manager, audio::AudioSource* audioSource, float volume,
                               float rampDuration);
        static engine::Routine FadeInRoutine(engine::Ref<audio::AudioSource> source, float duration,
                                             float dstVolume);
        static engine::Routine FadeOutRoutine(engine::Ref<AudioManager> manager,
                                              engine::Ref<audio::AudioSource> source, float duration);
        static engine::Routine RampRoutine(engine::Ref<audio::AudioSource> source, float duration,
                                           float target);

        engine::Ref<AudioManager> manager_;
        engine::Ref<audio::AudioSource> currentMusic_;
        bool isMuted_ = false;
    };

    // Designer-set clips.
    engine::Ref<audio::AudioClip> uiClick;
    engine::Ref<audio::AudioClip> uiToggle;
    engine::Ref<audio::AudioClip> uiWrongSubtle;
    engine::Ref<audio::AudioClip> taskCompleted;
    engine::Ref<audio::AudioClip> popupAppear;
    engine::Ref<audio::AudioClip> moneyFlow;
    engine::Ref<audio::AudioClip> mysteryBoxOpen;
    engine::Ref<audio::AudioClip> zbSkinReceive;
    engine::Ref<audio::AudioClip> gjSkinReceive;
    engine::Ref<audio::AudioClip> playerRevived;
    engine::Ref<audio::AudioClip> chapterMapFlyIn;

    AudioManager();
    ~AudioManager() override;

    // The live service of this runtime, or null.
    static AudioManager* instance();

    void PlayUiClick();
    void PlayUiToggle();
    void PlayPopupAppear();
    void PlayUiWrongSubtle();
    void PlayTaskCompleted();
    void PlayPlayerRevived();
    void PlayMoneyFlow();
    void PlayMysteryBoxOpen();
    void PlayChapterMapFlyIn();
    void PlayZbSkinReceive();
    void PlayGjSkinReceive();

    void PlayAudio(audio::AudioClip* audioClip, float volume);
    // After `delay` seconds of real time, hosted here: runs while paused and across scenes.
    void PlayAudioDelayed(float delay, audio::AudioClip* audioClip, float volume);

    // Null on a copy that removed itself.
    MusicManager* Music() const { return musicManager_.get(); }
    audio::AudioSource* GeneralSfxSource() const { return generalSfxSource_.Get(); }
    // Sources made by the service and not yet destroyed, in creation order (test and debug aid).
    std::vector<audio::AudioSource*> DynamicAudioSources() const;

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    struct Statics {
        engine::Ref<AudioManager> instance;
    };
    static Statics& State();

    audio::AudioSource* CreateAudioSource(const std::string& name);
    void DestroyAudioSource(audio::AudioSource* audioSource);
    void SetSoundEnabled(bool isEnabled);
    void SetMusicEnabled(bool isEnabled);

    std::vector<engine::Ref<audio::AudioSource>> dynamicAudioSources_;
    std::unique_ptr<MusicManager> musicManager_;
    engine::Ref<audio::AudioSource> generalSfxSource_;
};

}  // namespace game
