#pragma once
// A button whose content sinks by yOffset while it is held down.
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game {

class ButtonWithPressedContentOffset : public ui::Button {
public:
    static constexpr const char* TYPE_NAME = "ButtonWithPressedContentOffset";

    float yOffset = -10;
    engine::Ref<ui::RectTransform> content;

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;
    void Update() override;

private:
    float contentInitialY_ = 0;
};

}  // namespace game
