// Thought bubbles and censor rectangles: the two tracks, their mixers and controllers.
#include <gtest/gtest.h>

#include "game/CensorRect/CensorRect.h"
#include "game/CensorRect/CensorRectAsset.h"
#include "game/CensorRect/CensorRectController.h"
#include "game/CensorRect/CensorRectTrack.h"
#include "game/GameTypes.h"
#include "game/ThoughtBubbles/IconThoughtBubble.h"
#include "game/ThoughtBubbles/PictureThoughtBubble.h"
#include "game/ThoughtBubbles/ThoughtBubbleAsset.h"
#include "game/ThoughtBubbles/ThoughtBubbleController.h"
#include "game/ThoughtBubbles/ThoughtBubbleTrack.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/PlayableGraph.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineClip.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/World.h"

namespace {

using game::CensorRectController;
using game::ThoughtBubbleController;

// A world camera (orthographic size 10 on the 1080 x 1920 screen: 96 pixels per unit, the origin
// at the screen's centre), an overlay canvas with both controllers, and a skeleton "Hero" whose
// bone "head" stands 2 units above its root.
class AnchoredViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::RegisterTypes(world.rt().Types());
        auto* camGo = engine::GameObject::Create("Main Camera");
        camGo->tag = engine::Camera::MAIN_CAMERA_TAG;
        camera = camGo->AddComponent<engine::Camera>();
        // The orthographic size is half the visible height, so 20 units span 1920 pixels, which
        // gives the 96 pixels per unit used below.
        camera->orthographicSize = 10;
        camGo->transform()->SetPosition({0, 0, -10});

        auto* canvas = ui::RectTransform::CreateObject("Canvas");
        canvas->gameObject()->AddComponent<ui::Canvas>();
        // Parent of the views of both controllers. Expected local positions are therefore screen
        // positions minus the position of this holder.
        holder = ui::RectTransform::CreateObject("Holder", canvas);

        iconPrefab = MakeView<game::IconThoughtBubble>("IconBubble");
        pictureBubble = MakeView<game::PictureThoughtBubble>("PictureBubble");
        rectPrefab = engine::GameObject::Create("RectTemplate")->AddComponent<game::CensorRect>();
        auto* img = ui::RectTransform::CreateObject("Image", rectPrefab->transform());
        rectPrefab->imgRect = img->gameObject()->AddComponent<ui::Image>();

        auto* controllers = engine::GameObject::Create("Overlays");
        bubbles = controllers->AddComponent<ThoughtBubbleController>();
        bubbles->iconPubblePrefab = iconPrefab;
        bubbles->pictureBubblePrefab = pictureBubble;
        bubbles->bubbleHolder = holder;
        rects = controllers->AddComponent<CensorRectController>();
        rects->censorRectPrefab = rectPrefab;
        rects->rectHost = holder;

        // The bone "head" is a child of "root" with y 2, so with the hero at the origin it stands
        // at (0, 2).
        const nlohmann::json doc = {
            {"bones", {{{"name", "root"}}, {{"name", "head"}, {"parent", "root"}, {"y", 2}}}},
            {"animations", {{"idle", {{"duration", 1}}}}},
        };
        auto data = skeleton::SkeletonJson::ReadSkeletonData(doc, "hero");
        auto* asset =
            world.rt().Assets().Add("Test/Hero", std::make_unique<skeleton::SkeletonDataAsset>(data));
        hero = engine::GameObject::Create("Hero")->AddComponent<skeleton::SkeletonComponent>();
        // Bones stay as the test leaves them; after moving one, the test must call
        // UpdateWorldTransform itself.
        hero->manualUpdate = true;
        hero->skeletonDataAsset = static_cast<skeleton::SkeletonDataAsset*>(asset);
        hero->Initialize();

        timelineAsset = static_cast<timeline::TimelineAsset*>(
            world.rt().Assets().Add("Test/Level", std::make_unique<timeline::TimelineAsset>()));
        bubbleTrack = timelineAsset->CreateTrack<game::ThoughtBubbleTrack>("Bubbles");
        rectTrack = timelineAsset->CreateTrack<game::CensorRectTrack>("Censor");
        director = engine::GameObject::Create("Director")->AddComponent<timeline::PlayableDirector>();
        // In manual mode the timeline moves only through Evaluate, which lets a test hold it still
        // while game time goes on.
        director->timeUpdateMode = timeline::DirectorUpdateMode::Manual;
        world.Step();
    }

    // Builds a view template as root, then "Content", then "Body" with the icon or picture beside
    // it. Body and image are siblings, so mirroring the body does not mirror the image along with
    // it.
    template <typename T>
    T* MakeView(const char* name) {
        auto* root = ui::RectTransform::CreateObject(name);
        T* view = root->gameObject()->template AddComponent<T>();
        auto* content = ui::RectTransform::CreateObject("Content", root);
        view->groupContent = content->gameObject()->template AddComponent<ui::CanvasGroup>();
        auto* body = ui::RectTransform::CreateObject("Body", content);
        // The two view types have different fields, so the choice must be made at compile time; a
        // plain if would not compile for either type.
        if constexpr (std::is_same_v<T, game::IconThoughtBubble>) {
            view->frameBody = body;
            view->imgBubbleContent = ui::RectTransform::CreateObject("Icon", content)
                                         ->gameObject()
                                         ->template AddComponent<ui::Image>();
        } else {
            view->groupBubble = body;
            view->imgPicture = ui::RectTransform::CreateObject("Picture", content)
                                   ->gameObject()
                                   ->template AddComponent<ui::Image>();
        }
        return view;
    }

    // Adds a clip to the bubble track and returns the data held in its asset, so a test can adjust
    // single fields in place. The tests do this before Play.
    game::ThoughtBubbleBehaviour& BubbleClip(double start, double duration) {
        timeline::TimelineClip* c = bubbleTrack->CreateClip<game::ThoughtBubbleAsset>();
        c->start = start;
        c->duration = duration;
        return c->GetAsset<game::ThoughtBubbleAsset>()->templateData;
    }
    // The same for the rectangle track; data left alone gives a rectangle of 2 by 1 units over the
    // bone "head".
    game::CensorRectBehavior& RectClip(double start, double duration) {
        timeline::TimelineClip* c = rectTrack->CreateClip<game::CensorRectAsset>();
        c->start = start;
        c->duration = duration;
        return c->GetAsset<game::CensorRectAsset>()->templateData;
    }
    // Both tracks are bound to the same hero, so bubbles and rectangles follow one skeleton. Clips
    // must exist by now, and the bindings are set before playback starts.
    void Play() {
        director->SetPlayableAsset(timelineAsset);
        director->SetGenericBinding(bubbleTrack, hero);
        director->SetGenericBinding(rectTrack, hero);
        director->Play();
    }
    // One frame: the timeline moves by dt, then the engine runs its frame.
    void Frame(float dt = 0.1f, bool advanceTimeline = true) {
        // The mixers run before the engine frame, so a view created or removed by a clip is
        // already known when the controllers update. A held timeline is still evaluated, with a
        // delta of 0, so the mixers keep running while the game clock moves by dt.
        director->playableGraph().Evaluate(advanceTimeline ? dt : 0);
        world.Step(dt);
    }
    // Counts the nodes the controller still holds, including a bubble that is playing its
    // disappear animation.
    size_t Bubbles() const { return bubbles->BubbleNodes().size(); }
    size_t Rects() const { return rects->RectNodes().size(); }
    // Uses the first camera of the fixture, so it no longer fits once a test has replaced that
    // camera. The parameter hides the world member of the fixture.
    engine::Vector3 ScreenOf(engine::Vector3 world) const { return camera->WorldToScreenPoint(world); }

    // Owns the engine in which the objects below are created; the other members are plain pointers
    // to them and do not keep them alive.
    test::World world;
    engine::Camera* camera = nullptr;
    ui::RectTransform* holder = nullptr;
    game::IconThoughtBubble* iconPrefab = nullptr;
    game::PictureThoughtBubble* pictureBubble = nullptr;
    game::CensorRect* rectPrefab = nullptr;
    ThoughtBubbleController* bubbles = nullptr;
    CensorRectController* rects = nullptr;
    skeleton::SkeletonComponent* hero = nullptr;
    timeline::TimelineAsset* timelineAsset = nullptr;
    game::ThoughtBubbleTrack* bubbleTrack = nullptr;
    game::CensorRectTrack* rectTrack = nullptr;
    timeline::PlayableDirector* director = nullptr;
};

TEST_F(AnchoredViewTest, ClipsCreateAndRemoveTheirViewsAtTheirEdges) {
    // Instant hiding keeps the disappear animation out of the counts, so a bubble leaves the list
    // as soon as its clip ends.
    BubbleClip(0, 1).hideInstant = true;
    RectClip(0.5, 1).hideInstant = true;
    Play();
    struct Expect {
        int frame;  // after this many frames of 0.1 s
        size_t bubbles, rects;
    };
    // The bubble's clip covers 0 to 1 s and the rectangle's 0.5 to 1.5 s. After frame 6 the
    // timeline is at 0.6 s and both are up; after frame 11, at 1.1 s, the bubble is gone; after
    // frame 16, at 1.6 s, so is the rectangle. Frames 5, 10 and 15 fall on the clip edges, where
    // rounding of 0.1 could decide, and are left out.
    const Expect expects[] = {{1, 1, 0}, {4, 1, 0}, {6, 1, 1}, {8, 1, 1}, {11, 0, 1}, {13, 0, 1}, {16, 0, 0}};
    int frame = 0;
    for (const Expect& e : expects) {
        while (frame < e.frame) {
            Frame(0.1f);
            ++frame;
        }
        EXPECT_EQ(Bubbles(), e.bubbles) << "after frame " << frame;
        EXPECT_EQ(Rects(), e.rects) << "after frame " << frame;
    }
}

TEST_F(AnchoredViewTest, LifetimeCapRemovesTheViewWhenTheTimelineStopsInsideTheClip) {
    BubbleClip(0, 2);
    RectClip(0, 2);
    Play();
    Frame(0.1f);
    ASSERT_EQ(Bubbles(), 1u);
    ASSERT_EQ(Rects(), 1u);
    // The timeline holds at 1 s; game time runs on.
    Frame(0.9f);
    // These frames bring the game clock to 1.8 s since the views appeared, while the timeline
    // stays at 1 s. The clip had 1.9 s left when it was first evaluated at 0.1 s, so both views
    // are still due.
    for (int i = 0; i < 8; ++i) Frame(0.1f, false);
    EXPECT_EQ(Bubbles(), 1u);
    EXPECT_EQ(Rects(), 1u);
    // Now 1.95 s have passed, more than the 1.9 s that were left, so the cap removes the views
    // although the timeline is still inside the clip.
    Frame(0.15f, false);
    // The rectangle goes at once; the bubble plays its 0.25 s disappear first.
    EXPECT_EQ(Rects(), 0u);
    ASSERT_EQ(Bubbles(), 1u);
    EXPECT_TRUE(bubbles->BubbleNodes()[0]->IsDestroying());
    // Longer than the 0.25 s animation, so the node is dropped from the list within this frame.
    Frame(0.3f, false);
    EXPECT_EQ(Bubbles(), 0u);
    // Still inside the clip: the spent slot makes no second view.
    for (int i = 0; i < 5; ++i) Frame(0.1f, false);
    EXPECT_EQ(Bubbles(), 0u);
    EXPECT_EQ(Rects(), 0u);
}

TEST_F(AnchoredViewTest, JumpBackIntoAClipShowsItAgainAndALargeDeltaOverAClipShowsNothing) {
    BubbleClip(1, 0.5).hideInstant = true;
    Play();
    Frame(3.0f);  // jumps over the whole clip in one evaluation
    EXPECT_EQ(Bubbles(), 0u);
    // Frame adds its delta to the time set here, so the evaluation happens at 1.2 s, inside the
    // clip from 1 to 1.5 s.
    director->SetTime(1.1);
    Frame(0.1f);
    EXPECT_EQ(Bubbles(), 1u);
    // Evaluates at 0.3 s, before the clip. Leaving the clip removes the view and also frees its
    // slot, so the next jump, to 1.3 s, may create a new one. A slot spent by the lifetime cap,
    // with the clip never left, stays empty.
    director->SetTime(0.2);
    Frame(0.1f);
    EXPECT_EQ(Bubbles(), 0u);
    director->SetTime(1.2);
    Frame(0.1f);
    EXPECT_EQ(Bubbles(), 1u);
}

TEST_F(AnchoredViewTest, OverlappingClipsFollowTheBoneEachWithItsOwnOffset) {
    BubbleClip(0, 2).offset = {1, 0};
    BubbleClip(0.5, 2).offset = {-1, 0};
    RectClip(0, 2);
    Play();
    // Seven frames reach 0.7 s, past the start of the second clip at 0.5 s, so both bubbles exist
    // and are listed in order of creation.
    for (int i = 0; i < 7; ++i) Frame(0.1f);
    ASSERT_EQ(Bubbles(), 2u);
    auto local = [&](engine::Transform* t) { return t->localPosition(); };
    auto* first = bubbles->BubbleNodes()[0]->view.Get();
    auto* second = bubbles->BubbleNodes()[1]->view.Get();
    // The hero stands at the origin, so this is the bone's world position; the clip offset is
    // added in world units before the conversion to pixels.
    const engine::Vector3 head{0, 2, 0};
    EXPECT_FLOAT_EQ(local(first->transform()).x,
                    (ScreenOf(head + engine::Vector3{1, 0, 0}) - holder->position()).x);
    EXPECT_FLOAT_EQ(local(second->transform()).x,
                    (ScreenOf(head + engine::Vector3{-1, 0, 0}) - holder->position()).x);

    // The head moves up 1 unit: both views move up 96 pixels on the next frame.
    const float before = local(first->transform()).y;
    // Changing the bone alone is not enough: with manual updating, its world position follows only
    // after UpdateWorldTransform.
    hero->GetSkeleton()->FindBone("head")->SetY(3);
    hero->GetSkeleton()->UpdateWorldTransform();
    Frame(0.1f);
    EXPECT_NEAR(local(first->transform()).y - before, 96.f, 1e-3);
    // The height of the first bubble serves as baseline for the second as well, because both
    // offsets have y 0.
    EXPECT_NEAR(local(second->transform()).y - before, 96.f, 1e-3);
    auto* rect = rects->RectNodes()[0]->view.Get();
    EXPECT_NEAR(rect->transform()->localPosition().y, local(first->transform()).y, 1e-3);

    // The first clip ends at 2 s and takes only its own bubble.
    auto secondNode = bubbles->BubbleNodes()[1];
    // The timeline goes from 0.8 to 1.8 s, still inside both clips, so neither bubble may have
    // started to disappear.
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    ASSERT_EQ(Bubbles(), 2u);
    EXPECT_FALSE(bubbles->BubbleNodes()[0]->IsDestroying());
    // At 2.3 s the first clip has ended and its bubble has had time to finish its 0.25 s
    // animation; the second clip runs until 2.5 s.
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    ASSERT_EQ(Bubbles(), 1u);
    EXPECT_EQ(bubbles->BubbleNodes()[0], secondNode);
    EXPECT_FALSE(secondNode->IsDestroying());
}

TEST_F(AnchoredViewTest, RectangleKeepsItsWorldSizeUnderZoom) {
    RectClip(0, 5);  // default data: 2 by 1 units over "head"
    Play();
    Frame(0.1f);
    Frame(0.1f);
    auto* image = static_cast<ui::RectTransform*>(rects->RectNodes()[0]->view->imgRect->transform());
    // 2 by 1 units at 96 pixels per unit make 192 by 96 pixels.
    EXPECT_NEAR(image->sizeDelta().x, 192.f, 1e-3);
    EXPECT_NEAR(image->sizeDelta().y, 96.f, 1e-3);
    // Now 40 units span the 1920 pixels, or 48 pixels per unit, so the same rectangle must shrink
    // to 96 by 48 pixels on screen.
    camera->orthographicSize = 20;  // zoom out: half the pixels per unit
    Frame(0.1f);
    EXPECT_NEAR(image->sizeDelta().x, 96.f, 1e-3);
    EXPECT_NEAR(image->sizeDelta().y, 48.f, 1e-3);
}

TEST_F(AnchoredViewTest, FixedViewsArePlacedAtOnceAndBoundOnesFromTheNextUpdate) {
    // Given a world point, CreateBubble places the view before it returns, so its position can be
    // read without running a frame.
    auto fixed = bubbles->CreateBubble({}, engine::Vector2{1, 1});
    auto* anchor = engine::GameObject::Create("Anchor")->transform();
    anchor->SetPosition({-2, 0, 0});
    // Given a transform, the view is placed at the anchor plus the offset, here (-2, 1), but not
    // before the next engine frame.
    auto bound = bubbles->CreateBubble({}, anchor, engine::Vector2{0, 1});
    const engine::Vector3 fixedAt = fixed->view->transform()->localPosition();
    // Read before any frame has run; the later comparison proves that the update, not the
    // creation, placed the view.
    const engine::Vector3 boundBefore = bound->view->transform()->localPosition();
    EXPECT_FLOAT_EQ(fixedAt.x, (ScreenOf({1, 1, 0}) - holder->position()).x);
    world.Step();
    EXPECT_NE(bound->view->transform()->localPosition().x, boundBefore.x);
    EXPECT_FLOAT_EQ(bound->view->transform()->localPosition().x,
                    (ScreenOf({-2, 1, 0}) - holder->position()).x);
    anchor->SetPosition({3, 0, 0});
    world.Step();
    // Later frames leave the fixed view where it was, while the bound one follows its anchor to
    // (3, 1).
    EXPECT_FLOAT_EQ(fixed->view->transform()->localPosition().x, fixedAt.x);
    EXPECT_FLOAT_EQ(bound->view->transform()->localPosition().x,
                    (ScreenOf({3, 1, 0}) - holder->position()).x);
}

TEST_F(AnchoredViewTest, BoundViewsFollowTheMainCameraThatIsCurrentAtEachPlacement) {
    auto* anchor = engine::GameObject::Create("Anchor")->transform();
    anchor->SetPosition({-2, 0, 0});
    auto bound = bubbles->CreateBubble({}, anchor, engine::Vector2{0, 1});
    // Both helpers read live values at each call, so one pair serves for every camera in turn. The
    // point (-2, 1) is the anchor plus the offset of the bubble.
    auto placedX = [&] { return bound->view->transform()->localPosition().x; };
    auto expectedX = [&](engine::Camera* cam) {
        return (cam->WorldToScreenPoint({-2, 1, 0}) - holder->position()).x;
    };
    world.Step();
    EXPECT_FLOAT_EQ(placedX(), expectedX(camera));

    // The scene hands the main camera over to one further right each time, in each of the ways
    // a camera stops being the main one.
    struct Case {
        const char* how;
        void (*retire)(engine::Camera*);
    };
    const Case cases[] = {
        {"disabled", [](engine::Camera* c) { c->SetEnabled(false); }},
        {"untagged", [](engine::Camera* c) { c->gameObject()->tag = "Untagged"; }},
        {"switched off", [](engine::Camera* c) { c->gameObject()->SetActive(false); }},
        {"destroyed", [](engine::Camera* c) { engine::Destroy(c->gameObject()); }},
    };
    engine::Camera* current = camera;
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const float retiredX = expectedX(current);  // read now: a destroyed camera is gone below
        c.retire(current);
        // Each new camera stands 4 units further right than the last, which moves the anchor 384
        // pixels to the left on screen. A view still placed through an old camera would therefore
        // miss its expected position.
        x += 4;
        auto* nextGo = engine::GameObject::Create("Next Camera");
        nextGo->tag = engine::Camera::MAIN_CAMERA_TAG;
        auto* next = nextGo->AddComponent<engine::Camera>();
        next->orthographicSize = 10;
        nextGo->transform()->SetPosition({x, 0, -10});
        world.Step();
        world.Step();  // a destroyed camera is gone at the end of its frame
        // Makes sure the two cameras give different positions, as otherwise the next check could
        // pass with the retired one.
        EXPECT_NE(expectedX(next), retiredX);
        EXPECT_FLOAT_EQ(placedX(), expectedX(next));
        // The next row retires the camera just added, so there is one working main camera at a
        // time.
        current = next;
    }
}

TEST_F(AnchoredViewTest, RemovalTwiceOrOfAGoneNodeChangesNothing) {
    auto bubble = bubbles->CreateBubble({}, engine::Vector2{0, 0});
    auto rect = rects->CreateRect({2, 1}, engine::Vector2{0, 0});
    EXPECT_TRUE(bubbles->TryDestroyBubble(bubble, true));
    // The first call has already claimed the node, so a second removal reports false and starts
    // nothing.
    EXPECT_FALSE(bubbles->TryDestroyBubble(bubble, true));
    EXPECT_TRUE(rects->TryDestroyRect(rect, true));
    EXPECT_FALSE(rects->TryDestroyRect(rect, false));
    EXPECT_EQ(Rects(), 0u);
    // Longer than the 0.25 s disappear, so the list is empty by now even if the animation was
    // played.
    world.RunFor(0.5f);
    EXPECT_EQ(Bubbles(), 0u);
    // The test still holds the node although the controller has dropped it; removing it must fail
    // without harm.
    EXPECT_FALSE(bubbles->TryDestroyBubble(bubble, false));
}

TEST_F(AnchoredViewTest, FlipMirrorsTheBodyAndForPicturesThePicture) {
    // No picture is needed here, since flipping shows in the scale of the parts and not in the
    // sprite.
    ui::Sprite* none = nullptr;
    auto icon =
        bubbles->CreateBubble({ThoughtBubbleController::BubbleType::Icon, none, true}, engine::Vector2{});
    auto picture =
        bubbles->CreateBubble({ThoughtBubbleController::BubbleType::Picture, none, true}, engine::Vector2{});
    // Made after the flipped picture and from the same prefab, so its scales of 1 also show that
    // flipping changed the instance and not the template.
    auto plain =
        bubbles->CreateBubble({ThoughtBubbleController::BubbleType::Picture, none, false}, engine::Vector2{});
    auto* iconView = static_cast<game::IconThoughtBubble*>(icon->view.Get());
    auto* pictureView = static_cast<game::PictureThoughtBubble*>(picture->view.Get());
    auto* plainView = static_cast<game::PictureThoughtBubble*>(plain->view.Get());
    // For an icon only the frame is mirrored and the icon keeps its direction; for a picture both
    // parts get a scale of -1.
    EXPECT_EQ(iconView->frameBody->localScale().x, -1.f);
    EXPECT_EQ(iconView->imgBubbleContent->transform()->localScale().x, 1.f);
    EXPECT_EQ(pictureView->groupBubble->localScale().x, -1.f);
    EXPECT_EQ(pictureView->imgPicture->transform()->localScale().x, -1.f);
    EXPECT_EQ(plainView->groupBubble->localScale().x, 1.f);
    EXPECT_EQ(plainView->imgPicture->transform()->localScale().x, 1.f);
    // A value outside the enum must be refused with an exception instead of falling back to one of
    // the two prefabs.
    EXPECT_THROW(bubbles->CreateBubble({static_cast<ThoughtBubbleController::BubbleType>(7), none, false},
                                       engine::Vector2{}),
                 engine::ArgumentOutOfRangeException);
}

TEST_F(AnchoredViewTest, HiddenHolderKeepsViewsPlacedAndRemoved) {
    BubbleClip(0, 1).hideInstant = true;
    Play();
    Frame(0.1f);
    // Switches the holder object off, which hides the views below it; the nodes stay in the list
    // and must still be placed.
    bubbles->SetBubbleHolderDisabled(true);
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    hero->transform()->SetPosition({1, 0, 0});
    Frame(0.1f);
    // With the hero at x 1 the head is at (1, 2), and the default clip offset of (0.5, 3.75) gives
    // (1.5, 5.75).
    EXPECT_FLOAT_EQ(bubbles->BubbleNodes()[0]->view->transform()->localPosition().x,
                    (ScreenOf({1.5f, 5.75f, 0}) - holder->position()).x);
    // Moves the timeline from 0.2 to 1.2 s, past the end of the clip, so the removal has to work
    // while the holder is inactive.
    Frame(1.0f);
    EXPECT_EQ(Bubbles(), 0u);
}

TEST_F(AnchoredViewTest, ControllersAreOnePerSceneAndMixersOutlivingThemDoNothing) {
    auto* extra = engine::GameObject::Create("Extra");
    // A second controller logs a message and does not take over: Instance still returns the one
    // made in SetUp.
    extra->AddComponent<ThoughtBubbleController>();
    extra->AddComponent<CensorRectController>();
    EXPECT_TRUE(world.HasLogContaining("Only one SpeechBubbleController is allowed per scene."));
    EXPECT_TRUE(world.HasLogContaining("Only one CensorRectController is allowed per scene."));
    EXPECT_EQ(&ThoughtBubbleController::Instance(), bubbles);
    EXPECT_EQ(&CensorRectController::Instance(), rects);

    BubbleClip(0, 1);
    RectClip(0, 1);
    Play();
    Frame(0.1f);
    ASSERT_EQ(Bubbles(), 1u);
    // Both controllers sit on this one object, so destroying it removes both while the director
    // and its mixers live on.
    engine::DestroyImmediate(bubbles->gameObject());
    EXPECT_FALSE(ThoughtBubbleController::HasInstance());
    EXPECT_FALSE(CensorRectController::HasInstance());
    // The messages about the extra controllers are dropped here, so that the check for errors
    // covers just what follows.
    world.ClearLogs();
    Frame(0.5f);
    Frame(0.5f);  // the clips end; nothing to remove them from
    // Gives any lifetime timers time to run out as well, with no controller left to answer them.
    world.RunFor(1);
    EXPECT_TRUE(world.Logs(engine::LogType::Error).empty());
    EXPECT_THROW(ThoughtBubbleController::Instance(), engine::InvalidOperationException);
    try {
        CensorRectController::Instance();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "CensorRectController is not initialized yet.");
    }
}

TEST_F(AnchoredViewTest, CapFiringAfterTheGraphIsGoneOnlyLogs) {
    BubbleClip(0, 1);
    RectClip(0, 1);
    Play();
    Frame(0.1f);
    // A bubble must exist before the rebuild, or the empty lists afterwards would prove nothing.
    ASSERT_EQ(Bubbles(), 1u);
    // A rebuilt graph tears the mixers down: their views go at once, without animation.
    director->RebuildGraph();
    // A single frame is enough although the clips do not ask for instant hiding, so teardown skips
    // the animation.
    world.Step();
    EXPECT_EQ(Bubbles(), 0u);
    EXPECT_EQ(Rects(), 0u);
    world.ClearLogs();
    // The clips had 0.9 s left when their views appeared, so a lifetime timer that is still
    // pending would fire within this time and must not raise an error.
    world.RunFor(1.5f);
    EXPECT_TRUE(world.Logs(engine::LogType::Error).empty());
}

}  // namespace
