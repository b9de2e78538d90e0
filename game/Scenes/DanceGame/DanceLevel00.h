#pragma once
// The root of a dance level template: its timeline, its player character with the dance
// animation switcher, one opponent per stage, and the two music tracks.
#include <optional>
#include <string>
#include <vector>

#include "game/Model/PlayableCharacterDef.h"
#include "game/Scenes/DanceGame/ZumblerooDanceAnimationController.h"
#include "game/Timeline/DanceLevel/DancePhaseSignalReceiver.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/skeleton/AnimationReferenceAsset.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Sprite.h"

namespace game {

class DanceLevel00 : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DanceLevel00";
    static constexpr float CONTESTANT_DEFAULT_MIX = 0.5f;

    struct ContestantStageConfig {
        engine::Ref<skeleton::SkeletonComponent> skeleton;
        engine::Ref<ui::Sprite> faceIcon;
        std::vector<engine::Ref<skeleton::AnimationReferenceAsset>> danceAnimations;
        void Serialize(engine::Fields& f);
    };

    engine::Ref<DancePhaseSignalReceiver> signalReceiver;
    engine::Ref<PlayableCharacterDef> playableCharacter;
    engine::Ref<audio::AudioClip> musicTrackCommon;
    engine::Ref<audio::AudioClip> musicTrackDance;
    engine::Ref<timeline::PlayableDirector> playableDirector;
    ZumblerooDanceAnimationController playerDanceAnimations;
    // One entry a stage; a hole (null in the template) is a broken level that the scene refuses.
    std::vector<std::optional<ContestantStageConfig>> contestantStageConfigArray;

    std::string GetLevelName() const;
    std::string EvalLevelUniqueId() const { return GetLevelName(); }
    timeline::PlayableDirector* GetPlaybackDirector() const { return playableDirector.Get(); }
    DancePhaseSignalReceiver* GetSignalReceiver() const { return signalReceiver.Get(); }
    audio::AudioClip* GetIntroMusic() const { return musicTrackCommon.Get(); }
    audio::AudioClip* GetDanceMusic() const { return musicTrackDance.Get(); }
    PlayableCharacterDef* PlayableCharacter() const { return playableCharacter.Get(); }
    ZumblerooDanceAnimationController& PlayerDanceAnimations() { return playerDanceAnimations; }
    int GetStageCount() const { return static_cast<int>(contestantStageConfigArray.size()); }
    engine::Vector3 GetContestantPosition(int stageIndex) const;
    ui::Sprite* GetContestantFaceIcon(int stageIndex) const;

    // Raises on a contestant list that does not match the timeline or misses a piece.
    void ValidateLevelConfig(int totalStageAmount) const;
    void StartContestantAnimations(int stageIndex);
    void StopContestantAnimations();

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Raises "Contestant stage {0} is null." for a hole in the list.
    const ContestantStageConfig& Contestant(int stageIndex) const;
    engine::Routine ContestantDanceLoop(engine::Ref<skeleton::SkeletonComponent> skeleton,
                                        std::vector<std::string> animations);

    engine::RoutineHandle routineContestantAnimations_;
};

}  // namespace game
