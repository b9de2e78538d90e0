#include "game/GameTypes.h"

#include "game/Common/AudioManager.h"
#include "game/Common/ServiceCoroutineHelper.h"
#include "game/Common/UI/AnimationEventReceiver.h"
#include "game/Common/UI/ButtonWithPressedContentOffset.h"
#include "game/Common/UI/CreatePrefabButton.h"
#include "game/Common/UI/DynamicPosition.h"
#include "game/Common/UI/FlyingMoneyBillEffect.h"
#include "game/Common/UI/FullScreenSafeArea.h"
#include "game/Common/UI/NoConnectionPopup.h"
#include "game/Common/UI/ReferenceSafeArea.h"
#include "game/Common/UI/SoftCurrencyIndicator.h"
#include "game/Common/UI/SpineUiEffect.h"
#include "game/Common/DragItemGame/DragInteractionHandler.h"
#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/Common/DragItemGame/DragItemGameTutorEffects.h"
#include "game/Common/DragItemGame/DragItemGameUi.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "game/Common/DragItemGame/TutorialHandDragItemGame.h"
#include "game/Common/DragItemGame/VisualDraggingItem.h"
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
#include "game/DragItemGame/Levels/DigLevelTrafficLight/DigLevelTrafficLight.h"
#include "game/DragItemGame/Levels/DigLevelUnderstageMic/DigLevelUnderstageMic.h"
#include "game/DragItemGame/Levels/DigLevelSnailCooking/DigLevelSnailCooking.h"
#include "game/DragItemGame/Levels/SamplePuzzle/SamplePuzzleLevel.h"
#include "game/DragItemGame/Scenes/DragItemLevelTestScene.h"
#include "game/Scenes/Gameplay/DragItemGameHost.h"
#include "game/Common/UI/TapToPlayScreen.h"
#include "game/Common/UI/TutorialHandOptionButton.h"
#include "game/Common/UI/UiRotator.h"
#include "game/CharacterSkins/CharacterSkinDef.h"
#include "game/Common/TimeScaleManager.h"
#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Common/SceneTransitions/UiFadeScreen.h"
#include "game/CharacterSkins/CharacterSkinRegistry.h"
#include "game/CharacterSkins/SkeletonAttachSet.h"
#include "game/Model/DanceLevels/BuildDanceLevelIndex.h"
#include "game/Model/Levels/BuildLevelIndex.h"
#include "game/Model/Levels/LevelAssetRef.h"
#include "game/Model/Levels/LevelSequence.h"
#include "game/Model/ModelController.h"
#include "game/Model/PlayableCharacterDef.h"
#include "game/Model/PlayerCharacter.h"
#include "game/Scenes/Loader/LoaderPlaceholder.h"
#include "game/Scenes/DanceGame/DanceGameScenePlaceholder.h"
#include "game/Scenes/Gameplay/GameplayScenePlaceholder.h"
#include "game/Utils/BuildInfo.h"
#include "game/Common/Levels/ChangeOutfitOfferHandler.h"
#include "game/Common/Levels/Level192Logic.h"
#include "game/Common/Levels/LevelConfiguration.h"
#include "game/CharacterSkins/SkinnableSkeleton.h"
#include "game/Timeline/CameraFollowAsset.h"
#include "game/Timeline/CameraFollowTrack.h"
#include "game/Timeline/LevelStateSignalReceiver.h"
#include "game/Timeline/LevelStateTrack.h"
#include "game/Timeline/SimpleAudioAsset.h"
#include "game/Timeline/SimpleAudioTrack.h"
#include "game/Timeline/SkeletonSkinAsset.h"
#include "game/Timeline/SkeletonSkinTrack.h"
#include "game/Timeline/StageStateAsset.h"
#include "platform/engine/Runtime.h"
#include "platform/timeline/TimelineTypes.h"

namespace game {

void RegisterTypes(engine::TypeRegistry& types) {
    types.RegisterDataAsset<PlayableCharacterDef>(PlayableCharacterDef::TYPE_NAME);
    types.RegisterDataAsset<LevelAssetRef>(LevelAssetRef::TYPE_NAME);
    types.RegisterDataAsset<LevelSequence>(LevelSequence::TYPE_NAME);
    types.RegisterDataAsset<BuildLevelIndex>(BuildLevelIndex::TYPE_NAME);
    types.RegisterDataAsset<BuildDanceLevelIndex>(BuildDanceLevelIndex::TYPE_NAME);
    types.RegisterDataAsset<SkeletonAttachSet>(SkeletonAttachSet::TYPE_NAME);
    types.RegisterDataAsset<CharacterSkinDef>(CharacterSkinDef::TYPE_NAME);
    types.RegisterDataAsset<CharacterSkinRegistry>(CharacterSkinRegistry::TYPE_NAME);
    types.RegisterComponent<PlayerCharacter>(PlayerCharacter::TYPE_NAME);
    types.RegisterComponent<LoaderPlaceholder>(LoaderPlaceholder::TYPE_NAME);
    types.RegisterComponent<UiFadeScreen>(UiFadeScreen::TYPE_NAME);
    types.RegisterComponent<SceneTransitionManager>(SceneTransitionManager::TYPE_NAME);
    types.RegisterComponent<GameplayScenePlaceholder>(GameplayScenePlaceholder::TYPE_NAME);
    types.RegisterComponent<DanceGameScenePlaceholder>(DanceGameScenePlaceholder::TYPE_NAME);
    types.RegisterDataAsset<BuildInfo>(BuildInfo::RESOURCE_NAME);
    types.RegisterComponent<TimeScaleManager>("TimeScaleManager");
    types.RegisterComponent<DraggableItem>(DraggableItem::TYPE_NAME);
    types.RegisterComponent<VisualDraggingItem>(VisualDraggingItem::TYPE_NAME);
    types.RegisterComponent<DragTarget>(DragTarget::TYPE_NAME);
    types.RegisterComponent<DragInteractionHandler>(DragInteractionHandler::TYPE_NAME);
    types.RegisterComponent<DragItemGameController>(DragItemGameController::TYPE_NAME);
    types.RegisterComponent<DragItemGameUi>(DragItemGameUi::TYPE_NAME);
    types.RegisterComponent<DragItemGameTutorEffects>(DragItemGameTutorEffects::TYPE_NAME);
    types.RegisterComponent<TutorialHandDragItemGame>(TutorialHandDragItemGame::TYPE_NAME);
    types.RegisterComponent<DragItemBaseLevel>(DragItemBaseLevel::TYPE_NAME);
    types.RegisterComponent<SamplePuzzleLevel>(SamplePuzzleLevel::TYPE_NAME);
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
    types.RegisterComponent<DragItemGameHost>(DragItemGameHost::TYPE_NAME);
    types.RegisterComponent<DragItemLevelTestScene>(DragItemLevelTestScene::TYPE_NAME);
    types.RegisterComponent<AudioManager>(AudioManager::TYPE_NAME);
    types.RegisterComponent<ServiceCoroutineHelper>(ServiceCoroutineHelper::TYPE_NAME);
    types.RegisterComponent<AnimationEventReceiver>(AnimationEventReceiver::TYPE_NAME);
    types.RegisterComponent<ButtonWithPressedContentOffset>(ButtonWithPressedContentOffset::TYPE_NAME);
    types.RegisterComponent<CreatePrefabButton>(CreatePrefabButton::TYPE_NAME);
    types.RegisterComponent<DynamicPosition>(DynamicPosition::TYPE_NAME);
    types.RegisterComponent<FlyingMoneyBillEffect>(FlyingMoneyBillEffect::TYPE_NAME);
    types.RegisterComponent<FullScreenSafeArea>(FullScreenSafeArea::TYPE_NAME);
    types.RegisterComponent<NoConnectionPopup>(NoConnectionPopup::TYPE_NAME);
    types.RegisterComponent<ReferenceSafeArea>(ReferenceSafeArea::TYPE_NAME);
    types.RegisterComponent<SoftCurrencyIndicator>(SoftCurrencyIndicator::TYPE_NAME);
    types.RegisterComponent<SpineUiEffect>(SpineUiEffect::TYPE_NAME);
    types.RegisterComponent<TapToPlayScreen>(TapToPlayScreen::TYPE_NAME);
    types.RegisterComponent<TutorialHandOptionButton>(TutorialHandOptionButton::TYPE_NAME);
    types.RegisterComponent<UiRotator>(UiRotator::TYPE_NAME);
    types.RegisterComponent<LevelStateSignalReceiver>(LevelStateSignalReceiver::TYPE_NAME);
    types.RegisterComponent<LevelConfiguration>(LevelConfiguration::TYPE_NAME);
    types.RegisterComponent<Level192Logic>(Level192Logic::TYPE_NAME);
    types.RegisterComponent<SkinnableSkeleton>(SkinnableSkeleton::TYPE_NAME);
    types.RegisterDataAsset<ChangeOutfitOfferHandler>(ChangeOutfitOfferHandler::TYPE_NAME);
    timeline::RegisterTrackType<LevelStateTrack>(types, LevelStateTrack::TYPE_NAME);
    timeline::RegisterClipAsset<StageStateAsset>(types, StageStateAsset::TYPE_NAME);
    timeline::RegisterTrackType<SkeletonSkinTrack>(types, SkeletonSkinTrack::TYPE_NAME);
    timeline::RegisterClipAsset<SkeletonSkinAsset>(types, SkeletonSkinAsset::TYPE_NAME);
    timeline::RegisterTrackType<SimpleAudioTrack>(types, SimpleAudioTrack::TYPE_NAME);
    timeline::RegisterClipAsset<SimpleAudioAsset>(types, SimpleAudioAsset::TYPE_NAME);
    timeline::RegisterTrackType<CameraFollowTrack>(types, CameraFollowTrack::TYPE_NAME);
    timeline::RegisterClipAsset<CameraFollowAsset>(types, CameraFollowAsset::TYPE_NAME);
    (void)types;
}

void RegisterStartup(engine::Runtime& runtime) {
    runtime.AddStartupHook(engine::StartupPhase::BeforeSceneLoad, [] { ModelController::OnAppStart(); });
}

}  // namespace game
