#pragma once
// The level editor's drawing aids (speech-bubble icons and interface overlays over a level
// template). The game ships them without an editor to draw in: initialising loads nothing and
// a texture quad is only worked out, never drawn. Nothing in the game calls them.
#include <array>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace ui {
class Sprite;
}

namespace game {

class LevelEditorResources {
public:
    static constexpr const char* EDITOR_RESOURCES_PATH = "Assets/LevelEditor/EditorResources";

    // A corner of a drawn quad: its place and its texture coordinates.
    struct QuadVertex {
        engine::Vector3 position;
        engine::Vector2 uv;
    };
    using Quad = std::array<QuadVertex, 4>;

    class Renderer {
    public:
        static void Initialize() {}
        // The quad over the rectangle at depth z: bottom-left, top-left, top-right, bottom-right.
        static Quad Texture(const ui::Sprite* texture, engine::Rect rect, float z);
        // The same corners of the unit rectangle through the matrix.
        static Quad Texture(const ui::Sprite* texture, const engine::Affine2D& matrix);
    };

    class Textures {
    public:
        static constexpr const char* TEXTURES_DIR = "Textures";
        // The editor's textures; the game has none (and keeps no state for them).
        static ui::Sprite* IcSpeechBubble() { return nullptr; }
        static ui::Sprite* GameUiOverlayRegular() { return nullptr; }
        static ui::Sprite* GameUiOverlayBanner() { return nullptr; }

        static void Initialize() {}
        static ui::Sprite* LoadIcon(const std::string& filename);
    };
};

}  // namespace game
