/*
 * Reads and writes a sprite's size fields and builds sprites in code, where the caller hands over
 * a pixelsPerUnit that is not checked.
 */
#include "platform/ui/Sprite.h"

#include "platform/engine/Fields.h"

namespace ui {

void Sprite::Serialize(engine::Fields& f) {
    f("width", width);
    f("height", height);
    f("pixelsPerUnit", pixelsPerUnit);
    // Only reading rejects zero or negative values; writing passes them through.
    if (f.IsReading() && pixelsPerUnit <= 0) f.Fail("pixelsPerUnit must be positive");
}

std::unique_ptr<Sprite> Sprite::Create(const std::string& name, float width, float height,
                                       float pixelsPerUnit) {
    auto s = std::make_unique<Sprite>();
    s->SetName(name);
    s->width = width;
    s->height = height;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace ui
