/*
 * Checks how a vertical scroll view turns the content's offset into a normalised position, and how
 * drags, over-drags and inertia move that content. Each test starts from the same view and
 * content, then sets the position directly or sends pointer events through the world, and reads
 * the result back from both the scroll view and the content's anchoredPosition. Position 1 is the
 * top, at offset 0, and position 0 is the bottom, where the offset equals the hidden height.
 */
#include <gtest/gtest.h>

#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"

namespace uitest {
namespace {

using ui::RectTransform;
using ui::ScrollRect;

class ScrollRectTest : public UiTest {
protected:
    // A 100 x 50 view at the screen's corner over a 200-high content hanging from its top.
    ScrollRectTest() {
        RectTransform* canvas = MakeCanvas("Canvas");
        RectTransform* view = MakeImage("Scroll", canvas, {0, 0, 100, 50});
        Add<ui::Mask>(view);
        scroll = Add<ScrollRect>(view);
        content = RectTransform::CreateObject("Content", view);
        // The anchors span the view's top edge, so a size delta of 0 in x means the view's full
        // width of 100, while 200 in y is the height itself. With the pivot on the top edge too, y
        // is 0 at the top and grows as the content moves up.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 200});
        scroll->content = content;
        scroll->horizontal = false;
    }
    ScrollRect* scroll;
    RectTransform* content;
};

TEST_F(ScrollRectTest, NormalisedPositionAgainstTheContentSize) {
    EXPECT_FLOAT_EQ(1, scroll->verticalNormalizedPosition());
    EXPECT_EQ(engine::Vector2(100, 200), scroll->ContentSize());
    EXPECT_EQ(engine::Vector2(100, 50), scroll->ViewportSize());
    // 150 units of the content are hidden.
    const std::pair<float, float> cases[] = {{0, 150}, {0.5f, 75}, {0.25f, 112.5f}, {1, 0}};
    for (auto [value, y] : cases) {
        scroll->SetVerticalNormalizedPosition(value);
        EXPECT_NEAR(y, content->anchoredPosition().y, 1e-3f) << value;
        EXPECT_NEAR(value, scroll->verticalNormalizedPosition(), 1e-5f) << value;
    }
    // 30 of the 150 hidden units are scrolled past: 1 - 30 / 150 = 0.8.
    content->SetAnchoredPosition({0, 30});
    EXPECT_NEAR(0.8f, scroll->verticalNormalizedPosition(), 1e-5f);

    // Content twice as tall hides 350 units: the same offset is a smaller share.
    content->SetSizeDelta({0, 400});
    EXPECT_NEAR(1 - 30.f / 350.f, scroll->verticalNormalizedPosition(), 1e-5f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFinger) {
    scroll->inertia = false;
    std::vector<float> reported;
    scroll->onValueChanged.AddListener([&](engine::Vector2 v) { reported.push_back(v.y); });
    // The finger rises 30 units, so the position is again 0.8. With inertia off, the content must
    // still be there half a second after the release.
    world.Drag({50, 10}, {50, 40}, 3);
    EXPECT_NEAR(30, content->anchoredPosition().y, 1e-3f);
    EXPECT_NEAR(0.8f, scroll->verticalNormalizedPosition(), 1e-5f);
    ASSERT_EQ(3u, reported.size());
    EXPECT_NEAR(0.8f, reported.back(), 1e-5f);
    world.RunFor(0.5f);
    EXPECT_NEAR(30, content->anchoredPosition().y, 1e-3f);
}

TEST_F(ScrollRectTest, OverDraggingPastAnEnd) {
    struct Case {
        ScrollRect::MovementType type;
        bool pastTheEnd;
        float afterRelease;
    };
    const Case cases[] = {{ScrollRect::MovementType::Elastic, true, 1},
                          {ScrollRect::MovementType::Clamped, false, 1},
                          {ScrollRect::MovementType::Unrestricted, true, 1.2f}};
    for (const auto& c : cases) {
        // The cases share one scroll view, so each starts again from the top.
        content->SetAnchoredPosition({0, 0});
        scroll->movementType = c.type;
        scroll->inertia = false;
        // Pull the top of the content 30 pixels down.
        world.PointerDown({50, 40});
        for (float y : {30.f, 20.f, 10.f}) world.PointerDrag({50, y});
        const float during = scroll->verticalNormalizedPosition();
        EXPECT_EQ(c.pastTheEnd, during > 1.0001f) << ui::ToString(c.type) << " " << during;
        // The content may lag behind the finger but not outrun it: 30 units past the top is 1 + 30
        // / 150 = 1.2.
        EXPECT_LE(during, 1.2f + 1e-5f) << ui::ToString(c.type);
        world.PointerUp({50, 10});
        world.RunFor(1);
        EXPECT_NEAR(c.afterRelease, scroll->verticalNormalizedPosition(), 1e-3f) << ui::ToString(c.type);
    }
}

TEST_F(ScrollRectTest, InertiaCarriesOnAfterReleaseAndFades) {
    world.Drag({50, 10}, {50, 40}, 3);
    const float atRelease = content->anchoredPosition().y;
    world.RunFor(0.5f);
    const float later = content->anchoredPosition().y;
    EXPECT_GT(later, atRelease);
    world.RunFor(5);
    // The velocity has to settle at zero, not just become small.
    EXPECT_FLOAT_EQ(0, scroll->velocity().y);
    EXPECT_LE(content->anchoredPosition().y, 150.f + 1e-3f);  // elastic: back inside the ends
}

}  // namespace
}  // namespace uitest
