// Types named as in TypeIdentityTest.cpp, but of this file's own anonymous namespace and of other
// layouts, so that a mix-up shows as a wrong value (or a heap overflow under a sanitizer).
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "tests/platform/engine/TypeIdentityTest.h"

namespace {

struct InstanceSlot {
    std::vector<std::string> texts{"other"};
};

class Probe : public engine::Behaviour {
public:
    std::vector<int> data = std::vector<int>(64, 7);
};

}  // namespace

namespace type_identity_other {

std::string WriteSlot(const std::string& text) {
    auto& slot = engine::Runtime::Current()->GetService<InstanceSlot>();
    slot.texts.push_back(text);
    return ReadSlot();
}

std::string ReadSlot() {
    std::string out;
    for (const std::string& t : engine::Runtime::Current()->GetService<InstanceSlot>().texts) out += t + ";";
    return out;
}

std::string AddProbe(engine::GameObject* go, const std::string& name) {
    engine::Runtime::Current()->Types().RegisterComponent<Probe>(name);
    return go->AddComponent<Probe>()->TypeName();
}

}  // namespace type_identity_other
