#pragma once
// Builds object trees from content documents (scenes, prefabs, clones) and writes live trees
// back to documents for cloning. Node layout:
//   {"name", "active", "tag", "layer", "transform": {...} | "rect": {...},
//    "components": [{"type": "Name", "enabled": bool, <fields>}], "children": [...]}
// or {"instance": "Resources/Path", <overrides: name, active, transform/rect>} for a prefab copy.
// A {"$ref": "A/B"} names an object by path: from the root in a prefab or clone, from a root's
// name in a scene.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Fields.h"

namespace engine {

class GameObject;
class Runtime;
class Scene;
class Transform;

class ObjectBuilder : public RefContext {
public:
    ObjectBuilder(Runtime& rt, std::string file);

    // Builds every root of a scene document ({"roots": [...]}), resolves references, wakes them.
    void BuildScene(const nlohmann::json& doc, Scene& scene);
    // Builds one tree under parent (or as a root of the active scene), dormant; call Finish.
    GameObject* BuildTree(const nlohmann::json& node, Transform* parent);
    // Resolves the deferred references of everything built so far.
    void ResolveRefs();

    // Writes a live tree (no hooks run) as a document whose internal references are paths
    // from its root and whose outside references are instance ids.
    static nlohmann::json WriteTree(const GameObject* root);

    void DeferRef(std::string path, std::string componentType,
                  std::function<void(GameObject*, Component*)> assign) override;
    Object* FindById(int64_t id) override;
    bool PathOf(const GameObject* go, std::string& path) override;
    const std::string& File() const override { return file_; }

private:
    struct Pending {
        std::vector<GameObject*> scope;  // one root (prefab, clone) or the scene roots
        bool sceneScope;
        std::string path;
        std::string componentType;
        std::function<void(GameObject*, Component*)> assign;
    };
    GameObject* BuildNode(const nlohmann::json& node, Transform* parent, int depth);
    void ReadComponents(GameObject* go, const nlohmann::json& node);
    void ReadPlacement(GameObject* go, const nlohmann::json& node);
    GameObject* Resolve(const Pending& p) const;
    // A node member of the wrong kind or out of range raises naming the file, the node's path
    // and the member.
    template <typename T>
    T Member(const nlohmann::json& node, const char* member, const Transform* parent) const;
    static std::string NodePath(const nlohmann::json& node, const Transform* parent);

    Runtime& rt_;
    std::string file_;
    std::vector<GameObject*> scope_;
    bool sceneScope_ = false;
    std::vector<Pending> pending_;
};

}  // namespace engine
