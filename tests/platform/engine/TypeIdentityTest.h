#pragma once
// Reaches, from TypeIdentityTest.cpp, the types of the same names that another test source keeps
// in its own anonymous namespace.
#include <string>

#include "platform/engine/GameObject.h"

namespace type_identity_other {

// That file's InstanceSlot service: its text, after writing `text` into it.
std::string WriteSlot(const std::string& text);
std::string ReadSlot();
// Adds that file's Probe component (registered by the caller as `name`); its TypeName.
std::string AddProbe(engine::GameObject* go, const std::string& name);

}  // namespace type_identity_other
