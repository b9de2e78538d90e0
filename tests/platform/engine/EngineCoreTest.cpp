/*
 * Pins down the behaviour of the engine core: frame order, routines, destruction, scenes, prefabs,
 * resources, start-up and the reading of JSON content. Probe components write a line to a shared
 * Journal from their hooks, and routines write to the same one, so a test can compare what ran and
 * in what order. The usual path is to build objects, clear the journal, step the world and match
 * the lines. Tests that use scenes call Boot first, since that loads the first scene. The later
 * tests feed malformed JSON and check both the exception type and the place its message names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Fields.h"
#include "platform/engine/JsonNumber.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Objects.h"
#include "platform/engine/OptionalField.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "tests/support/TempDir.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// What probes saw, in order.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
};
// The journal is a service of the current runtime, which is used without a null check, so a world
// must be alive whenever a probe or routine logs.
Journal& J() {
    return Runtime::Current()->GetService<Journal>();
}

class Probe : public Behaviour {
public:
    std::string label = "probe";
    Ref<Probe> partner;
    Ref<GameObject> partnerObject;
    bool throwInUpdate = false;

    // These fields are what content files can set and what cloning carries over; a new field that
    // tests set from JSON has to be added here.
    void Serialize(Fields& f) override {
        f("label", label);
        f("partner", partner);
        f("partnerObject", partnerObject);
    }
    void Awake() override { J().Add(label + ".Awake"); }
    void OnEnable() override { J().Add(label + ".OnEnable"); }
    void Start() override { J().Add(label + ".Start"); }
    void Update() override {
        // The line is added before the throw, so the journal shows the update even when it fails.
        J().Add(label + ".Update");
        if (throwInUpdate) throw InvalidOperationException("update failed");
    }
    void LateUpdate() override { J().Add(label + ".LateUpdate"); }
    void OnDisable() override { J().Add(label + ".OnDisable"); }
    void OnDestroy() override { J().Add(label + ".OnDestroy"); }
};

class CoreTest : public ::testing::Test {
protected:
    // Content files name components by string, so Probe has to be registered before a test boots a
    // scene or loads a prefab that holds one.
    CoreTest() { world.rt().Types().RegisterComponent<Probe>("Probe"); }
    Probe* MakeProbe(const std::string& label, Transform* parent = nullptr) {
        auto* go = GameObject::Create(label, parent);
        auto* p = go->AddComponent<Probe>();
        // The label is set after AddComponent, so hooks that run inside that call log under the
        // default "probe". Tests that match exact lines therefore clear the journal first, or
        // create the probe under an inactive parent.
        p->label = label;
        return p;
    }
    // Returns a reference, so calling clear() on it empties the journal itself.
    std::vector<std::string>& Lines() { return J().lines; }
    test::World world;
};

// The label is taken by value because the coroutine outlives the call that starts it; a reference
// to a temporary would dangle after the first co_await.
Routine Mark(std::string label, int frames) {
    for (int i = 0; i < frames; ++i) {
        J().Add(label + ".routine");
        co_await NextFrame{};
    }
    J().Add(label + ".routine.end");
}

// StartRoutine runs Mark up to its first wait, and that line is cleared. Frame one resumes with i
// = 1 and logs "a.routine"; frame two leaves the loop and logs "a.routine.end". Start appears in
// the first frame alone.
TEST_F(CoreTest, StartRunsBeforeFirstUpdateAndLateUpdateFollowsRoutines) {
    Probe* p = MakeProbe("a");
    p->StartRoutine(Mark("a", 2));
    Lines().clear();
    world.Step();
    world.Step();
    EXPECT_THAT(Lines(), ElementsAre("a.Start", "a.Update", "a.routine", "a.LateUpdate",  //
                                     "a.Update", "a.routine.end", "a.LateUpdate"));
}

TEST_F(CoreTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Probe* p = MakeProbe("a");
    Ref<Probe> ref = p;
    world.Step();
    Lines().clear();
    // Destroy just marks the object: the reference stays valid and the object still gets Update
    // and LateUpdate in the coming step, before OnDisable and OnDestroy.
    Destroy(p->gameObject());
    EXPECT_TRUE(ref);
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.WasDestroyed());
    EXPECT_THAT(Lines(), ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(CoreTest, DelayedDestroyCountsGameTime) {
    Probe* p = MakeProbe("a");
    Ref<Probe> ref = p;
    Destroy(p->gameObject(), 0.5f);
    // At scale zero a full second of stepping adds no game time, so the 0.5 second delay has not
    // begun to run down. The later 0.6 seconds at scale one exceed it.
    Time::SetTimeScale(0);
    world.RunFor(1.0f);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    world.RunFor(0.6f);
    EXPECT_FALSE(ref);
}

TEST_F(CoreTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Probe* a = MakeProbe("a");
    MakeProbe("b");
    a->throwInUpdate = true;
    world.Step();
    // b.LateUpdate comes after the failed update, which shows that neither the other object nor
    // the later phase of the frame was skipped.
    EXPECT_THAT(Lines(), ::testing::Contains("b.LateUpdate"));
    ASSERT_EQ(world.Logs(LogType::Exception).size(), 1u);
    EXPECT_THAT(world.Logs(LogType::Exception)[0], HasSubstr("update failed"));
}

Routine WaitGame(float s) {
    co_await WaitSeconds{s};
    J().Add("game");
}
Routine WaitReal(float s) {
    co_await WaitRealtime{s};
    J().Add("real");
}

// Both waits ask for one second. Two seconds of stepping at scale zero finish the real-time wait
// and leave the game wait whole, so it needs the further 1.1 seconds at scale one.
TEST_F(CoreTest, GameTimeWaitsStopAtTimeScaleZeroRealTimeWaitsGoOn) {
    Probe* p = MakeProbe("a");
    p->StartRoutine(WaitGame(1.0f));
    p->StartRoutine(WaitReal(1.0f));
    Time::SetTimeScale(0);
    world.RunFor(2.0f);
    EXPECT_THAT(Lines(), ::testing::Contains("real"));
    EXPECT_THAT(Lines(), ::testing::Not(::testing::Contains("game")));
    Time::SetTimeScale(1);
    world.RunFor(1.1f);
    EXPECT_THAT(Lines(), ::testing::Contains("game"));
}

TEST_F(CoreTest, ZeroWaitResumesOnTheNextFrame) {
    Probe* p = MakeProbe("a");
    p->StartRoutine(WaitGame(0));
    // Even a wait of zero gives up control, so the line after it must not run inside StartRoutine.
    EXPECT_THAT(Lines(), ::testing::Not(::testing::Contains("game")));
    world.Step();
    EXPECT_THAT(Lines(), ::testing::Contains("game"));
}

Routine Inner() {
    J().Add("inner.begin");
    co_await NextFrame{};
    J().Add("inner.end");
}
Routine Outer() {
    J().Add("outer.begin");
    // Awaiting a routine runs it at once up to its own first wait, so both begin lines appear
    // before a frame has passed. When Inner ends, Outer goes on in the same frame.
    co_await Inner();
    J().Add("outer.end");
}
Routine Throws() {
    co_await NextFrame{};
    throw ArgumentException("routine broke");
}

TEST_F(CoreTest, NestedRoutinesRunInPlaceAndErrorsEndOnlyTheirRoutine) {
    Probe* p = MakeProbe("a");
    Lines().clear();
    p->StartRoutine(Outer());
    p->StartRoutine(Throws());
    EXPECT_THAT(Lines(), ElementsAre("outer.begin", "inner.begin"));
    world.Step();
    // The probe's own hooks log in this step too, so the match asks for a superset and not for the
    // exact list.
    EXPECT_THAT(Lines(), ::testing::IsSupersetOf({"inner.end", "outer.end"}));
    EXPECT_TRUE(world.HasLogContaining("routine broke"));
    // The routine that threw counts as ended, just like the one that finished; neither may linger
    // in the list.
    EXPECT_EQ(world.rt().LiveRoutines(), 0u);
}

// One way to disturb the host of a running routine, and whether the routine should live through
// it. The act is a plain function pointer, so its lambda cannot capture anything.
struct HostCase {
    const char* name;
    void (*act)(Probe*);
    bool survives;
};

class RoutineHostTest : public CoreTest, public ::testing::WithParamInterface<HostCase> {};

TEST_P(RoutineHostTest, RoutinesEndWithTheirHostObject) {
    Probe* p = MakeProbe("a");
    // A hundred frames are far more than the 0.1 seconds below will step, so a count of zero means
    // the act ended the routine, not that it ran out.
    p->StartRoutine(Mark("a", 100));
    GetParam().act(p);
    world.RunFor(0.1f);
    EXPECT_EQ(world.rt().LiveRoutines(), GetParam().survives ? 1u : 0u);
}

// Disabling the component leaves its routine running, while deactivating the object or a parent
// ends it. The names become test name suffixes, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Hosts, RoutineHostTest,
    ::testing::Values(HostCase{"ComponentDisabled", [](Probe* p) { p->SetEnabled(false); }, true},
                      HostCase{"ObjectDeactivated", [](Probe* p) { p->gameObject()->SetActive(false); },
                               false},
                      HostCase{"ParentDeactivated",
                               [](Probe* p) {
                                   // The probe's own active flag stays set here; the routine ends
                                   // because the object is no longer active in its hierarchy.
                                   auto* parent = GameObject::Create("parent");
                                   p->transform()->SetParent(parent->transform());
                                   parent->SetActive(false);
                               },
                               false},
                      HostCase{"ObjectDestroyed", [](Probe* p) { Destroy(p->gameObject()); }, false},
                      HostCase{"StoppedByHandle", [](Probe* p) { p->StopAllRoutines(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreTest, StartingARoutineOnAnInactiveObjectIsRefused) {
    Probe* p = MakeProbe("sleepy");
    p->gameObject()->SetActive(false);
    Lines().clear();
    EXPECT_FALSE(p->StartRoutine(Mark("a", 1)));
    // Mark logs before its first wait, so an empty journal proves that the body never began.
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(
        world.HasLog("Coroutine couldn't be started because the the game object 'sleepy' is inactive!"));
}

// Awake runs once, at the first activation, while OnEnable and OnDisable follow each switch of the
// parent. Start is absent because no frame is stepped.
TEST_F(CoreTest, ActivationWakesOnceAndDisablePropagates) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    Probe* child = MakeProbe("c", parent->transform());
    EXPECT_TRUE(Lines().empty());  // an inactive object is not woken
    parent->SetActive(true);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(Lines(), ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"));
    EXPECT_TRUE(child->isActiveAndEnabled());
}

TEST_F(CoreTest, TransformKeepsWorldPlacementWhenReparented) {
    auto* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalRotationZ(90);
    a->transform()->SetLocalScale({2, 2, 1});
    auto* b = GameObject::Create("b");
    b->transform()->SetPosition({10, 4, 0});
    // With true the world position is kept and the local one is worked out: the offset (0, 4)
    // turned back by 90 degrees is (4, 0), and divided by the scale of 2 it is (2, 0).
    b->transform()->SetParent(a->transform(), true);
    Vector3 world = b->transform()->position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 4, 1e-4);
    // Rotated 90 degrees and scaled 2: world +y of 4 is local +x of 2.
    EXPECT_NEAR(b->transform()->localPosition().x, 2, 1e-4);
    EXPECT_NEAR(b->transform()->localPosition().y, 0, 1e-4);
    // With false the local position is kept instead, so without a parent the local x of 2 becomes
    // the world x.
    b->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(b->transform()->position().x, 2, 1e-4);
    // The point is scaled to (2, 0), turned to (0, 2) and then moved by (10, 0), which gives (10,
    // 2).
    Vector3 p = a->transform()->TransformPoint({1, 0, 0});
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
}

TEST_F(CoreTest, SceneLoadDestroysTheOldSceneBeforeTheNewOneWakes) {
    world.rt().Boot();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    auto* kept = GameObject::Create("kept");
    // Without this the object would go down with the old scene, and the check on the raw pointer
    // further down would read a destroyed object.
    DontDestroyOnLoad(kept);
    Lines().clear();
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");  // not before the end of the frame
    world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    auto awake = std::find(Lines().begin(), Lines().end(), "second.Awake");
    auto destroyed = std::find(Lines().begin(), Lines().end(), "first.OnDestroy");
    // Both lines must have been found before their positions are compared; an end iterator would
    // make the order test meaningless.
    ASSERT_NE(awake, Lines().end());
    ASSERT_NE(destroyed, Lines().end());
    EXPECT_LT(destroyed, awake);
    EXPECT_FALSE(kept->IsDestroying());
    EXPECT_EQ(FindGameObject("Root"), nullptr);
}

TEST_F(CoreTest, SceneLookUpsByPath) {
    EXPECT_EQ(SceneManager::GetBuildIndexByScenePath("Scenes/Second"), 1);
    EXPECT_EQ(SceneManager::GetBuildIndexByScenePath("Scenes/Missing"), -1);
    // An unknown scene name is reported in the log and does not throw, unlike malformed content.
    SceneManager::LoadScene("Missing");
    EXPECT_TRUE(world.HasLogContaining("'Missing' couldn't be loaded"));
}

TEST_F(CoreTest, LastSceneRequestInAFrameWins) {
    world.rt().Boot();
    // Requests wait for the end of the frame, so the second call replaces the first and Second
    // does not become active.
    SceneManager::LoadScene("Second");
    SceneManager::LoadScene("First");
    world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
}

TEST_F(CoreTest, SceneReferencesResolveByPathFromTheRoots) {
    world.rt().Boot();
    auto probes = FindObjectsOfType<Probe>();
    // Stops the test on a wrong count, because the code below indexes entries 0 and 2 directly.
    ASSERT_EQ(probes.size(), 3u);
    Probe* root = probes[0];
    EXPECT_EQ(root->label, "first");
    ASSERT_TRUE(root->partner);
    EXPECT_EQ(root->partner->label, "child");
    EXPECT_EQ(probes[2]->partner.Get(), root);  // no "component": the object's first Probe
    EXPECT_NEAR(root->partner->transform()->position().x, 11, 1e-5);
}

TEST_F(CoreTest, InstantiatedPrefabReferencesPointIntoTheCopy) {
    auto* prefab = Resources::Load<Prefab>("Prefabs/Pair");
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(Lines().empty());  // the template itself is never woken
    EXPECT_TRUE(FindObjectsOfType<Probe>().empty());
    // The two copies have to be independent: each partner points to the child within its own copy,
    // not to the template or the other copy. Two probes per copy make the four counted at the end.
    GameObject* a = Instantiate(prefab->Root());
    GameObject* b = Instantiate(prefab->Root());
    EXPECT_EQ(a->name(), "Pair(Clone)");
    Probe* pa = a->GetComponent<Probe>();
    Probe* pb = b->GetComponent<Probe>();
    ASSERT_TRUE(pa->partner && pb->partner);
    EXPECT_EQ(pa->partner->gameObject()->transform()->parent(), a->transform());
    EXPECT_NE(pa->partner.Get(), pb->partner.Get());
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 4u);
}

TEST_F(CoreTest, CloningALiveObjectKeepsOutsideReferencesAndRemapsInsideOnes) {
    Probe* outside = MakeProbe("outside");
    Probe* root = MakeProbe("root");
    Probe* inner = MakeProbe("inner", root->transform());
    root->partner = inner;
    root->partnerObject = outside->gameObject();
    // The label is changed on the live object, so the copy must take the current field values and
    // not the defaults.
    root->label = "changed at run time";
    // Instantiating a component copies its whole object with children and returns the matching
    // component of the copy. The partner lies inside that tree and is remapped; partnerObject lies
    // outside and keeps its target.
    Probe* copy = Instantiate(root);
    EXPECT_EQ(copy->label, "changed at run time");
    EXPECT_EQ(copy->partnerObject.Get(), outside->gameObject());
    ASSERT_TRUE(copy->partner);
    EXPECT_NE(copy->partner.Get(), inner);
    EXPECT_EQ(copy->partner->transform()->parent(), copy->transform());
}

TEST_F(CoreTest, ResourcesCacheAndMiss) {
    auto* t = Resources::Load<TextAsset>("Hello");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "hello");
    // The same pointer comes back, so callers share one asset and a change made through it is seen
    // by the others.
    EXPECT_EQ(Resources::Load<TextAsset>("Hello"), t);
    EXPECT_EQ(Resources::Load<TextAsset>("Nope"), nullptr);
    // The asset exists but is a text, so asking for a prefab gives null just as a missing path
    // does.
    EXPECT_EQ(Resources::Load<Prefab>("Hello"), nullptr);  // another kind
}

// A content path and the texts the error must contain. A null second needle means there is nothing
// more to look for.
struct BadContent {
    const char* path;
    const char* needles[2];
};

class BadContentTest : public CoreTest, public ::testing::WithParamInterface<BadContent> {};

// Missing assets load as null, but a file that exists and cannot be read as content must throw,
// with the path and the faulty part in the message.
TEST_P(BadContentTest, ErrorNamesTheFileAndTheFault) {
    ASSERT_TRUE(test::Throws<ContentException>(
        [&] { Resources::LoadAny(GetParam().path); },
        [&](const ContentException& e) {
            // Content is requested without an extension, while the message has to give the file
            // name with it.
            EXPECT_THAT(e.what(), HasSubstr(std::string(GetParam().path) + ".json"));
            for (const char* n : GetParam().needles) {
                if (n) {
                    EXPECT_THAT(e.what(), HasSubstr(n));
                }
            }
        }))
        << "no error";
}

INSTANTIATE_TEST_SUITE_P(Files, BadContentTest,
                         ::testing::Values(BadContent{"Broken", {"line 2", nullptr}},
                                           BadContent{"Prefabs/Unknown", {"\"NoSuchThing\"", nullptr}},
                                           BadContent{"Prefabs/BadRef",
                                                      {"\"Nowhere\"", "resolves to nothing"}},
                                           BadContent{"Mystery", {"\"no-such-kind\"", nullptr}}));

}  // namespace

namespace {

TEST_F(CoreTest, StartupPhasesRunOnceInOrderAroundTheFirstSceneLoad) {
    auto& rt = world.rt();
    // The phases are listed out of order on purpose, so the result shows that the phase decides
    // the order and not the registration.
    const StartupPhase phases[] = {StartupPhase::AfterSceneLoad, StartupPhase::BeforeSceneLoad,
                                   StartupPhase::SubsystemRegistration, StartupPhase::BeforeSplashScreen,
                                   StartupPhase::AfterAssembliesLoaded};
    for (StartupPhase p : phases)
        rt.AddStartupHook(p, [p] {
            const bool sceneThere = FindGameObject("Root") != nullptr;
            J().Add(std::string(ToString(p)) + (sceneThere ? "+scene" : ""));
        });
    rt.Boot();
    // The second Boot must not run the hooks again; a repeat would show up as extra entries in the
    // exact match below.
    rt.Boot();
    EXPECT_THAT(Lines(),
                ::testing::IsSupersetOf({"SubsystemRegistration", "AfterAssembliesLoaded",
                                         "BeforeSplashScreen", "BeforeSceneLoad", "AfterSceneLoad+scene"}));
    // Probes in the loaded scene log too. Their lines contain a dot, as in "first.Awake", and
    // phase names do not, so the dot separates the two kinds.
    std::vector<std::string> hooks;
    for (auto& l : Lines())
        if (l.find('.') == std::string::npos) hooks.push_back(l);
    EXPECT_THAT(hooks, ElementsAre("SubsystemRegistration", "AfterAssembliesLoaded", "BeforeSplashScreen",
                                   "BeforeSceneLoad", "AfterSceneLoad+scene"));
}

class FocusProbe : public Behaviour {
public:
    void OnApplicationFocus(bool f) override { J().Add(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { J().Add(p ? "pause" : "resume"); }
};

// Both objects carry the probe but the second is inactive, so exactly one line per event is
// expected.
TEST_F(CoreTest, FocusAndPauseReachActiveBehavioursOnly) {
    GameObject::Create("a")->AddComponent<FocusProbe>();
    auto* off = GameObject::Create("b");
    off->AddComponent<FocusProbe>();
    off->SetActive(false);
    world.rt().RaisePause(true);
    world.rt().RaiseFocus(false);
    EXPECT_THAT(Lines(), ElementsAre("pause", "blur"));
}

TEST_F(CoreTest, LogCallbacksSeeMessageStackAndLevel) {
    std::vector<std::pair<std::string, LogType>> seen;
    // The subscription lasts as long as sub. It writes to seen by reference, so seen is declared
    // first and outlives it.
    auto sub = world.rt().Log().logMessageReceived.Subscribe(
        [&](const std::string& m, const std::string&, LogType t) { seen.emplace_back(m, t); });
    Debug::Log("info");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    // Ending the subscription here keeps "after" out of the list, which is why three entries are
    // expected and not four.
    sub.Reset();
    Debug::Log("after");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(std::string("info"), LogType::Log));
    EXPECT_EQ(seen[1].second, LogType::Warning);
    EXPECT_EQ(seen[2].second, LogType::Error);
    // Pins the numeric value, so reordering or inserting log types breaks this check.
    EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
}

// The order is depth first with parents before children: r, a, a1, then b. The inactive b is left
// out unless the argument is true.
TEST_F(CoreTest, ComponentsInChildrenFollowHierarchyOrderAndCanIncludeInactive) {
    Probe* root = MakeProbe("r");
    Probe* a = MakeProbe("a", root->transform());
    Probe* a1 = MakeProbe("a1", a->transform());
    Probe* b = MakeProbe("b", root->transform());
    b->gameObject()->SetActive(false);
    EXPECT_THAT(root->gameObject()->GetComponentsInChildren<Probe>(), ElementsAre(root, a, a1));
    EXPECT_THAT(root->gameObject()->GetComponentsInChildren<Probe>(true), ElementsAre(root, a, a1, b));
    // Moving b to the front of its siblings changes the result order, so the search follows the
    // hierarchy and not creation time.
    b->transform()->SetSiblingIndex(0);
    EXPECT_THAT(root->gameObject()->GetComponentsInChildren<Probe>(true), ElementsAre(root, b, a, a1));
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 3u);
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 4u);
}

}  // namespace

namespace {

// The default of 7 shows whether a read touched the field: it must survive both a failed read and
// a missing member.
struct IntHolder {
    int value = 7;
    void Serialize(Fields& f) { f("value", value); }
};

TEST(FieldsTest, NumbersOutOfRangeAreContentErrorsNotSilentConversions) {
    // The three values miss the int range in different ways: far too large, exactly 2^32, which
    // would wrap to 0 if cut to 32 bits, and below the minimum.
    for (const char* text : {R"({"value": 1e20})", R"({"value": 4294967296})", R"({"value": -3000000000})"}) {
        nlohmann::json doc = nlohmann::json::parse(text);
        IntHolder h;
        Fields f(Fields::Mode::Read, doc, nullptr);
        EXPECT_THROW(h.Serialize(f), ContentException) << text;
        EXPECT_EQ(h.value, 7);
    }
    // The lowest int is still in range, so the bound itself must be accepted.
    nlohmann::json ok = nlohmann::json::parse(R"({"value": -2147483648})");
    IntHolder h;
    Fields f(Fields::Mode::Read, ok, nullptr);
    h.Serialize(f);
    EXPECT_EQ(h.value, -2147483648);
}

// An optional element lets a list keep an empty place, so later entries do not shift their index.
struct HoledList {
    std::vector<std::optional<IntHolder>> items;
    void Serialize(Fields& f) { f("items", items); }
};

TEST(FieldsTest, NullEntriesOfAListOfRecordsReadAsHolesAndWriteBackAsNull) {
    // Three kinds of entry: a full record, a null that becomes an empty optional, and an empty
    // object that becomes a record with defaults.
    nlohmann::json doc = nlohmann::json::parse(R"({"items": [{"value": 1}, null, {}]})");
    HoledList list;
    Fields f(Fields::Mode::Read, doc, nullptr);
    list.Serialize(f);
    ASSERT_EQ(list.items.size(), 3u);
    ASSERT_TRUE(list.items[0]);
    EXPECT_EQ(list.items[0]->value, 1);
    EXPECT_FALSE(list.items[1]);
    ASSERT_TRUE(list.items[2]);
    EXPECT_EQ(list.items[2]->value, 7);  // a record without the field keeps its default
    nlohmann::json out = nlohmann::json::object();
    // The same Serialize function reads or writes depending on the mode, so one field list serves
    // both directions.
    Fields w(Fields::Mode::Write, out, nullptr);
    list.Serialize(w);
    EXPECT_TRUE(out["items"][1].is_null());
    EXPECT_EQ(out["items"][0]["value"], 1);
}

}  // namespace

namespace {

TEST(JsonNumberTest, ValuesTheTypeCannotHoldAreFormatErrorsNamingTheMember) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        nlohmann::json value;
        bool intFits, int64Fits, floatFits;
    };
    // Integers are judged after the fraction is cut off: 2147483647.9 becomes 2147483647 and fits
    // an int, while 2147483648 is one too many. For float the magnitude counts and not the
    // precision, so 1e30 fits and -1e40 does not. The text "7" is refused and not parsed.
    const Case cases[] = {
        {1e20, false, false, true},
        {1e30, false, false, true},
        {-1e40, false, false, false},
        {nan, false, false, true},                    // NaN is a float's own value, and no integer
        {9223372036854775807.0, false, false, true},  // rounds to 2^63, one past the 64-bit range
        {-9223372036854775808.0, false, true, true},
        {2147483648LL, false, true, true},
        {-2147483649LL, false, true, true},
        {18446744073709551615ULL, false, false, true},
        {2147483647.9, true, true, true},
        {-2147483648, true, true, true},
        {"7", false, false, false},
    };
    for (const Case& c : cases) {
        // The JSON library prints NaN as null, so that row appears as null in a failure trace.
        SCOPED_TRACE(c.value.dump());
        // Turns a read into yes or no. Only FormatException counts as a refusal, and its message
        // must begin with the quoted member name; another exception type would fail the test.
        auto fits = [&](auto read) {
            try {
                read();
                return true;
            } catch (const FormatException& e) {
                EXPECT_TRUE(std::string(e.what()).starts_with("\"n\": ")) << e.what();
                return false;
            }
        };
        EXPECT_EQ(fits([&] { return JsonNumber<int>(c.value, "n"); }), c.intFits);
        EXPECT_EQ(fits([&] { return JsonNumber<int64_t>(c.value, "n"); }), c.int64Fits);
        EXPECT_EQ(fits([&] { return JsonNumber<float>(c.value, "n"); }), c.floatFits);
    }
    // The value is truncated towards zero, not rounded to 2147483648, which would overflow.
    EXPECT_EQ(JsonNumber<int>(nlohmann::json(2147483647.9)), 2147483647);
    // A missing member gives the fallback and no error.
    EXPECT_EQ(JsonNumberOr<int>(nlohmann::json::object(), "n", 5), 5);
    EXPECT_STREQ(
        [] {
            try {
                JsonNumber<int>(nlohmann::json(1e20), "id");
            } catch (const FormatException& e) {
                return std::string(e.what());
            }
            return std::string();
        }()
            .c_str(),
        "\"id\": number out of range (1e+20)");
}

}  // namespace

namespace {

// The expected path joins node names with slashes from the root down. A node without a name
// appears as "(unnamed)", and a prefab instance is identified by the prefab it refers to.
TEST_F(CoreTest, NodeMembersOfTheWrongKindNameTheFileTheNodeAndTheMember) {
    struct Case {
        const char* node;
        const char* path;
        const char* member;
    };
    const Case cases[] = {
        {R"({"name": 5})", "(unnamed)", "name"},
        {R"({"name": "Root", "active": "yes"})", "Root", "active"},
        {R"({"name": "Root", "tag": 3})", "Root", "tag"},
        {R"({"name": "Root", "layer": 1e30})", "Root", "layer"},
        {R"({"name": "Root", "layer": "front"})", "Root", "layer"},
        {R"({"name": "Root", "children": [{"name": "Kid", "tag": false}]})", "Root/Kid", "tag"},
        {R"({"name": "Root", "children": [{"instance": 7}]})", "Root/(unnamed)", "instance"},
        {R"({"instance": "Resources/Prefabs/Pair", "name": 1})", "(instance of Resources/Prefabs/Pair)",
         "name"},
        {R"({"instance": "Resources/Prefabs/Pair", "active": 1})", "(instance of Resources/Prefabs/Pair)",
         "active"},
        {R"({"name": "Root", "components": [{"type": "Probe", "enabled": "no"}]})", "Root", "component"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // The file name is passed in just for the messages; the node itself comes from the table
        // and no such file is opened here.
        ObjectBuilder builder(world.rt(), "Scenes/Broken.json");
        EXPECT_TRUE(test::Throws<ContentException>(
            [&] { builder.BuildTree(nlohmann::json::parse(c.node), nullptr); },
            [&](const ContentException& e) {
                // Member names are quoted in the message, but a component fault begins with the
                // bare word component, so that row is matched without the quote.
                EXPECT_THAT(e.what(), ::testing::StartsWith(
                                          std::string("Scenes/Broken.json: node \"") + c.path + "\": " +
                                          (std::string(c.member) == "component" ? "" : "\"") + c.member));
            }))
            << "no error";
    }
}

TEST(BuildSettingsTest, AnEntryThatIsNotAPathNamesTheFileAndTheEntry) {
    namespace fs = std::filesystem;
    const test::TempDir dir("zb-build-settings");
    fs::create_directories(dir / "Scenes");
    // The temporary stream is flushed and closed at the end of this statement, so the text is on
    // disk before the world reads it.
    std::ofstream(dir / "Scenes" / "BuildSettings.json") << R"({"scenes": ["Scenes/A", 5]})";
    test::WorldOptions o;
    o.contentDir = dir.String();
    // Remembered because the constructor below throws: World's own destructor does not run then,
    // so the failed start must put the current runtime back itself.
    Runtime* before = Runtime::Current();
    EXPECT_TRUE(test::Throws<ContentException>(
        [&] { test::World world(o); },
        [&](const ContentException& e) {
            // Entries are counted from zero, so the number 5, second in the list, is reported as
            // entry 1.
            EXPECT_STREQ(e.what(), ((dir / "Scenes" / "BuildSettings.json").string() +
                                    ": \"scenes\" entry 1 must be a scene path (a string)")
                                       .c_str());
        }))
        << "no error";
    // The runtime that failed to start leaves no trace behind.
    EXPECT_EQ(Runtime::Current(), before);
}

}  // namespace
