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
};

}  // namespace Core::Data::AssetsManager
