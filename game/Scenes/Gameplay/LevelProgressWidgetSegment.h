#pragma once
// One stage's piece of the level progress bar: its shape (left end, middle, right end) and its
// colour (passed, current, failed or not yet played).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace game {

class LevelProgressWidgetSegment : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "LevelProgressWidgetSegment";

    engine::Ref<ui::Image> _image;
    engine::Color _passed = engine::Color::White();
    engine::Color _fail = engine::Color::White();
    engine::Color _default = engine::Color::White();
    engine::Color _current = engine::Color::White();
    engine::Ref<ui::Sprite> _leftEndForm;
    engine::Ref<ui::Sprite> _rightEndForm;
    engine::Ref<ui::Sprite> _defaultForm;

    void SetLeftEnd();
    void SetRightEnd();
    void SetStatusPassed();
    void SetStatusDefault();
    void SetStatusCurrent();
    void SetStatusFailed();

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    void SetSprite(ui::Sprite* sprite);
    void SetColor(engine::Color color);
};

}  // namespace game
