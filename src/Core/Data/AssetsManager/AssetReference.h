#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/Addressables/AsyncOperation.h"

namespace Engine::Addressables {
struct LoadedAsset;
}

namespace Core::Data::AssetsManager {

// The asset system's serialized handle to one asset, as configuration assets store it: the asset's GUID,
// which is also the runtime key the asset system loads by. A reference left empty in the editor has an
// empty key. A load through the reference leaves the asset held by it (copies of a reference share it),
// so later reads need no new load.
class AssetReference {
public:
    AssetReference();
    explicit AssetReference(std::string assetGuid);
    virtual ~AssetReference() = default;

    const std::string& AssetGUID() const { return _assetGuid; }
    const std::string& RuntimeKey() const { return _assetGuid; }
    // The key names an asset: 32 hexadecimal digits (the form the editor stores), not all zero.
    bool RuntimeKeyIsValid() const;

    // Loads through the reference (once: a second call gives the same operation, unless that one failed).
    Engine::Addressables::AsyncOperationHandle<Engine::Addressables::LoadedAsset> LoadAssetAsync() const;
    // The loaded asset, nullptr before a load through the reference has succeeded.
    const Engine::Addressables::LoadedAsset* Asset() const;
    // The reference's own load operation exists and is not released.
    bool IsValid() const;

private:
    struct LoadState;
    std::string _assetGuid;
    std::shared_ptr<LoadState> _load;
};

// The same, for sprites.
class AssetReferenceSprite : public AssetReference {
public:
    using AssetReference::AssetReference;
};

}  // namespace Core::Data::AssetsManager
