/*
 * Runs one level from start to finish. Start builds the director from the level, then the progress
 * and the phase controller from the director, so that order is fixed. The controller's events open
 * and close the chooser, and a choice returns through GoSuccessScene or GoFailScene, which move
 * the director and record the pass state. A stage's success then leads to the next intro or the
 * clear panel, its failure to the game-over panel. Apart from Update, methods that use the
 * director or the progress do not test for them, so they need a completed Start.
 */
#include "game/Scenes/LevelEditor/SimpleGameManager.h"

#include "game/Common/Levels/LevelConfiguration.h"
#include "game/Common/UI/Debug/PlaybackDebugPanel.h"
#include "game/Scenes/LevelEditor/LevelEditorLocalConfig.h"
#include "game/Scenes/LevelEditor/SimpleGamePlayMenu.h"
#include "game/Scenes/LevelEditor/SimpleMenuManager.h"
#include "game/Scenes/LevelEditor/SimpleOptionController.h"
#include "game/Timeline/LevelStageInfo.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace game {

SimpleGameManager* SimpleGameManager::instance = nullptr;

// The runner pauses through the engine's time scale, which it puts back to 1 when it goes.
class PlaybackDebugPanel::SimpleGameManagerAdapter : public IGameManagerAdapter {
public:
    explicit SimpleGameManagerAdapter(SimpleGameManager& manager) : manager_(&manager) {}
    void Dispose() override { engine::Time::SetTimeScale(1); }
    void OnEnable() override {}
    void OnDisable() override {}
    void GoPrevStage() override {
        if (manager_) manager_->GoPrevStageDebug();
    }
    void GoNextStage() override {
        if (manager_) manager_->GoNextStageDebug();
    }
    void Revive() override {
        if (manager_) manager_->OnRevive();
    }
    void SetTimeScale(float timeScale) override { engine::Time::SetTimeScale(timeScale); }

private:
    // Tested on each stage or revive command, so a panel that outlives the manager can still be
    // pressed without effect.
    engine::Ref<SimpleGameManager> manager_;
};

// Defined here because the adapter is a complete type only below its definition above.
void PlaybackDebugPanel::Init(SimpleGameManager& gameManager) {
    Init(std::make_unique<SimpleGameManagerAdapter>(gameManager));
}

void SimpleGameManager::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("simpleOptionController", simpleOptionController)("playbackDebugPanel", playbackDebugPanel)(
        "optionsRoot", optionsRoot);
}

void SimpleGameManager::Awake() {
    instance = this;
    engine::Application::SetTargetFrameRate(60);
}

void SimpleGameManager::OnDestroy() {
    // The handlers capture this, so the subscriptions are dropped before the object goes.
    subscriptions_.clear();
    // The comparison keeps the pointer of another manager that may have awoken in the meantime.
    if (instance == this) instance = nullptr;
}

void SimpleGameManager::Start() {
    engine::GameObject* debugLevel = LevelEditorLocalConfig::Instance().debugLevel.Get();
    if (!debugLevel) throw engine::InvalidOperationException(NO_DEBUG_LEVEL);
    engine::GameObject* levelGo = engine::Instantiate(debugLevel);
    level_ = levelGo->GetComponent<LevelConfiguration>();
    // A template without LevelConfiguration at its root is as unusable as none at all, so it
    // raises the same message.
    if (!level_) throw engine::InvalidOperationException(NO_DEBUG_LEVEL);
    playbackDirector_ = std::make_unique<LevelPlaybackDirector>(*level_);
    levelProgress_ = std::make_unique<LevelProgress>(playbackDirector_->LevelStageRegistry());
    levelPhaseController_ = std::make_unique<LevelPhaseController>(*playbackDirector_);
    LevelPhaseController& pc = *levelPhaseController_;
    subscriptions_.push_back(
        pc.OnStageIntroFinished.Subscribe([this](const StagePhaseDef&) { OpenOptions(); }));
    subscriptions_.push_back(
        pc.OnStageResolutionPhaseFinished.Subscribe([this](const StagePhaseDef&) { CloseOptions(); }));
    subscriptions_.push_back(pc.OnStageFailed.Subscribe([this](const StagePhaseDef&) { OnFail(); }));
    subscriptions_.push_back(
        pc.OnStageSucceeded.Subscribe([this](const StagePhaseDef&) { OnStageSucceeded(); }));
    // The menu keeps the address of the progress object, which must therefore exist by now.
    if (SimpleGamePlayMenu* menu = SimpleGamePlayMenu::instance) menu->Init(*levelProgress_);
    playbackDirector_->Play();

    if (SimpleMenuManager* menus = SimpleMenuManager::instance) menus->Init();
    if (PlaybackDebugPanel* panel = playbackDebugPanel.Get()) {
        panel->Init(*this);
        panel->Show();
    }
    if (SimpleOptionController* chooser = simpleOptionController.Get()) chooser->Reset();
    // The chooser and both result panels start hidden whatever state the scene saved them in; the
    // intro-finished event opens the chooser later.
    CloseOptions();
    HidePanels();
}

void SimpleGameManager::Update() {
    // Start may have thrown before the director was made, for instance with no debug level chosen.
    if (playbackDirector_) playbackDirector_->Update(engine::Time::deltaTime());
}

void SimpleGameManager::PauseGame() {
    // Stops the director alone and leaves the engine's time scale as it is, so the rest of the
    // scene keeps moving while the player chooses.
    playbackDirector_->Stop();
}

void SimpleGameManager::ResumeGame() {
    playbackDirector_->Play();
    // OnFail sets the scale to 0. Without this reset the director would play on but get a delta
    // time of zero in Update.
    engine::Time::SetTimeScale(1);
}

void SimpleGameManager::OpenOptions() {
    if (optionsRoot) optionsRoot->SetActive(true);
    if (SimpleOptionController* chooser = simpleOptionController.Get()) chooser->Reset();
    // Playback waits here until GoSuccessScene, GoFailScene or a debug stage change resumes it.
    PauseGame();
}

void SimpleGameManager::CloseOptions() {
    if (optionsRoot) optionsRoot->SetActive(false);
}

void SimpleGameManager::GoSuccessScene() {
    ResumeGame();
    // The chooser is not closed here; that is left to the resolution-finished event subscribed in
    // Start.
    playbackDirector_->MoveTo(GetCurrentStageIndex(), StagePhaseType::StageSuccess,
                              StagePhaseInfo::SuccessOptionType::Primary);
    levelProgress_->SetCurrentStagePassState(StagePassState::Passed);
    RefreshStageMarkers();
}

void SimpleGameManager::GoFailScene() {
    ResumeGame();
    playbackDirector_->MoveTo(GetCurrentStageIndex(), StagePhaseType::StageFail,
                              StagePhaseInfo::SuccessOptionType::Primary);
    levelProgress_->SetCurrentStagePassState(StagePassState::Failed);
    RefreshStageMarkers();
}

void SimpleGameManager::OnStageSucceeded() {
    // Detects the last stage: with three stages, index 2 gives 2 + 1 >= 3. The index is then left
    // alone, as there is no next stage to move to.
    if (GetCurrentStageIndex() + 1 >=
        static_cast<int>(playbackDirector_->LevelStageRegistry().Stages().size())) {
        PauseGame();
        if (SimpleMenuManager* menus = SimpleMenuManager::instance) menus->ShowLevelClear();
        return;
    }
    // Must come before MoveTo, which reads the index again to find the intro to play.
    levelProgress_->IncrementCurrentStage();
    playbackDirector_->MoveTo(GetCurrentStageIndex(), StagePhaseType::StageIntro,
                              StagePhaseInfo::SuccessOptionType::Primary);
    RefreshStageMarkers();
}

void SimpleGameManager::OnFail() {
    PauseGame();
    // Stopping the director halts only the story; the zero scale also freezes whatever else runs
    // on scaled time behind the panel.
    engine::Time::SetTimeScale(0);
    if (SimpleMenuManager* menus = SimpleMenuManager::instance) menus->ShowGameOver();
}

void SimpleGameManager::ResetLevel() {
    // The scale belongs to the engine, not the scene, so a reload after a failure would otherwise
    // begin frozen.
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

void SimpleGameManager::HidePanels() {
    if (SimpleMenuManager* menus = SimpleMenuManager::instance) menus->HideAll();
}

// Only the sign of delta counts: a positive value steps one stage forward, a negative one steps
// one back, and 0 puts the current stage back to waiting for a decision. The stage then replays
// from its intro. The callers check the range beforehand.
void SimpleGameManager::ChangeStageDebug(int delta) {
    if (delta > 0)
        levelProgress_->IncrementCurrentStage();
    else if (delta < 0)
        levelProgress_->DecrementCurrentStage();
    else
        levelProgress_->SetCurrentStagePassState(StagePassState::WaitingForDecision);
    // Comes before the jump so that the phase being cut short is not taken for a finished one,
    // whose handlers could open the chooser or change the stage again.
    levelPhaseController_->IgnoreCurrentStateFinishIfExist();
    CloseOptions();
    HidePanels();
    playbackDirector_->JumpTo(GetCurrentStageIndex(), StagePhaseType::StageIntro);
    ResumeGame();
    RefreshStageMarkers();
}

void SimpleGameManager::RefreshStageMarkers() {
    if (SimpleGamePlayMenu* menu = SimpleGamePlayMenu::instance) menu->RefreshState();
}

void SimpleGameManager::GoNextStageDebug() {
    // With three stages, index 1 may still advance (2 < 3) but index 2 may not.
    if (GetCurrentStageIndex() + 1 <
        static_cast<int>(playbackDirector_->LevelStageRegistry().Stages().size()))
        ChangeStageDebug(1);
}

void SimpleGameManager::GoPrevStageDebug() {
    if (GetCurrentStageIndex() > 0) ChangeStageDebug(-1);
}

void SimpleGameManager::OnRevive() {
    // A delta of 0 keeps the index, so a revive replays the failed stage and hides the game-over
    // panel on the way.
    ChangeStageDebug(0);
}

int SimpleGameManager::GetCurrentStageIndex() const {
    return levelProgress_->CurrentStageIndex();
}

const LevelStageInfo& SimpleGameManager::GetCurrentStageInfo() const {
    return levelProgress_->CurrentStageInfo();
}

}  // namespace game
