#pragma once
// A development aid: shows and hides one censor rectangle over a bone of a character of the
// running scene, so that a rectangle's size and offset can be tried without a timeline.
#include <string>

#include "game/CensorRect/CensorRectController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
}

namespace game {

class CensorRectTester : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "CensorRectTester";

    engine::Vector2 rectOffset{};
    engine::Vector2 rectSize{3, 2};
    std::string skeletonName = "Zumbleroo";
    std::string skeletonBone = "head";

    void ShowRect();
    void HideRect();
    const CensorRectController::CensorRectNodePtr& Rect() const { return rect_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Ref<CensorRectController> controller_;
    CensorRectController::CensorRectNodePtr rect_;
};

}  // namespace game
