#pragma once
// A reference the dance scene's content must set: a missing one is a contract break of the level
// or scene, raised with the reference's name and the object that lacks it, not a null dereference.
#include <string>

#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"

namespace game {

template <typename Owner, typename T>
T& RequireReference(const Owner& owner, T* value, const char* field) {
    if (!value)
        throw engine::InvalidOperationException(std::string(Owner::TYPE_NAME) + " on \"" +
                                                owner.gameObject()->name() + "\" has no " + field + " set.");
    return *value;
}

}  // namespace game
