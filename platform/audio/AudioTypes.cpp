/*
 * Registers the audio component and the two audio asset kinds so that content can name them. Each
 * asset kind comes with a function that builds the asset from its JSON document and takes the name
 * from NameOf. The checks made here throw ContentException with the source file in the message.
 */
#include "platform/audio/AudioTypes.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonNumber.h"
#include "platform/engine/TypeRegistry.h"

namespace audio {

namespace {

// The document's "name", else the last segment of its resource path.
std::string NameOf(const nlohmann::json& doc, const engine::AssetSource& src) {
    if (auto it = doc.find("name"); it != doc.end()) {
        if (!it->is_string()) throw engine::ContentException(src.file + ": \"name\" must be a string");
        return it->get<std::string>();
    }
    // A path of "sfx/ui/Click" gives "Click"; a path with no slash is used whole.
    const auto slash = src.path.find_last_of('/');
    return slash == std::string::npos ? src.path : src.path.substr(slash + 1);
}

}  // namespace

void RegisterTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<AudioSource>("AudioSource");
    types.RegisterAsset(AudioClip::KIND, [](const nlohmann::json& doc, const engine::AssetSource& src) {
        float length = 0;
        if (auto it = doc.find("length"); it != doc.end()) {
            // The type is tested first, because reading a string as a double would throw the JSON
            // library's own error, without the file name. A clip with no length keeps 0.
            if (!it->is_number() || it->get<double>() < 0)
                throw engine::ContentException(src.file +
                                               ": \"length\" must be a number of seconds, 0 or more");
            length = engine::JsonNumber<float>(*it, "length");
        }
        return std::unique_ptr<engine::Asset>(AudioClip::Create(NameOf(doc, src), length));
    });
    types.RegisterAsset(AudioMixerGroup::KIND, [](const nlohmann::json& doc, const engine::AssetSource& src) {
        return std::unique_ptr<engine::Asset>(AudioMixerGroup::Create(NameOf(doc, src)));
    });
}

}  // namespace audio
