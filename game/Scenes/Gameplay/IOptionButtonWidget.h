#pragma once
// A choice button of the option panel: the regular picture button and the premium one behind a
// rewarded ad share this face.
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace game {

class StagePhaseInfo;

class IOptionButtonWidget {
public:
    enum class ChoiceType { Correct = 0, Wrong = 1, FakePremium = 2, RegularPremium = 3 };

    virtual ~IOptionButtonWidget() = default;

    virtual engine::Event<>& OnClick() = 0;
    virtual engine::Transform* GetRootTransform() = 0;
    virtual void SetGeneralScale(float scale, bool animate) = 0;
    // Null for a button that stands for no phase (the fail recap's panel).
    virtual const StagePhaseInfo* GetStagePhase() const = 0;
    virtual ChoiceType GetChoiceType() const = 0;
    virtual void DisplayAsCorrect() = 0;
    virtual void DisplayAsWrong() = 0;
    virtual void DisplayAsHidden() = 0;
    virtual void DisplayAsInactiveFocused() = 0;
    virtual void DisplayAsInactiveUnfocused() = 0;
    virtual engine::Transform* GetTutorialHandLocation() = 0;
};

const char* ToString(IOptionButtonWidget::ChoiceType type);

}  // namespace game
