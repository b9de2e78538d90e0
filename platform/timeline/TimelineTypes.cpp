/*
 * Fills a type registry with the timeline's asset kind, its director component, and its tracks and
 * clip assets. It also holds two lookups used around timelines: a readable name for a C++ type,
 * and the game object behind an engine object.
 */
#include "platform/timeline/TimelineTypes.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/timeline/ActivationPlayableAsset.h"
#include "platform/timeline/ActivationTrack.h"
#include "platform/timeline/AudioPlayableAsset.h"
#include "platform/timeline/AudioTrack.h"
#include "platform/timeline/GroupTrack.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/SignalTrack.h"
#include "platform/timeline/SkeletonAnimationAsset.h"
#include "platform/timeline/SkeletonAnimationTrack.h"
#include "platform/timeline/TimelineAsset.h"

namespace timeline {

// The strings are the names that content gives in "type", so changing one breaks documents that
// use it.
void RegisterTypes(engine::TypeRegistry& types) {
    types.RegisterAsset(TimelineAsset::KIND, &TimelineAsset::Load);
    types.RegisterComponent<PlayableDirector>("PlayableDirector");
    RegisterTrackType<GroupTrack>(types, "GroupTrack");
    RegisterTrackType<ActivationTrack>(types, "ActivationTrack");
    RegisterTrackType<SkeletonAnimationTrack>(types, "SkeletonAnimationTrack");
    RegisterTrackType<AudioTrack>(types, "AudioTrack");
    RegisterTrackType<SignalTrack>(types, "SignalTrack");
    RegisterClipAsset<ActivationPlayableAsset>(types, "ActivationPlayableAsset");
    RegisterClipAsset<SkeletonAnimationAsset>(types, "SkeletonAnimationAsset");
    RegisterClipAsset<AudioPlayableAsset>(types, "AudioPlayableAsset");
}

std::string TypeDisplayName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw name when demangling fails.
    std::string out = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates the buffer with malloc, so it is released with free, after the copy
    // into out; free accepts null.
    std::free(demangled);
    return out;
}

// A null object fails both casts and gives null.
engine::GameObject* GameObjectOf(engine::Object* object) {
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) return go;
    if (auto* c = dynamic_cast<engine::Component*>(object)) return c->gameObject();
    return nullptr;
}

}  // namespace timeline
