#pragma once

// The world's scenes and prefabs as files under assets/world (scenes/<name>.json, prefabs/<id>.json), made
// through the kinds of a registry. A scene file: {"objects": [object...]}; a prefab file: {"object": object}.
// An object: "name", "id" (a local id for references), "active", "position", "euler", "scale" (local, the
// euler angles in degrees), "components" ([{"kind": name, field: value...}]), "children" ([object...]);
// a placed prefab has "prefab" (its id) and may set the name, transform and active flag, add components
// and children, and override fields per component kind of its root ("overrides": {kind: {field: value}}).
// Nothing is half made: a file that fails leaves no object behind and throws DataFileError naming the file
// and the object. Every object is made inactive, given its fields and references, then activated as
// authored. Main thread.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::World {

class KindRegistry;

class WorldFiles {
public:
    // The files under root (default: AssetData::PathOf("world")); each is read once and then kept.
    explicit WorldFiles(std::shared_ptr<const KindRegistry> registry, std::filesystem::path root = {});
    ~WorldFiles();
    WorldFiles(const WorldFiles&) = delete;
    WorldFiles& operator=(const WorldFiles&) = delete;

    // Makes the objects of scenes/<name>.json at the active scene's root; returns them.
    std::vector<GameObject*> LoadScene(const std::string& name);
    // Makes prefabs/<id>.json under parent (nullptr: at the root).
    GameObject* InstantiatePrefab(const std::string& id, Transform* parent);

    // The scene builder of SceneManager and the prefab factory of the addressables under that name.
    static void RegisterScene(const std::shared_ptr<WorldFiles>& files, const std::string& name);
    static void RegisterPrefab(const std::shared_ptr<WorldFiles>& files, const std::string& id);

    const KindRegistry& Registry() const { return *_registry; }

private:
    struct Documents;

    std::shared_ptr<const KindRegistry> _registry;
    std::filesystem::path _root;
    std::unique_ptr<Documents> _documents;
};

}  // namespace Engine::World
