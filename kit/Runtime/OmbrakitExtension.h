#pragma once
// The game's hooks into the kit's boot (known as Ombrakit::IExtension); the loader implements it.
#include "platform/engine/Routine.h"

namespace kit {

class IOmbrakitExtension {
public:
    virtual ~IOmbrakitExtension() = default;
    // Run before the platform client starts; an empty routine counts as a one-frame wait.
    virtual engine::Routine OnPreInit() = 0;
    // The game's own consent prompt, when the ads start-up asks for it; waited for to its end.
    virtual engine::Routine ShowDefaultConsentDialog() = 0;
};

}  // namespace kit
