/*
 * Plays one-shot effects through a single shared source and music through looping sources, each on
 * a child object of its own. The first manager to wake becomes the runtime-wide instance and
 * outlives scene changes; Start then copies the sound and music switches from the settings and
 * keeps following them. The nested MusicManager tracks one current source and cross-fades by
 * raising a new source while the old one fades out and is destroyed. Until Awake has made the
 * effect source and the music manager, the effect and switch calls do nothing.
 */
#include "game/Common/AudioManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "game/Common/GameVibrations.h"
#include "game/Model/ModelController.h"
#include "game/Model/SettingsData.h"
#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace game {

namespace {

// The last step of a fade usually overshoots: 0.52 seconds elapsed out of 0.5 is 1.04, held here
// at 1.
float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Chains a handler after whatever the switch's change callback already does.
void AddChangeHandler(SettingsData::ChangeCallback& slot, SettingsData::ChangeCallback handler) {
    // Copied before the slot is overwritten, since the new callback has to own the old one. Older
    // handlers run first, and each call makes the chain one longer.
    SettingsData::ChangeCallback previous = slot;
    slot = [previous = std::move(previous), handler = std::move(handler)](const bool& value) {
        if (previous) previous(value);
        handler(value);
    };
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// AudioManager

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

AudioManager::Statics& AudioManager::State() {
    return engine::Runtime::Current()->GetService<Statics>();
}

// Unlike State(), this copes with having no current runtime or no service yet and returns null, so
// callers have to check the result.
AudioManager* AudioManager::instance() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) return nullptr;
    Statics* s = rt->FindService<Statics>();
    return s ? s->instance.Get() : nullptr;
}

void AudioManager::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("uiClick", uiClick)("uiToggle", uiToggle)("uiWrongSubtle", uiWrongSubtle)("taskCompleted",
                                                                                taskCompleted);
    f("popupAppear", popupAppear)("moneyFlow", moneyFlow)("mysteryBoxOpen", mysteryBoxOpen);
    f("zbSkinReceive", zbSkinReceive)("gjSkinReceive", gjSkinReceive)("playerRevived", playerRevived);
    f("chapterMapFlyIn", chapterMapFlyIn);
}

void AudioManager::Awake() {
    // Only a live service that is not on its way out counts. Counting the copies that exist instead
    // would make two copies woken in the same frame (one scene holding two) both remove themselves.
    Statics& s = State();
    AudioManager* live = s.instance.Get();
    if (live && live != this && !live->IsDestroying() && !live->gameObject()->IsDestroying()) {
        // The copy leaves before it makes an effect source or music manager, so its own play calls
        // stay silent until the object is gone.
        engine::Destroy(gameObject());
        return;
    }
    s.instance = this;
    engine::DontDestroyOnLoad(gameObject());
    generalSfxSource_ = CreateAudioSource(GENERAL_SFX_SOURCE_NAME);
    musicManager_ = std::make_unique<MusicManager>(this);
}

void AudioManager::Start() {
    // A copy turned away in Awake may still reach Start; without this test it would hook its
    // handlers into the settings as well.
    if (instance() != this) return;
    // Raises the model root's not-initialized error when no root exists yet.
    SettingsData& settings = ModelController::Instance().SettingsData();
    // Applied once by hand, because the handlers added below hear only of later changes.
    SetSoundEnabled(settings.IsSoundOn());
    SetMusicEnabled(settings.IsMusicOn());
    // Nothing takes these handlers off the settings again, so they hold a Ref and do nothing once
    // the manager is destroyed.
    engine::Ref<AudioManager> self = this;
    AddChangeHandler(settings.OnSoundChanged(), [self](const bool& on) {
        if (self) self->SetSoundEnabled(on);
    });
    AddChangeHandler(settings.OnMusicChanged(), [self](const bool& on) {
        if (self) self->SetMusicEnabled(on);
    });
}

std::vector<audio::AudioSource*> AudioManager::DynamicAudioSources() const {
    std::vector<audio::AudioSource*> out;
    // Builds a fresh list, so a caller may create or destroy sources while walking it. The shared
    // effect source is in it too, as it is made by CreateAudioSource.
    for (auto& s : dynamicAudioSources_)
        if (s) out.push_back(s.Get());
    return out;
}

audio::AudioSource* AudioManager::CreateAudioSource(const std::string& name) {
    audio::AudioSource* source = audio::AudioSource::CreateOnChild(transform(), name);
    source->playOnAwake = false;
    // Sources destroyed from outside are dropped here rather than kept as dead entries.
    std::erase_if(dynamicAudioSources_, [](const engine::Ref<audio::AudioSource>& r) { return !r; });
    // Being listed here is what lets DestroyAudioSource accept the source later.
    dynamicAudioSources_.emplace_back(source);
    engine::Debug::Log(fmt::format("[AudioManager] Audio source \"{}\" has been created.", name));
    return source;
}

void AudioManager::DestroyAudioSource(audio::AudioSource* audioSource) {
    auto it = std::find_if(dynamicAudioSources_.begin(), dynamicAudioSources_.end(),
                           [audioSource](const engine::Ref<audio::AudioSource>& r) {
                               // The null test matters: a dead Ref also yields null, so a null
                               // argument would otherwise match a dead entry.
                               return audioSource && r.Get() == audioSource;
                           });
    if (it == dynamicAudioSources_.end())
        throw engine::InvalidOperationException(
            fmt::format("Cannot destroy audio source {}. Was it already been destroyed?",
                        audioSource ? audioSource->ToString() : std::string("null")));
    // Copied now because the log line below comes after the object has been handed over for
    // destruction.
    const std::string name = audioSource->gameObject()->name();
    // Taken off the list at once, so a second call for the same source raises even if its object
    // lives on until the end of the frame.
    dynamicAudioSources_.erase(it);
    engine::Destroy(audioSource->gameObject());
    engine::Debug::Log(fmt::format("[AudioManager] Audio source \"{}\" has been destroyed.", name));
}

void AudioManager::SetSoundEnabled(bool isEnabled) {
    // Works through the source's volume instead of refusing calls, so PlayAudio still starts clips
    // while sound is off.
    if (auto* sfx = generalSfxSource_.Get()) sfx->volume = isEnabled ? 1.f : 0.f;
}

void AudioManager::SetMusicEnabled(bool isEnabled) {
    if (musicManager_) musicManager_->SetMuted(!isEnabled);
}

void AudioManager::PlayAudio(audio::AudioClip* audioClip, float volume) {
    if (auto* sfx = generalSfxSource_.Get()) sfx->PlayOneShot(audioClip, volume);
}

void AudioManager::PlayAudioDelayed(float delay, audio::AudioClip* audioClip, float volume) {
    // The manager and the clip may both be destroyed during the wait, hence the Refs. The delay
    // counts unscaled time, so a paused game does not hold it back, and the sound switch applies
    // as it stands when the clip plays.
    engine::Ref<AudioManager> self = this;
    engine::Ref<audio::AudioClip> clip = audioClip;
    CoroutineUtils::InvokeDelayedUnscaled(this, delay, [self, clip, volume] {
        if (self) self->PlayAudio(clip.Get(), volume);
    });
}

// Click, toggle and popup sounds come with a light vibration, requested here whether or not sound
// is on.
void AudioManager::PlayUiClick() {
    PlayAudio(uiClick, 1);
    GameVibrations::Instance().PlayHaptic(GameVibrations::PresetType::LightImpact);
}
void AudioManager::PlayUiToggle() {
    PlayAudio(uiToggle, 1);
    GameVibrations::Instance().PlayHaptic(GameVibrations::PresetType::LightImpact);
}
void AudioManager::PlayPopupAppear() {
    PlayAudio(popupAppear, 1);
    GameVibrations::Instance().PlayHaptic(GameVibrations::PresetType::LightImpact);
}
void AudioManager::PlayUiWrongSubtle() {
    PlayAudio(uiWrongSubtle, 0.85f);
}
void AudioManager::PlayTaskCompleted() {
    PlayAudio(taskCompleted, 1);
}
void AudioManager::PlayPlayerRevived() {
    PlayAudio(playerRevived, 1);
}
void AudioManager::PlayMoneyFlow() {
    PlayAudio(moneyFlow, 1);
}
void AudioManager::PlayMysteryBoxOpen() {
    PlayAudio(mysteryBoxOpen, 1);
}
void AudioManager::PlayChapterMapFlyIn() {
    PlayAudio(chapterMapFlyIn, 1);
}
void AudioManager::PlayZbSkinReceive() {
    PlayAudio(zbSkinReceive, 1);
}
void AudioManager::PlayGjSkinReceive() {
    PlayAudio(gjSkinReceive, 1);
}

// ---------------------------------------------------------------------------------------------
// AudioManager::MusicManager

AudioManager::MusicManager::MusicManager(AudioManager* manager) : manager_(manager) {}

audio::AudioSource* AudioManager::MusicManager::PlayMusic(audio::AudioClip* musicTrack,
                                                          float crossFadeDuration, float volume) {
    if (!musicTrack) throw engine::ArgumentNullException("musicTrack");
    AudioManager* manager = manager_.Get();
    if (!manager) return nullptr;
    audio::AudioSource* current = currentMusic_.Get();
    // The same clip is not restarted; the source already playing just moves to the new volume.
    if (current && current->clip.Get() == musicTrack) {
        RampVolume(manager, current, volume, crossFadeDuration);
        return current;
    }
    // Only a change of track fades in. With a cross-fade of 2 seconds and nothing playing, the new
    // source gets a fade of 0 and starts at its target volume.
    const bool wasPlaying = StopMusic(crossFadeDuration);
    audio::AudioSource* next =
        CreateAndFadeIn(manager, musicTrack, wasPlaying ? crossFadeDuration : 0.f, volume);
    // A new source knows nothing of the music switch. It plays on while muted, so switching music
    // back on joins the track instead of starting it.
    next->mute = isMuted_;
    currentMusic_ = next;
    return next;
}

bool AudioManager::MusicManager::StopMusic(float fadeOutDuration) {
    audio::AudioSource* current = currentMusic_.Get();
    // A source already on its way out counts as no music: it is forgotten, not destroyed a second
    // time, and the false result tells PlayMusic there is nothing to fade from.
    if (!current || current->IsDestroying() || current->gameObject()->IsDestroying()) {
        currentMusic_.Reset();
        return false;
    }
    // Cleared before the fade starts, so the outgoing source is no longer current: asking for the
    // same clip during its fade makes a new source.
    currentMusic_.Reset();
    if (AudioManager* manager = manager_.Get()) FadeOutAndDestroy(manager, current, fadeOutDuration);
    return true;
}

void AudioManager::MusicManager::SetMuted(bool isMuted) {
    if (isMuted == isMuted_) return;
    isMuted_ = isMuted;
    // Only the current source is changed; one that is fading out keeps the mute state it had.
    if (auto* current = currentMusic_.Get()) current->mute = isMuted;
}

audio::AudioSource* AudioManager::MusicManager::CreateAndFadeIn(AudioManager* manager,
                                                                audio::AudioClip* audioClip,
                                                                float fadeDuration, float dstVolume) {
    audio::AudioSource* source = manager->CreateAudioSource("MusicSource(" + audioClip->name() + ")");
    source->clip = audioClip;
    source->loop = true;
    // Set before Play, so nothing is heard at the default volume ahead of the first fade step.
    source->volume = 0;
    source->Play();
    if (fadeDuration < FADE_DURATION_THRESHOLD)
        source->volume = dstVolume;
    else
        manager->StartRoutine(FadeInRoutine(source, fadeDuration, dstVolume));
    return source;
}

void AudioManager::MusicManager::FadeOutAndDestroy(AudioManager* manager, audio::AudioSource* audioSource,
                                                   float fadeDuration) {
    // Nobody hears a muted source, so it is removed at once instead of being faded.
    if (audioSource->mute || fadeDuration < FADE_DURATION_THRESHOLD)
        manager->DestroyAudioSource(audioSource);
    else
        manager->StartRoutine(FadeOutRoutine(manager, audioSource, fadeDuration));
}

void AudioManager::MusicManager::RampVolume(AudioManager* manager, audio::AudioSource* audioSource,
                                            float volume, float rampDuration) {
    if (rampDuration < FADE_DURATION_THRESHOLD)
        audioSource->volume = volume;
    else
        manager->StartRoutine(RampRoutine(audioSource, rampDuration, volume));
}

// The three routines share one shape: the first step runs inside StartRoutine, then one step a
// frame, elapsed growing by the real (unscaled) frame delta so fades keep going while paused.
engine::Routine AudioManager::MusicManager::FadeInRoutine(engine::Ref<audio::AudioSource> source,
                                                          float duration, float dstVolume) {
    float elapsed = 0;
    for (bool first = true;; first = false) {
        // The first pass runs while the caller still holds a live source; later passes follow a
        // frame in which it may have been destroyed, and then the fade just stops.
        if (!first && !source) co_return;
        // Tested before the division below, so a duration of 0 never divides. With a duration of 1
        // and frames of 0.4, elapsed goes 0.4, 0.8, 1.2: the third step already reaches full
        // volume and the fourth pass sets the exact target and ends.
        if (elapsed >= duration) {
            source->volume = dstVolume;
            co_return;
        }
        elapsed += engine::Time::unscaledDeltaTime();
        source->volume = Clamp01(elapsed / duration) * dstVolume;
        co_await engine::NextFrame{};
    }
}

// The parameters are Refs taken by value because a coroutine copies its parameters into its own
// frame; they stay valid after FadeOutAndDestroy has returned.
engine::Routine AudioManager::MusicManager::FadeOutRoutine(engine::Ref<AudioManager> manager,
                                                           engine::Ref<audio::AudioSource> source,
                                                           float duration) {
    // Read once, since the loop overwrites the volume and every step scales from this starting
    // level.
    const float startVolume = source->volume;
    float elapsed = 0;
    for (bool first = true;; first = false) {
        if (!first && !source) co_return;
        if (elapsed >= duration) {
            source->volume = 0;
            // If the manager has gone in the meantime, the source is simply left at volume 0.
            if (manager) manager->DestroyAudioSource(source.Get());
            co_return;
        }
        elapsed += engine::Time::unscaledDeltaTime();
        source->volume = (1 - Clamp01(elapsed / duration)) * startVolume;
        co_await engine::NextFrame{};
    }
}

engine::Routine AudioManager::MusicManager::RampRoutine(engine::Ref<audio::AudioSource> source,
                                                        float duration, float target) {
    const float startVolume = source->volume;
    float elapsed = 0;
    for (bool first = true;; first = false) {
        if (!first && !source) co_return;
        if (elapsed >= duration) {
            source->volume = target;
            co_return;
        }
        elapsed += engine::Time::unscaledDeltaTime();
        // Works in both directions: from 1 to 0.4, half way through, it gives 1 + 0.5 * (0.4 - 1)
        // = 0.7.
        source->volume = startVolume + Clamp01(elapsed / duration) * (target - startVolume);
        co_await engine::NextFrame{};
    }
}

}  // namespace game
