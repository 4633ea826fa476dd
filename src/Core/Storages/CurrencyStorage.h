#pragma once

#include <string>

#include "Core/Storages/ItemStorage.h"

namespace Core::Storages {

// Also answers whole families of currency ids by their prefix, after its own table.
class CurrencyStorage final : public ItemStorage {
public:
    Data::AssetsManager::AssetReference phraseReference;
    Data::AssetsManager::AssetReference offerReference;
    Data::AssetsManager::AssetReference equipmentReference;
    // Emote currencies resolve to equipmentReference; this one is kept as the editor stores it.
    Data::AssetsManager::AssetReference emoteReference;

    const Data::AssetsManager::AssetReference& GetAssetReferenceById(const std::string& id) const override;
};

}  // namespace Core::Storages
