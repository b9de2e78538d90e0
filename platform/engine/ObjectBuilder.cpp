/*
 * Turns JSON nodes into dormant object trees and live trees back into JSON. Building goes depth
 * first: each node creates its object, then reads placement, components and children, while
 * references met on the way are queued. They are resolved only after the tree exists, because a
 * reference may point at an object built later. Waking comes last, so that objects start with
 * their references filled in. The current reference scope is held in builder state, which nested
 * prefab copies swap out and restore.
 */
#include "platform/engine/ObjectBuilder.h"

#include <fmt/format.h>

#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace {
// Children and prefab instances each add one level. A prefab that contains itself would otherwise
// recurse without end, however shallow its own document is.
constexpr int MAX_DEPTH = 64;

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
// "Resources/UI/Button" becomes "UI/Button", and a path without the prefix is returned as it is.
std::string StripResources(const std::string& p) {
    return p.rfind("Resources/", 0) == 0 ? p.substr(10) : p;
}

// Resolves "A/B" or "#2/#0" below a root ("" or "." is the root itself).
GameObject* FindBelow(GameObject* root, const std::string& path) {
    // Each pass consumes one part of the path. For "#2/#0", cur moves to the child at index 2 and
    // then to that child's first child. A step that finds nothing sets cur to null, which ends the
    // loop and makes the result null.
    Transform* cur = root->transform();
    size_t pos = 0;
    while (cur && pos < path.size()) {
        size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        pos = slash == std::string::npos ? path.size() : slash + 1;
        if (part.empty() || part == ".") continue;
        if (part[0] == '#') {
            const int index = std::atoi(part.c_str() + 1);
            cur = index >= 0 && index < cur->childCount() ? cur->GetChild(index) : nullptr;
        } else {
            cur = cur->Find(part);
        }
    }
    return cur ? cur->gameObject() : nullptr;
}
}  // namespace

ObjectBuilder::ObjectBuilder(Runtime& rt, std::string file) : rt_(rt), file_(std::move(file)) {}

// References are looked up among the roots that scene reports, so scene must be the one that
// receives objects created without a parent. All roots are built before any reference is resolved,
// which lets one root refer to a later one.
void ObjectBuilder::BuildScene(const nlohmann::json& doc, Scene& scene) {
    if (!doc.is_object() || !doc.contains("roots") || !doc["roots"].is_array())
        throw ContentException(file_ + ": a scene needs a \"roots\" array");
    sceneScope_ = true;
    for (auto& node : doc["roots"]) BuildNode(node, nullptr, 0);
    scope_ = scene.GetRootGameObjects();
    ResolveRefs();
    // Weak references, because waking one root may destroy another; a root that is gone by its
    // turn is skipped.
    std::vector<Ref<GameObject>> roots(scope_.begin(), scope_.end());
    for (auto& r : roots)
        if (GameObject* go = r.Get()) rt_.WakeObject(go);
}

// Leaves the tree dormant and its references pending. The caller must run ResolveRefs and then
// wake the object.
GameObject* ObjectBuilder::BuildTree(const nlohmann::json& node, Transform* parent) {
    sceneScope_ = false;
    return BuildNode(node, parent, 0);
}

GameObject* ObjectBuilder::BuildNode(const nlohmann::json& node, Transform* parent, int depth) {
    if (depth > MAX_DEPTH)
        throw ContentException(file_ + ": object tree nested too deep (a prefab that contains itself?)");
    if (!node.is_object()) throw ContentException(file_ + ": an object node must be a JSON object");

    // An instance node takes everything from the prefab's document and then applies its own name,
    // active state and placement on top. Its other members are not looked at, as this branch
    // returns before they are read.
    if (auto inst = node.find("instance"); inst != node.end()) {
        const std::string path = StripResources(Member<std::string>(node, "instance", parent));
        auto* prefab = Resources::Load<Prefab>(path);
        if (!prefab) throw ContentException(fmt::format("{}: prefab \"{}\" not found", file_, path));
        // The copy is its own reference scope, as any prefab copy is.
        const bool outerScene = sceneScope_;
        // The empty scope lets the prefab's root become the target of its own references. The
        // outer scope is put back before the overrides are read, so references in those belong to
        // the enclosing document.
        auto outerScope = scope_;
        sceneScope_ = false;
        scope_.clear();
        GameObject* go = BuildNode(prefab->Document(), parent, depth + 1);
        sceneScope_ = outerScene;
        scope_ = std::move(outerScope);
        if (auto n = node.find("name"); n != node.end())
            go->SetName(Member<std::string>(node, "name", parent));
        if (auto a = node.find("active"); a != node.end())
            go->activeSelf_ = Member<bool>(node, "active", parent);
        ReadPlacement(go, node);
        return go;
    }

    // These members are read before the object is created, so a value of the wrong kind raises
    // without leaving a half-made object for this node.
    const std::string name = node.contains("name") ? Member<std::string>(node, "name", parent) : "GameObject";
    const bool active = node.contains("active") ? Member<bool>(node, "active", parent) : true;
    const std::string tag = node.contains("tag") ? Member<std::string>(node, "tag", parent) : std::string();
    const int layer = node.contains("layer") ? Member<int>(node, "layer", parent) : 0;
    GameObject* go = rt_.CreateObject(name, parent);
    // Set before any component is added, and kept until the object is woken.
    go->dormant_ = true;
    // The first object built in a prefab or clone becomes the root for its references. Its
    // children find the scope already filled and leave it alone.
    if (!sceneScope_ && scope_.empty()) scope_.push_back(go);
    go->activeSelf_ = active;
    if (node.contains("tag")) go->tag = tag;
    if (node.contains("layer")) go->layer = layer;
    ReadPlacement(go, node);
    ReadComponents(go, node);
    if (auto kids = node.find("children"); kids != node.end()) {
        if (!kids->is_array()) throw ContentException(file_ + ": \"children\" must be an array");
        for (auto& k : *kids) BuildNode(k, go->transform(), depth + 1);
    }
    return go;
}

// Names a node for error messages by walking up the parents and putting each name in front, as in
// "Canvas/Panel/Button". The node's own name is checked for being a string, since it may be the
// very member that is being reported.
std::string ObjectBuilder::NodePath(const nlohmann::json& node, const Transform* parent) {
    std::string path;
    for (const Transform* t = parent; t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    auto n = node.find("name");
    if (n != node.end() && n->is_string()) return path + n->get<std::string>();
    if (auto inst = node.find("instance"); inst != node.end() && inst->is_string())
        return path + "(instance of " + inst->get<std::string>() + ")";
    return path + "(unnamed)";
}

// The member must exist, so callers check optional ones first. Number errors are raised again as
// ContentException to add the file and the node's path.
template <typename T>
T ObjectBuilder::Member(const nlohmann::json& node, const char* member, const Transform* parent) const {
    const nlohmann::json& j = node.at(member);
    auto fail = [&](const std::string& what) {
        throw ContentException(
            fmt::format("{}: node \"{}\": \"{}\" {}", file_, NodePath(node, parent), member, what));
    };
    if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) fail("must be a string");
        return j.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) fail("must be true or false");
        return j.get<bool>();
    } else {
        try {
            return JsonNumber<T>(j);
        } catch (const FormatException& e) {
            fail(std::string("is not a valid number: ") + e.what());
        }
        // Not reached, since fail throws; it gives this branch a return value on every path.
        return T{};
    }
}

// A node with both members uses "rect". The plain transform is swapped for a RectTransform before
// any field is read, so that the values land in the final one.
void ObjectBuilder::ReadPlacement(GameObject* go, const nlohmann::json& node) {
    const nlohmann::json* placement = nullptr;
    if (auto r = node.find("rect"); r != node.end()) {
        if (go->transform()->TypeName() != "RectTransform") {
            auto made = rt_.Types().CreateComponent("RectTransform");
            auto* rect = dynamic_cast<Transform*>(made.get());
            if (!rect) throw ContentException(file_ + ": unknown component type \"RectTransform\"");
            // Ownership is let go only after the cast has succeeded; on failure, made still frees
            // the component.
            made.release();
            go->ReplaceTransform(std::unique_ptr<Transform>(rect));
        }
        placement = &*r;
    } else if (auto t = node.find("transform"); t != node.end()) {
        placement = &*t;
    }
    if (!placement) return;
    if (!placement->is_object()) throw ContentException(file_ + ": a placement must be an object");
    // Fields takes a mutable document because it also serves writing. The document came in as
    // const, so reading must leave it unchanged.
    Fields f(Fields::Mode::Read, const_cast<nlohmann::json&>(*placement), this);
    go->transform()->Serialize(f);
}

void ObjectBuilder::ReadComponents(GameObject* go, const nlohmann::json& node) {
    auto comps = node.find("components");
    if (comps == node.end()) return;
    if (!comps->is_array()) throw ContentException(file_ + ": \"components\" must be an array");
    // Components are created in document order, and each is attached to its object before its
    // fields are read.
    for (auto& c : *comps) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            throw ContentException(file_ + ": a component needs a \"type\"");
        const std::string type = c["type"].get<std::string>();
        auto made = rt_.Types().CreateComponent(type);
        if (!made) throw ContentException(fmt::format("{}: unknown component type \"{}\"", file_, type));
        Component* comp = go->AddComponent(std::move(made));
        if (auto e = c.find("enabled"); e != c.end()) {
            if (!e->is_boolean())
                throw ContentException(
                    fmt::format("{}: node \"{}\": component \"{}\": \"enabled\" must be true or false", file_,
                                NodePath(node, go->transform()->parent()), type));
            // Only a Behaviour has the switch. On other components "enabled" must still be a
            // boolean, but it has no effect here.
            if (auto* b = dynamic_cast<Behaviour*>(comp)) b->enabled_ = e->get<bool>();
        }
        Fields f(Fields::Mode::Read, const_cast<nlohmann::json&>(c), this);
        comp->Serialize(f);
    }
}

// Records the scope now, because scope_ may belong to another prefab by the time references are
// resolved. Scene references store only the flag and use the scene roots, which are not known
// until all are built.
void ObjectBuilder::DeferRef(std::string path, std::string componentType,
                             std::function<void(GameObject*, Component*)> assign) {
    Pending p;
    p.sceneScope = sceneScope_;
    if (!sceneScope_) p.scope = {scope_.empty() ? nullptr : scope_.front()};
    p.path = std::move(path);
    p.componentType = std::move(componentType);
    p.assign = std::move(assign);
    pending_.push_back(std::move(p));
}

// In a prefab or clone the path starts below the root. In a scene its first part names a root:
// "Canvas/Panel" looks for "Panel" below the first root called "Canvas". If several roots share a
// name, the first one wins.
GameObject* ObjectBuilder::Resolve(const Pending& p) const {
    if (!p.sceneScope) return p.scope.empty() || !p.scope[0] ? nullptr : FindBelow(p.scope[0], p.path);
    const size_t slash = p.path.find('/');
    const std::string first = p.path.substr(0, slash);
    for (GameObject* root : scope_)
        if (root->name() == first)
            return slash == std::string::npos ? root : FindBelow(root, p.path.substr(slash + 1));
    return nullptr;
}

void ObjectBuilder::ResolveRefs() {
    // The queue is moved out first, so an assign callback that queues another reference does not
    // disturb this loop; such a reference waits for the next call.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        GameObject* go = Resolve(p);
        if (!go)
            throw ContentException(fmt::format("{}: reference \"{}\" resolves to nothing", file_, p.path));
        // Stays null when the reference asks for no component type. Otherwise the first component
        // with that type name is used, and finding none is an error.
        Component* named = nullptr;
        if (!p.componentType.empty()) {
            for (auto& c : go->Components())
                if (c->TypeName() == p.componentType) {
                    named = c.get();
                    break;
                }
            if (!named)
                throw ContentException(fmt::format("{}: reference \"{}\" has no component \"{}\"", file_,
                                                   p.path, p.componentType));
        }
        p.assign(go, named);
    }
}

Object* ObjectBuilder::FindById(int64_t id) {
    return rt_.FindById(id);
}

// Builders only read, so they have no paths to offer; TreeWriter answers this question when a tree
// is written.
bool ObjectBuilder::PathOf(const GameObject*, std::string&) {
    return false;
}

namespace {

// The writing side of RefContext. Resolving references is a reading task, so DeferRef and FindById
// do nothing here, and PathOf does the work.
class TreeWriter : public RefContext {
public:
    explicit TreeWriter(const GameObject* root) : root_(root) {}

    void DeferRef(std::string, std::string, std::function<void(GameObject*, Component*)>) override {}
    Object* FindById(int64_t) override { return nullptr; }
    // Climbs from go to the written root, collecting sibling indices, then joins them in reverse.
    // For the first child of the root's child 2, it collects 0 and 2 and yields "#2/#0". The root
    // itself gives an empty path. False means that go lies outside the tree, and path is then left
    // untouched. Indices are used because siblings may share a name.
    bool PathOf(const GameObject* go, std::string& path) override {
        std::vector<int> indices;
        for (const GameObject* cur = go; cur;
             cur = cur->transform()->parent() ? cur->transform()->parent()->gameObject() : nullptr) {
            if (cur == root_) {
                path.clear();
                for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
                    if (!path.empty()) path += '/';
                    path += '#' + std::to_string(*it);
                }
                return true;
            }
            indices.push_back(cur->transform()->GetSiblingIndex());
        }
        return false;
    }
    const std::string& File() const override { return file_; }

    // Writes the node and then its children recursively. Default values such as an "Untagged" tag
    // or layer 0 are left out, and objects or components already being destroyed are skipped.
    nlohmann::json Write(const GameObject* go) {
        nlohmann::json node = {{"name", go->name()}, {"active", go->activeSelf()}};
        if (go->tag != "Untagged") node["tag"] = go->tag;
        if (go->layer) node["layer"] = go->layer;
        Transform* t = go->transform();
        nlohmann::json placement = nlohmann::json::object();
        Fields pf(Fields::Mode::Write, placement, this);
        t->Serialize(pf);
        node[t->TypeName() == "RectTransform" ? "rect" : "transform"] = std::move(placement);
        nlohmann::json comps = nlohmann::json::array();
        Runtime* rt = Runtime::Current();
        // Starts at 1 because the transform has already been written as the placement.
        for (size_t i = 1; i < go->Components().size(); ++i) {
            Component* c = go->Components()[i].get();
            if (c->IsDestroying()) continue;
            const std::string type = rt->Types().NameOf(typeid(*c));
            if (type.empty())
                throw InvalidOperationException("Cannot copy \"" + go->name() +
                                                "\": a component type is not registered (" +
                                                std::string(typeid(*c).name()) + ")");
            nlohmann::json cj = {{"type", type}};
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) cj["enabled"] = false;
            Fields cf(Fields::Mode::Write, cj, this);
            c->Serialize(cf);
            // Set again because the component writes its fields into the same object, where one
            // called "type" would have replaced the type name that ReadComponents needs.
            cj["type"] = type;
            comps.push_back(std::move(cj));
        }
        if (!comps.empty()) node["components"] = std::move(comps);
        nlohmann::json kids = nlohmann::json::array();
        for (Transform* k : t->Children())
            if (!k->gameObject()->IsDestroying()) kids.push_back(Write(k->gameObject()));
        if (!kids.empty()) node["children"] = std::move(kids);
        return node;
    }

private:
    const GameObject* root_;
    std::string file_ = "(copy)";
};

}  // namespace

nlohmann::json ObjectBuilder::WriteTree(const GameObject* root) {
    TreeWriter w(root);
    return w.Write(root);
}

}  // namespace engine
