/*
 * Runs one visit to the chapter map. Awake picks the chapter, instantiates a map template and
 * wires the controllers and the HUD; Start takes the stored entry type, shows unlock progress and
 * plays the matching entrance; Update watches the scroll position. Leaving goes one of two ways:
 * to a neighbouring chapter by sliding the map out, or to another scene by a fade that ends in a
 * stored action. The entry type lives in a runtime service, so the leaving visit can tell the next
 * one how to enter.
 */
#include "game/Scenes/ChapterMap/ChapterMapScene.h"

#include <string>
#include <utility>

#include "game/Common/AudioManager.h"
#include "game/Model/ChapterRepoModel.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/ChapterMap/ChapterMapHelper.h"
#include "game/Scenes/Gameplay/GameplayScene.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Utils/CoroutineUtils.h"
#include "game/Utils/RandomUtils.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

const char* ToString(ChapterMapScene::InTransitionType type) {
    switch (type) {
        case ChapterMapScene::InTransitionType::Undefined:
            return "Undefined";
        case ChapterMapScene::InTransitionType::FromPrevChapter:
            return "FromPrevChapter";
        case ChapterMapScene::InTransitionType::FromNextChapter:
            return "FromNextChapter";
        case ChapterMapScene::InTransitionType::UnlockToNextChapter:
            return "UnlockToNextChapter";
        case ChapterMapScene::InTransitionType::UnlockFromPrevChapter:
            return "UnlockFromPrevChapter";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// --- drag navigation ---

ChapterMapScene::ChapterDragNavController::ChapterDragNavController(ui::ScrollRect* scroller,
                                                                    ui::EventSystem* eventSystem)
    : scroller_(scroller), eventSystem_(eventSystem) {}

// Changes chapter when the map is held past either end for long enough. Positions run from 0 to 1,
// and a margin on both sides is tolerated: were the threshold 0.1, -0.05 would still count as
// inside and -0.15 as over-dragged. Coming back inside ends the count, and the next over-drag
// starts from zero.
void ChapterMapScene::ChapterDragNavController::Update(float deltaTime) {
    if (isDisabled_ || !scroller_) return;
    // While input is switched off the count pauses rather than resets.
    if (eventSystem_ && !eventSystem_->isActiveAndEnabled()) return;
    const float p = scroller_->verticalNormalizedPosition();
    if (p >= -OVER_DRAG_THRESHOLD && p <= 1 + OVER_DRAG_THRESHOLD) {
        wasOverDragging_ = false;
        return;
    }
    if (!wasOverDragging_) {
        wasOverDragging_ = true;
        overDragTime_ = 0;
    }
    overDragTime_ += deltaTime;
    if (overDragTime_ <= MAX_OVER_DRAG_TIME) return;
    // Restarting the count means a drag that leads nowhere, such as past the first chapter, raises
    // the event again only after another full wait. A drag that does navigate gets this controller
    // disabled by the handler.
    overDragTime_ = 0;
    if (p < 0)
        OnNavigateToPrevChapter.Invoke();
    else
        OnNavigateToNextChapter.Invoke();
}

// Only Reset lifts this, which the scene does when a departure is cancelled.
void ChapterMapScene::ChapterDragNavController::Disable() {
    isDisabled_ = true;
    overDragTime_ = 0;
}

void ChapterMapScene::ChapterDragNavController::Reset() {
    overDragTime_ = 0;
    wasOverDragging_ = false;
    isDisabled_ = false;
}

// --- chapter indicators ---

ChapterMapScene::ChapterNavIndicatorController::ChapterNavIndicatorController(ChapterMapHud* hud,
                                                                              ui::ScrollRect* scroller,
                                                                              bool hasNextChapter,
                                                                              bool hasPrevChapter)
    : hud_(hud), scroller_(scroller), hasNextChapter_(hasNextChapter), hasPrevChapter_(hasPrevChapter) {}

// Shows the next indicator near the top of the map and the previous one near the bottom. A side
// without a neighbour is not touched at all, so it keeps the hidden state the scene's Awake gave
// it.
void ChapterMapScene::ChapterNavIndicatorController::Update() {
    if (isDisabled_ || !hud_ || !scroller_) return;
    const float p = scroller_->verticalNormalizedPosition();
    if (hasNextChapter_) hud_->SetNextChapterIndicatorVisible(p > NEXT_SHOW_ABOVE);
    if (hasPrevChapter_) hud_->SetPrevChapterIndicatorVisible(p < PREV_SHOW_BELOW);
}

// The flag goes first and lasts: without it the next Update would unfold the indicators again from
// the scroll position.
void ChapterMapScene::ChapterNavIndicatorController::Disable() {
    isDisabled_ = true;
    if (!hud_) return;
    hud_->SetNextChapterIndicatorVisible(false);
    hud_->SetPrevChapterIndicatorVisible(false);
}

// --- fail-recap completion popup ---

void ChapterMapScene::FailRecapChapterCompletedPopupManager::Serialize(engine::Fields& f) {
    f("popupHost", popupHost)("popupPrefab", popupPrefab);
}

// True just between completing all the chapter's fails and claiming the badge; in that state the
// HUD corner shows neither badge nor roster.
bool ChapterMapScene::FailRecapChapterCompletedPopupManager::ShouldShow(int chapterIndex) {
    const FailRecapModel& model = ModelController::Instance().FailRecapModel();
    return model.IsChapterFailCompleted(chapterIndex) && !model.IsFailCompletionBadgeClaimed(chapterIndex);
}

// A second call while a popup is up is ignored, so the chapter being claimed cannot change under
// it.
void ChapterMapScene::FailRecapChapterCompletedPopupManager::Show(int chapterIndex) {
    if (popupInstance_ || !popupPrefab) return;
    chapterIndex_ = chapterIndex;
    FailRecapChapterCompletePopup* popup = engine::Instantiate(popupPrefab.Get(), popupHost.Get());
    popupInstance_ = popup;
    // Subscribed before the popup shows, so no claim can be missed.
    claim_ = popup->OnRewardClaimed.Subscribe([this] { HandleRewardClaimed(); });
    popup->Show();
}

void ChapterMapScene::FailRecapChapterCompletedPopupManager::Hide() {
    chapterIndex_ = -1;
    claim_.Reset();
    if (popupInstance_) popupInstance_->Hide();
    // Dropping the reference lets Show create a new popup later.
    popupInstance_.Reset();
}

void ChapterMapScene::FailRecapChapterCompletedPopupManager::HandleRewardClaimed() {
    // Must come before Hide, which sets chapterIndex_ back to -1. The claim is stored first, then
    // the badge and the closing of the popup follow.
    ModelController::Instance().FailRecapModel().SetFailCompletionBadgeClaimed(chapterIndex_);
    if (hud_) hud_->failRecapHud.ShowCompleteBadge();
    Hide();
    OnRewardClaimed.Invoke();
}

ChapterMapScene::FailRecapCompletedRewardController::FailRecapCompletedRewardController(
    std::shared_ptr<const ChapterMapLiveData> liveData, ChapterMapHud* hud,
    FailRecapChapterCompletedPopupManager* popupManager)
    : liveData_(std::move(liveData)), hud_(hud), popupManager_(popupManager) {}

void ChapterMapScene::FailRecapCompletedRewardController::Run() {
    // Safe to call on every entry: it does nothing unless a reward is waiting for this chapter.
    if (!popupManager_ || !FailRecapChapterCompletedPopupManager::ShouldShow(liveData_->chapterIndex)) return;
    popupManager_->Show(liveData_->chapterIndex);
}

// --- the scene ---

ChapterMapScene::Statics& ChapterMapScene::State() {
    return engine::Runtime::Current()->GetService<Statics>();
}
ChapterMapScene::InTransitionType ChapterMapScene::GetInTransitionType() {
    return State().inTransitionType;
}
void ChapterMapScene::SetInTransitionType(InTransitionType type) {
    State().inTransitionType = type;
}
bool ChapterMapScene::ShouldStartLevelAfterAnimations() {
    return State().shouldStartLevelAfterAnimations;
}
void ChapterMapScene::ScheduleNextLevelLaunchAfterAnimations() {
    State().shouldStartLevelAfterAnimations = true;
}

ChapterMapScene::~ChapterMapScene() = default;

void ChapterMapScene::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("eventSystem", eventSystem)("mapContentHost", mapContentHost)("hud", hud)("mapScroller", mapScroller);
    f("fadeScreen", fadeScreen)("failRecapChapterCompletedPopup", failRecapChapterCompletedPopup);
    f("levelAutoStart", levelAutoStart)("mapContentPrefabs", mapContentPrefabs);
}

void ChapterMapScene::PlayUiClick() {
    if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
}

void ChapterMapScene::Awake() {
    auto& model = ModelController::Instance();
    gameData_ = &model.GameData();
    // Taken before any slide moves the scroller; SlideIn and the cancel path both return the map
    // to this height.
    if (mapScroller) slideRestY_ = mapScroller->transform()->localPosition().y;
    chapterRepo_ = &model.ChapterRepoModel();

    // The chapter asked for wins; a random one only when the scene opens on its own.
    const int asked = ChapterMapHelper::ChapterIndexToLoad();
    // Any index from 0 up counts as asked for and is clamped to the existing chapters; -1 means
    // nothing was asked.
    const int chapterIndex = asked >= 0
                                 ? chapterRepo_->ClampChapterIndex(asked)
                                 : RandomUtils::Range(RandomUtils::random(), 0, chapterRepo_->ChapterCount());
    liveData_ = std::make_shared<ChapterMapLiveData>(
        ChapterMapLiveData{chapterIndex, chapterRepo_->GetChapter(chapterIndex)});

    const engine::Ref<ChapterMapContent> prefab = RandomUtils::GetRandom(mapContentPrefabs);
    // The rest of Awake and all of Start use mapContent_ without a check, so a null pick has to
    // stop the scene here.
    if (!prefab)
        throw engine::InvalidOperationException(
            "Couldn't load chapter map content. There are no prefabs defined.");
    mapContent_ = engine::Instantiate(
        prefab.Get(), mapContentHost ? static_cast<engine::Transform*>(mapContentHost.Get()) : nullptr);

    // Created even without a scroller, since the departure code calls Disable on it
    // unconditionally; its Update then does nothing.
    chapterDragNav_ = std::make_unique<ChapterDragNavController>(mapScroller.Get(), eventSystem.Get());
    subscriptions_.push_back(
        chapterDragNav_->OnNavigateToPrevChapter.Subscribe([this] { HandleNavigateToPrevChapterDrag(); }));
    subscriptions_.push_back(
        chapterDragNav_->OnNavigateToNextChapter.Subscribe([this] { HandleNavigateToNextChapterDrag(); }));

    // The last two arguments tell whether a next and a previous chapter exist. With four chapters,
    // index 0 gives true and false, index 3 gives false and true.
    chapterNavIndicators_ = std::make_unique<ChapterNavIndicatorController>(
        hud.Get(), mapScroller.Get(), chapterIndex<chapterRepo_->ChapterCount() - 1, chapterIndex> 0);
    // Both start hidden because the controller only ever updates a side that has a neighbour.
    if (hud) {
        hud->SetNextChapterIndicatorVisible(false);
        hud->SetPrevChapterIndicatorVisible(false);
    }

    // A tapped pin starts its own level, while the play button below starts the highest unlocked
    // one.
    if (LevelPathController* path = mapContent_->levelPath.Get())
        subscriptions_.push_back(path->OnLevelClicked.Subscribe([this](LevelPinWidget*, int levelIndex) {
            PlayUiClick();
            StartLevel(levelIndex, true);
        }));

    if (hud) {
        hud->SetHudVisible(true);
        hud->SetChapterTitleImage(mapContent_->titleSprite.Get());
        hud->SetChapter(liveData_->chapterIndex, chapterRepo_->ChapterCount(), liveData_->chapterData.title);
        // The indicators share the handlers of the drag, so tapping one and dragging past the end
        // leave in the same way.
        subscriptions_.push_back(
            hud->OnNextChapterIndicatorClicked.Subscribe([this] { HandleNavigateToNextChapterDrag(); }));
        subscriptions_.push_back(
            hud->OnPrevChapterIndicatorClicked.Subscribe([this] { HandleNavigateToPrevChapterDrag(); }));
        subscriptions_.push_back(hud->OnPlayButtonClicked.Subscribe([this] {
            PlayUiClick();
            StartLevel(gameData_->GetMaxUnlockedLevelIndex(), true);
        }));
        subscriptions_.push_back(hud->OnBackButtonClicked.Subscribe([this] {
            PlayUiClick();
            // The lobby is no chapter, so it is reached by the fade and not by a slide.
            ScheduleSceneChange([] { engine::SceneManager::LoadScene(LOBBY_SCENE_NAME); });
        }));
    }
    failRecapChapterCompletedPopup.SetHud(hud.Get());
    failRecapCompletedRewardController_ = std::make_unique<FailRecapCompletedRewardController>(
        liveData_, hud.Get(), &failRecapChapterCompletedPopup);
}

void ChapterMapScene::Start() {
    if (auto* audio = AudioManager::instance())
        if (auto* music = audio->Music()) music->StopMusic(MUSIC_FADE_OUT);

    const InTransitionType type = State().inTransitionType;
    // Consumed at once, so an entry that sets no type of its own is treated as Undefined and not
    // as a repeat of this one.
    State().inTransitionType = InTransitionType::Undefined;
    if (hud) hud->Initialize(liveData_, *this);
    State().shouldStartLevelAfterAnimations = false;

    LevelPathController* path = mapContent_->levelPath.Get();
    ChapterMapTransport* transport = mapContent_->mapTransport.Get();
    // Has to run before EnterBy: it starts the unlock animation that the completion entrance hooks
    // into, and it sets the scroll position that the arrival entrance overrides.
    ShowUnlockProgress(path);

    if (transport) transport->SetVisible(true);
    // Input is off during the entrance; the branch taken in EnterBy decides when it comes back.
    SetInputEnabled(false);
    EnterBy(type, path, transport);

    // A callback waiting on the unlock animation means the map is about to depart for the next
    // chapter, so the reward popup is held back.
    if (!path || !path->HasExecuteAfterUnlockProgressAnimationSet())
        failRecapCompletedRewardController_->Run();

    if (auto* audio = AudioManager::instance()) audio->PlayChapterMapFlyIn();
    GameAds::Instance().HideBanner();
}

// Scrolls to the highest unlocked level and animates whatever was unlocked since the last visit.
// With 4 stored and 5 now unlocked, the pins are first drawn as for 4, then the step from 4 to 5
// plays, and 5 is stored. On the next visit both are 5 and nothing is animated.
void ChapterMapScene::ShowUnlockProgress(LevelPathController* path) {
    if (path) path->Initialize(chapterRepo_->CollectChapterLevels(liveData_->chapterIndex));

    const int max = gameData_->GetMaxUnlockedLevelIndex();
    if (path && mapScroller) mapScroller->SetVerticalNormalizedPosition(path->GetLevelNormalizedY(max));
    const int last = engine::PlayerPrefs::GetInt(PREF_KEY_LAST_VISUALLY_UNLOCKED_LEVEL_INDEX, 0);
    if (path) {
        path->UpdateLevelPinState(last);
        if (max != last) path->AnimateUnlockProgress(last, max);
    }
    // Stored when the animation starts, not when it ends, so leaving halfway does not replay it.
    engine::PlayerPrefs::SetInt(PREF_KEY_LAST_VISUALLY_UNLOCKED_LEVEL_INDEX, max);
    engine::PlayerPrefs::Save();
}

// Plays the entrance that matches how the previous visit ended. The first three cases give input
// back after INPUT_DELAY, the arrival after its own longer sequence, and the unlocking entrance
// keeps it off because the map soon leaves by itself.
void ChapterMapScene::EnterBy(InTransitionType type, LevelPathController* path,
                              ChapterMapTransport* transport) {
    switch (type) {
        case InTransitionType::Undefined:
            SetInputEnabledDelayed(INPUT_DELAY);
            FadeInFromCovered();
            SlideIn(true);
            break;
        case InTransitionType::FromPrevChapter:
            SetInputEnabledDelayed(INPUT_DELAY);
            // Going to the next chapter slid the old map down, so the new one comes in from above
            // and the two moves read as one. Going back mirrors this.
            SlideIn(true);
            break;
        case InTransitionType::FromNextChapter:
            SetInputEnabledDelayed(INPUT_DELAY);
            SlideIn(false);
            break;
        case InTransitionType::UnlockToNextChapter:
            EnterUnlockingNextChapter(path, transport);
            break;
        case InTransitionType::UnlockFromPrevChapter:
            EnterUnlockedFromPrevChapter(transport);
            break;
        default:
            throw engine::ArgumentOutOfRangeException(
                "type", "Unexpected in transition type: " + std::to_string(static_cast<int>(type)));
    }
}

void ChapterMapScene::FadeInFromCovered() {
    if (!fadeScreen) return;
    // Covers the screen first, so the fade starts from a hidden map.
    fadeScreen->SetFaded(true);
    fadeScreen->AnimateFadeIn(fadeScreen->DefaultDuration(), nullptr);
}

// First part of a timed chain: the unlock animation ends, a pause follows, DepartForNextChapter
// scrolls and sends the vehicle off, and after another pause LeaveAfterCompletion changes chapter.
// The play button is hidden so the player cannot cut in.
void ChapterMapScene::EnterUnlockingNextChapter(LevelPathController* path, ChapterMapTransport* transport) {
    FadeInFromCovered();
    if (hud) hud->SetPlayButtonVisible(false);
    if (transport) transport->SetVisible(true);
    SlideIn(true);
    if (!path) return;
    // The callbacks run later, possibly after the scene is gone, so they hold a checked reference
    // and test it at each step.
    engine::Ref<ChapterMapScene> self = this;
    path->ExecuteAfterUnlockProgressAnimation([self] {
        if (!self) return;
        CoroutineUtils::InvokeDelayed(self.Get(), COMPLETION_SCROLL_DELAY, [self] {
            if (self) self->DepartForNextChapter();
        });
    });
}

void ChapterMapScene::DepartForNextChapter() {
    // Scroll, departure and the leave timer all start together, so COMPLETION_LEAVE_DELAY counts
    // from here and not from the end of the scroll.
    AnimateMapScroll(1.f, COMPLETION_SCROLL_DURATION);
    if (ChapterMapTransport* t = mapContent_ ? mapContent_->mapTransport.Get() : nullptr)
        t->AnimateDeparture();
    engine::Ref<ChapterMapScene> self = this;
    CoroutineUtils::InvokeDelayed(this, COMPLETION_LEAVE_DELAY, [self] {
        if (self) self->LeaveAfterCompletion();
    });
}

void ChapterMapScene::EnterUnlockedFromPrevChapter(ChapterMapTransport* transport) {
    // The vehicle arrives at the bottom of the new chapter, so this replaces the position
    // ShowUnlockProgress chose.
    if (mapScroller) mapScroller->SetVerticalNormalizedPosition(0);
    if (hud) hud->SetPlayButtonVisible(false);
    if (transport) {
        transport->SetVisible(true);
        transport->AnimateArrival();
    }
    SlideIn(true);
    SetInputEnabledDelayed(ARRIVAL_INPUT_DELAY);
    engine::Ref<ChapterMapScene> self = this;
    // Same delay as the input, so the play button appears when it can be pressed.
    CoroutineUtils::InvokeDelayed(this, ARRIVAL_INPUT_DELAY, [self] {
        if (self && self->hud) self->hud->SetPlayButtonVisible(true);
    });
}

void ChapterMapScene::LeaveAfterCompletion() {
    // The last chapter has no next one to go on to: the player gets the map back.
    if (liveData_->chapterIndex + 1 >= chapterRepo_->ChapterCount()) {
        SetInputEnabled(true);
        return;
    }
    HandleNavigateToNextChapterDrag();
    // Must follow the call above, which stores FromPrevChapter as for an ordinary drag; the next
    // visit would otherwise skip the vehicle's arrival.
    State().inTransitionType = InTransitionType::UnlockFromPrevChapter;
}

void ChapterMapScene::Update() {
    // The drag goes first: if it triggers a departure, the indicators are already disabled when
    // their turn comes in the same frame.
    if (chapterDragNav_) chapterDragNav_->Update(engine::Time::deltaTime());
    if (chapterNavIndicators_) chapterNavIndicators_->Update();
}

void ChapterMapScene::OnDestroy() {
    // Ends both tweens with the scene, whichever of them is still running.
    sceneTransitionTween_.Kill();
    scrollTween_.Kill();
}

void ChapterMapScene::SetInputEnabled(bool enabled) {
    if (eventSystem) eventSystem->SetEnabled(enabled);
}

void ChapterMapScene::SetInputEnabledDelayed(float delay) {
    CoroutineUtils::InvokeDelayed(this, delay, [this] { SetInputEnabled(true); });
}

// Past the last chapter this returns before anything is disabled, so the map stays usable. The
// check for the previous chapter works the same way at index 0.
void ChapterMapScene::HandleNavigateToNextChapterDrag() {
    const int next = liveData_->chapterIndex + 1;
    if (next >= chapterRepo_->ChapterCount()) return;
    LeaveForChapter(next, InTransitionType::FromPrevChapter, true);
}

void ChapterMapScene::HandleNavigateToPrevChapterDrag() {
    const int prev = liveData_->chapterIndex - 1;
    if (prev < 0) return;
    LeaveForChapter(prev, InTransitionType::FromNextChapter, false);
}

// Stops everything that could ask for a second departure before the slide begins, and stores the
// entry type for the next visit. The scene loads only when the slide completes, so cancelling the
// tween before then keeps the player here.
void ChapterMapScene::LeaveForChapter(int chapterIndex, InTransitionType entry, bool down) {
    chapterDragNav_->Disable();
    chapterNavIndicators_->Disable();
    if (hud) hud->SetHudVisible(false);
    SetInputEnabled(false);
    State().inTransitionType = entry;
    SlideOut(down, [chapterIndex] { ChapterMapHelper::ShowScene(chapterIndex); });
}

// Puts the map one SLIDE_DISTANCE off its resting height and eases it back. Using the height saved
// in Awake, not the current one, keeps the resting place from drifting: with a rest of 20 the
// slide ends at 20 wherever the map stood before.
void ChapterMapScene::SlideIn(bool fromAbove, std::function<void()> completion) {
    if (!mapScroller) return;
    sceneTransitionTween_.Complete();
    engine::Transform* t = mapScroller->transform();
    const float restY = slideRestY_;
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, restY + (fromAbove ? SLIDE_DISTANCE : -SLIDE_DISTANCE), p.z});
    auto tw = tween::DOLocalMoveY(t, restY, SLIDE_IN_DURATION)
                  .SetEase(tween::Ease::OutExpo)
                  .SetLink(mapScroller->gameObject());
    if (completion) tw.OnComplete(std::move(completion));
    sceneTransitionTween_ = tw;
}

void ChapterMapScene::SlideOut(bool down, std::function<void()> completion) {
    if (!mapScroller) {
        // Without a scroller there is nothing to animate, but the change of chapter still has to
        // happen.
        if (completion) completion();
        return;
    }
    sceneTransitionTween_.Complete();
    engine::Transform* t = mapScroller->transform();
    const float endY = t->localPosition().y + (down ? -SLIDE_DISTANCE : SLIDE_DISTANCE);
    // Speeds up towards the end, while SlideIn starts fast and slows down, so the cut between the
    // two scenes falls where the motion is quickest.
    auto tw = tween::DOLocalMoveY(t, endY, SLIDE_OUT_DURATION)
                  .SetEase(tween::Ease::InExpo)
                  .SetLink(mapScroller->gameObject());
    if (completion) tw.OnComplete(std::move(completion));
    sceneTransitionTween_ = tw;
}

void ChapterMapScene::AnimateMapScroll(float target, float duration) {
    // A new scroll replaces the running one, so the two do not pull at the same position.
    scrollTween_.Kill();
    if (!mapScroller) return;
    scrollTween_ = tween::DOVerticalNormalizedPos(mapScroller.Get(), target, duration)
                       .SetEase(tween::Ease::InOutQuad)
                       .SetUpdate(true)
                       .SetLink(mapContent_ ? mapContent_->gameObject() : gameObject());
}

// Covers both ways of leaving. The entrance slide uses the same tween, so this is also true while
// the map is still coming in.
bool ChapterMapScene::IsPendingSceneChange() const {
    return (sceneTransitionTween_.IsActive() && !sceneTransitionTween_.IsComplete()) ||
           static_cast<bool>(pendingSceneChangeAction_);
}

// Fades out and then runs the action. The stored action doubles as the sign that a fade is
// running: if B is scheduled while the fade for A is under way, B replaces A, no second fade
// starts, and only B runs.
void ChapterMapScene::ScheduleSceneChange(Action sceneChangeAction) {
    if (!sceneChangeAction) throw engine::ArgumentNullException("sceneChangeAction");
    // Has to be read before the new action is stored, or every call would look like one made
    // during a fade.
    const bool fading = static_cast<bool>(pendingSceneChangeAction_);
    pendingSceneChangeAction_ = std::move(sceneChangeAction);
    // The fade already running runs the action stored last.
    if (fading) return;
    if (chapterDragNav_) chapterDragNav_->Disable();
    if (chapterNavIndicators_) chapterNavIndicators_->Disable();
    if (hud) hud->SetHudVisible(false);
    SetInputEnabled(false);
    if (fadeScreen)
        fadeScreen->AnimateFadeOut(fadeScreen->DefaultDuration(), [this] { RunPendingSceneChange(); });
    else
        RunPendingSceneChange();
}

// Takes the action out before running it, so an action that schedules another change is not wiped
// afterwards. After a cancel the slot is empty and the end of the fade does nothing.
void ChapterMapScene::RunPendingSceneChange() {
    Action action = std::move(pendingSceneChangeAction_);
    // A moved-from std::function is not guaranteed to be empty, and an empty slot is what marks
    // that nothing is pending.
    pendingSceneChangeAction_ = nullptr;
    if (action) action();
}

// Stops the map wherever it is; only CancelPendingSceneChange moves it back.
void ChapterMapScene::CancelTransitionAnimation() {
    sceneTransitionTween_.Kill();
}

// Undoes either kind of departure and returns without effect when neither is under way.
void ChapterMapScene::CancelPendingSceneChange() {
    // Both states are noted first, because the next lines erase them and the steps below depend on
    // which one it was.
    const bool wasFading = static_cast<bool>(pendingSceneChangeAction_);
    const bool wasSliding = sceneTransitionTween_.IsActive() && !sceneTransitionTween_.IsComplete();
    CancelTransitionAnimation();
    pendingSceneChangeAction_ = nullptr;
    if (!wasFading && !wasSliding) return;
    // Nothing leaves any more: the map comes back where it rests and answers the player again.
    if (wasSliding && mapScroller) {
        engine::Transform* t = mapScroller->transform();
        const engine::Vector3 p = t->localPosition();
        // Only the height is restored, since the slides move nothing else.
        t->SetLocalPosition({p.x, slideRestY_, p.z});
    }
    if (wasFading && fadeScreen) fadeScreen->AnimateFadeIn(fadeScreen->DefaultDuration(), nullptr);
    // The departure may have stored an entry type; left in place, it would shape the next visit's
    // entrance.
    State().inTransitionType = InTransitionType::Undefined;
    // Reverses what the departure switched off: drag, indicators, HUD and input.
    if (chapterDragNav_) chapterDragNav_->Reset();
    if (chapterNavIndicators_) chapterNavIndicators_->Enable();
    if (hud) hud->SetHudVisible(true);
    SetInputEnabled(true);
}

// Records the level as current before handing over to the gameplay scene, with this scene as the
// transition manager.
void ChapterMapScene::StartLevel(int levelIndex, bool skipTapToPlay) {
    gameData_->SetCurrentLevelIndex(levelIndex, false);
    GameplayScene::ShowScene(*this,
                             GameplayScene::SceneParams::ForLevel(levelIndex).SkipTapToPlay(skipTapToPlay));
}

// Starts the same level as the play button, but keeps the tap-to-play step.
void ChapterMapScene::StartTipLevel() {
    StartLevel(gameData_->GetMaxUnlockedLevelIndex(), false);
}

}  // namespace game
