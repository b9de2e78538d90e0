/*
 * Checks the ready-made tweens for transforms and UI components against values worked out by hand,
 * mostly at the halfway point and at the end. A test sets up objects in a fresh world, starts
 * linear tweens on them, steps the world and reads the components back. Several tweens often run
 * on one object at once, to show that each changes only its own part of the state. A world must
 * exist before any object or tween is made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Objects.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/World.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using tween::Ease;

// The tolerance covers the rounding of conversions between world and local space. Where an end
// value must be hit exactly, the tests use EXPECT_EQ instead.
void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(TransformTweensTest, MoveWorldAndLocalAndScale) {
    test::World w;
    auto* parent = engine::GameObject::Create("Parent");
    // The child's world position is parent position + scale * local, so x is 10 + 2 * local x.
    // World (30, 20) is therefore local (10, 10), and the first move starts at world (10, 0).
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* child = engine::GameObject::Create("Child", parent->transform());
    auto* t = child->transform();

    tween::DOMove(t, {30, 20, 0}, 1).SetEase(Ease::Linear);
    w.Step(0.5f);
    ExpectNear(t->position(), {20, 10, 0});
    w.Step(0.5f);
    ExpectNear(t->position(), {30, 20, 0});
    ExpectNear(t->localPosition(), {10, 10, 0});

    tween::DOLocalMove(t, {0, 0, 0}, 1).SetEase(Ease::Linear);
    // Moving and scaling overlap on one transform. The scale goes from 1 to 3, so it is 2 at
    // halfway while the position is halfway from 10 to 0.
    tween::DOScale(t, 3.f, 1).SetEase(Ease::Linear);
    w.Step(0.5f);
    ExpectNear(t->localPosition(), {5, 5, 0});
    ExpectNear(t->localScale(), {2, 2, 2});
    w.Step(0.5f);
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));

    // Each tween drives one axis of the same position. If either wrote the whole vector, it would
    // undo the other. World x = 0 under this parent is local x = (0 - 10) / 2 = -5.
    tween::DOLocalMoveY(t, 8, 1).SetEase(Ease::Linear);
    tween::DOMoveX(t, 0, 1).SetEase(Ease::Linear);  // world x 10 -> 0
    w.Step(1);
    ExpectNear(t->localPosition(), {-5, 8, 0});
}

struct RotationCase {
    float from, to;
    tween::RotateMode mode;
    float half;  // the angle halfway, as the transform holds it
    float end;
};

// Fast turns through at most half a circle: 350 to 10 is +20 and passes 0, while 0 to 270 is -90
// and passes -45. FastBeyond360 takes the plain difference, so 0 to 270 passes 135.
TEST(TransformTweensTest, RotationTakesTheShortWayUnlessTold) {
    const RotationCase cases[] = {
        {350, 10, tween::RotateMode::Fast, 0, 10},     {10, 350, tween::RotateMode::Fast, 0, 350},
        {0, 270, tween::RotateMode::Fast, -45, 270},   {0, 270, tween::RotateMode::FastBeyond360, 135, 270},
        {-15, 60, tween::RotateMode::Fast, 22.5f, 60},
    };
    for (const auto& c : cases) {
        test::World w;
        auto* t = engine::GameObject::Create("Bill")->transform();
        t->SetLocalRotationZ(c.from);
        tween::DOLocalRotate(t, Vector3(0, 0, c.to), 1, c.mode).SetEase(Ease::Linear);
        w.Step(0.5f);
        // The remainder brings the difference into -180 to 180, so 315 and -45 count as the same
        // angle.
        EXPECT_NEAR(std::remainder(t->localRotationZ() - c.half, 360.f), 0, 1e-3f)
            << c.from << " -> " << c.to;
        w.Step(0.5f);
        EXPECT_EQ(t->localRotationZ(), c.end) << "the end angle exactly";
    }
}

// No link is set here: the shortcut itself ties the tween to its transform, and it ends without
// calling OnComplete.
TEST(TransformTweensTest, DiesSilentlyWithItsTransformAndNullGivesEmptyHandle) {
    test::World w;
    auto* go = engine::GameObject::Create("Gone");
    bool completed = false;
    tween::Tween t = tween::DOScale(go->transform(), 2.f, 1).OnComplete([&] { completed = true; });
    w.Step(0.25f);
    engine::DestroyImmediate(go);
    w.RunFor(2, 0.25f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween::DOMove(nullptr, {}, 1).IsEmpty());
    // The cast picks the overload, since DOFade also takes a CanvasGroup and a bare nullptr would
    // not say which is meant.
    EXPECT_TRUE(tween::DOFade(static_cast<ui::Graphic*>(nullptr), 0, 1).IsEmpty());
}

TEST(UiTweensTest, AlphaColourAndFill) {
    test::World w;
    auto* rt = ui::RectTransform::CreateObject("Image");
    auto* image = rt->gameObject()->AddComponent<ui::Image>();
    auto* group = rt->gameObject()->AddComponent<ui::CanvasGroup>();
    image->color = Color(1, 0, 0, 1);
    image->fillAmount = 0;

    tween::DOFade(image, 0, 1).SetEase(Ease::Linear);
    tween::DOFade(group, 0.5f, 1).SetEase(Ease::Linear);
    tween::DOFillAmount(image, 3.f, 1).SetEase(Ease::Linear);  // clamped to 1
    w.Step(0.5f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(image->color.r, 1);
    EXPECT_FLOAT_EQ(group->alpha, 0.75f);
    // Half of the clamped end. A tween heading for 3 would be at 1.5 by now.
    EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
    w.Step(0.5f);
    EXPECT_EQ(image->color.a, 0);
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(image->fillAmount, 1);

    // The fade left alpha at 0, so this runs from (1, 0, 0, 0) to (0, 0, 1, 1), and red, blue and
    // alpha all stand at 0.5 halfway.
    tween::DOColor(image, Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
    w.Step(0.5f);
    EXPECT_FLOAT_EQ(image->color.r, 0.5f);
    EXPECT_FLOAT_EQ(image->color.b, 0.5f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_TRUE(tween::IsTweening(image));
    // The image's fade and fill have already ended, so only the colour tween is left to count.
    EXPECT_EQ(tween::Kill(image), 1);
}

TEST(UiTweensTest, SizeAnchoredPositionAndScroll) {
    test::World w;
    auto* rt = ui::RectTransform::CreateObject("Panel");
    rt->SetSizeDelta({100, 50});
    tween::DOSizeDelta(rt, {0, 0}, 1).SetEase(Ease::Linear);
    tween::DOAnchorPos(rt, {40, -20}, 1).SetEase(Ease::Linear);
    w.Step(0.5f);
    EXPECT_EQ(rt->sizeDelta(), Vector2(50, 25));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(20, -10));
    // Runs over the last half of the tween above, which still drives x towards 40. Both end in the
    // same step and the later one decides x, while y still comes from the earlier one.
    tween::DOAnchorPosX(rt, 0, 0.5f).SetEase(Ease::Linear);
    w.Step(0.5f);
    EXPECT_EQ(rt->sizeDelta(), Vector2(0, 0));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -20));

    auto* view = ui::RectTransform::CreateObject("Scroll");
    view->SetSizeDelta({100, 100});
    auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
    auto* content = ui::RectTransform::CreateObject("Content", view);
    // The content must be taller than the view or there is nothing to scroll: 400 against 100
    // leaves a range of 300.
    content->SetSizeDelta({100, 400});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->SetVerticalNormalizedPosition(0);
    tween::DOVerticalNormalizedPos(scroll, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    w.Step(0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    w.Step(0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
}

}  // namespace
