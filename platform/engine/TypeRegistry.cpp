/*
 * Keeps factories in maps keyed by name: registering a name again replaces its factory, and
 * looking up an unknown one gives null.
 */
#include "platform/engine/TypeRegistry.h"

#include "platform/engine/Component.h"

namespace engine {

void TypeRegistry::RegisterComponentFactory(const std::string& name, const std::type_info& type,
                                            ComponentFactory f) {
    components_[name] = std::move(f);
    // A type registered under two names can be created by either, but NameOf gives the later one.
    names_[&type] = name;
}

void TypeRegistry::RegisterAsset(const std::string& kind, AssetFactory f) {
    assets_[kind] = std::move(f);
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(const std::string& name) const {
    auto it = components_.find(name);
    return it == components_.end() ? nullptr : it->second();
}

const TypeRegistry::AssetFactory* TypeRegistry::FindAsset(const std::string& kind) const {
    auto it = assets_.find(kind);
    // Points into the map's own node, which later registrations of other kinds do not move.
    return it == assets_.end() ? nullptr : &it->second;
}

std::unique_ptr<Serializable> TypeRegistry::CreateSerializable(const std::string& name) const {
    auto it = serializables_.find(name);
    return it == serializables_.end() ? nullptr : it->second();
}

std::string TypeRegistry::NameOf(const std::type_info& type) const {
    auto it = names_.find(&type);
    return it == names_.end() ? std::string() : it->second;
}

}  // namespace engine
