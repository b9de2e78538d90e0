/*
 * Starts a sound on the bound source when the playhead enters another clip. Each frame passes a
 * row of early exits before the active input is compared with the last one started; only a change
 * touches the source.
 */
#include "game/Timeline/SimpleAudioMixerBehavior.h"

#include "game/Model/ModelController.h"
#include "game/Model/SettingsData.h"
#include "game/Timeline/SimpleAudioBehavior.h"
#include "game/Timeline/TrackBinding.h"
#include "platform/timeline/Playable.h"

namespace game {

void SimpleAudioMixerBehavior::ProcessFrame(timeline::Playable& playable, const timeline::FrameData& info,
                                            engine::Object* playerData) {
    // The lookup happens once, so the first frame's binding is kept even if it was null.
    if (!sourceLookedUp_) {
        sourceLookedUp_ = true;
        audioSource_ = BoundComponent<audio::AudioSource>(playerData);
    }
    if (!info.isPlayMode || info.deltaTime < MIN_DELTA_TIME) return;
    // Leaves the active input unrecorded, so sound switched on in mid-clip starts that clip from
    // its current local time.
    if (ModelController::IsInitialized() && !ModelController::Instance().SettingsData().IsSoundOn()) return;
    audio::AudioSource* source = audioSource_.Get();
    if (playable.GetInputCount() == 0 || !source) return;

    int active = -1;
    for (int i = playable.GetInputCount() - 1; i >= 0 && active < 0; --i)
        if (playable.GetInputWeight(i) > 0) active = i;
    // A gap doesn't clear the recorded input: coming back to the same clip won't replay it unless
    // another was started in between.
    if (active < 0 || active == activeInputId_) return;

    activeInputId_ = active;
    timeline::Playable& input = playable.GetInput(active);
    const auto* data = input.GetBehaviour<SimpleAudioBehavior>();
    // A new clip stops the old one first, so that the position below is the new clip's.
    source->Stop();
    source->clip = data ? data->clip.Get() : nullptr;
    source->SetTime(static_cast<float>(input.GetTime()));
    source->volume = data ? data->volume : 1.f;
    source->loop = false;
    source->Play();
}

void SimpleAudioMixerBehavior::OnPlayableDestroy(timeline::Playable&) {
    if (audio::AudioSource* source = audioSource_.Get()) source->Stop();
}

}  // namespace game
