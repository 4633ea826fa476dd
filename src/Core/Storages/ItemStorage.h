#pragma once

// Configuration assets mapping item and customization ids to asset references (editor data, read from
// assets/storages/*.json by ItemStoragesReader). Main thread.

#include <map>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetReferenceById.h"

namespace Engine {
class GameObject;
}

namespace Core::Storages {

class ItemStorage {
public:
    using Entry = Data::AssetsManager::AssetReferenceById<Engine::GameObject>;

    virtual ~ItemStorage() = default;

    std::vector<Entry> assets;

    // The cache follows the entries: the engine calls this after it has read the data.
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() { RefreshCash(); }
    // The reference of id; std::invalid_argument "Asset with id: '<id>' not found." on a miss.
    virtual const Data::AssetsManager::AssetReference& GetAssetReferenceById(const std::string& id) const;

protected:
    bool GetAssetReferenceByIdInternal(const std::string& id,
                                       const Data::AssetsManager::AssetReference*& reference) const;
    [[noreturn]] static void ThrowNotFound(const std::string& id);

private:
    // A later entry with the same id replaces an earlier one.
    void RefreshCash();
    std::map<std::string, Data::AssetsManager::AssetReference> _assetsCash;
};

}  // namespace Core::Storages
