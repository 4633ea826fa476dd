#pragma once

// What the customization preview's equipment view uses of the assets manager (Core::Data::AssetsManager).

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/TypeName.h"

namespace Core::Data::AssetsManager {

template <class T>
inline constexpr bool IsComponentType = std::is_base_of_v<Engine::Component, T>;

// Components and scene objects are engine-owned (raw pointers); other assets are shared.
template <class T>
using AssetResult =
    std::conditional_t<IsComponentType<T> || std::is_same_v<T, Engine::GameObject>, T*, std::shared_ptr<T>>;

namespace Detail {
[[noreturn]] void ThrowNullReference(const std::string& id);
[[noreturn]] void ThrowGameObjectLoadNull(const std::string& id);
[[noreturn]] void ThrowNotGameObject(const std::string& id, const std::string& actualType);
[[noreturn]] void ThrowComponentMissing(const std::string& id, const std::string& componentType);
[[noreturn]] void ThrowLoadNull(const std::string& typeName, const std::string& id);
[[noreturn]] void ThrowNotOfType(const std::string& id, const std::string& typeName);

// The loaded asset as T, or nullptr when it is not one.
template <class T>
AssetResult<T> AsType(const Engine::Addressables::LoadedAsset& loaded) {
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
        return loaded.gameObject;
    } else if constexpr (IsComponentType<T>) {
        return loaded.gameObject ? loaded.gameObject->GetComponent<T>() : nullptr;
    } else {
        return std::dynamic_pointer_cast<T>(loaded.asset);
    }
}

// The reference's asset, loaded through it when it holds none. Loads from local bundles finish at once; a
// load that cannot finish within the call (its remote bundle is not downloaded yet) or fails counts as a
// load that returned null.
template <class T>
AssetResult<T> LoadFromReference(const AssetReference* reference, const std::string& id) {
    if (reference == nullptr) ThrowNullReference(id);
    const Engine::Addressables::LoadedAsset* loaded = reference->Asset();
    const bool fresh = loaded == nullptr;
    if (fresh) {
        reference->LoadAssetAsync();
        loaded = reference->Asset();
    }
    if constexpr (IsComponentType<T>) {
        if (loaded == nullptr || (fresh && loaded->gameObject == nullptr)) ThrowGameObjectLoadNull(id);
        if (loaded->gameObject == nullptr) ThrowNotGameObject(id, loaded->typeName);
        T* component = loaded->gameObject->GetComponent<T>();
        if (component == nullptr) ThrowComponentMissing(id, Engine::TypeName<T>());
        return component;
    } else {
        if (loaded == nullptr) ThrowLoadNull(Engine::TypeName<T>(), id);
        auto typed = AsType<T>(*loaded);
        if (typed == nullptr) {
            if (fresh) ThrowLoadNull(Engine::TypeName<T>(), id);
            ThrowNotOfType(id, Engine::TypeName<T>());
        }
        return typed;
    }
}
}  // namespace Detail

class IAssetsManager {
public:
    virtual ~IAssetsManager() = default;

    // The asset of the reference as T (see AssetsManager); id names it in errors.
    template <class T>
    AssetResult<T> GetAssetFromReference(const AssetReference* assetReference, const std::string& id) {
        return Detail::LoadFromReference<T>(assetReference, id);
    }
    virtual Engine::GameObject* CreateObjectFromReference(const AssetReference* assetReference,
                                                          Engine::Transform* parent,
                                                          bool instantiateInWorldSpace) = 0;
    virtual void DestroyObject(Engine::GameObject* object) = 0;
};

}  // namespace Core::Data::AssetsManager
