// The drag surface: which item a press picks, where its proxy floats, how releases are judged,
// and the discard zone's exact edges.
#include <gmock/gmock.h>

#include <functional>

#include "game/Common/DragItemGame/BehaviorTree/AwaitItemPlacementNode.h"
#include "game/Common/DragItemGame/DiscardDragTarget.h"
#include "game/Common/DragItemGame/DragItemGameHintManager.h"
#include "game/Common/DragItemGame/DragItemGameTutorEffects.h"
#include "game/Common/DragItemGame/VisualDraggingItem.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/Composites.h"
#include "tests/game/Common/DragItemGame/PuzzleWorld.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::DraggableItem;

class DragSurfaceTest : public puzzletest::PuzzleWorld {
protected:
    DragSurfaceTest() { NotFirstPuzzle(); }

    // The key may go on the lock, the coin on the jar.
    void StartKeyAndCoin() {
        StartKeyCoinLockJar();
        tree = std::make_unique<bt::BehaviorTree>(controller->gameObject());
        auto par = std::make_shared<bt::Parallel>();
        keyAwait = std::make_shared<game::AwaitItemPlacementNode>(controller);
        keyAwait->Items(Item("Key"))->Targets(Target("Lock"));
        par->AddChild(keyAwait);
        par->AddChild(std::make_shared<game::AwaitItemPlacementNode>(controller)
                          ->Items(Item("Coin"))
                          ->Targets(Target("Jar")));
        tree->SetRoot(par);
        Tick();
    }
    void Tick() {
        tree->Tick();
        world.Step();
    }
    // Drags with the finger so that the proxy (150 above it) ends at `proxyAt`.
    void DropProxyAt(Vector2 from, Vector2 proxyAt) {
        world.Drag(from, {proxyAt.x, proxyAt.y - 150});
        world.Step();
    }
    int Mistakes() { return controller->Telemetry()->MistakeCount(); }

    std::unique_ptr<bt::BehaviorTree> tree;
    std::shared_ptr<game::AwaitItemPlacementNode> keyAwait;
};

TEST_F(DragSurfaceTest, APressPicksTheFirstFreeItemUnderTheFingerInPickOrder) {
    auto* level = NewLevel();
    // Siblings drawn in this order: the last drawn (highest index) is picked first.
    AddItem(level, "A", {540, 960});
    AddItem(level, "B", {560, 960});
    AddItem(level, "C", {580, 960});
    struct Case {
        const char* change;
        std::function<void(DraggableItem&)> apply;  // on C, or on B and C
        bool alsoB;
        const char* picked;
    };
    const Case cases[] = {
        {"none", [](DraggableItem&) {}, false, "C"},
        {"inactive", [](DraggableItem& i) { i.gameObject()->SetActive(false); }, false, "B"},
        {"consumed", [](DraggableItem& i) { i.SetConsumed(); }, false, "B"},
        {"not interactive", [](DraggableItem& i) { i.SetInteractive(false); }, false, "B"},
        {"two not interactive", [](DraggableItem& i) { i.SetInteractive(false); }, true, "A"},
    };
    for (const Case& c : cases) {
        StartCodeLevel(level);
        c.apply(*Item("C"));
        if (c.alsoB) c.apply(*Item("B"));
        world.PointerDown({570, 960});
        world.Step();
        ASSERT_NE(Surface().CurrentItem(), nullptr) << c.change;
        EXPECT_EQ(Surface().CurrentItem()->gameObject()->name(), c.picked) << c.change;
        Surface().CancelCurrentDrag();
        world.PointerUp({570, 960});
        engine::Destroy(controller->gameObject());
        world.Step();
    }
    StartCodeLevel(level);
    world.PointerDown({900, 300});
    world.Step();
    EXPECT_EQ(Surface().CurrentItem(), nullptr) << "a press over no item picks nothing";
}

TEST_F(DragSurfaceTest, TheProxyFloats150AboveTheFingerAndTheItemHidesMeanwhile) {
    StartKeyAndCoin();
    world.PointerDown({300, 1200});
    world.Step();
    game::VisualDraggingItem* proxy = Surface().CurrentProxy();
    ASSERT_NE(proxy, nullptr);
    EXPECT_FALSE(Item("Key")->gameObject()->activeSelf());
    EXPECT_EQ(proxy->GetComponent<DraggableItem>(), nullptr) << "a clone without the item behaviour";
    EXPECT_FLOAT_EQ(proxy->transform()->position().y, 1350);
    world.PointerDrag({400, 1000});
    world.Step();
    EXPECT_FLOAT_EQ(proxy->transform()->position().x, 400);
    EXPECT_FLOAT_EQ(proxy->transform()->position().y, 1150);
    // A second finger picks nothing and its release changes nothing.
    world.PointerDown({800, 1200}, 1);
    world.PointerUp({800, 1200}, 1);
    world.Step();
    EXPECT_EQ(Surface().CurrentItem(), Item("Key"));
    EXPECT_TRUE(Item("Coin")->gameObject()->activeSelf());
    world.PointerUp({400, 1000});
    world.Step();
    EXPECT_TRUE(Item("Key")->gameObject()->activeSelf());
    EXPECT_EQ(Surface().CurrentPointer(), game::DragInteractionHandler::NO_POINTER);
}

TEST_F(DragSurfaceTest, ReleasesAreJudgedAgainstTheActivatedTargets) {
    StartKeyAndCoin();
    // Onto the coin's jar: a target is hit, but no handler takes the key.
    DropProxyAt({300, 1200}, {800, 600});
    EXPECT_EQ(Mistakes(), 1);
    EXPECT_FALSE(Item("Key")->IsConsumed());
    // Nowhere near a target.
    DropProxyAt({300, 1200}, {540, 1700});
    EXPECT_EQ(Mistakes(), 2);
    // A tap: the proxy sits 150 above the finger, over no target.
    world.Tap({300, 1200});
    world.Step();
    EXPECT_EQ(Mistakes(), 3);
    // The right one.
    DropProxyAt({300, 1200}, {300, 600});
    EXPECT_TRUE(Item("Key")->IsConsumed());
    EXPECT_EQ(Mistakes(), 3);
    Tick();
    EXPECT_EQ(keyAwait->LastStatus(), bt::TaskStatus::Success);
    EXPECT_EQ(controller->GetDragTargets().size(), 1u) << "the lock drops out with its only pair";
}

TEST_F(DragSurfaceTest, ADisabledSurfaceIgnoresPressesEntirely) {
    StartKeyAndCoin();
    controller->TryShowNextHint();
    world.Step();
    ASSERT_NE(controller->UI()->TutorEffects()->CurrentTutor(), nullptr);
    Surface().DisableTouch();
    world.PointerDown({300, 1200});
    world.Step();
    EXPECT_EQ(Surface().CurrentItem(), nullptr);
    EXPECT_NE(controller->UI()->TutorEffects()->CurrentTutor(), nullptr)
        << "not even the tap reaches the listener";
}

TEST_F(DragSurfaceTest, AHintPressWhileDraggingCancelsTheDragWithoutJudging) {
    StartKeyAndCoin();
    world.PointerDown({300, 1200});
    world.Step();
    controller->HintManager().OnUserRequestHint();
    EXPECT_EQ(Surface().CurrentItem(), nullptr);
    EXPECT_TRUE(Item("Key")->gameObject()->activeSelf());
    world.PointerUp({300, 600});
    world.Step();
    EXPECT_EQ(Mistakes(), 0);
    EXPECT_FALSE(Item("Key")->IsConsumed());
}

TEST_F(DragSurfaceTest, ANonTriggerColliderIsABrokenTemplate) {
    auto* level = NewLevel();
    AddBox(level, "Brick", {100, 100}, {50, 50}, false)->AddComponent<DraggableItem>();
    StartCodeLevel(level);
    EXPECT_TRUE(world.HasLogContaining("DraggableItem with name \"Brick\" has a non-trigger collider."));
}

class DiscardZoneTest : public puzzletest::PuzzleWorld {
protected:
    // A 400 x 400 playable area centred on the screen, scaled; the item at its centre.
    void Make(float scale) {
        area = ui::RectTransform::CreateObject("Area", canvas);
        area->SetSizeDelta({400, 400});
        area->SetLocalScale({scale, scale, 1});
        auto* item = AddBox(area, "Apple", {0, 0}, {50, 50});
        ui::RectTransform::Of(item)->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        ui::RectTransform::Of(item)->SetAnchoredPosition({0, 0});
        apple = item->AddComponent<DraggableItem>();
        other = AddBox(area, "Other", {0, 0}, {50, 50})->AddComponent<DraggableItem>();
        proxy = AddBox(canvas, "Proxy", {0, 0}, {50, 50})->AddComponent<game::VisualDraggingItem>();
        zone = std::make_unique<game::DiscardDragTarget>(area, apple);
    }
    bool HitAt(Vector2 offsetFromItem, DraggableItem* item = nullptr) {
        const Vector3 c = apple->transform()->position();
        proxy->transform()->SetPosition({c.x + offsetFromItem.x, c.y + offsetFromItem.y, 0});
        return zone->Hit(item ? item : apple, proxy);
    }
    ui::RectTransform* area = nullptr;
    DraggableItem* apple = nullptr;
    DraggableItem* other = nullptr;
    game::VisualDraggingItem* proxy = nullptr;
    std::unique_ptr<game::DiscardDragTarget> zone;
};

TEST_F(DiscardZoneTest, HitFarFromTheItemOrOutsideTheInsetRectangle) {
    Make(1);
    // The inset rectangle is the centre 200 x 200: from -100 (inside) to +100 (outside).
    struct Case {
        Vector2 offset;
        bool hit;
    };
    for (const Case c : {Case{{0, 0}, false}, Case{{-100, 0}, false}, Case{{100, 0}, true},
                         Case{{0, -100}, false}, Case{{0, 100}, true}, Case{{99.5f, 99.5f}, false},
                         Case{{-100.5f, 0}, true}, Case{{-141, -141}, true}})
        EXPECT_EQ(HitAt(c.offset), c.hit) << c.offset.x << ", " << c.offset.y;
    EXPECT_FALSE(HitAt({300, 0}, other)) << "only its own item";
    EXPECT_EQ(zone->GetName(), "DiscardTarget(Apple)");
}

TEST_F(DiscardZoneTest, TheDistanceIsInLevelUnitsAndTheTutorPointInWorldUnits) {
    Make(3);
    EXPECT_FLOAT_EQ(zone->DragMinDistanceWorldSpace(), 600);
    // Inset rectangle: 600 x 600 world units around the item; 250 right is inside it and
    // within 600 of the item.
    EXPECT_FALSE(HitAt({250, 0}));
    EXPECT_FALSE(HitAt({-300, 0}));
    EXPECT_TRUE(HitAt({300, 0}));
    EXPECT_TRUE(HitAt({0, 601}));
    // The hint goes to the right edge (the item is not left of the centre), 300 world units away.
    const Vector3 item = apple->transform()->position();
    const Vector3 p = zone->GetTutorTargetPosition();
    EXPECT_FLOAT_EQ(p.x, item.x + 300);
    EXPECT_FLOAT_EQ(p.y, item.y);
}

TEST_F(DiscardZoneTest, TheTutorPointIsTheEdgeWhenThatIsFarEnough) {
    Make(1);
    ui::RectTransform::Of(apple->gameObject())->SetAnchoredPosition({-150, 40});
    const Vector3 item = apple->transform()->position();
    const Vector3 p = zone->GetTutorTargetPosition();
    // Left of the centre but outside the inset rectangle, 50 short of its left edge: the point
    // is 200 world units from the item towards that edge.
    EXPECT_FLOAT_EQ(p.x, item.x + 200);
    EXPECT_FLOAT_EQ(p.y, item.y);
    ui::RectTransform::Of(apple->gameObject())->SetAnchoredPosition({150, 0});
    area->SetSizeDelta({1000, 400});
    const Vector3 q = zone->GetTutorTargetPosition();
    EXPECT_FLOAT_EQ(q.x, zone->InsetRect().xMax()) << "250 to the right edge";
}

}  // namespace
