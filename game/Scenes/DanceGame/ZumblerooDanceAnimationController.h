#pragma once
// Switches the player's dance animation by tapping intensity while a duel runs: a new random
// animation of the intensity's set at each intensity change, and every 3 to 6 s otherwise (never
// sooner than a second after the last change).
#include <limits>
#include <vector>

#include "game/Scenes/DanceGame/DanceTapIntensity.h"
#include "platform/engine/Object.h"
#include "platform/skeleton/AnimationReferenceAsset.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Fields;
}

namespace game {

class ZumblerooDanceAnimationController {
public:
    static constexpr float CHANGE_TIME_THRESHOLD = 1.0f;
    static constexpr float DEFAULT_MIX = 0.5f;

    using AnimationList = std::vector<engine::Ref<skeleton::AnimationReferenceAsset>>;

    engine::Ref<skeleton::SkeletonComponent> skeleton;
    engine::Ref<ui::Sprite> faceIcon;
    AnimationList animationsIdle;
    AnimationList animationsRegular;
    AnimationList animationsIntensive;
    AnimationList animationsBrutal;

    void Init();
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    void SetIntensity(DanceTapIntensity intensity);
    DanceTapIntensity Intensity() const { return intensity_; }
    void SetTimeScale(float timeScale);
    // Each frame, with the scaled frame delta.
    void Update(float deltaTime);

    skeleton::SkeletonComponent* GetZumblerooSkeleton() const { return skeleton.Get(); }
    ui::Sprite* FaceIcon() const { return faceIcon.Get(); }

    void Serialize(engine::Fields& f);

private:
    void PlayNewAnimation();
    const AnimationList& SetOf(DanceTapIntensity intensity) const;
    static int RandomChangeInterval();

    DanceTapIntensity intensity_ = DanceTapIntensity::None;
    float timeScale_ = 1;
    float timeTillChange_ = -1;
    float lastChangeTime_ = std::numeric_limits<float>::lowest();
    bool enabled_ = false;
};

}  // namespace game
