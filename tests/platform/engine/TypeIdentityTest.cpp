// Look-ups by type: runtime services, registered type names and components found by their class,
// a base class or an interface.
#include "tests/platform/engine/TypeIdentityTest.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Same names as in TypeIdentityOther.cpp, other layouts.
struct InstanceSlot {
    int count = 0;
};

class Probe : public Behaviour {};

TEST(TypeIdentityTest, SameNamedTypesOfTwoSourcesHaveTheirOwnServiceAndName) {
    test::World world;
    Runtime& rt = world.rt();
    rt.GetService<InstanceSlot>().count = 41;
    EXPECT_EQ(type_identity_other::WriteSlot("mine"), "other;mine;");
    EXPECT_EQ(++rt.GetService<InstanceSlot>().count, 42);
    EXPECT_EQ(type_identity_other::ReadSlot(), "other;mine;");

    rt.Types().RegisterComponent<Probe>("ProbeHere");
    GameObject* go = GameObject::Create("probes");
    EXPECT_EQ(type_identity_other::AddProbe(go, "ProbeThere"), "ProbeThere");
    EXPECT_EQ(go->AddComponent<Probe>()->TypeName(), "ProbeHere");
}

class Describes {
public:
    virtual ~Describes() = default;
    virtual std::string Line() const = 0;
};
class Unused {
public:
    virtual ~Unused() = default;
};
class Plain : public Component {};
class Base : public Behaviour {};
// The interface is not the first base, so its part does not start where the component does.
class Described : public Base, public Describes {
public:
    std::string Line() const override { return "described " + gameObject()->name(); }
};

TEST(TypeIdentityTest, ComponentsAreFoundByClassBaseAndInterfaceAndMissesStayMisses) {
    test::World world;
    GameObject* go = GameObject::Create("go");
    auto* plain = go->AddComponent<Plain>();
    auto* described = go->AddComponent<Described>();

    // Twice each: the first asks dynamic_cast, the second finds the learnt answer.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(go->GetComponent<Plain>(), plain);
        EXPECT_EQ(go->GetComponent<Described>(), described);
        EXPECT_EQ(go->GetComponent<Base>(), described);
        EXPECT_EQ(go->GetComponent<Behaviour>(), described);
        EXPECT_EQ(go->GetComponent<Component>(), go->transform());
        EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
        EXPECT_EQ(go->GetComponent<Describes>(), static_cast<Describes*>(described));
        EXPECT_EQ(go->GetComponent<Describes>()->Line(), "described go");
        EXPECT_EQ(go->GetComponent<Unused>(), nullptr);
        EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
        EXPECT_EQ(go->GetComponents<Component>().size(), 3u);
        EXPECT_EQ(go->GetComponents<Behaviour>().size(), 1u);
        const Component* asConst = described;
        EXPECT_EQ(asConst->As<Describes>(), static_cast<const Describes*>(described));
        EXPECT_EQ(plain->As<Behaviour>(), nullptr);
    }
    // A second object of the same classes gets the same answers.
    GameObject* other = GameObject::Create("other");
    auto* described2 = other->AddComponent<Described>();
    EXPECT_EQ(other->GetComponent<Describes>(), static_cast<Describes*>(described2));
    EXPECT_EQ(other->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Describes>().size(), 2u);

    DestroyImmediate(described);
    EXPECT_EQ(go->GetComponent<Describes>(), nullptr);
    EXPECT_EQ(go->GetComponent<Base>(), nullptr);
}

// A component whose base looks itself up while the object is torn down: by then the object is only
// that base, and what it finds must not become the answer for the whole class.
class Torn : public Behaviour {
public:
    ~Torn() override { sawDescribes = As<Describes>() != nullptr; }
    static inline bool sawDescribes = true;
};
class TornDescribed : public Torn, public Describes {
public:
    std::string Line() const override { return "torn"; }
};

TEST(TypeIdentityTest, ALookUpFromADestructorDoesNotChangeTheClassAnswers) {
    test::World world;
    GameObject* first = GameObject::Create("first");
    first->AddComponent<TornDescribed>();
    DestroyImmediate(first);
    EXPECT_FALSE(Torn::sawDescribes);  // as dynamic_cast sees it from the base's destructor

    GameObject* second = GameObject::Create("second");
    auto* c = second->AddComponent<TornDescribed>();
    EXPECT_EQ(second->GetComponent<Describes>(), static_cast<Describes*>(c));
}

}  // namespace
