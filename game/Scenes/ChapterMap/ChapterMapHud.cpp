/*
 * Drives the chapter map's HUD widgets on calls from the scene and passes the main buttons' clicks
 * on as events. Awake takes the starting visibility from the animator; after that the HUD and
 * indicator setters change flag, animator parameter and group object together and skip calls that
 * change nothing. The fail-recap corner handles its own clicks: its Initialize decides whether it
 * is disabled, shows the claimed badge, or offers the roster and one random unwatched fail.
 */
#include "game/Scenes/ChapterMap/ChapterMapHud.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/Common/AudioManager.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/FailRecap/FailRecapScene.h"
#include "game/Utils/RandomUtils.h"
#include "platform/engine/Fields.h"

namespace game {

namespace {
// Stays silent when there is no audio manager instance.
void PlayClick() {
    if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
}
// An unassigned reference is skipped, so a template may leave out any of the optional objects.
void Activate(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

void ChapterMapHud::FailRecapSubHud::FailSnapshotButton::Serialize(engine::Fields& f) {
    f("layoutRoot", layoutRoot)("btnGeneral", btnGeneral)("imgThumbnail", imgThumbnail);
}
// The flag starts false whatever the state of layoutRoot, so a Hide before the first Show leaves
// the object as the template has it.
void ChapterMapHud::FailRecapSubHud::FailSnapshotButton::Show() {
    if (isShown) return;
    isShown = true;
    Activate(layoutRoot, true);
}
void ChapterMapHud::FailRecapSubHud::FailSnapshotButton::Hide() {
    if (!isShown) return;
    isShown = false;
    Activate(layoutRoot, false);
}

void ChapterMapHud::FailRecapSubHud::FailCompleteBadge::Serialize(engine::Fields& f) {
    f("layoutRoot", layoutRoot)("btnGeneral", btnGeneral);
}
void ChapterMapHud::FailRecapSubHud::FailCompleteBadge::Show() {
    if (isShown) return;
    isShown = true;
    Activate(layoutRoot, true);
}
void ChapterMapHud::FailRecapSubHud::FailCompleteBadge::Hide() {
    if (!isShown) return;
    isShown = false;
    Activate(layoutRoot, false);
}

void ChapterMapHud::FailRecapSubHud::Serialize(engine::Fields& f) {
    f("rootLayouts", rootLayouts)("btnFailRecapRoster", btnFailRecapRoster);
    f("failRecapRosterManager", failRecapRosterManager)("failSnapshotButton", failSnapshotButton);
    f("failCompleteBadge", failCompleteBadge);
}

// Does nothing once Initialize has disabled the corner, so the HUD's Start cannot bring it back.
void ChapterMapHud::FailRecapSubHud::Show() {
    if (isFailRecapHudDisabled || isShown) return;
    isShown = true;
    for (auto& root : rootLayouts) Activate(root, true);
}

void ChapterMapHud::FailRecapSubHud::Hide() {
    if (isFailRecapHudDisabled || !isShown) return;
    isShown = false;
    for (auto& root : rootLayouts) Activate(root, false);
}

// Works through the cases from the strongest to the weakest: corner not available, badge claimed,
// chapter completed but badge unclaimed, fails still to watch. Each of the first three returns
// early, so the roster button and the snapshot are set up only in the last.
void ChapterMapHud::FailRecapSubHud::Initialize(std::shared_ptr<const ChapterMapLiveData> data,
                                                ISceneTransitionManager& transitions) {
    liveData = std::move(data);
    sceneTransitions = &transitions;
    clicks_.clear();
    // Subscribed before the branches below, because the badge can also appear later through
    // ShowCompleteBadge, when the reward is claimed, and must open the roster then too.
    if (failCompleteBadge.btnGeneral)
        clicks_.push_back(failCompleteBadge.btnGeneral->onClick.Subscribe([this] {
            PlayClick();
            ShowFailRoster();
        }));
    auto& model = ModelController::Instance();
    FailRecapModel& failRecap = model.FailRecapModel();
    if (!failRecap.CanShowFailRecapHud()) {
        isFailRecapHudDisabled = true;
        isShown = false;
        // The roots are switched off directly, since Hide returns early once
        // isFailRecapHudDisabled is set. This also covers a HUD whose Start has already shown
        // them.
        for (auto& root : rootLayouts) Activate(root, false);
        return;
    }
    const int chapter = liveData->chapterIndex;
    if (failRecap.IsFailCompletionBadgeClaimed(chapter)) {
        failCompleteBadge.Show();
        return;
    }
    // Completed but unclaimed: the scene's popup takes over, and claiming the reward there shows
    // the badge.
    if (failRecap.IsChapterFailCompleted(chapter)) return;

    // The highest completed level is a 0-based index, so 4 gives the arguments 0 and 5.
    const auto records = failRecap.PrepareFailData(0, model.GameData().GetMaxCompletedLevelIndex() + 1);
    if (!records.empty() && btnFailRecapRoster) {
        btnFailRecapRoster->gameObject()->SetActive(true);
        clicks_.push_back(btnFailRecapRoster->onClick.Subscribe([this] {
            PlayClick();
            ShowFailRoster();
        }));
    }
    // Every unwatched (level, stage) pair is equally likely.
    std::vector<std::pair<int, int>> unwatched;
    // Drawing from pairs instead of levels weights a level by its unwatched stages: one with three
    // is picked three times as often as one with a single stage.
    for (const auto& record : records)
        for (const auto& stage : record.stages)
            if (!stage.isFailWatched) unwatched.emplace_back(record.levelIndex, stage.stageIndex);
    if (unwatched.empty()) return;
    const auto [level, stage] = RandomUtils::GetRandom(unwatched);
    // When the level has no asset or its thumbnail cannot be loaded, the image keeps the sprite it
    // had and the button still shows.
    if (failSnapshotButton.imgThumbnail) {
        const auto info = model.LevelRepoModel().GetLevel(level);
        if (const LevelAssetRef* ref = info.levelRef.Get())
            if (ui::Sprite* thumbnail = ref->Thumbnail().TryLoadResourceObject())
                failSnapshotButton.imgThumbnail->sprite = thumbnail;
    }
    failSnapshotButton.Show();
    if (failSnapshotButton.btnGeneral)
        clicks_.push_back(
            failSnapshotButton.btnGeneral->onClick.Subscribe([this, level = level, stage = stage] {
                PlayClick();
                ShowFailRecap(level, stage);
            }));
}

void ChapterMapHud::FailRecapSubHud::ShowFailRoster() {
    // The first callback only closes the roster; the second closes it before leaving for the
    // chosen fail.
    failRecapRosterManager.Show([this] { failRecapRosterManager.Hide(); },
                                [this](const FailRecapRosterItem::ItemData& item) {
                                    failRecapRosterManager.Hide();
                                    ShowFailRecap(item.levelIndex, item.stageIndex);
                                });
}

void ChapterMapHud::FailRecapSubHud::ShowFailRecap(int levelIndex, int stageIndex) {
    // The pointer is null until Initialize has run, and then there is nothing to carry out the
    // transition.
    if (!sceneTransitions) return;
    FailRecapScene::SceneParams params;
    params.levelIndex = levelIndex;
    params.stageIndex = stageIndex;
    FailRecapScene::ShowScene(*sceneTransitions, std::move(params));
}

void ChapterMapHud::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("animator", animator)("imgChapterTitle", imgChapterTitle)("lblChapter", lblChapter)("btnPlay", btnPlay)(
        "btnBack", btnBack);
    f("btnNextChapterIndicator", btnNextChapterIndicator)("btnPrevChapterIndicator", btnPrevChapterIndicator);
    f("topGroup", topGroup)("bottomGroup", bottomGroup)("hudGroup", hudGroup)("failRecapHud", failRecapHud);
}

void ChapterMapHud::Awake() {
    if (animator) {
        // The flags must start from what the animator holds, because the setters compare against
        // them and would otherwise skip a needed change. The indicator parameters mean "folded",
        // hence the negation.
        isHudVisible_ = animator->GetBool(PARAM_HUD_VISIBLE);
        isNextIndicatorVisible_ = !animator->GetBool(PARAM_TOP_GROUP_FOLDED);
        isPrevIndicatorVisible_ = !animator->GetBool(PARAM_BOTTOM_GROUP_FOLDED);
    }
    // Brings the group objects in line with the flags just read, without waiting for a first
    // setter call.
    ApplyGroups();
    if (btnPlay) clicks_.push_back(btnPlay->OnClick.Subscribe([this] { HandlePlayButtonClick(); }));
    if (btnBack) clicks_.push_back(btnBack->onClick.Subscribe([this] { HandleBackButtonClick(); }));
    if (btnNextChapterIndicator)
        clicks_.push_back(
            btnNextChapterIndicator->onClick.Subscribe([this] { HandleNextChapterIndicatorClick(); }));
    if (btnPrevChapterIndicator)
        clicks_.push_back(
            btnPrevChapterIndicator->onClick.Subscribe([this] { HandlePrevChapterIndicatorClick(); }));
}

void ChapterMapHud::Start() {
    // The button shows a 1-based number: unlocked index 0 reads as level 1.
    if (btnPlay) btnPlay->SetLevelNum(ModelController::Instance().GameData().GetMaxUnlockedLevelIndex() + 1);
    failRecapHud.Show();
}

void ChapterMapHud::Initialize(std::shared_ptr<const ChapterMapLiveData> liveData,
                               ISceneTransitionManager& sceneTransitions) {
    failRecapHud.Initialize(std::move(liveData), sceneTransitions);
}

// Null is passed on to the image; SetNativeSize then follows, since chapter pictures may differ in
// size.
void ChapterMapHud::SetChapterTitleImage(ui::Sprite* sprite) {
    if (!imgChapterTitle) return;
    imgChapterTitle->sprite = sprite;
    imgChapterTitle->SetNativeSize();
}

void ChapterMapHud::SetChapter(int chapterIndex, int chapterCount, const std::string& title) {
    if (lblChapter)
        lblChapter->text = fmt::format("Chapter {} of {}: {}", chapterIndex + 1, chapterCount, title);
}

void ChapterMapHud::SetHudVisible(bool visible) {
    if (visible == isHudVisible_) return;
    isHudVisible_ = visible;
    if (animator) animator->SetBool(PARAM_HUD_VISIBLE, visible);
    ApplyGroups();
}

// The scene's indicator controller calls this every frame, so the early return keeps the animator
// and the group objects from being written each time.
void ChapterMapHud::SetNextChapterIndicatorVisible(bool visible) {
    if (visible == isNextIndicatorVisible_) return;
    isNextIndicatorVisible_ = visible;
    if (animator) animator->SetBool(PARAM_TOP_GROUP_FOLDED, !visible);
    ApplyGroups();
}

void ChapterMapHud::SetPrevChapterIndicatorVisible(bool visible) {
    if (visible == isPrevIndicatorVisible_) return;
    isPrevIndicatorVisible_ = visible;
    if (animator) animator->SetBool(PARAM_BOTTOM_GROUP_FOLDED, !visible);
    ApplyGroups();
}

void ChapterMapHud::SetPlayButtonVisible(bool visible) {
    if (btnPlay) btnPlay->gameObject()->SetActive(visible);
}

void ChapterMapHud::ApplyGroups() {
    // The folded groups and the hidden HUD leave the screen at once.
    Activate(hudGroup, isHudVisible_);
    Activate(topGroup, isNextIndicatorVisible_);
    Activate(bottomGroup, isPrevIndicatorVisible_);
}

}  // namespace game
