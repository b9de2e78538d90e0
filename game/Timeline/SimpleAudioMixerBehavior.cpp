#include "game/Timeline/SimpleAudioMixerBehavior.h"

#include "game/Model/ModelController.h"
#include "game/Model/SettingsData.h"
#include "game/Timeline/SimpleAudioBehavior.h"
#include "platform/engine/GameObject.h"
#include "platform/timeline/Playable.h"
#include "platform/timeline/TimelineTypes.h"

namespace game {

void SimpleAudioMixerBehavior::ProcessFrame(timeline::Playable& playable, const timeline::FrameData& info,
                                            engine::Object* playerData) {
    if (!sourceLookedUp_) {
        sourceLookedUp_ = true;
        auto* source = dynamic_cast<audio::AudioSource*>(playerData);
        if (!source)
            if (engine::GameObject* go = timeline::GameObjectOf(playerData)) source = go->GetComponent<audio::AudioSource>();
        audioSource_ = source;
    }
    if (!info.isPlayMode || info.deltaTime < MIN_DELTA_TIME) return;
    if (ModelController::IsInitialized() && !ModelController::Instance().SettingsData().IsSoundOn()) return;
    audio::AudioSource* source = audioSource_.Get();
    if (playable.GetInputCount() == 0 || !source) return;

    int active = -1;
    for (int i = playable.GetInputCount() - 1; i >= 0 && active < 0; --i)
        if (playable.GetInputWeight(i) > 0) active = i;
    if (active < 0 || active == activeInputId_) return;

    activeInputId_ = active;
    timeline::Playable& input = playable.GetInput(active);
    const auto* data = input.GetBehaviour<SimpleAudioBehavior>();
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
