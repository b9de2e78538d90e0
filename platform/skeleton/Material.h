#pragma once
// The material a UI skeleton draws with: a name and colour properties ("_Color", the tint, is
// always there). Held by value, so each skeleton graphic has its own and changing it touches no
// other graphic.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace skeleton {

class Material {
public:
    static constexpr const char* COLOR = "_Color";

    Material();
    explicit Material(std::string name);

    std::string name;

    bool HasProperty(std::string_view property) const;
    // White for a property the material does not have.
    engine::Color GetColor(std::string_view property = COLOR) const;
    void SetColor(std::string_view property, engine::Color value);
    void SetColor(engine::Color value) { SetColor(COLOR, value); }

    // "name" and "color" (the "_Color" value).
    void Serialize(engine::Fields& f);

private:
    std::vector<std::pair<std::string, engine::Color>> colors_;
};

}  // namespace skeleton
