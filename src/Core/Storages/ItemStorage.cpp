/*
 * Resolves ids to asset references through a map built from the entry list, with CurrencyStorage
 * adding shared references for whole id families. Lookups read the map and not the list, so edits
 * to assets stay unseen until OnAfterDeserialize rebuilds it.
 */
#include "Core/Storages/ItemStorage.h"

#include <stdexcept>

#include "Core/Storages/CurrencyStorage.h"
#include "Utils/ChatUtils.h"
#include "Utils/RecipesUtils.h"

namespace Core::Storages {

void ItemStorage::RefreshCash() {
    _assetsCash.clear();
    for (const Entry& entry : assets) _assetsCash.insert_or_assign(entry.Id, entry.AssetReference);
}

// The pointer handed out aims into the map, so it must not be kept across a RefreshCash, which
// clears it.
bool ItemStorage::GetAssetReferenceByIdInternal(const std::string& id,
                                                const Data::AssetsManager::AssetReference*& reference) const {
    auto found = _assetsCash.find(id);
    reference = found == _assetsCash.end() ? nullptr : &found->second;
    return reference != nullptr;
}

void ItemStorage::ThrowNotFound(const std::string& id) {
    throw std::invalid_argument("Asset with id: '" + id + "' not found.");
}

const Data::AssetsManager::AssetReference& ItemStorage::GetAssetReferenceById(const std::string& id) const {
    const Data::AssetsManager::AssetReference* reference = nullptr;
    if (!GetAssetReferenceByIdInternal(id, reference)) ThrowNotFound(id);
    return *reference;
}

const Data::AssetsManager::AssetReference& CurrencyStorage::GetAssetReferenceById(
    const std::string& id) const {
    const Data::AssetsManager::AssetReference* reference = nullptr;
    if (GetAssetReferenceByIdInternal(id, reference)) return *reference;
    // An exact entry has already won by here; for an id that fits several families, the first test
    // decides.
    if (Utils::ChatUtils::IsPhraseId(id)) return phraseReference;
    if (Utils::RecipesUtils::IsOfferCurrency(id)) return offerReference;
    if (Utils::RecipesUtils::IsEquipmentCurrency(id) || Utils::RecipesUtils::IsEmoteCurrency(id))
        return equipmentReference;
    ThrowNotFound(id);
}

}  // namespace Core::Storages
