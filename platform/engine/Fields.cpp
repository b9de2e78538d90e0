/*
 * Turns JSON into engine values and back for the codecs that need more than a header template. The
 * small math types share ReadParts, while colours and curves add forms of their own. The functions
 * in fields_detail link the reference and record codecs to the runtime's type registry and to
 * Resources. Errors are thrown as plain exceptions; when bad members are not being skipped,
 * Fields::operator() catches them and calls Fail, which adds the file and field.
 */
#include "platform/engine/Fields.h"

#include <fmt/format.h>

#include <cstdio>

#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace engine {

// Without a RefContext there is no file to name. The fallback is static because the method returns
// a reference.
const std::string& Fields::File() const {
    static const std::string none = "(document)";
    return refs_ ? refs_->File() : none;
}

// For a nested record the inner Fields throws first and the outer one passes a ContentException on
// unchanged, so the message names the innermost field only.
void Fields::Fail(const std::string& message) const {
    if (field_) throw ContentException(fmt::format("{}: field \"{}\": {}", File(), field_, message));
    throw ContentException(fmt::format("{}: {}", File(), message));
}

namespace {
// Uses the same conversion as a plain float field, so numbers inside vectors and curves follow the
// same rules.
float Num(const nlohmann::json& j) {
    return JsonNumber<float>(j);
}
// [x, y, ...] or {"x": .., "y": ..}; missing parts keep their value.
void ReadParts(const nlohmann::json& j, float* parts, const char* const* names, size_t n) {
    // Arrays fill from the front: [5] read over (1, 2) gives (5, 2), and an empty array changes
    // nothing. Object members with other names are ignored.
    if (j.is_array()) {
        if (j.size() > n) throw FormatException(fmt::format("expected at most {} numbers", n));
        for (size_t i = 0; i < j.size(); ++i) parts[i] = Num(j[i]);
    } else if (j.is_object()) {
        for (size_t i = 0; i < n; ++i)
            if (auto it = j.find(names[i]); it != j.end()) parts[i] = Num(*it);
    } else {
        throw FormatException("expected an array or an object of numbers");
    }
}
}  // namespace

void FieldCodec<Vector2>::Read(Fields&, const nlohmann::json& j, Vector2& v) {
    static const char* const names[] = {"x", "y"};
    // The current values are the starting point, which is how missing parts survive. Since v is
    // assigned only after ReadParts returns, a failed read leaves it untouched.
    float p[2] = {v.x, v.y};
    ReadParts(j, p, names, 2);
    v = {p[0], p[1]};
}
nlohmann::json FieldCodec<Vector2>::Write(Fields&, const Vector2& v) {
    // Written as an array, so the order here must match the order of names in Read.
    return {v.x, v.y};
}

void FieldCodec<Vector3>::Read(Fields&, const nlohmann::json& j, Vector3& v) {
    static const char* const names[] = {"x", "y", "z"};
    float p[3] = {v.x, v.y, v.z};
    ReadParts(j, p, names, 3);
    v = {p[0], p[1], p[2]};
}
nlohmann::json FieldCodec<Vector3>::Write(Fields&, const Vector3& v) {
    return {v.x, v.y, v.z};
}

void FieldCodec<Color>::Read(Fields&, const nlohmann::json& j, Color& v) {
    if (j.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        const std::string s = j.get<std::string>();
        // Alpha starts at 255, so the six-digit form is opaque.
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length decides which form is tried, and each form needs all its components
        // converted.
        const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
                        (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
        if (!ok) throw FormatException("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        // Bytes are scaled to 0..1: "#FF8000" gives 1, about 0.502, 0 and alpha 1.
        v = {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
        return;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    // Unlike the six-digit text form, an array of three numbers keeps the alpha the colour already
    // had.
    float p[4] = {v.r, v.g, v.b, v.a};
    ReadParts(j, p, names, 4);
    v = {p[0], p[1], p[2], p[3]};
}
nlohmann::json FieldCodec<Color>::Write(Fields&, const Color& v) {
    return {v.r, v.g, v.b, v.a};
}

void FieldCodec<Rect>::Read(Fields&, const nlohmann::json& j, Rect& v) {
    static const char* const names[] = {"x", "y", "width", "height"};
    float p[4] = {v.x, v.y, v.width, v.height};
    ReadParts(j, p, names, 4);
    v = {p[0], p[1], p[2], p[3]};
}
nlohmann::json FieldCodec<Rect>::Write(Fields&, const Rect& v) {
    return {v.x, v.y, v.width, v.height};
}

// {"keys": [[time, value, inTangent, outTangent], ...]} or [[...], ...]
void FieldCodec<AnimationCurve>::Read(Fields&, const nlohmann::json& j, AnimationCurve& v) {
    const nlohmann::json& keys = j.is_object() ? j.at("keys") : j;
    if (!keys.is_array()) throw FormatException("expected an array of keys");
    // Keys are collected here and v is replaced only at the end, so one bad key leaves the old
    // curve whole.
    std::vector<Keyframe> out;
    for (auto& k : keys) {
        Keyframe f;
        if (k.is_array()) {
            if (k.size() < 2 || k.size() > 4)
                throw FormatException("a key is [time, value, inTangent, outTangent]");
            f.time = Num(k[0]);
            f.value = Num(k[1]);
            // A tangent left out of a short array keeps Keyframe's own default, whereas the object
            // form below sets it to 0.
            if (k.size() > 2) f.inTangent = Num(k[2]);
            if (k.size() > 3) f.outTangent = Num(k[3]);
        } else if (k.is_object()) {
            f.time = Num(k.at("time"));
            f.value = Num(k.at("value"));
            // The contains test is required: k is const, and operator[] on a const JSON object
            // must not be given a missing key.
            f.inTangent = k.contains("inTangent") ? Num(k["inTangent"]) : 0.f;
            f.outTangent = k.contains("outTangent") ? Num(k["outTangent"]) : 0.f;
        } else {
            throw FormatException("a key is an array or an object");
        }
        out.push_back(f);
    }
    v = AnimationCurve(std::move(out));
}
nlohmann::json FieldCodec<AnimationCurve>::Write(Fields&, const AnimationCurve& v) {
    nlohmann::json keys = nlohmann::json::array();
    for (auto& k : v.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    // A brace pair that starts with a string becomes an object member, so this yields the {"keys":
    // [...]} form that Read accepts.
    return {{"keys", keys}};
}

namespace fields_detail {

// Never returns null. The caller still has to check that the new record fits the field's type.
std::unique_ptr<Serializable> CreateSerializable(const std::string& typeName) {
    auto made = Runtime::Current()->Types().CreateSerializable(typeName);
    if (!made) throw FormatException("unknown type \"" + typeName + "\"");
    return made;
}

// typeid on a reference to a polymorphic object gives its real type, not Serializable. An
// unregistered type must fail here, because Read could not rebuild a record without its "type"
// name.
std::string SerializableName(const Serializable& s) {
    std::string n = Runtime::Current()->Types().NameOf(typeid(s));
    if (n.empty())
        throw InvalidOperationException(std::string("unregistered record type ") + typeid(s).name());
    return n;
}

// Returns an asset of whatever kind is found; the Ref codec casts it to the kind the field wants.
Asset* LoadAsset(const std::string& assetPath) {
    return Resources::LoadAny(assetPath);
}

// An asset of another kind fails the cast and gives null, just as a null asset does.
GameObject* PrefabRoot(const std::string& assetPath) {
    auto* p = dynamic_cast<Prefab*>(Resources::LoadAny(assetPath));
    return p ? p->Root() : nullptr;
}

// The Ref codec asks this first when writing; on false it goes on to "$ref" and then "$id". The
// "Resources/" prefix is part of the path that LoadAsset and PrefabRoot get back when reading.
bool AssetPathOf(const Object* o, std::string& assetPath) {
    if (auto* a = dynamic_cast<const Asset*>(o)) {
        assetPath = "Resources/" + a->Path();
        return true;
    }
    // A component stands for its object, so one on a template's root is written as the prefab's
    // path and found again by its type.
    const GameObject* go = dynamic_cast<const GameObject*>(o);
    if (!go)
        if (auto* c = dynamic_cast<const Component*>(o)) go = c->gameObject();
    // Only a template's root can be named by its asset path.
    if (go && go->IsPrefabAsset() && !go->transform()->parent() && go->SourcePrefab()) {
        assetPath = "Resources/" + go->SourcePrefab()->Path();
        return true;
    }
    return false;
}

std::string ComponentTypeName(const Component* c) {
    return c->TypeName();
}
// Gives null for a game object or an asset, and the Ref codec then writes no "component" key.
Component* ComponentAsBase(Object* o) {
    return dynamic_cast<Component*>(o);
}
// Accepts an object or one of its components; an asset gives null.
GameObject* GameObjectOf(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    return nullptr;
}

}  // namespace fields_detail
}  // namespace engine
