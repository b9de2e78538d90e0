/*
 * Owns the objects, scenes, hooks, routines and services of a running game and drives them frame
 * by frame. Boot runs the startup hooks around the first scene load; Step then advances the clock
 * and runs Start, Update, routines and LateUpdate, with due destroys and a requested scene change
 * at the end. Behaviours take part through an update list whose slots are nulled when one leaves
 * and closed up at the end of the frame, so callbacks may enable, disable or destroy while the
 * list is walked. A standard exception from a hook or callback is logged and the frame goes on.
 */
#include "platform/engine/Runtime.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/EngineTypes.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace {
Runtime* current = nullptr;
}

const char* ToString(StartupPhase p) {
    switch (p) {
        case StartupPhase::SubsystemRegistration:
            return "SubsystemRegistration";
        case StartupPhase::AfterAssembliesLoaded:
            return "AfterAssembliesLoaded";
        case StartupPhase::BeforeSplashScreen:
            return "BeforeSplashScreen";
        case StartupPhase::BeforeSceneLoad:
            return "BeforeSceneLoad";
        case StartupPhase::AfterSceneLoad:
            return "AfterSceneLoad";
    }
    return "";
}

struct Runtime::RoutineEntry {
    uint64_t id = 0;
    Ref<Behaviour> host;
    std::vector<Routine::Handle> stack;  // outermost first; the last one runs
    bool dead = false;

    // Goes innermost first, because a nested routine may refer to locals of the one awaiting it.
    // Release has emptied the Routine objects, so this stack is the sole owner of the frames.
    void DestroyFrames() {
        while (!stack.empty()) {
            stack.back().destroy();
            stack.pop_back();
        }
    }
};

Runtime* Runtime::Current() {
    return current;
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    // Runtimes nest like a stack: the destructor puts the previous one back, so they must be
    // destroyed in reverse order of creation.
    previous_ = current;
    current = this;
    log_.SetCapture(options_.captureLog);
    log_.SetEcho(options_.echoLog);
    device_.developmentMode = options_.developmentMode;
    rng_.InitState(options_.seed);

    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zbgame-XXXXXX").string();
        // mkdtemp replaces the X's in place with a unique suffix. Just a folder made here counts
        // as owned and is deleted later; the fallback is the shared temporary directory, which
        // must survive.
        if (::mkdtemp(tmpl.data())) {
            dataDir_ = tmpl;
            ownsDataDir_ = true;
        } else {
            dataDir_ = std::filesystem::temp_directory_path();
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);

    // This scene is kept outside scenes_, which DoLoadScene clears, so its roots outlive a scene
    // change.
    persistent_.name_ = "DontDestroyOnLoad";
    persistent_.loaded_ = true;
    // An empty scene stands in until the first load, so CreateObject has an active scene to put
    // roots into.
    scenes_.push_back(std::make_unique<Scene>());
    activeScene_ = scenes_.back().get();
    activeScene_->name_ = "Untitled";
    activeScene_->loaded_ = true;

    RegisterTypes(types_);
    resources_ = std::make_unique<Resources>(options_.contentDir);
    prefs_ =
        options_.inMemoryPrefs ? PrefsStore::OpenInMemory() : PrefsStore::OpenFile(dataDir_ / "prefs.sqlite");
    try {
        LoadBuildSettings();
    } catch (...) {
        // No destructor runs for a runtime that failed to construct: undo what it did to the
        // process (the current runtime, its temporary folder) here.
        current = previous_;
        if (ownsDataDir_) {
            std::error_code removeError;
            std::filesystem::remove_all(dataDir_, removeError);
        }
        throw;
    }
}

Runtime::~Runtime() {
    // Objects first (their OnDestroy may still reach services), then the services, newest first.
    std::vector<GameObject*> roots;
    // The roots are copied because DestroyGameObjectNow removes each one from the list it came
    // from.
    for (auto& s : scenes_) roots.insert(roots.end(), s->roots_.begin(), s->roots_.end());
    roots.insert(roots.end(), persistent_.roots_.begin(), persistent_.roots_.end());
    for (GameObject* r : roots) DestroyGameObjectNow(r);
    for (auto& o : objects_)
        if (o) DestroyGameObjectNow(o.get());  // dormant templates and strays
    for (auto& e : routines_) e->DestroyFrames();
    routines_.clear();
    objects_.clear();
    resources_->Clear();
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();
    services_.clear();
    resources_.reset();
    prefs_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    current = previous_;
}

void Runtime::LoadBuildSettings() {
    const auto file = options_.contentDir / "Scenes" / "BuildSettings.json";
    std::ifstream in(file);
    // No settings file means no build scenes, which is allowed; a file that exists but is
    // malformed throws.
    if (!in) return;
    std::string error;
    nlohmann::json doc = JsonText::Parse(JsonText::ReadAll(in), &error);
    if (doc.is_discarded()) throw ContentException(fmt::format("{}: {}", file.string(), error));
    if (!doc.contains("scenes") || !doc["scenes"].is_array())
        throw ContentException(file.string() + ": expected a \"scenes\" array");
    for (size_t i = 0; i < doc["scenes"].size(); ++i) {
        const auto& s = doc["scenes"][i];
        if (!s.is_string())
            throw ContentException(
                fmt::format("{}: \"scenes\" entry {} must be a scene path (a string)", file.string(), i));
        // The position in this list is the build index used for loading, and entry 0 is the
        // default first scene.
        buildScenes_.push_back(s.get<std::string>());
    }
}

int Runtime::BuildIndexOfPath(const std::string& path) const {
    std::string p = path;
    // "Scenes/Main.json" and "Scenes/Main" both find the entry "Scenes/Main".
    if (p.size() > 5 && p.ends_with(".json")) p.resize(p.size() - 5);
    for (size_t i = 0; i < buildScenes_.size(); ++i)
        if (buildScenes_[i] == p) return static_cast<int>(i);
    return -1;
}

void Runtime::AddStartupHook(StartupPhase phase, std::function<void()> hook) {
    startupHooks_.emplace_back(phase, std::move(hook));
}

Subscription Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    // The exception is caught inside the subscribed function, so one failing hook does not cut
    // short the others in its phase.
    return frameHooks_[static_cast<int>(phase)].Subscribe([this, fn = std::move(hook)] {
        try {
            fn();
        } catch (const std::exception& e) {
            ReportException(e, "frame hook");
        }
    });
}

void Runtime::RunStartupPhase(StartupPhase phase) {
    for (size_t i = 0; i < startupHooks_.size(); ++i) {
        if (startupHooks_[i].first != phase) continue;
        // The hook is copied because it may add further hooks, and growing the vector would move
        // the one being run. The size is read again each round, so a hook added for the current
        // phase still runs in it.
        auto fn = startupHooks_[i].second;
        try {
            fn();
        } catch (const std::exception& e) {
            ReportException(e, ToString(phase));
        }
    }
}

void Runtime::RunFrameHooks(FramePhase phase) {
    frameHooks_[static_cast<int>(phase)].Invoke();
}

void Runtime::Boot(const std::string& firstScene) {
    if (booted_) return;
    booted_ = true;
    // With no name given, the first build scene is used. A name such as "Main" is tried as it
    // stands and then as "Scenes/Main"; if neither matches, the startup phases still run but no
    // scene is loaded.
    int index = firstScene.empty() ? (buildScenes_.empty() ? -1 : 0) : BuildIndexOfPath(firstScene);
    if (index < 0 && !firstScene.empty()) index = BuildIndexOfPath("Scenes/" + firstScene);
    firstSceneIndex_ = index;
    RunStartupPhase(StartupPhase::SubsystemRegistration);
    RunStartupPhase(StartupPhase::AfterAssembliesLoaded);
    RunStartupPhase(StartupPhase::BeforeSplashScreen);
    RunStartupPhase(StartupPhase::BeforeSceneLoad);
    if (index >= 0) DoLoadScene(index);
    RunStartupPhase(StartupPhase::AfterSceneLoad);
}

void Runtime::ReportException(const std::exception& e, const char* /*where*/) {
    Debug::LogException(e);
}

void Runtime::Step(float dt) {
    clock_.Advance(dt);
    input_.BeginFrame();
    RunFrameHooks(FramePhase::Input);

    // The count is fixed before any Start runs. With ten entries, a behaviour enabled by a Start
    // or Update lands in slot 10 or later, so its own Start and Update wait for the next frame.
    const size_t n = updating_.size();
    for (size_t i = 0; i < n && i < updating_.size(); ++i) {
        Behaviour* b = updating_[i];
        // Listed means enabled on an active object (the list drops a behaviour as it goes inactive),
        // so no walk up the hierarchy is needed for each one each frame.
        if (!b || b->started_ || !b->enabledCalled_) continue;
        // Set before the call, so a Start that throws is not repeated every frame; the behaviour
        // still gets its Update.
        b->started_ = true;
        try {
            b->Start();
        } catch (const std::exception& e) {
            ReportException(e, "Start");
        }
    }
    for (size_t i = 0; i < n && i < updating_.size(); ++i) {
        Behaviour* b = updating_[i];
        if (!b || !b->started_ || !b->enabledCalled_) continue;
        try {
            b->Update();
        } catch (const std::exception& e) {
            ReportException(e, "Update");
        }
    }
    RunRoutines();
    RunFrameHooks(FramePhase::AfterRoutines);
    // The count is taken anew, so a behaviour that had already started and was enabled again
    // during this frame gets its LateUpdate. One that has not started yet is passed over by the
    // test below.
    const size_t m = updating_.size();
    for (size_t i = 0; i < m && i < updating_.size(); ++i) {
        Behaviour* b = updating_[i];
        if (!b || !b->started_ || !b->enabledCalled_) continue;
        try {
            b->LateUpdate();
        } catch (const std::exception& e) {
            ReportException(e, "LateUpdate");
        }
    }
    RunFrameHooks(FramePhase::LateFrame);
    EndOfFrame();
}

void Runtime::EndOfFrame() {
    if (!pendingDestroys_.empty()) {
        // Collect first: OnDestroy may ask for more destroys.
        std::vector<Object*> due;
        for (auto it = pendingDestroys_.begin(); it != pendingDestroys_.end();) {
            Object* o = it->target.Get();
            if (!o) {
                it = pendingDestroys_.erase(it);
            } else if (it->at <= clock_.time) {
                due.push_back(o);
                it = pendingDestroys_.erase(it);
            } else {
                ++it;
            }
        }
        // One destroy can take other due objects with it. If a parent and its child are both due,
        // destroying the parent frees the child, whose Ref then gives null and is skipped.
        // Destroys requested by an OnDestroy stay in pendingDestroys_ until the next frame's end.
        std::vector<Ref<Object>> refs(due.begin(), due.end());
        for (auto& r : refs)
            if (Object* o = r.Get()) DestroyNow(o);
    }
    CompactStores();
    if (pendingScene_ >= 0) {
        const int index = pendingScene_;
        // Cleared before the load, so that a request made while the new scene is being built is
        // kept for the next frame's end, and a load that throws is not tried again.
        pendingScene_ = -1;
        DoLoadScene(index);
    }
}

void Runtime::CompactStores() {
    if (updatingDirty_) {
        updatingDirty_ = false;
        size_t w = 0;
        for (size_t r = 0; r < updating_.size(); ++r) {
            if (!updating_[r]) continue;
            // Closing the gaps keeps the update order, and each moved behaviour must learn its new
            // slot: [A, null, C] becomes [A, C] and C goes from slot 2 to 1.
            updating_[w] = updating_[r];
            updating_[w]->updateSlot_ = static_cast<int>(w);
            ++w;
        }
        updating_.resize(w);
    }
    // Compaction waits until more than 64 slots are empty and they make up over half the store: 65
    // of 129 triggers it, 65 of 130 does not. This keeps the cost of moving entries rare.
    if (deadObjects_ > 64 && deadObjects_ * 2 > objects_.size()) {
        size_t w = 0;
        for (size_t r = 0; r < objects_.size(); ++r) {
            if (!objects_[r]) continue;
            if (w != r) objects_[w] = std::move(objects_[r]);
            // DestroyGameObjectNow finds the owning slot through this index, so it must follow
            // every move.
            objects_[w]->storeIndex_ = w;
            ++w;
        }
        objects_.resize(w);
        deadObjects_ = 0;
    }
}

// ---- objects ----

GameObject* Runtime::CreateObject(const std::string& name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->name_ = name;
    go->storeIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    ++liveObjects_;
    Transform* t = go->transform();
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        // A child of a dormant template is dormant too. Its scene_ is not set here; just
        // parentless objects are listed in a scene.
        go->dormant_ = parent->gameObject()->dormant_;
        parent->OnPlacementChanged();
    } else {
        go->scene_ = activeScene_;
        activeScene_->roots_.push_back(go);
    }
    return go;
}

Object* Runtime::FindById(int64_t id) const {
    // A linear search through every object and its components, dormant templates included, so its
    // cost grows with the whole store.
    for (auto& o : objects_) {
        if (!o) continue;
        if (o->GetInstanceID() == id) return o.get();
        for (auto& c : o->components_)
            if (c->GetInstanceID() == id) return c.get();
    }
    return nullptr;
}

void Runtime::Destroy(Object* obj, float delay) {
    if (!obj) return;
    // Without a delay the due time is minus infinity, so the next EndOfFrame takes the object
    // whatever the clock says. A delay counts in game time: 1.5 asked for at time 10 falls due at
    // 11.5.
    pendingDestroys_.push_back(
        {Ref<Object>(obj), delay > 0 ? clock_.time + delay : -std::numeric_limits<double>::infinity()});
}

void Runtime::DestroyImmediate(Object* obj) {
    if (obj) DestroyNow(obj);
}

void Runtime::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    } else if (dynamic_cast<Asset*>(obj)) {
        Debug::LogError("Destroying assets is not permitted to avoid data loss.");
    }
}

static void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform()->Children()) CollectSubtree(c->gameObject(), out);
}

// Works in passes over the whole subtree: disable, then OnDestroy, then free. During the callbacks
// every object of the subtree is therefore still in memory, and one component can still reach
// another.
void Runtime::DestroyGameObjectNow(GameObject* go) {
    if (go->destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // Read before any callback runs, since a callback could change the answer.
    const bool active = go->activeInHierarchy() && !go->dormant_;
    // The whole subtree is flagged first, so a callback that destroys one of these objects returns
    // at the guard above instead of freeing it midway.
    for (GameObject* o : subtree) o->destroying_ = true;
    for (GameObject* o : subtree) {
        // Indexing rather than iterators, because a callback may add components and move the
        // vector's storage.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            auto* b = o->components_[i]->As<Behaviour>();
            if (!b) continue;
            StopRoutinesOf(b);
            if (b->enabledCalled_) {
                // Cleared before OnDisable, so that a nested call does not run the callback a
                // second time.
                b->enabledCalled_ = false;
                OnBehaviourActiveChanged(b, false);
                if (active) {
                    try {
                        b->OnDisable();
                    } catch (const std::exception& e) {
                        ReportException(e, "OnDisable");
                    }
                }
            }
        }
    }
    for (GameObject* o : subtree) {
        if (o->dormant_) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // A component that never awoke gets no OnDestroy.
            if (!c->awoken_ || c->destroying_) continue;
            try {
                c->OnDestroy();
            } catch (const std::exception& e) {
                ReportException(e, "OnDestroy");
            }
        }
    }
    // Detach the root from its parent or scene.
    Transform* t = go->transform();
    if (Transform* p = t->parent_) {
        auto& v = p->children_;
        v.erase(std::remove(v.begin(), v.end(), t), v.end());
        t->parent_ = nullptr;
    } else if (go->scene_) {
        auto& v = go->scene_->roots_;
        v.erase(std::remove(v.begin(), v.end(), go), v.end());
        go->scene_ = nullptr;
    }
    // The list has parents before children, so walking it backwards frees the children first.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->components_) {
            c->destroying_ = true;
            // A callback may have put the behaviour back on the update list; its slot must be
            // nulled before the memory goes.
            if (auto* b = c->As<Behaviour>(); b && b->updateSlot_ >= 0) OnBehaviourActiveChanged(b, false);
        }
        const size_t idx = o->storeIndex_;
        if (idx < objects_.size() && objects_[idx].get() == o) {
            // This frees the object with its components. The slot stays behind as null, so the
            // storeIndex_ of the others remains valid until CompactStores.
            objects_[idx].reset();
            ++deadObjects_;
            --liveObjects_;
        }
    }
}

void Runtime::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    GameObject* go = c->gameObject();
    // A Transform goes only with its object, since the hierarchy runs through it.
    if (go && go->transform() == c) {
        Debug::LogError(
            "Can't destroy Transform component of '" + go->name() +
            "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
        return;
    }
    if (auto* b = c->As<Behaviour>()) {
        StopRoutinesOf(b);
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            OnBehaviourActiveChanged(b, false);
            try {
                b->OnDisable();
            } catch (const std::exception& e) {
                ReportException(e, "OnDisable");
            }
        }
        // OnDisable may have enabled the behaviour again, and a slot left behind would point to
        // freed memory.
        if (b->updateSlot_ >= 0) OnBehaviourActiveChanged(b, false);
    }
    if (c->awoken_ && go && !go->dormant_) {
        try {
            c->OnDestroy();
        } catch (const std::exception& e) {
            ReportException(e, "OnDestroy");
        }
    }
    c->destroying_ = true;
    if (go) {
        // The component is looked up after the callbacks, which may have changed the list.
        auto& v = go->components_;
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == c) {
                v.erase(it);
                break;
            }
    }
}

void Runtime::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Transform* t = go->transform();
    if (t->parent_) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    if (go->scene_ == &persistent_) return;
    if (go->scene_) {
        auto& v = go->scene_->roots_;
        v.erase(std::remove(v.begin(), v.end(), go), v.end());
    }
    // Moving the root is enough to keep the whole tree, because a scene load destroys just the old
    // scene's roots and what hangs below them.
    go->scene_ = &persistent_;
    persistent_.roots_.push_back(go);
}

// An updateSlot_ of -1 means not listed, so repeated calls with the same state do nothing. Leaving
// nulls the slot instead of erasing it, because Step may be walking the list and the other slots
// must not shift.
void Runtime::OnBehaviourActiveChanged(Behaviour* b, bool nowActive) {
    if (nowActive) {
        if (b->updateSlot_ >= 0) return;
        b->updateSlot_ = static_cast<int>(updating_.size());
        updating_.push_back(b);
    } else if (b->updateSlot_ >= 0) {
        updating_[static_cast<size_t>(b->updateSlot_)] = nullptr;
        b->updateSlot_ = -1;
        updatingDirty_ = true;
    }
}

void Runtime::WakeObject(GameObject* go) {
    // Dormancy has to end first: StartRoutine refuses a dormant host, so a routine started during
    // activation would be turned down.
    go->SetDormant(false);
    if (go->activeInHierarchy()) go->PropagateActive(true);
}

void Runtime::RaiseFocus(bool hasFocus) {
    // A copy made of Refs, because a handler may destroy behaviours or change the list; those gone
    // by their turn are skipped.
    std::vector<Ref<Behaviour>> targets(updating_.begin(), updating_.end());
    for (auto& r : targets)
        if (Behaviour* b = r.Get()) {
            try {
                b->OnApplicationFocus(hasFocus);
            } catch (const std::exception& e) {
                ReportException(e, "OnApplicationFocus");
            }
        }
}

void Runtime::RaisePause(bool paused) {
    std::vector<Ref<Behaviour>> targets(updating_.begin(), updating_.end());
    for (auto& r : targets)
        if (Behaviour* b = r.Get()) {
            try {
                b->OnApplicationPause(paused);
            } catch (const std::exception& e) {
                ReportException(e, "OnApplicationPause");
            }
        }
}

// ---- scenes ----

void Runtime::RequestSceneLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
        Debug::LogError(
            fmt::format("Scene with build index: {} couldn't be loaded because it has not been added to the "
                        "build settings.",
                        buildIndex));
        return;
    }
    // The load waits for EndOfFrame, so no callback loses its scene midway. A later request in the
    // same frame replaces this one.
    pendingScene_ = buildIndex;
}

void Runtime::LoadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size()))
        throw ArgumentOutOfRangeException("buildIndex");
    DoLoadScene(buildIndex);
}

void Runtime::DoLoadScene(int buildIndex) {
    const std::string path = buildScenes_[static_cast<size_t>(buildIndex)];
    const auto file = options_.contentDir / (path + ".json");
    std::ifstream in(file);
    if (!in) throw ContentException(file.string() + ": scene file not found");
    std::string error;
    // The file is read and parsed before the old scene is touched, so a missing or malformed one
    // throws with the current scene still in place. An error raised while building comes after the
    // old scene has gone.
    nlohmann::json doc = JsonText::Parse(JsonText::ReadAll(in), &error);
    if (doc.is_discarded()) throw ContentException(fmt::format("{}: {}", file.string(), error));

    Scene* old = activeScene_;
    std::vector<GameObject*> roots = old->roots_;
    for (GameObject* r : roots)
        if (r && !r->destroying_) DestroyGameObjectNow(r);
    old->loaded_ = false;
    sceneUnloaded(*old);

    auto scene = std::make_unique<Scene>();
    scene->path_ = path;
    scene->name_ = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    scene->buildIndex_ = buildIndex;
    scene->loaded_ = true;
    Scene* s = scene.get();
    scenes_.clear();  // the old scene object goes; nothing refers to it any more
    scenes_.push_back(std::move(scene));
    // Set before building, because CreateObject puts new roots into the active scene.
    activeScene_ = s;

    ObjectBuilder builder(*this, file.string());
    builder.BuildScene(doc, *s);
    sceneLoaded(*s);
}

// ---- routines ----

RoutineHandle Runtime::StartRoutine(Behaviour* host, Routine routine) {
    // When the start is refused, the Routine parameter still owns the coroutine and destroys it on
    // return.
    if (!routine) return {};
    if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy() ||
        host->gameObject()->dormant_) {
        Debug::LogError(
            fmt::format("Coroutine couldn't be started because the the game object '{}' is inactive!",
                        host && host->gameObject() ? host->gameObject()->name() : std::string("null")));
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = ++nextRoutineId_;
    entry->host = host;
    entry->stack.reserve(4);
    entry->stack.push_back(routine.Release());
    // The entry lives on the heap, so this pointer holds even if the routine starts others and
    // routines_ grows.
    RoutineEntry* e = entry.get();
    routines_.push_back(std::move(entry));
    const RoutineHandle handle{e->id};
    // The routine runs at once up to its first wait, before the caller gets the handle. One that
    // ends right away still returns a handle, and its dead entry is erased by the next
    // RunRoutines.
    if (!ResumeEntry(*e)) {
        e->dead = true;
        if (executing_ != e) e->DestroyFrames();
    }
    return handle;
}

// Runs the entry until it waits or ends; false once it has ended.
bool Runtime::ResumeEntry(RoutineEntry& e) {
    // A routine may start another, which runs inside this call, so the outer entry is restored
    // afterwards.
    RoutineEntry* outer = executing_;
    executing_ = &e;
    bool alive = true;
    while (!e.dead && !e.stack.empty()) {
        Routine::Handle top = e.stack.back();
        // The old wait may hold a pointer to a predicate inside an awaiter that dies once the
        // coroutine goes on.
        top.promise().wait = {};
        top.resume();
        if (e.dead) break;
        // An error in a nested routine ends the whole stack: it is logged here and not thrown into
        // the routine that awaits it.
        if (auto err = top.promise().error) {
            top.promise().error = nullptr;
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& ex) {
                ReportException(ex, "routine");
            } catch (...) {
                Debug::LogException("UnknownException", "routine failed");
            }
            alive = false;
            break;
        }
        if (auto child = top.promise().child) {
            top.promise().child = {};
            e.stack.push_back(child);
            continue;  // a nested routine runs at once
        }
        if (top.done()) {
            top.destroy();
            e.stack.pop_back();
            continue;  // the parent goes on at once
        }
        break;  // waiting
    }
    executing_ = outer;
    if (e.dead || e.stack.empty()) alive = false;
    return alive;
}

void Runtime::RunRoutines() {
    inRoutines_ = true;
    // Routines started during this pass are appended past n and have already run to their first
    // wait, so their next turn is in a later frame.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.dead) continue;
        Behaviour* host = e.host.Get();
        // An inactive host ends its routines for good; activating it again does not bring them
        // back. The test looks at the object, not at whether the behaviour is enabled.
        if (!host || !host->gameObject()->activeInHierarchy()) {
            e.dead = true;
            e.DestroyFrames();
            continue;
        }
        if (e.stack.empty()) continue;
        const detail::WaitState& w = e.stack.back().promise().wait;
        bool ready = false;
        switch (w.kind) {
            case detail::WaitKind::None:
            case detail::WaitKind::Frame:
                ready = clock_.frameCount > w.frame;
                break;
            case detail::WaitKind::GameTime:
                // Both tests must hold, so even WaitSeconds{0} takes until the next frame. A wait
                // of 0.25 begun at time 1.0 with steps of 0.1 ends in the frame at 1.3, the first
                // at or past 1.25.
                ready = clock_.frameCount > w.frame && clock_.time >= w.until;
                break;
            case detail::WaitKind::RealTime:
                ready = clock_.frameCount > w.frame && clock_.unscaledTime >= w.until;
                break;
            case detail::WaitKind::Until:
                // The frame test comes first, so the predicate is not called again in the frame
                // the wait began in.
                ready = clock_.frameCount > w.frame && (*w.predicate)();
                break;
            case detail::WaitKind::While:
                ready = clock_.frameCount > w.frame && !(*w.predicate)();
                break;
        }
        if (!ready) continue;
        if (!ResumeEntry(e)) {
            e.dead = true;
            e.DestroyFrames();
        }
    }
    inRoutines_ = false;
    // Dead entries are erased after the loop, because a routine may stop others while it runs and
    // the indices must hold until then.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead; });
}

void Runtime::StopRoutine(RoutineHandle h) {
    for (auto& e : routines_)
        if (e->id == h.id && !e->dead) {
            e->dead = true;
            // A coroutine may be destroyed only while suspended. A routine that stops itself is
            // still running, so it is just marked; ResumeEntry then returns false and its caller
            // destroys the frames.
            if (executing_ != e.get()) e->DestroyFrames();
            return;
        }
}

void Runtime::StopRoutinesOf(const Behaviour* host) {
    for (auto& e : routines_)
        if (!e->dead && e->host.Get() == host) {
            e->dead = true;
            if (executing_ != e.get()) e->DestroyFrames();
        }
}

size_t Runtime::LiveRoutines() const {
    // Stopped entries stay in the list until the next sweep, so its size would count too many.
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->dead; }));
}

}  // namespace engine
