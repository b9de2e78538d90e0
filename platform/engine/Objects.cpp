/*
 * Free functions for copying, destroying and finding objects, working on the current Runtime,
 * which must exist. Both forms of Instantiate build a dormant copy, place it and only then wake
 * it, so that code run on waking sees the final position.
 */
#include "platform/engine/Objects.h"

#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"

namespace engine {

namespace {
// The copy is renamed before references are resolved, which is harmless because paths in a copy
// start below its root. Copying "Crate" gives "Crate(Clone)", and copying that adds the suffix
// again.
GameObject* Copy(GameObject* original, Transform* parent) {
    if (!original) throw ArgumentException("The Object you want to instantiate is null.");
    Runtime& rt = *Runtime::Current();
    // A prefab's template is copied from its document; a live object from what it holds now.
    const Prefab* prefab =
        original->IsPrefabAsset() && !original->transform()->parent() ? original->SourcePrefab() : nullptr;
    nlohmann::json written;
    if (!prefab) written = ObjectBuilder::WriteTree(original);
    const nlohmann::json& doc = prefab ? prefab->Document() : written;
    ObjectBuilder builder(
        rt, prefab ? rt.Assets().FileOf(prefab->Path()).string() : "(copy of " + original->name() + ")");
    GameObject* copy = builder.BuildTree(doc, parent);
    copy->SetName(original->name() + "(Clone)");
    builder.ResolveRefs();
    return copy;
}

// A copy placed under a prefab's template stays dormant, since it becomes part of the template and
// not of a running scene.
void Wake(GameObject* copy, Transform* parent) {
    if (!parent || !parent->gameObject()->IsPrefabAsset()) Runtime::Current()->WakeObject(copy);
}
}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    GameObject* copy = Copy(original, parent);
    // Without a parent there is nothing to compensate for, so the copied placement stands.
    if (worldPositionStays && parent) {
        copy->transform()->SetPosition(original->transform()->position());
        copy->transform()->SetRotationZ(original->transform()->rotationZ());
    }
    Wake(copy, parent);
    return copy;
}

GameObject* Instantiate(GameObject* original, Vector3 position, float rotationZ, Transform* parent) {
    GameObject* copy = Copy(original, parent);
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotationZ(rotationZ);
    Wake(copy, parent);
    return copy;
}

void Destroy(Object* obj, float delay) {
    Runtime::Current()->Destroy(obj, delay);
}
void DestroyImmediate(Object* obj) {
    Runtime::Current()->DestroyImmediate(obj);
}
void DontDestroyOnLoad(GameObject* go) {
    Runtime::Current()->DontDestroyOnLoad(go);
}

// Returns the first match in the runtime's iteration order, or null. Objects that are inactive,
// themselves or through a parent, are not found. Each call visits every object, even after a
// match, so keep the result instead of searching repeatedly.
GameObject* FindGameObject(const std::string& name) {
    GameObject* found = nullptr;
    Runtime::Current()->ForEachObject([&](GameObject* go) {
        if (!found && go->name() == name && go->activeInHierarchy()) found = go;
    });
    return found;
}

}  // namespace engine
