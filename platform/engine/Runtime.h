#pragma once
// One running game process: the current scene, objects kept across scenes, the clock, resources,
// preferences, the log, input and the process-wide services. Runtime::Current() reaches it; a new
// runtime gives fresh singletons, so tests never share state.
//
// Frame order, each Step(dt): clock → input events (Input hooks) → Start of behaviours due, then
// Update → routines and timed calls due → AfterRoutines hooks (tweens) → LateUpdate → LateFrame
// hooks → end of frame: deferred destroys, then a pending scene load.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PrefsStore.h"
#include "platform/engine/RandomGenerator.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeId.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

// Start-up phases, run once each, in this order.
enum class StartupPhase {
    SubsystemRegistration,
    AfterAssembliesLoaded,
    BeforeSplashScreen,
    BeforeSceneLoad,
    AfterSceneLoad,  // the runtime is initialized: the first scene has loaded
};
const char* ToString(StartupPhase p);

enum class FramePhase {
    Input,          // after the frame's input events are queued, before Update (UI event system)
    AfterRoutines,  // after routines, before LateUpdate (tweens)
    LateFrame,      // after LateUpdate (audio mixer, notifications, front-end redraws)
};

struct RuntimeOptions {
    std::filesystem::path contentDir = "content";
    std::filesystem::path dataDir;  // persistent data path; empty: a fresh temporary folder
    bool inMemoryPrefs = false;     // true: preferences are never written to disk
    uint32_t seed = 0;
    bool developmentMode = false;
    bool echoLog = false;  // print every log line to standard error
    bool captureLog = false;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime made last and not yet destroyed.
    static Runtime* Current();

    const RuntimeOptions& Options() const { return options_; }
    TypeRegistry& Types() { return types_; }
    Resources& Assets() { return *resources_; }
    PrefsStore& Prefs() { return *prefs_; }
    LogSink& Log() { return log_; }
    Clock& GetClock() { return clock_; }
    InputState& GetInput() { return input_; }
    RandomGenerator& Rng() { return rng_; }
    DeviceState& Device() { return device_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    // Process-wide services by type, made on first use and destroyed with the runtime, after its
    // objects, in reverse order of creation. Keyed by TypeId: two services of one name in
    // different anonymous namespaces are two services.
    template <typename T>
    T& GetService() {
        auto it = services_.find(TypeIdOf<T>());
        if (it != services_.end()) return *static_cast<T*>(it->second);
        auto owned = std::make_shared<T>();
        T* raw = owned.get();
        services_[TypeIdOf<T>()] = raw;
        serviceOrder_.push_back(std::shared_ptr<void>(owned));
        return *raw;
    }
    template <typename T>
    T* FindService() {
        auto it = services_.find(TypeIdOf<T>());
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    void AddStartupHook(StartupPhase phase, std::function<void()> hook);
    // Runs every frame in its phase until the returned subscription ends.
    [[nodiscard]] Subscription AddFrameHook(FramePhase phase, std::function<void()> hook);

    // Runs the start-up phases and loads the first scene of the build list (or the named one).
    void Boot(const std::string& firstScene = {});
    bool Booted() const { return booted_; }
    void Step(float dt);
    int64_t FrameCount() const { return clock_.frameCount; }

    void RaiseFocus(bool hasFocus);
    void RaisePause(bool paused);
    bool QuitRequested() const { return device_.quitRequested; }

    // Objects.
    GameObject* CreateObject(const std::string& name, Transform* parent);
    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(GameObject* go);
    template <typename F>
    void ForEachObject(F&& f) {
        for (size_t i = 0; i < objects_.size(); ++i) {
            GameObject* go = objects_[i].get();
            if (go && !go->IsDestroying() && !go->IsPrefabAsset()) f(go);
        }
    }
    size_t ObjectCount() const { return liveObjects_; }
    Object* FindById(int64_t id) const;

    // Scenes.
    Scene& ActiveScene() { return *activeScene_; }
    Scene& PersistentScene() { return persistent_; }
    void RequestSceneLoad(int buildIndex);
    const std::vector<std::string>& BuildScenes() const { return buildScenes_; }
    // The build index Boot loads first (known to the start-up hooks before it loads); -1 for none.
    int FirstSceneIndex() const { return firstSceneIndex_; }
    int BuildIndexOfPath(const std::string& path) const;
    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    // Loads the scene at once, outside the frame (tests, tools).
    void LoadSceneNow(int buildIndex);

    // Routines.
    RoutineHandle StartRoutine(Behaviour* host, Routine routine);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(const Behaviour* host);
    size_t LiveRoutines() const;

    // Objects woken and updated (internal to the engine).
    void OnBehaviourActiveChanged(Behaviour* b, bool nowActive);
    void WakeObject(GameObject* go);  // Awake and OnEnable down a newly built tree
    void ReportException(const std::exception& e, const char* where);

private:
    friend class GameObject;
    friend class Transform;
    struct RoutineEntry;
    struct PendingDestroy {
        Ref<Object> target;
        double at;
    };
    void RunStartupPhase(StartupPhase phase);
    void RunFrameHooks(FramePhase phase);
    void RunRoutines();
    bool ResumeEntry(RoutineEntry& e);
    void EndOfFrame();
    void DoLoadScene(int buildIndex);
    void DestroyNow(Object* obj);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void LoadBuildSettings();
    void CompactStores();
    size_t deadObjects_ = 0;

    RuntimeOptions options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    Runtime* previous_ = nullptr;
    TypeRegistry types_;
    LogSink log_;
    Clock clock_;
    InputState input_;
    RandomGenerator rng_;
    DeviceState device_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<PrefsStore> prefs_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t liveObjects_ = 0;
    std::vector<Behaviour*> updating_;  // enabled behaviours on active objects; null = removed
    bool updatingDirty_ = false;
    std::vector<PendingDestroy> pendingDestroys_;

    Scene persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::vector<std::string> buildScenes_;
    int pendingScene_ = -1;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    uint64_t nextRoutineId_ = 0;
    bool inRoutines_ = false;

    std::vector<std::pair<StartupPhase, std::function<void()>>> startupHooks_;
    Event<> frameHooks_[3];
    RoutineEntry* executing_ = nullptr;
    bool booted_ = false;
    int firstSceneIndex_ = -1;

    std::unordered_map<TypeId, void*> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
};

}  // namespace engine
