#pragma once

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Core::Data::AssetsManager {

// Everything visual by string id (App::AssetsManager()). Built out by the assets subsystem; the screen
// manager instantiates its screens through CreateObject.
class AssetsManager {
public:
    virtual ~AssetsManager() = default;
    // A new instance of the asset registered under id, under parent (nullptr: a scene root).
    virtual Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) = 0;
    // Gives an instance back: nullptr is ignored; an object that the asset system did not make is destroyed
    // through the engine (at the end of the frame), which is all this base does.
    virtual void DestroyObject(Engine::GameObject* object);
};

}  // namespace Core::Data::AssetsManager
