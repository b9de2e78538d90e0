/*
 * Turns a resource path into a JSON file, builds the asset it describes through the factory
 * registered for its "type", and caches the result by path. A request goes from the static entry
 * to the current runtime's store, through the cache and the remembered misses, and then to disk. A
 * prefab's object tree is built in the runtime and taken out of its scene, so the prefab holds
 * just a raw pointer to the root. Loading from disk needs a current runtime, because the factories
 * are looked up through it.
 */
#include "platform/engine/Resources.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace engine {

namespace {
// Not a real reference context: asset records may only name other assets.
class AssetRefs : public RefContext {
public:
    explicit AssetRefs(std::string file) : file_(std::move(file)) {}
    void DeferRef(std::string path, std::string, std::function<void(GameObject*, Component*)>) override {
        throw ContentException(
            fmt::format("{}: an asset cannot hold the object reference \"{}\"", file_, path));
    }
    Object* FindById(int64_t) override { return nullptr; }
    bool PathOf(const GameObject*, std::string&) override { return false; }
    const std::string& File() const override { return file_; }

private:
    std::string file_;
};

// Collects the tree depth first, parent before children; the caller sets the flag.
void MarkTemplate(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* t : go->transform()->Children()) MarkTemplate(t->gameObject(), out);
}
}  // namespace

Resources::Resources(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}
Resources::~Resources() = default;

Asset* Resources::LoadAny(const std::string& path) {
    Runtime* rt = Runtime::Current();
    return rt ? rt->Assets().Get(path) : nullptr;
}

std::filesystem::path Resources::FileOf(const std::string& path) const {
    return contentDir_ / "Resources" / (path + ".json");
}

bool Resources::Exists(const std::string& path) const {
    return cache_.count(path) != 0 || std::filesystem::exists(FileOf(path));
}

Asset* Resources::Get(const std::string& rawPath) {
    const std::string path = rawPath.rfind("Resources/", 0) == 0 ? rawPath.substr(10) : rawPath;
    // The prefix is optional here: "Resources/Cards/Ace" and "Cards/Ace" reach the same entry.
    if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
    if (missing_.count(path)) return nullptr;
    auto asset = LoadFile(path);
    if (!asset) {
        // A miss is remembered, so a file created later stays unseen until Add or Clear. A file
        // that throws is not remembered and is read again at the next request.
        missing_[path] = true;
        return nullptr;
    }
    return Add(path, std::move(asset));
}

Asset* Resources::Add(const std::string& path, std::unique_ptr<Asset> asset) {
    asset->path_ = path;
    // An unnamed asset takes the last part of its path: "Cards/Ace" gives "Ace".
    if (asset->name().empty())
        asset->SetName(path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1));
    missing_.erase(path);
    auto& slot = cache_[path];
    // Registering over a used path destroys the asset that was there, and pointers handed out for
    // it dangle.
    slot = std::move(asset);
    return slot.get();
}

void Resources::Clear() {
    cache_.clear();
    missing_.clear();
}

std::unique_ptr<Asset> Resources::LoadFile(const std::string& path) {
    const auto file = FileOf(path);
    std::ifstream in(file);
    if (!in) return nullptr;
    // An asset enters the cache after its factory returns. If A asks for B and B asks for A, the
    // second request for A finds it here instead of recursing without end.
    if (loading_.count(path))
        throw ContentException(file.string() + ": asset refers to itself through other assets");
    std::string error;
    nlohmann::json doc = JsonText::Parse(JsonText::ReadAll(in), &error);
    if (doc.is_discarded()) throw ContentException(fmt::format("{}: {}", file.string(), error));
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
        throw ContentException(file.string() + ": an asset needs a \"type\"");
    const std::string kind = doc["type"].get<std::string>();
    const auto* factory = Runtime::Current()->Types().FindAsset(kind);
    if (!factory) throw ContentException(fmt::format("{}: unknown asset type \"{}\"", file.string(), kind));
    loading_.insert(path);
    std::unique_ptr<Asset> asset;
    try {
        AssetRefs refs(file.string());
        asset = (*factory)(doc, AssetSource{path, file.string(), &refs});
    } catch (...) {
        // Without this, a retry after a failure would report a cycle instead of the real error.
        loading_.erase(path);
        throw;
    }
    loading_.erase(path);
    if (auto n = doc.find("name"); n != doc.end() && n->is_string()) asset->SetName(n->get<std::string>());
    return asset;
}

std::unique_ptr<Asset> Prefab::FromDocument(const nlohmann::json& doc, const std::string& file) {
    if (!doc.contains("root") || !doc["root"].is_object())
        throw ContentException(file + ": a prefab needs a \"root\" object");
    auto prefab = std::make_unique<Prefab>();
    prefab->document_ = doc["root"];
    Runtime& rt = *Runtime::Current();
    ObjectBuilder builder(rt, file);
    GameObject* root = builder.BuildTree(prefab->document_, nullptr);
    // Templates belong to no scene.
    if (Scene* s = root->scene_) {
        // CreateObject lists a parentless object in the active scene, and the next scene load
        // would destroy the template with the other roots.
        auto& v = s->roots_;
        v.erase(std::remove(v.begin(), v.end(), root), v.end());
        root->scene_ = nullptr;
    }
    std::vector<GameObject*> all;
    MarkTemplate(root, all);
    for (GameObject* go : all) go->prefabAsset_ = true;
    root->prefab_ = prefab.get();
    builder.ResolveRefs();
    prefab->root_ = root;
    return prefab;
}

}  // namespace engine
