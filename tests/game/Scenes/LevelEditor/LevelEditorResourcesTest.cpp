// The editor's drawing aids as the game ships them: quads worked out corner by corner, no icons.
#include <gtest/gtest.h>

#include "game/Scenes/LevelEditor/LevelEditorResources.h"

namespace {

using game::LevelEditorResources;

TEST(LevelEditorResourcesTest, QuadCornersRunFromBottomLeftClockwiseWithTheirTextureCoordinates) {
    const auto q = LevelEditorResources::Renderer::Texture(nullptr, engine::Rect(1, 2, 3, 4), 5);
    const engine::Vector3 at[4] = {{1, 2, 5}, {1, 6, 5}, {4, 6, 5}, {4, 2, 5}};
    const engine::Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(q[i].position, at[i]) << i;
        EXPECT_EQ(q[i].uv, uv[i]) << i;
    }
    // Through a matrix: the unit square scaled by 2 and moved by (10, 20).
    const auto m =
        LevelEditorResources::Renderer::Texture(nullptr, engine::Affine2D::TRS({10, 20, 0}, 0, {2, 2, 1}));
    EXPECT_EQ(m[2].position, (engine::Vector3{12, 22, 0}));
    EXPECT_EQ(m[2].uv, (engine::Vector2{1, 1}));
    EXPECT_EQ(LevelEditorResources::Textures::LoadIcon("ic_speech_bubble.png"), nullptr);
    EXPECT_EQ(LevelEditorResources::Textures::IcSpeechBubble(), nullptr);
}

}  // namespace
