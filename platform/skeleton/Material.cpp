/*
 * Keeps a material's colours as a short list of name and value pairs, searched from the front. The
 * constructor puts the tint in first, and later writes replace or append without removing
 * anything.
 */
#include "platform/skeleton/Material.h"

namespace skeleton {

Material::Material() : Material("Skeleton") {}

Material::Material(std::string n) : name(std::move(n)) {
    colors_.emplace_back(COLOR, engine::Color::White());
}

bool Material::HasProperty(std::string_view property) const {
    for (const auto& [key, value] : colors_)
        if (key == property) return true;
    return false;
}

engine::Color Material::GetColor(std::string_view property) const {
    for (const auto& [key, value] : colors_)
        if (key == property) return value;
    return engine::Color::White();
}

void Material::SetColor(std::string_view property, engine::Color value) {
    for (auto& [key, v] : colors_)
        if (key == property) {
            v = value;
            return;
        }
    colors_.emplace_back(std::string(property), value);
}

void Material::Serialize(engine::Fields& f) {
    f("name", name);
    engine::Color c = GetColor();
    f("color", c);
    // When reading, f has filled the local c, which must be stored back because GetColor returns a
    // copy.
    if (f.IsReading()) SetColor(c);
}

}  // namespace skeleton
