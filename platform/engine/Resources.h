#pragma once
// Assets by resource path: content/Resources/<path>.json, read once and cached for the life of
// the runtime. A missing path gives null; a malformed file or unknown kind raises a
// ContentException naming the file.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/engine/Asset.h"

namespace engine {

class GameObject;
class Runtime;

// A template of an object tree. Its root is a dormant object (no hooks, no updates, in no
// scene) that Instantiate copies.
class Prefab : public Asset {
public:
    GameObject* Root() const { return root_; }
    // The template's document node ({"name", "components", "children", ...}).
    const nlohmann::json& Document() const { return document_; }
    // Builds the dormant template from a {"type": "prefab", "root": {...}} document.
    static std::unique_ptr<Asset> FromDocument(const nlohmann::json& doc, const std::string& file);

private:
    GameObject* root_ = nullptr;
    nlohmann::json document_;
};

class Resources {
public:
    explicit Resources(std::filesystem::path contentDir);
    ~Resources();

    template <typename T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(LoadAny(path));
    }
    static Asset* LoadAny(const std::string& path);

    Asset* Get(const std::string& path);
    // Registers an asset made in code under a path (tests, generated content).
    Asset* Add(const std::string& path, std::unique_ptr<Asset> asset);
    bool Exists(const std::string& path) const;
    const std::filesystem::path& ContentDir() const { return contentDir_; }
    std::filesystem::path FileOf(const std::string& path) const;
    void Clear();

private:
    std::unique_ptr<Asset> LoadFile(const std::string& path);
    std::filesystem::path contentDir_;
    std::map<std::string, std::unique_ptr<Asset>> cache_;
    std::map<std::string, bool> missing_;
    std::set<std::string> loading_;  // paths being loaded: a cycle of assets naming each other
};

}  // namespace engine
