#pragma once
// A drop target object: hit when the drag proxy's collider touches its own (contacts of the last
// physics step).
#include <string>

#include "game/Common/DragItemGame/IDragTarget.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/ui/ITextDescribed.h"

namespace game {

class DragTarget : public engine::Behaviour, public IDragTarget, public ui::ITextDescribed {
public:
    static constexpr const char* TYPE_NAME = "DragTarget";

    bool Hit(DraggableItem* origItem, VisualDraggingItem* dragProxy) override;
    engine::Vector3 GetTutorTargetPosition() override;
    std::string GetName() override;
    physics2d::Collider2D* Collider() const { return colliderComp_.Get(); }
    std::string TextLine() const override;

protected:
    void Awake() override;

private:
    engine::Ref<physics2d::Collider2D> colliderComp_;
};

}  // namespace game
