#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Engine/GameObject.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Core::Data::AssetsManager {

// An asset that is not of the type asked for: a type error that names the asset's id.
class AssetTypeMismatch : public std::bad_cast {
public:
    explicit AssetTypeMismatch(const std::string& id) : _message("Asset with id '" + id + "' is not of the requested type") {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

// Everything visual by string id (App::AssetsManager()). Built out by the assets subsystem; the screen
// manager instantiates its screens through CreateObject and reads their declared group through GetAsset.
class AssetsManager {
public:
    virtual ~AssetsManager() = default;
    // A new instance of the asset registered under id, under parent (nullptr: a scene root).
    virtual Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) = 0;
    // Gives an instance back: nullptr is ignored; an object that the asset system did not make is destroyed
    // through the engine (at the end of the frame), which is all this base does.
    virtual void DestroyObject(Engine::GameObject* object);
    // The loaded asset object of id, not instantiated (it never wakes). Throws "Asset with id '" + id +
    // "' doesn't found" when nothing is registered under id, which is all this base knows.
    virtual Engine::GameObject* GetAssetObject(const std::string& id) {
        throw std::runtime_error("Asset with id '" + id + "' doesn't found");
    }

    // The T component of the asset of id; an error naming the id when the asset lacks it.
    template <class T>
    T* GetAsset(const std::string& id) {
        auto* object = GetAssetObject(id);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (component == nullptr) throw AssetTypeMismatch(id);
        return component;
    }
};

}  // namespace Core::Data::AssetsManager
