/*
 * Works out textured quads as plain data, without using the sprite passed in. The matrix form
 * builds the unit square through the rectangle form and then moves its corners.
 */
#include "game/Scenes/LevelEditor/LevelEditorResources.h"

#include "platform/ui/Sprite.h"

namespace game {

namespace {
// Must keep the same order as the corners array in Texture, since index i pairs a position with
// its texture coordinates.
constexpr engine::Vector2 UVS[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
}

LevelEditorResources::Quad LevelEditorResources::Renderer::Texture(const ui::Sprite*, engine::Rect rect,
                                                                   float z) {
    const engine::Vector3 corners[4] = {{rect.x, rect.y, z},
                                        {rect.x, rect.y + rect.height, z},
                                        {rect.x + rect.width, rect.y + rect.height, z},
                                        {rect.x + rect.width, rect.y, z}};
    Quad q;
    for (int i = 0; i < 4; ++i) q[static_cast<size_t>(i)] = {corners[i], UVS[i]};
    return q;
}

LevelEditorResources::Quad LevelEditorResources::Renderer::Texture(const ui::Sprite* texture,
                                                                   const engine::Affine2D& matrix) {
    Quad q = Texture(texture, engine::Rect(0, 0, 1, 1), 0);
    // Only positions change. A matrix that scales x by 3 and then shifts it by 2 takes 0 and 1 to
    // 2 and 5.
    for (QuadVertex& v : q) v.position = matrix.Point(v.position);
    return q;
}

ui::Sprite* LevelEditorResources::Textures::LoadIcon(const std::string&) {
    return nullptr;
}

}  // namespace game
