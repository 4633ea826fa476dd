#pragma once

// A loaded scene: an ordered list of root GameObjects and the per-frame lists of its components.
// Scenes are made and unloaded by SceneManager; a Scene reference stays valid until that scene is unloaded.

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Transform;

namespace Detail {
struct Lifecycle;
}

class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    // Unique among the scenes loaded in this process.
    int Handle() const { return _handle; }
    // False once unloading has begun.
    bool IsLoaded() const { return _loaded; }

    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t RootCount() const { return _roots.size(); }

private:
    friend struct Detail::Lifecycle;
    friend class GameObject;
    friend class Transform;
    friend class Runtime;
    friend class SceneManager;

    Scene(std::string name, int handle);

    std::string _name;
    int _handle;
    bool _loaded = true;
    std::vector<Transform*> _roots;
    // Components of this scene that run in the update and late-update passes, in the order they joined.
    // Removal leaves a null slot (so a pass under way is not disturbed) that Compact clears.
    std::vector<Component*> _updateList;
    std::vector<Component*> _lateUpdateList;
    bool _listsHaveHoles = false;
};

}  // namespace Engine
