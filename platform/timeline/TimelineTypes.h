#pragma once
// Registration of the timeline's types, and the helpers game code uses to register its own
// tracks and clip assets (both are engine::TypeRegistry serializables, named in content by "type").
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Runtime.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/timeline/PlayableAsset.h"
#include "platform/timeline/TrackAsset.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace timeline {

// The "timeline" asset kind, PlayableDirector, and the stock tracks and clip assets.
void RegisterTypes(engine::TypeRegistry& types);

template <typename TTrack>
void RegisterTrackType(engine::TypeRegistry& types, const std::string& name) {
    static_assert(std::is_base_of_v<TrackAsset, TTrack>, "a track type derives from timeline::TrackAsset");
    types.RegisterSerializable<TTrack>(name);
}
// In the running runtime's registry.
template <typename TTrack>
void RegisterTrackType(const std::string& name) {
    RegisterTrackType<TTrack>(engine::Runtime::Current()->Types(), name);
}

template <typename TAsset>
void RegisterClipAsset(engine::TypeRegistry& types, const std::string& name) {
    static_assert(std::is_base_of_v<PlayableAsset, TAsset>,
                  "a clip asset derives from timeline::PlayableAsset");
    types.RegisterSerializable<TAsset>(name);
}
template <typename TAsset>
void RegisterClipAsset(const std::string& name) {
    RegisterClipAsset<TAsset>(engine::Runtime::Current()->Types(), name);
}

// A readable C++ type name for messages and graph descriptions.
std::string TypeDisplayName(const std::type_info& type);
// The object itself, or a component's object; null otherwise.
engine::GameObject* GameObjectOf(engine::Object* object);

}  // namespace timeline
