#pragma once
// A developer list of every level of the repository by its unique id. Choosing one makes it the
// current level, marks every level before it completed and opens it at once, without a fade.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
}
namespace ui {
class Button;
class ScrollRect;
class RectTransform;
}  // namespace ui

namespace game {

class DebugLevelMenu : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DebugLevelMenu";

    engine::Ref<ui::ScrollRect> scrollRect;
    engine::Ref<ui::RectTransform> parent;
    engine::Ref<ui::Button> protoItem;  // the first entry and the template of the others
    engine::Ref<ui::Button> btnClose;

    // The scroll position that shows `current` of `count` levels (1 top, 0 bottom); 0 when the
    // list has a single entry.
    static float ScrollPositionFor(int current, int count);
    static void ChooseLevel(int globalLevelIndex);

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
