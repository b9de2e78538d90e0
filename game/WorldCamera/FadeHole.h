#pragma once
// An iris overlay: a black screen with a round hole whose opening an animation drives through
// holeSizeFactor (0 closed, 1 open). Four side pieces cover everything outside the hole art; the
// whole overlay hides while the factor sits at 1.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class FadeHole : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FadeHole";
    static constexpr const char* GROUP_INTERNAL = "Internal";
    static constexpr float OPEN_EPSILON = 0.01f;

    // One of the four fills around the hole; its sprite's width sets its scale on both axes.
    class SideFill {
    public:
        engine::Ref<engine::SpriteRenderer> renderer;

        void Setup(float sidePieceSize, engine::Vector2 direction, bool matchingHeight);
        void Place(float inner);

        float SideSize() const { return sideSize_; }
        float SpriteSize() const { return spriteSize_; }
        void Serialize(engine::Fields& f);

    private:
        float sideSize_ = 0;
        engine::Vector2 positionFactor_{};
        bool isMatchingHeight_ = false;
        float spriteSize_ = 1;
    };

    engine::Ref<engine::Transform> hole;
    std::vector<engine::Ref<engine::SpriteRenderer>> holeSpriteRenders;
    SideFill sideN;
    SideFill sideE;
    SideFill sideS;
    SideFill sideW;
    float origHoleSize = 5.12f;
    float sidePieceSize = 100;
    float sideInset = 0.01f;
    float holeSizeMax = 23;
    engine::Color color = engine::Color::Black();
    float holeSizeFactor = 1;

    bool AreRenderersEnabled() const { return areRenderersEnabled_; }
    // The hole's radius in world units for the present factor.
    float HoleSize() const { return holeSizeMax * holeSizeFactor; }
    // Brings the overlay up to date with holeSizeFactor; the game calls it every frame.
    void Refresh();
    // Asks for a refresh after a field changed outside the game.
    void MarkDirty() { isDirty_ = true; }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }

private:
    void SetRenderersEnabled(bool enabled);

    std::vector<engine::Ref<engine::SpriteRenderer>> renderers_;
    bool isDirty_ = true;
    bool areRenderersEnabled_ = true;
};

}  // namespace game
