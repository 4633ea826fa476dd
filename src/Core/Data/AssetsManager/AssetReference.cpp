/*
 * Holds an asset's key together with the state of its load. Copies of a reference point to one
 * LoadState, so a load started through one copy is seen by the others. LoadAssetAsync() fills that
 * state, and Asset() and IsValid() only read it.
 */
#include "Core/Data/AssetsManager/AssetReference.h"

#include <algorithm>
#include <cctype>

#include "Engine/Addressables/Addressables.h"

namespace Core::Data::AssetsManager {

struct AssetReference::LoadState {
    Engine::Addressables::AsyncOperationHandle<Engine::Addressables::LoadedAsset> operation;
};

AssetReference::AssetReference() : _load(std::make_shared<LoadState>()) {}

AssetReference::AssetReference(std::string assetGuid)
    : _assetGuid(std::move(assetGuid)), _load(std::make_shared<LoadState>()) {}

// A GUID written with hyphens has 36 characters and fails the length test. The cast to unsigned
// char is needed because isxdigit is undefined for negative values.
bool AssetReference::RuntimeKeyIsValid() const {
    if (_assetGuid.size() != 32) return false;
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (!std::all_of(_assetGuid.begin(), _assetGuid.end(), isHex)) return false;
    return std::any_of(_assetGuid.begin(), _assetGuid.end(), [](char c) { return c != '0'; });
}

Engine::Addressables::AsyncOperationHandle<Engine::Addressables::LoadedAsset> AssetReference::LoadAssetAsync()
    const {
    // A failed load (a bundle that did not download, say) is tried again rather than kept for ever.
    if (!_load->operation.IsValid() ||
        _load->operation.Status() == Engine::Addressables::AsyncOperationStatus::Failed)
        _load->operation = Engine::Addressables::AddressableAssets::LoadAssetAsync(_assetGuid);
    return _load->operation;
}

// Null while the load is pending or has failed; otherwise the pointer leads into the shared
// operation's result, so it must not be deleted.
const Engine::Addressables::LoadedAsset* AssetReference::Asset() const {
    const auto& operation = _load->operation;
    if (!operation.IsValid() || operation.Status() != Engine::Addressables::AsyncOperationStatus::Succeeded)
        return nullptr;
    return &operation.Result();
}

bool AssetReference::IsValid() const {
    return _load->operation.IsValid();
}

}  // namespace Core::Data::AssetsManager
