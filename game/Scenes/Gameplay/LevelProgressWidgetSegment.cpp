/*
 * Changes one image in two independent ways: the sprite gives the segment's place in the bar and
 * the colour gives its stage's state. Neither setter touches the other's property, so shape and
 * status may be set in either order. Without an image the calls do nothing.
 */
#include "game/Scenes/Gameplay/LevelProgressWidgetSegment.h"

#include "platform/engine/Fields.h"

namespace game {

void LevelProgressWidgetSegment::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("_image", _image)("_passed", _passed)("_fail", _fail)("_default", _default)("_current", _current);
    f("_leftEndForm", _leftEndForm)("_rightEndForm", _rightEndForm)("_defaultForm", _defaultForm);
}

// Middle segments get no later shape call and keep this sprite; the end setters overwrite it.
void LevelProgressWidgetSegment::Awake() {
    SetSprite(_defaultForm.Get());
}

void LevelProgressWidgetSegment::SetLeftEnd() {
    SetSprite(_leftEndForm.Get());
}
void LevelProgressWidgetSegment::SetRightEnd() {
    SetSprite(_rightEndForm.Get());
}
void LevelProgressWidgetSegment::SetStatusPassed() {
    SetColor(_passed);
}
void LevelProgressWidgetSegment::SetStatusDefault() {
    SetColor(_default);
}
void LevelProgressWidgetSegment::SetStatusCurrent() {
    SetColor(_current);
}
void LevelProgressWidgetSegment::SetStatusFailed() {
    SetColor(_fail);
}

void LevelProgressWidgetSegment::SetSprite(ui::Sprite* sprite) {
    if (_image) _image->sprite = sprite;
}

void LevelProgressWidgetSegment::SetColor(engine::Color color) {
    if (_image) _image->color = color;
}

}  // namespace game
