/*
 * Sends pointer input into small canvases and checks which object receives each press, release,
 * click and drag. Recorder components write the object's name and the event into a log shared
 * through the base fixture, so one comparison covers receiver, number and order. Objects are laid
 * out along x, and a test picks its target by the x of the pointer. Routing is decided at the
 * press: the object that took it gets the release too, wherever the pointer is by then.
 */
#include <gtest/gtest.h>

#include "platform/engine/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::Vector2;
using ui::RectTransform;

class EventSystemTest : public UiTest {
protected:
    // Two overlapping press targets: A (0..100) drawn first, B (50..150) over it.
    void MakeOverlap() {
        canvas = MakeCanvas("Canvas");
        a = MakeImage("A", canvas, {0, 0, 100, 100});
        // Shares x from 50 to 100 with A. A tap at 75 tells which one is on top, 25 reaches only
        // A, and 140 only B.
        b = MakeImage("B", canvas, {50, 0, 100, 100});
        Add<PressRecorder>(a);
        Add<PressRecorder>(b);
    }
    RectTransform* canvas = nullptr;
    RectTransform* a = nullptr;
    RectTransform* b = nullptr;
};

TEST_F(EventSystemTest, TheTopmostTargetTakesThePress) {
    MakeOverlap();
    world.Tap({75, 50});
    world.Tap({25, 50});
    world.Tap({190, 50});  // over nothing
    EXPECT_EQ(Lines({"B:down", "B:up", "B:click", "A:down", "A:up", "A:click"}), log);
}

TEST_F(EventSystemTest, SortingOrderBeatsHierarchyOrder) {
    // "Dialog" comes first in the hierarchy but sorts higher; two canvases of one order go by
    // hierarchy, the later on top.
    RectTransform* dialog = MakeCanvas("Dialog", 5);
    RectTransform* hud = MakeCanvas("Hud", 0);
    RectTransform* hud2 = MakeCanvas("Hud2", 0);
    // The three images overlap in pairs: 25 lies in OnDialog and OnHud, 75 in OnHud alone, and 150
    // in OnHud and OnHud2. Each tap thus settles one comparison.
    Add<ClickRecorder>(MakeImage("OnDialog", dialog, {0, 0, 50, 100}));
    Add<ClickRecorder>(MakeImage("OnHud", hud, {0, 0, 200, 100}));
    Add<ClickRecorder>(MakeImage("OnHud2", hud2, {100, 0, 100, 100}));
    world.Tap({25, 50});
    world.Tap({75, 50});
    world.Tap({150, 50});
    EXPECT_EQ(Lines({"OnDialog:click", "OnHud:click", "OnHud2:click"}), log);
}

TEST_F(EventSystemTest, WhatIsNotARaycastTargetLetsThePressThrough) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*hide)(RectTransform*);
    };
    const Case cases[] = {
        {"raycast target off",
         [](RectTransform* r) { r->gameObject()->GetComponent<ui::Image>()->raycastTarget = false; }},
        {"graphic disabled",
         [](RectTransform* r) { r->gameObject()->GetComponent<ui::Image>()->SetEnabled(false); }},
        {"object inactive", [](RectTransform* r) { r->gameObject()->SetActive(false); }},
        {"group not blocking",
         [](RectTransform* r) { r->gameObject()->AddComponent<ui::CanvasGroup>()->blocksRaycasts = false; }},
    };
    for (const auto& c : cases) {
        MakeOverlap();
        // Hides B, the upper of the two, so a tap in the shared part has to fall through to A.
        c.hide(b);
        log.clear();
        world.Tap({75, 50});
        EXPECT_EQ(Lines({"A:down", "A:up", "A:click"}), log) << c.name;
        // Each case builds a new canvas, so the old one has to go at once. Its images would
        // otherwise still lie under the pointer in the next case.
        engine::DestroyImmediate(canvas->gameObject());
    }
}

// Cover's group lets presses through for everything below it, but Inner's own group ignores that
// and blocks again. At x = 60 only the cover image lies over A, so A gets the tap; at 100 Inner
// takes it.
TEST_F(EventSystemTest, AGroupThatIgnoresItsParentsBlocksAgain) {
    canvas = MakeCanvas("Canvas");
    Add<PressRecorder>(MakeImage("A", canvas, {0, 0, 100, 100}));
    RectTransform* cover = MakeRect("Cover", canvas, {0, 0, 200, 100});
    cover->gameObject()->AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
    MakeImage("CoverImage", cover, {0, 0, 200, 100});
    RectTransform* inner = MakeImage("Inner", cover, {75, 0, 50, 100});
    Add<ClickRecorder>(inner);
    inner->gameObject()->AddComponent<ui::CanvasGroup>()->ignoreParentGroups = true;
    world.Tap({60, 50});
    world.Tap({100, 50});
    EXPECT_EQ(Lines({"A:down", "A:up", "A:click", "Inner:click"}), log);
}

TEST_F(EventSystemTest, UpGoesToThePressedObjectAndClickNeedsTheSameObject) {
    MakeOverlap();
    world.PointerDown({25, 50});
    // The release is still delivered to A, which was pressed, while B gets nothing. No click
    // follows because the two objects differ.
    world.PointerUp({140, 50});  // released over B
    EXPECT_EQ(Lines({"A:down", "A:up"}), log);
}

TEST_F(EventSystemTest, ClickOnlyWithoutADrag) {
    canvas = MakeCanvas("Canvas");
    RectTransform* s = MakeImage("S", canvas, {0, 0, 200, 100});
    Add<PressRecorder>(s);
    Add<DragRecorder>(s);

    // Within the 10 pixel threshold: no drag, still a click.
    world.PointerDown({50, 50});
    // Moves by 5 on each axis, about 7.1 pixels in all.
    world.PointerDrag({55, 55});
    world.PointerUp({55, 55});
    EXPECT_EQ(Lines({"S:down", "S:up", "S:click"}), log);

    log.clear();
    world.Drag({50, 50}, {100, 50}, 5);
    // Five moves of 10 pixels. The first already reaches the threshold, so it causes both "begin"
    // and the first "drag", and no movement is swallowed. The release comes before "end", and no
    // click follows.
    EXPECT_EQ(Lines({"S:down", "S:begin", "S:drag", "S:drag", "S:drag", "S:drag", "S:drag", "S:up", "S:end"}),
              log);
    auto* drag = s->gameObject()->GetComponent<DragRecorder>();
    EXPECT_EQ((std::vector<Vector2>{{60, 50}, {70, 50}, {80, 50}, {90, 50}, {100, 50}}), drag->positions);
}

// The item handles presses but not drags, so the drag goes up to the list. "Item:up" comes right
// after "List:begin" and before the first "drag", and the final release adds no second one.
TEST_F(EventSystemTest, ADragBegunOverAButtonGoesToTheDraggableAncestor) {
    canvas = MakeCanvas("Canvas");
    RectTransform* list = MakeImage("List", canvas, {0, 0, 200, 100});
    Add<DragRecorder>(list);
    RectTransform* item = MakeImage("Item", list, {0, 0, 100, 100});
    Add<PressRecorder>(item);
    world.Drag({50, 50}, {50, 80}, 3);
    // The item's press ends when the drag starts, without a click.
    EXPECT_EQ(
        Lines({"Item:down", "List:begin", "Item:up", "List:drag", "List:drag", "List:drag", "List:end"}),
        log);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorWithAHandler) {
    canvas = MakeCanvas("Canvas");
    RectTransform* grand = MakeRect("Grand", canvas, {0, 0, 200, 100});
    Add<DownRecorder>(grand);
    Add<ClickRecorder>(grand);
    RectTransform* parent = MakeRect("Parent", grand, {0, 0, 200, 100});
    Add<DownRecorder>(parent);
    // The leaf is hit but has no handler, so events have to climb from it.
    RectTransform* leaf = MakeImage("Leaf", parent, {0, 0, 50, 50});
    (void)leaf;
    world.Tap({10, 10});
    // Down stops at the nearest handler; the click handler above it did not take the press.
    EXPECT_EQ(Lines({"Parent:down"}), log);

    // A disabled handler is passed over as if it were absent. Grand then takes the press itself
    // and so also gets the click.
    parent->gameObject()->GetComponent<DownRecorder>()->SetEnabled(false);
    log.clear();
    world.Tap({10, 10});
    EXPECT_EQ(Lines({"Grand:down", "Grand:click"}), log);
}

TEST_F(EventSystemTest, AUsedEventSkipsTheObjectsRemainingHandlers) {
    canvas = MakeCanvas("Canvas");
    RectTransform* r = MakeImage("R", canvas, {0, 0, 100, 100});
    // Marks the event as used. The second recorder on the same object would otherwise log the same
    // line again, so a single entry is the proof.
    Add<DownRecorder>(r)->use = true;
    Add<DownRecorder>(r);
    world.PointerDown({10, 10});
    EXPECT_EQ(Lines({"R:down"}), log);
}

TEST_F(EventSystemTest, SwitchedOffNothingIsDelivered) {
    MakeOverlap();
    events->SetEnabled(false);
    world.Tap({25, 50});
    EXPECT_TRUE(log.empty());

    // A press made while on is forgotten when switched off: its up never arrives.
    events->SetEnabled(true);
    world.PointerDown({25, 50});
    events->SetEnabled(false);
    world.PointerUp({25, 50});
    events->SetEnabled(true);
    // The system is on again, but this release has no press to belong to.
    world.PointerUp({25, 50});
    EXPECT_EQ(Lines({"A:down"}), log);

    log.clear();
    // A fresh press works as usual, so nothing of the forgotten one is left behind.
    world.Tap({25, 50});
    EXPECT_EQ(Lines({"A:down", "A:up", "A:click"}), log);
}

// Two complete clicks are queued for one frame. The handler of the first switches the system off
// while the second is still waiting, and the second must be dropped. No pointer may stay held
// afterwards.
TEST_F(EventSystemTest, SwitchingOffInAHandlerDropsTheRestOfTheFrame) {
    canvas = MakeCanvas("Canvas");
    auto* button = Add<ui::Button>(MakeImage("Button", canvas, {0, 0, 100, 100}));
    int clicks = 0;
    button->onClick.AddListener([&] {
        ++clicks;
        events->SetEnabled(false);
    });
    for (int i = 0; i < 2; ++i) {
        world.rt().GetInput().QueuePointer({0, engine::PointerPhase::Down, {10, 10}});
        world.rt().GetInput().QueuePointer({0, engine::PointerPhase::Up, {10, 10}});
    }
    world.Step();
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(0, events->HeldPointerCount());
}

TEST_F(EventSystemTest, PointersAreTrackedApart) {
    MakeOverlap();
    world.PointerDown({25, 50}, 1);
    world.PointerDown({140, 50}, 2);
    EXPECT_TRUE(events->IsPointerOverGameObject(1));
    // Pointer 2 pressed B, so B gets its release. The press of pointer 1 on A is untouched and
    // still ends in a click.
    world.PointerUp({25, 50}, 2);  // pointer 2 released over A: no click for either
    world.PointerUp({25, 50}, 1);
    EXPECT_EQ(Lines({"A:down#1", "B:down#2", "B:up#2", "A:up#1", "A:click#1"}), log);
    EXPECT_EQ(0, events->HeldPointerCount());
}

TEST_F(EventSystemTest, ButtonsHonourInteractableAndCanvasGroups) {
    canvas = MakeCanvas("Canvas");
    RectTransform* r = MakeImage("Button", canvas, {0, 0, 100, 100});
    auto* button = Add<ui::Button>(r);
    std::vector<std::string> got;
    const auto first = button->onClick.AddListener([&] { got.push_back("first"); });
    button->onClick.AddListener([&] { got.push_back("second"); });

    // Split into down and up because the pressed state exists only between the two.
    world.PointerDown({10, 10});
    EXPECT_TRUE(button->IsPressed());
    world.PointerUp({10, 10});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Lines({"first", "second"}), got);

    // The token returned by AddListener removes its listener once; a second try reports false.
    EXPECT_TRUE(button->onClick.RemoveListener(first));
    EXPECT_FALSE(button->onClick.RemoveListener(first));
    button->interactable = false;
    // The button itself is switched off here, and the next tap is blocked by a group on the canvas
    // above it. Neither adds an entry, so the last "second" comes from the final tap alone.
    world.Tap({10, 10});
    button->interactable = true;
    auto* group = canvas->gameObject()->AddComponent<ui::CanvasGroup>();
    group->interactable = false;
    world.Tap({10, 10});
    group->interactable = true;
    world.Tap({10, 10});
    EXPECT_EQ(Lines({"first", "second", "second"}), got);
}

}  // namespace
}  // namespace uitest
