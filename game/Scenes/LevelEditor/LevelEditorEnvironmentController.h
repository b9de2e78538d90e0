#pragma once
// Part of the development runner's scene: tweens left running by an earlier scene are killed when
// it starts, with a warning that names how many there were.
#include "platform/engine/Component.h"

namespace game {

class LevelEditorEnvironmentController : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "LevelEditorEnvironmentController";

protected:
    void Awake() override;
};

}  // namespace game
