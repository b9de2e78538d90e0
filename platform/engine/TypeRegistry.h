#pragma once
// Names of the types content documents can make: components, asset kinds, data assets and
// polymorphic records. Each module registers its own in a RegisterTypes(TypeRegistry&) function.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/Asset.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"

namespace engine {

class Component;

// Where an asset document came from, for its factory and its messages.
struct AssetSource {
    std::string path;  // resource path, "Levels/Level01"
    std::string file;  // file on disk
    RefContext* refs;  // for fields of the asset's own records
};

class TypeRegistry {
public:
    using ComponentFactory = std::function<std::unique_ptr<Component>()>;
    using AssetFactory =
        std::function<std::unique_ptr<Asset>(const nlohmann::json& doc, const AssetSource& src)>;
    using SerializableFactory = std::function<std::unique_ptr<Serializable>()>;

    template <typename T>
    void RegisterComponent(const std::string& name) {
        RegisterComponentFactory(name, typeid(T), [] { return std::unique_ptr<Component>(new T()); });
    }
    void RegisterComponentFactory(const std::string& name, const std::type_info& type, ComponentFactory f);
    // An asset kind with its own document layout.
    void RegisterAsset(const std::string& kind, AssetFactory f);
    // A data asset whose fields are read by Serialize.
    template <typename T>
    void RegisterDataAsset(const std::string& kind) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        RegisterAsset(kind, [](const nlohmann::json& doc, const AssetSource& src) {
            auto a = std::make_unique<T>();
            nlohmann::json copy = doc;
            Fields f(Fields::Mode::Read, copy, src.refs);
            a->Serialize(f);
            return std::unique_ptr<Asset>(std::move(a));
        });
    }
    template <typename T>
    void RegisterSerializable(const std::string& name) {
        static_assert(std::is_base_of_v<Serializable, T>);
        serializables_[name] = [] { return std::unique_ptr<Serializable>(new T()); };
        names_[&typeid(T)] = name;
    }

    std::unique_ptr<Component> CreateComponent(const std::string& name) const;  // null when unknown
    bool HasComponent(const std::string& name) const { return components_.count(name) != 0; }
    const AssetFactory* FindAsset(const std::string& kind) const;
    std::unique_ptr<Serializable> CreateSerializable(const std::string& name) const;  // null when unknown
    // Registered name of a type, or empty.
    std::string NameOf(const std::type_info& type) const;

private:
    std::map<std::string, ComponentFactory> components_;
    std::map<std::string, AssetFactory> assets_;
    std::map<std::string, SerializableFactory> serializables_;
    // By the type_info's address: type_info compares two classes of one name in different
    // anonymous namespaces equal with some compilers, and they may be registered apart.
    std::unordered_map<const std::type_info*, std::string> names_;
};

}  // namespace engine
