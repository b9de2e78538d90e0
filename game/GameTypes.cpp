/*
 * Tells the engine which classes the game has and what to run at startup. RegisterTypes fills the
 * type registry with pairs of a C++ class and a string name, sorted by kind: components, data
 * assets, timeline tracks and timeline clips each have their own call. Some groups are delegated
 * to helper functions that receive the same registry. RegisterStartup adds the hook that starts
 * the game's model. Both functions call their counterpart in the kit first and then add the game's
 * part, so the caller needs only these two entry points.
 */
#include "game/GameTypes.h"

#include "game/CensorRect/CensorRect.h"
#include "game/CensorRect/CensorRectAsset.h"
#include "game/CensorRect/CensorRectController.h"
#include "game/CensorRect/CensorRectTrack.h"
#include "game/CharacterSkins/CharacterSkinDef.h"
#include "game/CharacterSkins/CharacterSkinRegistry.h"
#include "game/CharacterSkins/SkeletonAttachSet.h"
#include "game/CharacterSkins/SkinnableSkeleton.h"
#include "game/Common/AudioManager.h"
#include "game/Common/DragItemGame/DragInteractionHandler.h"
#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/Common/DragItemGame/DragItemGameTutorEffects.h"
#include "game/Common/DragItemGame/DragItemGameUi.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "game/Common/DragItemGame/DropOutcomeLine.h"
#include "game/Common/DragItemGame/TutorialHandDragItemGame.h"
#include "game/Common/DragItemGame/VisualDraggingItem.h"
#include "game/Common/Levels/ChangeOutfitOfferHandler.h"
#include "game/Common/Levels/Level192Logic.h"
#include "game/Common/Levels/LevelConfiguration.h"
#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Common/SceneTransitions/UiFadeScreen.h"
#include "game/Common/ServiceCoroutineHelper.h"
#include "game/Common/TimeScaleManager.h"
#include "game/Common/UI/AnimationEventReceiver.h"
#include "game/Common/UI/ButtonWithPressedContentOffset.h"
#include "game/Common/UI/CreatePrefabButton.h"
#include "game/Common/UI/Debug/DebugGameplayMenu.h"
#include "game/Common/UI/Debug/DebugLevelMenu.h"
#include "game/Common/UI/Debug/DebugOnlyObject.h"
#include "game/Common/UI/Debug/DebugPanelToggle.h"
#include "game/Common/UI/Debug/PlaybackDebugPanel.h"
#include "game/Common/UI/DynamicPosition.h"
#include "game/Common/UI/FlyingMoneyBillEffect.h"
#include "game/Common/UI/FullScreenSafeArea.h"
#include "game/Common/UI/LevelCompleted/LevelCompletedDialog.h"
#include "game/Common/UI/MysteryBoxOpen/MysteryBoxOpenPopup.h"
#include "game/Common/UI/NoConnectionPopup.h"
#include "game/Common/UI/ReferenceSafeArea.h"
#include "game/Common/UI/Settings/AbstractToggleSettings.h"
#include "game/Common/UI/Settings/GlobalSettingMenu.h"
#include "game/Common/UI/SoftCurrencyIndicator.h"
#include "game/Common/UI/SpineUiEffect.h"
#include "game/Common/UI/TapToPlayScreen.h"
#include "game/Common/UI/TutorialHandOptionButton.h"
#include "game/Common/UI/UiRotator.h"
#include "game/DragItemGame/Levels/BehaviorTreePuzzles.h"
#include "game/DragItemGame/Levels/DigLevelBrokenCarWheel/DigLevelBrokenCarWheel.h"
#include "game/DragItemGame/Levels/DigLevelCoffeeMachine/DigLevelCoffeeMachine.h"
#include "game/DragItemGame/Levels/DigLevelCraneEngine/DigLevelCraneEngine.h"
#include "game/DragItemGame/Levels/DigLevelDirtyPoodle/DigLevelDirtyPoodle.h"
#include "game/DragItemGame/Levels/DigLevelFoodMatch/DigLevelFoodMatch.h"
#include "game/DragItemGame/Levels/DigLevelFrenchBakerySign/DigLevelFrenchBakerySign.h"
#include "game/DragItemGame/Levels/DigLevelGjBusLuggage/DigLevelGjBusLuggage.h"
#include "game/DragItemGame/Levels/DigLevelGjSleepingBeauty/DigLevelGjSleepingBeauty.h"
#include "game/DragItemGame/Levels/DigLevelGjVandalizedBanner/DigLevelGjVandalizedBanner.h"
#include "game/DragItemGame/Levels/DigLevelNyMapRoute/DigLevelNyMapRoute.h"
#include "game/DragItemGame/Levels/DigLevelPuzzlePresent/DigLevelPuzzlePresent.h"
#include "game/DragItemGame/Levels/DigLevelSnailCooking/DigLevelSnailCooking.h"
#include "game/DragItemGame/Levels/DigLevelToiletRockerHand/DigLevelToiletRockerHand.h"
#include "game/DragItemGame/Levels/DigLevelTornShowTicket/DigLevelTornShowTicket.h"
#include "game/DragItemGame/Levels/DigLevelTrafficLight/DigLevelTrafficLight.h"
#include "game/DragItemGame/Levels/DigLevelUnderstageMic/DigLevelUnderstageMic.h"
#include "game/DragItemGame/Levels/SamplePuzzle/SamplePuzzleLevel.h"
#include "game/DragItemGame/Scenes/DragItemLevelTestScene.h"
#include "game/Model/DanceLevels/BuildDanceLevelIndex.h"
#include "game/Model/Levels/BuildLevelIndex.h"
#include "game/Model/Levels/LevelAssetRef.h"
#include "game/Model/Levels/LevelSequence.h"
#include "game/Model/ModelController.h"
#include "game/Model/PlayableCharacterDef.h"
#include "game/Model/PlayerCharacter.h"
#include "game/Scenes/ChapterMap/ChapterMapTypes.h"
#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Scenes/DanceGame/DanceLevel00.h"
#include "game/Scenes/DanceGame/DanceShakeCameraModifier.h"
#include "game/Scenes/DanceGame/Debug/DancePlaybackDebugPanel.h"
#include "game/Scenes/DanceGame/Debug/DebugDanceMenu.h"
#include "game/Scenes/DanceGame/UI/DanceDuelCountdown.h"
#include "game/Scenes/DanceGame/UI/DanceGameUi.h"
#include "game/Scenes/DanceGame/UI/DanceProgressWidget.h"
#include "game/Scenes/DanceGame/UI/DanceRewardEffectWidget.h"
#include "game/Scenes/DanceGame/UI/TapArea.h"
#include "game/Scenes/DanceGame/UI/TapToDanceTutor.h"
#include "game/Scenes/FailRecap/DebugDirectorPanelToggle.h"
#include "game/Scenes/FailRecap/FailRecapScene.h"
#include "game/Scenes/FailRecap/UI/FailRecapButton.h"
#include "game/Scenes/FailRecap/UI/FailRecapRosterItem.h"
#include "game/Scenes/FailRecap/UI/FailRecapRosterPopup.h"
#include "game/Scenes/FailRecap/UI/FailRecapSceneUI.h"
#include "game/Scenes/FailRecap/UI/FailRecapWatchCompletionPopup.h"
#include "game/Scenes/Gameplay/DragItemGameHost.h"
#include "game/Scenes/Gameplay/GameDialogManager.h"
#include "game/Scenes/Gameplay/GameplayMusicManager.h"
#include "game/Scenes/Gameplay/GameplayScene.h"
#include "game/Scenes/Gameplay/LevelFailedDialog.h"
#include "game/Scenes/Gameplay/LevelProgressWidget.h"
#include "game/Scenes/Gameplay/LevelProgressWidgetSegment.h"
#include "game/Scenes/Gameplay/LevelReviveDialog.h"
#include "game/Scenes/Gameplay/OptionButtonPanel.h"
#include "game/Scenes/Gameplay/OptionButtonWidget.h"
#include "game/Scenes/Gameplay/PremiumOptionButtonWidget.h"
#include "game/Scenes/Gameplay/TapToPlayGameplayLobbyUi.h"
#include "game/Scenes/Gameplay/UI/MysteryBoxProgressWidget.h"
#include "game/Scenes/LevelEditor/LevelEditorEnvironmentController.h"
#include "game/Scenes/LevelEditor/LevelEditorLocalConfig.h"
#include "game/Scenes/LevelEditor/SimpleGameManager.h"
#include "game/Scenes/LevelEditor/SimpleOptionController.h"
#include "game/Scenes/Loader/ConsentPromptPopup.h"
#include "game/Scenes/Loader/IosTrackingWelcomePopup.h"
#include "game/Scenes/Loader/LoadBarWidget.h"
#include "game/Scenes/Loader/LoaderHud.h"
#include "game/Scenes/Loader/LoaderScene.h"
#include "game/Scenes/Lobby/LobbyScene.h"
#include "game/Scenes/TheEnd/TheEndScene.h"
#include "game/StoryLevelExtrasTypes.h"
#include "game/ThoughtBubbles/IconThoughtBubble.h"
#include "game/ThoughtBubbles/PictureThoughtBubble.h"
#include "game/ThoughtBubbles/ThoughtBubbleAsset.h"
#include "game/ThoughtBubbles/ThoughtBubbleController.h"
#include "game/ThoughtBubbles/ThoughtBubbleTrack.h"
#include "game/Timeline/CameraFollowAsset.h"
#include "game/Timeline/CameraFollowTrack.h"
#include "game/Timeline/DanceLevel/DancePhaseAsset.h"
#include "game/Timeline/DanceLevel/DancePhaseSignalReceiver.h"
#include "game/Timeline/DanceLevel/DancePhaseTrack.h"
#include "game/Timeline/LevelStateSignalReceiver.h"
#include "game/Timeline/LevelStateTrack.h"
#include "game/Timeline/SimpleAudioAsset.h"
#include "game/Timeline/SimpleAudioTrack.h"
#include "game/Timeline/SkeletonSkinAsset.h"
#include "game/Timeline/SkeletonSkinTrack.h"
#include "game/Timeline/StageStateAsset.h"
#include "game/Utils/BuildInfo.h"
#include "game/WorldCamera/BannerCameraShiftProcessor.h"
#include "game/WorldCamera/WorldCameraController.h"
#include "game/WorldCamera/WorldCameraProxy.h"
#include "kit/Runtime/KitTypes.h"
#include "platform/engine/Runtime.h"
#include "platform/timeline/TimelineTypes.h"

namespace game {

// A new component or asset class needs a line here or in one of the helpers called below. The
// template argument and the name must come from the same class: the compiler sees only a type and
// a string, so a mismatched pair still builds and binds the name to the wrong class. A derived
// class must also declare its own TYPE_NAME, because C++ name lookup would otherwise quietly find
// the one of its base.
void RegisterTypes(engine::TypeRegistry& types) {
    // The kit's types go in before the game's own, in the same registry.
    kit::RegisterTypes(types);
    // Data assets hold shared definitions and are not attached to an object in a scene, so they
    // use a different call from components. Most of them stand together here; BuildInfo,
    // ChangeOutfitOfferHandler and LevelEditorLocalConfig are registered further down among the
    // components.
    types.RegisterDataAsset<PlayableCharacterDef>(PlayableCharacterDef::TYPE_NAME);
    types.RegisterDataAsset<LevelAssetRef>(LevelAssetRef::TYPE_NAME);
    types.RegisterDataAsset<LevelSequence>(LevelSequence::TYPE_NAME);
    types.RegisterDataAsset<BuildLevelIndex>(BuildLevelIndex::TYPE_NAME);
    types.RegisterDataAsset<BuildDanceLevelIndex>(BuildDanceLevelIndex::TYPE_NAME);
    types.RegisterDataAsset<SkeletonAttachSet>(SkeletonAttachSet::TYPE_NAME);
    types.RegisterDataAsset<CharacterSkinDef>(CharacterSkinDef::TYPE_NAME);
    types.RegisterDataAsset<CharacterSkinRegistry>(CharacterSkinRegistry::TYPE_NAME);
    // From here on components dominate. No line uses the result of another, so the grouping by
    // feature serves the reader and a new class can go beside its relatives.
    types.RegisterComponent<PlayerCharacter>(PlayerCharacter::TYPE_NAME);
    types.RegisterComponent<LoaderScene>(LoaderScene::TYPE_NAME);
    types.RegisterComponent<LoaderHud>(LoaderHud::TYPE_NAME);
    types.RegisterComponent<LoadBarWidget>(LoadBarWidget::TYPE_NAME);
    types.RegisterComponent<ConsentPromptPopup>(ConsentPromptPopup::TYPE_NAME);
    types.RegisterComponent<IosTrackingWelcomePopup>(IosTrackingWelcomePopup::TYPE_NAME);
    types.RegisterComponent<UiFadeScreen>(UiFadeScreen::TYPE_NAME);
    types.RegisterComponent<SceneTransitionManager>(SceneTransitionManager::TYPE_NAME);
    // The dance game's classes are split: the scene, its level and its debug panels are here,
    // while its timeline types and on-screen widgets follow after the general interface
    // components.
    types.RegisterComponent<DanceGameScene>(DanceGameScene::TYPE_NAME);
    types.RegisterComponent<DanceGameUi>(DanceGameUi::TYPE_NAME);
    types.RegisterComponent<DanceLevel00>(DanceLevel00::TYPE_NAME);
    types.RegisterComponent<DanceShakeCameraModifier>(DanceShakeCameraModifier::TYPE_NAME);
    types.RegisterComponent<DancePlaybackDebugPanel>(DancePlaybackDebugPanel::TYPE_NAME);
    types.RegisterComponent<DebugDanceMenu>(DebugDanceMenu::TYPE_NAME);
    // The name comes from RESOURCE_NAME and not from TYPE_NAME as on the neighbouring lines, so
    // changing that constant also changes the name this asset type is registered under.
    types.RegisterDataAsset<BuildInfo>(BuildInfo::RESOURCE_NAME);
    // The name is written out here, so renaming the class does not update it and the string has to
    // be kept in step by hand. DragItemLevelTestScene reaches this component through
    // TimeScaleManager::Instance() to stop the game clock.
    types.RegisterComponent<TimeScaleManager>("TimeScaleManager");
    // The parts shared by the drag puzzles come first: the items and targets that the level
    // scripts pair up, then the controller and its interface. A level such as DigLevelSushiMatch
    // holds references to DraggableItem and DragTarget, so its data depends on these entries as
    // well as on the level's own.
    types.RegisterComponent<DraggableItem>(DraggableItem::TYPE_NAME);
    types.RegisterComponent<VisualDraggingItem>(VisualDraggingItem::TYPE_NAME);
    types.RegisterComponent<DragTarget>(DragTarget::TYPE_NAME);
    types.RegisterComponent<DropOutcomeLine>(DropOutcomeLine::TYPE_NAME);
    types.RegisterComponent<DragInteractionHandler>(DragInteractionHandler::TYPE_NAME);
    types.RegisterComponent<DragItemGameController>(DragItemGameController::TYPE_NAME);
    types.RegisterComponent<DragItemGameUi>(DragItemGameUi::TYPE_NAME);
    types.RegisterComponent<DragItemGameTutorEffects>(DragItemGameTutorEffects::TYPE_NAME);
    types.RegisterComponent<TutorialHandDragItemGame>(TutorialHandDragItemGame::TYPE_NAME);
    // The general level type has its own entry beside the concrete levels. DragItemLevelTestScene
    // refers to its level prefab through this type, which is how it can host different puzzles
    // without knowing their classes.
    types.RegisterComponent<DragItemBaseLevel>(DragItemBaseLevel::TYPE_NAME);
    types.RegisterComponent<SamplePuzzleLevel>(SamplePuzzleLevel::TYPE_NAME);
    // Hands a whole group of puzzle levels to a helper, so a level registered there needs no line
    // in this list. The levels below are registered one at a time; when adding a puzzle, choose
    // one of the two places and not both.
    RegisterBehaviorTreePuzzles(types);
    // Each puzzle is a class of its own and not a setting of a common one, so every level here
    // needs its own include and its own line. The template argument names exactly one class, and
    // registering a base does not bring in the classes derived from it.
    types.RegisterComponent<DigLevelPuzzlePresent>(DigLevelPuzzlePresent::TYPE_NAME);
    types.RegisterComponent<DigLevelSnailCooking>(DigLevelSnailCooking::TYPE_NAME);
    types.RegisterComponent<DigLevelGjBusLuggage>(DigLevelGjBusLuggage::TYPE_NAME);
    types.RegisterComponent<DigLevelCraneEngine>(DigLevelCraneEngine::TYPE_NAME);
    types.RegisterComponent<DigLevelFrenchBakerySign>(DigLevelFrenchBakerySign::TYPE_NAME);
    types.RegisterComponent<DigLevelFoodMatch>(DigLevelFoodMatch::TYPE_NAME);
    types.RegisterComponent<DigLevelCoffeeMachine>(DigLevelCoffeeMachine::TYPE_NAME);
    types.RegisterComponent<DigLevelGjSleepingBeauty>(DigLevelGjSleepingBeauty::TYPE_NAME);
    types.RegisterComponent<DigLevelGjVandalizedBanner>(DigLevelGjVandalizedBanner::TYPE_NAME);
    types.RegisterComponent<DigLevelBrokenCarWheel>(DigLevelBrokenCarWheel::TYPE_NAME);
    types.RegisterComponent<DigLevelDirtyPoodle>(DigLevelDirtyPoodle::TYPE_NAME);
    types.RegisterComponent<DigLevelNyMapRoute>(DigLevelNyMapRoute::TYPE_NAME);
    types.RegisterComponent<DigLevelTrafficLight>(DigLevelTrafficLight::TYPE_NAME);
    types.RegisterComponent<DigLevelUnderstageMic>(DigLevelUnderstageMic::TYPE_NAME);
    types.RegisterComponent<DigLevelToiletRockerHand>(DigLevelToiletRockerHand::TYPE_NAME);
    types.RegisterComponent<DigLevelTornShowTicket>(DigLevelTornShowTicket::TYPE_NAME);
    // Two hosts for the same puzzles: this one belongs to the gameplay scene's folder, the next is
    // the developer scene that runs a single level. The developer scene is registered without any
    // build condition.
    types.RegisterComponent<DragItemGameHost>(DragItemGameHost::TYPE_NAME);
    types.RegisterComponent<DragItemLevelTestScene>(DragItemLevelTestScene::TYPE_NAME);
    types.RegisterComponent<AudioManager>(AudioManager::TYPE_NAME);
    types.RegisterComponent<ServiceCoroutineHelper>(ServiceCoroutineHelper::TYPE_NAME);
    // General interface components that are not tied to one scene. Several features refer to them,
    // so a changed name here can affect data far from the class that was edited.
    types.RegisterComponent<AnimationEventReceiver>(AnimationEventReceiver::TYPE_NAME);
    types.RegisterComponent<ButtonWithPressedContentOffset>(ButtonWithPressedContentOffset::TYPE_NAME);
    types.RegisterComponent<CreatePrefabButton>(CreatePrefabButton::TYPE_NAME);
    types.RegisterComponent<DynamicPosition>(DynamicPosition::TYPE_NAME);
    types.RegisterComponent<FlyingMoneyBillEffect>(FlyingMoneyBillEffect::TYPE_NAME);
    types.RegisterComponent<FullScreenSafeArea>(FullScreenSafeArea::TYPE_NAME);
    types.RegisterComponent<NoConnectionPopup>(NoConnectionPopup::TYPE_NAME);
    types.RegisterComponent<ReferenceSafeArea>(ReferenceSafeArea::TYPE_NAME);
    types.RegisterComponent<SoftCurrencyIndicator>(SoftCurrencyIndicator::TYPE_NAME);
    // DigLevelSecurityFence holds its electric zap effect as a reference to this type and creates
    // a copy for each wrong drop.
    types.RegisterComponent<SpineUiEffect>(SpineUiEffect::TYPE_NAME);
    types.RegisterComponent<TapToPlayScreen>(TapToPlayScreen::TYPE_NAME);
    types.RegisterComponent<TutorialHandOptionButton>(TutorialHandOptionButton::TYPE_NAME);
    types.RegisterComponent<UiRotator>(UiRotator::TYPE_NAME);
    // Timeline classes go through helpers in the timeline namespace, which take the registry as an
    // argument. A track and its clip asset are registered by separate calls, so a new kind of
    // track with its own clips needs two lines, as with this pair.
    timeline::RegisterTrackType<DancePhaseTrack>(types, DancePhaseTrack::TYPE_NAME);
    timeline::RegisterClipAsset<DancePhaseAsset>(types, DancePhaseAsset::TYPE_NAME);
    // Although it belongs to the dance timeline, the signal receiver is an ordinary component, so
    // it uses the registry's own call. LevelStateSignalReceiver below is handled the same way.
    types.RegisterComponent<DancePhaseSignalReceiver>(DancePhaseSignalReceiver::TYPE_NAME);
    types.RegisterComponent<TapArea>(TapArea::TYPE_NAME);
    types.RegisterComponent<DanceProgressWidget>(DanceProgressWidget::TYPE_NAME);
    types.RegisterComponent<DanceRewardEffectWidget>(DanceRewardEffectWidget::TYPE_NAME);
    types.RegisterComponent<TapToDanceTutor>(TapToDanceTutor::TYPE_NAME);
    types.RegisterComponent<DanceDuelCountdown>(DanceDuelCountdown::TYPE_NAME);
    // The camera controller stands apart from WorldCameraProxy and BannerCameraShiftProcessor,
    // which are registered near the end; a change to the camera classes should take in both
    // places.
    types.RegisterComponent<WorldCameraController>(WorldCameraController::TYPE_NAME);
    types.RegisterComponent<LevelStateSignalReceiver>(LevelStateSignalReceiver::TYPE_NAME);
    types.RegisterComponent<LevelConfiguration>(LevelConfiguration::TYPE_NAME);
    types.RegisterComponent<Level192Logic>(Level192Logic::TYPE_NAME);
    types.RegisterComponent<SkinnableSkeleton>(SkinnableSkeleton::TYPE_NAME);
    // A data asset in spite of its name and of the components around it. Registering it with the
    // component call would put it in the wrong category.
    types.RegisterDataAsset<ChangeOutfitOfferHandler>(ChangeOutfitOfferHandler::TYPE_NAME);
    // The clip beside this track is called StageStateAsset, not LevelStateAsset, so a search for
    // the common prefix finds only half of the pair. The three pairs after it do share a prefix
    // between track and clip.
    timeline::RegisterTrackType<LevelStateTrack>(types, LevelStateTrack::TYPE_NAME);
    timeline::RegisterClipAsset<StageStateAsset>(types, StageStateAsset::TYPE_NAME);
    timeline::RegisterTrackType<SkeletonSkinTrack>(types, SkeletonSkinTrack::TYPE_NAME);
    timeline::RegisterClipAsset<SkeletonSkinAsset>(types, SkeletonSkinAsset::TYPE_NAME);
    timeline::RegisterTrackType<SimpleAudioTrack>(types, SimpleAudioTrack::TYPE_NAME);
    timeline::RegisterClipAsset<SimpleAudioAsset>(types, SimpleAudioAsset::TYPE_NAME);
    timeline::RegisterTrackType<CameraFollowTrack>(types, CameraFollowTrack::TYPE_NAME);
    timeline::RegisterClipAsset<CameraFollowAsset>(types, CameraFollowAsset::TYPE_NAME);
    // The components of the gameplay scene, from its dialogs to its option buttons. The fail recap
    // scene further down has its own button and panel classes, and those need their own entries
    // even where their names resemble these.
    types.RegisterComponent<GameDialogManager>(GameDialogManager::TYPE_NAME);
    types.RegisterComponent<GameplayScene>(GameplayScene::TYPE_NAME);
    types.RegisterComponent<OptionButtonPanel>(OptionButtonPanel::TYPE_NAME);
    types.RegisterComponent<GameplayMusicManager>(GameplayMusicManager::TYPE_NAME);
    types.RegisterComponent<LevelFailedDialog>(LevelFailedDialog::TYPE_NAME);
    types.RegisterComponent<LevelProgressWidget>(LevelProgressWidget::TYPE_NAME);
    types.RegisterComponent<LevelProgressWidgetSegment>(LevelProgressWidgetSegment::TYPE_NAME);
    types.RegisterComponent<LevelReviveDialog>(LevelReviveDialog::TYPE_NAME);
    types.RegisterComponent<OptionButtonWidget>(OptionButtonWidget::TYPE_NAME);
    types.RegisterComponent<PremiumOptionButtonWidget>(PremiumOptionButtonWidget::TYPE_NAME);
    types.RegisterComponent<TapToPlayGameplayLobbyUi>(TapToPlayGameplayLobbyUi::TYPE_NAME);
    // The chapter map keeps its registrations in a helper next to its own types, so additions to
    // that scene belong there.
    RegisterChapterMapTypes(types);
    types.RegisterComponent<FailRecapButton>(FailRecapButton::TYPE_NAME);
    types.RegisterComponent<FailRecapRosterItem>(FailRecapRosterItem::TYPE_NAME);
    types.RegisterComponent<FailRecapRosterPopup>(FailRecapRosterPopup::TYPE_NAME);
    types.RegisterComponent<FailRecapWatchCompletionPopup>(FailRecapWatchCompletionPopup::TYPE_NAME);
    types.RegisterComponent<FailRecapScene>(FailRecapScene::TYPE_NAME);
    types.RegisterComponent<FailRecapSceneUI>(FailRecapSceneUI::TYPE_NAME);
    // This class and FailRecapDebugDirectorPanel have no include named after them above, so look
    // for their declarations in the headers of related fail recap classes.
    types.RegisterComponent<FailRecapOptionButtonPanel>(FailRecapOptionButtonPanel::TYPE_NAME);
    types.RegisterComponent<FailRecapDebugDirectorPanel>(FailRecapDebugDirectorPanel::TYPE_NAME);
    // The button is a class nested in its panel, and registering the panel does not cover it.
    // PlaybackDebugPanel has a nested class with the same short name, so both the type and the
    // constant are written with the outer class in front; otherwise it would be unclear which of
    // the two is meant.
    types.RegisterComponent<FailRecapDebugDirectorPanel::FastForwardButton>(
        FailRecapDebugDirectorPanel::FastForwardButton::TYPE_NAME);
    types.RegisterComponent<DebugDirectorPanelToggle>(DebugDirectorPanelToggle::TYPE_NAME);
    types.RegisterComponent<LobbyScene>(LobbyScene::TYPE_NAME);
    types.RegisterComponent<TheEndScene>(TheEndScene::TYPE_NAME);
    // The settings toggles are registered as three concrete classes. Another toggle would need its
    // own class and its own line, since a common base, if used in data, would not say which
    // setting is switched.
    types.RegisterComponent<MusicToggle>(MusicToggle::TYPE_NAME);
    types.RegisterComponent<SoundToggle>(SoundToggle::TYPE_NAME);
    types.RegisterComponent<VibroToggle>(VibroToggle::TYPE_NAME);
    types.RegisterComponent<GlobalSettingMenu>(GlobalSettingMenu::TYPE_NAME);
    types.RegisterComponent<MysteryBoxOpenPopup>(MysteryBoxOpenPopup::TYPE_NAME);
    types.RegisterComponent<LevelCompletedDialog>(LevelCompletedDialog::TYPE_NAME);
    types.RegisterComponent<MysteryBoxProgressWidget>(MysteryBoxProgressWidget::TYPE_NAME);
    // A thought bubble feature needs five entries in all: the controller, two kinds of bubble, and
    // the timeline track and clip. The censor rectangles after it follow the same pattern with a
    // controller, one component, a track and a clip.
    types.RegisterComponent<ThoughtBubbleController>(ThoughtBubbleController::TYPE_NAME);
    types.RegisterComponent<IconThoughtBubble>(IconThoughtBubble::TYPE_NAME);
    types.RegisterComponent<PictureThoughtBubble>(PictureThoughtBubble::TYPE_NAME);
    timeline::RegisterTrackType<ThoughtBubbleTrack>(types, ThoughtBubbleTrack::TYPE_NAME);
    timeline::RegisterClipAsset<ThoughtBubbleAsset>(types, ThoughtBubbleAsset::TYPE_NAME);
    types.RegisterComponent<CensorRectController>(CensorRectController::TYPE_NAME);
    types.RegisterComponent<CensorRect>(CensorRect::TYPE_NAME);
    timeline::RegisterTrackType<CensorRectTrack>(types, CensorRectTrack::TYPE_NAME);
    timeline::RegisterClipAsset<CensorRectAsset>(types, CensorRectAsset::TYPE_NAME);
    types.RegisterComponent<WorldCameraProxy>(WorldCameraProxy::TYPE_NAME);
    types.RegisterComponent<BannerCameraShiftProcessor>(BannerCameraShiftProcessor::TYPE_NAME);
    // The debug and level editor classes are registered without a preprocessor condition, so their
    // names are known in every build that runs this function. Whether such an object is shown is
    // therefore not decided by this list.
    types.RegisterComponent<DebugOnlyObject>(DebugOnlyObject::TYPE_NAME);
    types.RegisterComponent<DebugLevelMenu>(DebugLevelMenu::TYPE_NAME);
    types.RegisterComponent<DebugGameplayMenu>(DebugGameplayMenu::TYPE_NAME);
    types.RegisterComponent<PlaybackDebugPanel>(PlaybackDebugPanel::TYPE_NAME);
    // Registered apart from its panel for the same reason as the nested button of the fail recap
    // panel: each call covers one class only.
    types.RegisterComponent<PlaybackDebugPanel::FastForwardButton>(
        PlaybackDebugPanel::FastForwardButton::TYPE_NAME);
    types.RegisterComponent<DebugPanelToggle>(DebugPanelToggle::TYPE_NAME);
    // The only data asset among the level editor's entries; the three after it are components.
    types.RegisterDataAsset<LevelEditorLocalConfig>(LevelEditorLocalConfig::TYPE_NAME);
    types.RegisterComponent<LevelEditorEnvironmentController>(LevelEditorEnvironmentController::TYPE_NAME);
    types.RegisterComponent<SimpleGameManager>(SimpleGameManager::TYPE_NAME);
    types.RegisterComponent<SimpleOptionController>(SimpleOptionController::TYPE_NAME);
    // The last delegated group, filled in by a helper that works on the same registry as the lines
    // above.
    RegisterStoryLevelExtrasTypes(types);
    (void)types;
}

// Only records what is to run at startup; the model is not started by this call itself. The
// function therefore has to be called before the runtime reaches the phase named below, or the
// hook would come too late for it.
void RegisterStartup(engine::Runtime& runtime) {
    // The kit adds its startup work first, so it is already recorded when the game's hook is
    // added.
    kit::RegisterStartup(runtime);
    // The phase is chosen so that the model starts before a scene is loaded, which means scene
    // objects can count on it from their first callback. The lambda captures nothing, so it does
    // not depend on the lifetime of any object here. Moving this to a later phase would let scenes
    // wake up before the model has started.
    runtime.AddStartupHook(engine::StartupPhase::BeforeSceneLoad, [] { ModelController::OnAppStart(); });
}

}  // namespace game
