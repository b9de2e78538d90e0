/*
 * Builds the one object that owns all the models and publishes it for the rest of the game.
 * OnAppStart calls Initialize at once unless the starting scene is the loader, which leaves that
 * call to the loader. Initialize makes the object and runs Create, which migrates the store, loads
 * the assets, builds the models, sets the shared instance and then serves the receivers queued by
 * GetInstanceLazy. OnDestroy withdraws the instance again.
 */
#include "game/Model/ModelController.h"

#include <exception>

#include "game/CharacterSkins/CharacterSkinRegistry.h"
#include "game/Model/ChapterRepoModel.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/DanceLevels/BuildDanceLevelIndex.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/Levels/BuildLevelIndex.h"
#include "game/Model/Levels/LevelSequence.h"
#include "game/Model/Migrations/DataMigrationUtil.h"
#include "game/Model/MysteryBoxModel.h"
#include "game/Model/SettingsData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"

namespace game {

// Defined here and not in the header because destroying the unique_ptr members needs the full
// model types, which the header only declares.
ModelController::ModelController() = default;
ModelController::~ModelController() = default;

// The instance and the receiver queue are a service of the current Runtime, not static variables,
// so they belong to that Runtime.
ModelController::Statics& ModelController::State() {
    return engine::Runtime::Current()->GetService<Statics>();
}

std::string ModelController::StartingSceneName() {
    engine::Runtime& rt = *engine::Runtime::Current();
    // A negative build index means that no scene of the build is active yet. With an empty build
    // list there is nothing else to go by, so the active scene's name is used then too.
    if (rt.ActiveScene().buildIndex() >= 0 || rt.BuildScenes().empty()) return rt.ActiveScene().name();
    // The scene Boot was asked for, which in development need not be the first of the build.
    const int first = rt.FirstSceneIndex();
    // A negative first index falls back to entry 0, which exists because the empty list was
    // handled above.
    const std::string& path = rt.BuildScenes()[first >= 0 ? static_cast<size_t>(first) : 0];
    const auto slash = path.rfind('/');
    // "Scenes/Loader" gives "Loader", the form that OnAppStart compares with LOADER_SCENE_NAME.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ModelController::OnAppStart() {
    if (IsInitialized())
        throw engine::InvalidOperationException("ModelController was initialized before LoaderScene");
    if (StartingSceneName() != LOADER_SCENE_NAME) Initialize();
}

void ModelController::Initialize() {
    if (IsInitialized()) throw engine::InvalidOperationException("Model controller was already initialized.");
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    engine::DontDestroyOnLoad(go);
    auto* root = go->AddComponent<ModelController>();
    try {
        // The instance is set inside Create after the last model, so an error before that point
        // leaves IsInitialized() false.
        root->Create();
    } catch (...) {
        // Half-built models must not be reachable; a later Initialize starts from scratch.
        engine::Destroy(go);
        throw;
    }
}

bool ModelController::IsInitialized() {
    return static_cast<bool>(State().instance);
}

ModelController& ModelController::Instance() {
    ModelController* root = State().instance.Get();
    if (!root)
        throw engine::InvalidOperationException(
            "ModelController is not initialized yet. In case you need to call the model during loading "
            "scene, you "
            "better off with GetInstanceLazy()");
    return *root;
}

void ModelController::GetInstanceLazy(InstanceReceiver instanceReceiver) {
    if (ModelController* root = State().instance.Get()) {
        instanceReceiver(*root);
        return;
    }
    // The receiver may wait here for a long time, so whatever it captures must still be alive when
    // the root is built.
    State().lazyInstanceReceivers.push_back(std::move(instanceReceiver));
}

void ModelController::ProcessLazyInstanceReceivers() {
    // Raises when there is no root, before the queue is touched, so the waiting receivers are
    // kept.
    ModelController& root = Instance();
    // Taken out first: a receiver that raises, or one that queues another, cannot make any
    // receiver run twice.
    std::vector<InstanceReceiver> receivers = std::move(State().lazyInstanceReceivers);
    State().lazyInstanceReceivers.clear();
    for (auto& receiver : receivers) {
        try {
            // The instance is already set, so a receiver that calls GetInstanceLazy itself is
            // answered at once and not queued.
            receiver(root);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
}

void ModelController::Awake() {
    // While the first root is being built nothing is published, so it passes. The comparison keeps
    // the published root from refusing itself.
    if (IsInitialized() && State().instance.Get() != this) {
        engine::Destroy(this);
        throw engine::InvalidOperationException("Only one instance of ModelController is allowed.");
    }
}

void ModelController::Create() {
    Statics& state = State();
    // Must come before the models, whose constructors may read the store: MysteryBoxModel loads
    // its saved flags while it is built.
    DataMigrationUtil::TryMigrateData();

    // All assets are fetched first, so one that fails to load stops the build before any model
    // exists.
    BuildLevelIndex& buildLevelIndex = BuildLevelIndex::Instance();
    BuildDanceLevelIndex& buildDanceLevelIndex = BuildDanceLevelIndex::Instance();
    LevelSequence& defaultLevelSequence = LevelSequence::DefaultInstance();
    CharacterSkinRegistry& skinRegistry = CharacterSkinRegistry::Instance();

    // The order follows the constructor arguments. GameData needs the level repository, the fail
    // recap and chapter models need both, and the mystery boxes need GameData and the skins.
    // Moving a line above one it depends on would dereference an empty pointer.
    levelRepoModel_ =
        std::make_unique<game::LevelRepoModel>(buildLevelIndex, buildDanceLevelIndex, defaultLevelSequence);
    gameData_ = std::make_unique<game::GameData>(*levelRepoModel_);
    settingsData_ = std::make_unique<game::SettingsData>();
    failRecapModel_ = std::make_unique<game::FailRecapModel>(*gameData_, *levelRepoModel_);
    chapterRepoModel_ = std::make_unique<game::ChapterRepoModel>(*levelRepoModel_, *gameData_);
    characterSkinModel_ = std::make_unique<game::CharacterSkinModel>(skinRegistry);
    mysteryBoxModel_ = std::make_unique<game::MysteryBoxModel>(*gameData_, *characterSkinModel_);

    // Must precede the next call, which gets the root through Instance() and would raise without
    // it.
    state.instance = this;
    ProcessLazyInstanceReceivers();
}

void ModelController::OnDestroy() {
    // A refused second root or one whose build failed is also destroyed; the check keeps it from
    // clearing the published instance.
    if (State().instance.Get() == this) State().instance = nullptr;
}

}  // namespace game
