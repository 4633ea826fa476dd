#pragma once

// Switchable model variants of a character preview: a slot per changeable part, at most one variant shown.
// A variant either makes its assets under containers (Asset) or switches placed objects (Link), and
// gathers the renderers it shows into material groups for recolouring. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Core::Providers::TransformProvider {
class ITransformProvider;
}

namespace Core::AssetsContainer {

enum class ModelAssetType : std::int32_t { Asset = 0, Link = 1 };

class AssetContainer {
public:
    AssetContainer() = default;
    AssetContainer(
        Data::AssetsManager::AssetReference assetReference, Engine::Transform* container,
        std::shared_ptr<Providers::TransformProvider::ITransformProvider> containerProvider = nullptr);

    const Data::AssetsManager::AssetReference& Asset() const { return _assetReference; }
    // The container when set, else the provider's transform (nullptr without either).
    Engine::Transform* Container() const;
    bool isDrawContainer() const;
    bool isDrawProvider() const;

private:
    Data::AssetsManager::AssetReference _assetReference;
    Engine::Ref<Engine::Transform> _container;
    std::shared_ptr<Providers::TransformProvider::ITransformProvider> _containerProvider;
};

class ModelAsset {
public:
    using MeshMaterialsGroup = ::Gameplay::Customization::CustomizableCharacterView::MeshMaterialsGroup;

    ModelAsset() = default;
    ModelAsset(std::string id, ModelAssetType type, std::vector<AssetContainer> references,
               std::vector<Engine::GameObject*> links);

    const std::string& Id() const { return _id; }
    const std::vector<MeshMaterialsGroup>& GetMaterialGroups() const { return _materialGroups; }
    // Show and hide; nothing while frozen. An unknown type is std::out_of_range.
    void Activate();
    void Deactivate();
    // Link variants hide their links and report true; Asset and frozen variants change nothing (false).
    bool Reset();
    void Freeze() { _isFreezed = true; }
    const std::vector<Engine::Ref<Engine::GameObject>>& CreatedAssets() const { return _createdAssets; }

private:
    void InitializeMaterialGroups(const std::vector<Engine::GameObject*>& objects);
    std::vector<Engine::GameObject*> Links() const;

    std::string _id;
    ModelAssetType _type = ModelAssetType::Asset;
    std::vector<AssetContainer> _references;
    std::vector<Engine::Ref<Engine::GameObject>> _links;
    std::vector<Engine::Ref<Engine::GameObject>> _createdAssets;
    std::vector<MeshMaterialsGroup> _materialGroups;
    bool _isFreezed = false;
};

class ModelAssetSlot {
public:
    ModelAssetSlot() = default;
    ModelAssetSlot(std::string id, std::vector<ModelAsset> assets)
        : _id(std::move(id)), _assets(std::move(assets)) {}

    const std::string& Id() const { return _id; }
    // The first variant with the active id, or nullptr.
    ModelAsset* ActiveModel();
    // The empty id switches the slot off; the same id again does nothing.
    void ActivateModelById(const std::string& modelId);
    void Reset();
    const std::string& ActiveModelId() const { return _activeModelId; }
    std::vector<ModelAsset>& Assets() { return _assets; }

private:
    std::string _id;
    std::vector<ModelAsset> _assets;
    std::string _activeModelId;
};

}  // namespace Core::AssetsContainer
