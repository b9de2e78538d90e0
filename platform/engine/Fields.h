#pragma once
// Designer-set fields of components, data assets and plain records, read from and written to the
// content JSON. A type names its fields once:
//
//     void Serialize(engine::Fields& f) override { Base::Serialize(f); f("speed", speed); f("target",
//     target); }
//
// Reading leaves a field untouched when the document lacks it. Supported: bool, integers, float,
// double, std::string, enums (as integers), Vector2/3, Color, Rect, AnimationCurve, std::vector
// of any of these, nested records with a Serialize(Fields&) member, Ref<T> to objects,
// components and assets, and std::unique_ptr<T> of registered polymorphic types ("type" key).
// Other types can specialise FieldCodec.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonNumber.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class Component;
class GameObject;
class Fields;

// A polymorphic plain record stored in a field (std::unique_ptr<T>); registered by type name.
class Serializable {
public:
    virtual ~Serializable() = default;
    virtual void Serialize(Fields&) {}
};

// What reading and writing references needs from the builder; implemented by the engine.
class RefContext {
public:
    virtual ~RefContext() = default;
    // Read: resolve a {"$ref": path} once the whole tree exists. `assign` gets the object named by
    // the path and the component named by "component" (or null).
    virtual void DeferRef(std::string path, std::string componentType,
                          std::function<void(GameObject*, Component*)> assign) = 0;
    // Read: an object kept from outside the document ({"$id": n}); null when gone.
    virtual Object* FindById(int64_t id) = 0;
    // Write: the path of an object inside the tree being written, or false when outside it.
    virtual bool PathOf(const GameObject* go, std::string& path) = 0;
    // The file the document came from, for messages.
    virtual const std::string& File() const = 0;
};

template <typename T, typename = void>
struct FieldCodec;

// Whether a failed read of a field is undone by reading into a copy first: plain values and lists
// of them. Records need not be (their members are read one by one); copying them is not always
// possible (std::vector claims a copy it cannot make of move-only elements).
template <typename T>
struct FieldCopyable : std::bool_constant<std::is_trivially_copyable_v<T> || std::is_same_v<T, std::string>> {
};
template <typename T>
struct FieldCopyable<std::vector<T>> : FieldCopyable<T> {};
template <typename T>
struct FieldCopyable<Ref<T>> : std::false_type {};  // a deferred reference keeps the field's address

class Fields {
public:
    enum class Mode { Read, Write };
    // Told of a member that does not convert: its dotted name ("config.android.gameId") and why.
    using MemberError = std::function<void(const std::string& member, const std::string& message)>;

    Fields(Mode mode, nlohmann::json& node, RefContext* refs) : mode_(mode), node_(node), refs_(refs) {}

    // Reading outside data: a member that does not convert goes to `onError` and keeps its value,
    // nested records included, instead of failing the whole read. The handler must outlive the read.
    void SkipBadMembers(const MemberError* onError) { onMemberError_ = onError; }

    bool IsReading() const { return mode_ == Mode::Read; }
    Mode mode() const { return mode_; }
    RefContext* refs() const { return refs_; }
    nlohmann::json& node() { return node_; }
    const std::string& File() const;

    template <typename T>
    Fields& operator()(const char* name, T& value) {
        if (IsReading()) {
            auto it = node_.find(name);
            if (it == node_.end()) return *this;
            field_ = name;
            if (onMemberError_) {
                ReadOrSkip(*it, value);
            } else {
                try {
                    FieldCodec<T>::Read(*this, *it, value);
                } catch (const ContentException&) {
                    throw;
                } catch (const std::exception& e) {
                    Fail(e.what());
                }
            }
            field_ = nullptr;
        } else {
            node_[name] = FieldCodec<T>::Write(*this, value);
        }
        return *this;
    }

    // Raw access for custom layouts: the value under `name` (read), or null.
    const nlohmann::json* Find(const char* name) const {
        auto it = node_.find(name);
        return it == node_.end() ? nullptr : &*it;
    }

    // Throws a ContentException naming the file, and the field being read.
    [[noreturn]] void Fail(const std::string& message) const;

    // Reads or writes a nested record in a sub-object.
    template <typename R>
    static void ReadRecord(Fields& parent, const nlohmann::json& j, R& rec) {
        nlohmann::json copy = j;
        Fields sub(Mode::Read, copy, parent.refs_);
        if (parent.onMemberError_) {
            sub.onMemberError_ = parent.onMemberError_;
            sub.prefix_ = parent.prefix_ + (parent.field_ ? parent.field_ : "") + ".";
        }
        rec.Serialize(sub);
    }
    template <typename R>
    static nlohmann::json WriteRecord(Fields& parent, R& rec) {
        nlohmann::json out = nlohmann::json::object();
        Fields sub(Mode::Write, out, parent.refs_);
        rec.Serialize(sub);
        return out;
    }

private:
    template <typename T>
    void ReadOrSkip(const nlohmann::json& j, T& value) {
        try {
            if constexpr (FieldCopyable<T>::value) {
                // Into a copy: a container that fails half-way must not keep the half.
                T read = value;
                FieldCodec<T>::Read(*this, j, read);
                value = std::move(read);
            } else {
                FieldCodec<T>::Read(*this, j, value);
            }
        } catch (const std::exception& e) {
            (*onMemberError_)(prefix_ + field_, e.what());
        }
    }

    Mode mode_;
    nlohmann::json& node_;
    RefContext* refs_;
    const char* field_ = nullptr;
    const MemberError* onMemberError_ = nullptr;
    std::string prefix_;  // the enclosing records' members, when skipping bad ones
};

// Registry hooks used by the codecs; implemented in Fields.cpp over the running runtime.
namespace fields_detail {
std::unique_ptr<Serializable> CreateSerializable(const std::string& typeName);
std::string SerializableName(const Serializable& s);
Asset* LoadAsset(const std::string& assetPath);             // "Resources/X" → asset or null
GameObject* PrefabRoot(const std::string& assetPath);       // a prefab asset's template root
bool AssetPathOf(const Object* o, std::string& assetPath);  // asset, or object of a prefab template
std::string ComponentTypeName(const Component* c);
Component* ComponentAsBase(Object* o);
GameObject* GameObjectOf(Object* o);
template <typename T>
T* FromObject(GameObject* go, Component* named);
}  // namespace fields_detail

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(Fields&, const nlohmann::json& j, T& v) { v = JsonNumber<T>(j); }
    static nlohmann::json Write(Fields&, const T& v) { return v; }
};
template <>
struct FieldCodec<bool> {
    static void Read(Fields&, const nlohmann::json& j, bool& v) {
        if (j.is_boolean())
            v = j.get<bool>();
        else if (j.is_number())
            v = j.get<double>() != 0;
        else
            throw FormatException("expected a boolean");
    }
    static nlohmann::json Write(Fields&, const bool& v) { return v; }
};
template <>
struct FieldCodec<std::string> {
    static void Read(Fields&, const nlohmann::json& j, std::string& v) {
        if (!j.is_string()) throw FormatException("expected a string");
        v = j.get<std::string>();
    }
    static nlohmann::json Write(Fields&, const std::string& v) { return v; }
};
template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(Fields&, const nlohmann::json& j, T& v) {
        if (!j.is_number_integer()) throw FormatException("expected an integer enum value");
        v = static_cast<T>(j.get<std::underlying_type_t<T>>());
    }
    static nlohmann::json Write(Fields&, const T& v) { return static_cast<std::underlying_type_t<T>>(v); }
};
template <>
struct FieldCodec<Vector2> {
    static void Read(Fields&, const nlohmann::json& j, Vector2& v);
    static nlohmann::json Write(Fields&, const Vector2& v);
};
template <>
struct FieldCodec<Vector3> {
    static void Read(Fields&, const nlohmann::json& j, Vector3& v);
    static nlohmann::json Write(Fields&, const Vector3& v);
};
template <>
struct FieldCodec<Color> {
    static void Read(Fields&, const nlohmann::json& j, Color& v);
    static nlohmann::json Write(Fields&, const Color& v);
};
template <>
struct FieldCodec<Rect> {
    static void Read(Fields&, const nlohmann::json& j, Rect& v);
    static nlohmann::json Write(Fields&, const Rect& v);
};
template <>
struct FieldCodec<AnimationCurve> {
    static void Read(Fields&, const nlohmann::json& j, AnimationCurve& v);
    static nlohmann::json Write(Fields&, const AnimationCurve& v);
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static void Read(Fields& f, const nlohmann::json& j, std::vector<T>& v) {
        if (!j.is_array()) throw FormatException("expected an array");
        // Sized first: deferred references keep the elements' addresses.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                // Packed storage: the elements are bits with no address to read into.
                bool b = false;
                FieldCodec<bool>::Read(f, j[i], b);
                v[i] = b;
            } else {
                FieldCodec<T>::Read(f, j[i], v[i]);
            }
        }
    }
    static nlohmann::json Write(Fields& f, const std::vector<T>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(FieldCodec<T>::Write(f, e));
        return out;
    }
};

template <typename T>
concept SerializableRecord = requires(T& t, Fields& f) {
    t.Serialize(f);
};

// Nested records held by value.
template <typename T>
struct FieldCodec<T, std::enable_if_t<SerializableRecord<T> && !std::is_base_of_v<Object, T> &&
                                      !std::is_polymorphic_v<T>>> {
    static void Read(Fields& f, const nlohmann::json& j, T& v) {
        if (!j.is_object()) throw FormatException("expected an object");
        Fields::ReadRecord(f, j, v);
    }
    static nlohmann::json Write(Fields& f, const T& v) { return Fields::WriteRecord(f, const_cast<T&>(v)); }
};

// Polymorphic records: {"type": "Name", ...fields}.
template <typename T>
struct FieldCodec<std::unique_ptr<T>, std::enable_if_t<std::is_base_of_v<Serializable, T>>> {
    static void Read(Fields& f, const nlohmann::json& j, std::unique_ptr<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            throw FormatException("expected an object with a \"type\"");
        const std::string type = j["type"].get<std::string>();
        auto made = fields_detail::CreateSerializable(type);
        T* cast = dynamic_cast<T*>(made.get());
        if (!cast) throw FormatException("type \"" + type + "\" is not registered for this field");
        made.release();
        v.reset(cast);
        Fields::ReadRecord(f, j, *v);
    }
    static nlohmann::json Write(Fields& f, const std::unique_ptr<T>& v) {
        if (!v) return nullptr;
        nlohmann::json out = Fields::WriteRecord(f, *v);
        out["type"] = fields_detail::SerializableName(*v);
        return out;
    }
};

// References to objects, components and assets.
template <typename T>
struct FieldCodec<Ref<T>> {
    static void Read(Fields& f, const nlohmann::json& j, Ref<T>& v) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_object()) throw FormatException("expected a reference object");
        if (auto a = j.find("$asset"); a != j.end()) {
            const std::string path = a->get<std::string>();
            if constexpr (std::is_base_of_v<Asset, T>) {
                T* asset = dynamic_cast<T*>(fields_detail::LoadAsset(path));
                if (!asset) throw FormatException("asset \"" + path + "\" not found or of another kind");
                v = asset;
            } else {
                GameObject* root = fields_detail::PrefabRoot(path);
                if (!root) throw FormatException("prefab \"" + path + "\" not found");
                T* target = fields_detail::FromObject<T>(root, nullptr);
                if (!target) throw FormatException("prefab \"" + path + "\" has no such component");
                v = target;
            }
            return;
        }
        if (auto id = j.find("$id"); id != j.end()) {
            if (!f.refs()) throw FormatException("object ids are only valid in clones");
            Object* o = f.refs()->FindById(JsonNumber<int64_t>(*id, "$id"));
            if constexpr (std::is_base_of_v<Asset, T>) {
                v = dynamic_cast<T*>(o);
            } else {
                v = o ? fields_detail::FromObject<T>(fields_detail::GameObjectOf(o),
                                                     fields_detail::ComponentAsBase(o))
                      : nullptr;
            }
            return;
        }
        if (auto r = j.find("$ref"); r != j.end()) {
            if constexpr (std::is_base_of_v<Asset, T>) {
                throw FormatException("an asset field takes {\"$asset\": ...}");
            } else {
                if (!f.refs()) throw FormatException("references are only valid inside an object tree");
                std::string comp = j.value("component", std::string());
                Ref<T>* slot = &v;
                f.refs()->DeferRef(r->get<std::string>(), std::move(comp),
                                   [slot](GameObject* go, Component* named) {
                                       *slot = fields_detail::FromObject<T>(go, named);
                                   });
            }
            return;
        }
        throw FormatException("expected {\"$ref\"}, {\"$asset\"} or null");
    }
    static nlohmann::json Write(Fields& f, const Ref<T>& v) {
        T* p = v.Get();
        if (!p) return nullptr;
        const Object* o = p;
        std::string assetPath;
        if (fields_detail::AssetPathOf(o, assetPath)) return {{"$asset", assetPath}};
        if constexpr (!std::is_base_of_v<Asset, T>) {
            GameObject* go = fields_detail::GameObjectOf(const_cast<Object*>(o));
            std::string path;
            if (go && f.refs() && f.refs()->PathOf(go, path)) {
                nlohmann::json out = {{"$ref", path}};
                if (Component* c = fields_detail::ComponentAsBase(const_cast<Object*>(o)))
                    out["component"] = fields_detail::ComponentTypeName(c);
                return out;
            }
        }
        return {{"$id", o->GetInstanceID()}};
    }
};

}  // namespace engine

#include "platform/engine/GameObject.h"

namespace engine::fields_detail {
template <typename T>
T* FromObject(GameObject* go, Component* named) {
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
        if constexpr (std::is_same_v<T, Object>)
            if (named) return named;
        return go;
    } else {
        if (named) return dynamic_cast<T*>(named);
        return go->GetComponent<T>();
    }
}
}  // namespace engine::fields_detail
