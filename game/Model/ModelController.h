#pragma once
// The root of the game state: runs the data migration once, loads the level and skin assets and
// builds every model, on its own object kept across scenes. Everything reaches the models
// through ModelController::Instance().
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class ChapterRepoModel;
class CharacterSkinModel;
class FailRecapModel;
class GameData;
class LevelRepoModel;
class MysteryBoxModel;
class SettingsData;

class ModelController : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "ModelController";
    // The scene whose loader builds the root itself, once the kit is up.
    static constexpr const char* LOADER_SCENE_NAME = "Loader";

    using InstanceReceiver = std::function<void(ModelController&)>;

    ModelController();
    ~ModelController() override;

    // Start-up hook, before the first scene loads: outside the loader scene the root is built at
    // once (a level scene started directly, in development).
    static void OnAppStart();
    // Builds the root; raises when it exists. A failed build leaves no root behind and its error
    // propagates.
    static void Initialize();
    static bool IsInitialized();
    static ModelController& Instance();
    // At once when the root exists, else when it is built.
    static void GetInstanceLazy(InstanceReceiver instanceReceiver);
    // Each queued receiver once, in order; one that raises is logged and the others still run.
    static void ProcessLazyInstanceReceivers();

    game::LevelRepoModel& LevelRepoModel() const { return *levelRepoModel_; }
    game::GameData& GameData() const { return *gameData_; }
    game::SettingsData& SettingsData() const { return *settingsData_; }
    game::FailRecapModel& FailRecapModel() const { return *failRecapModel_; }
    game::ChapterRepoModel& ChapterRepoModel() const { return *chapterRepoModel_; }
    game::CharacterSkinModel& CharacterSkinModel() const { return *characterSkinModel_; }
    game::MysteryBoxModel& MysteryBoxModel() const { return *mysteryBoxModel_; }

protected:
    // A second root, however it is added, is refused here and removed; the first one stays.
    void Awake() override;
    void OnDestroy() override;

private:
    struct Statics {
        engine::Ref<ModelController> instance;
        std::vector<InstanceReceiver> lazyInstanceReceivers;
    };
    static Statics& State();
    // The scene the start-up hook runs for: the active one once a scene has loaded, else the
    // scene Boot is about to load.
    static std::string StartingSceneName();
    // Migration, assets, models; the root is published only once all of them stand.
    void Create();

    // Built in this order, torn down in reverse.
    std::unique_ptr<game::LevelRepoModel> levelRepoModel_;
    std::unique_ptr<game::GameData> gameData_;
    std::unique_ptr<game::SettingsData> settingsData_;
    std::unique_ptr<game::FailRecapModel> failRecapModel_;
    std::unique_ptr<game::ChapterRepoModel> chapterRepoModel_;
    std::unique_ptr<game::CharacterSkinModel> characterSkinModel_;
    std::unique_ptr<game::MysteryBoxModel> mysteryBoxModel_;
};

}  // namespace game
