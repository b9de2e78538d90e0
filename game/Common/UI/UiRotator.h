#pragma once
// Spins its object clockwise at a constant speed, on real time.
#include "platform/engine/Component.h"

namespace game {

class UiRotator : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "UiRotator";

    float speed = 2;  // degrees per second

    void Serialize(engine::Fields& f) override;

protected:
    void Update() override;
};

}  // namespace game
