/*
 * Shows one model variant of a slot at a time. The slot finds its variants by id, deactivates the
 * old one and activates the new one; the variant then creates objects or switches its linked ones
 * on, and collects their renderers into material groups. Created objects belong to the variant
 * from activation until deactivation, and a frozen variant ignores both calls.
 */
#include "Core/AssetsContainer/ModelAssetSlot.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Providers/TransformProvider/ITransformProvider.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Utils/Extensions/TransformExtensions.h"

namespace Core::AssetsContainer {

namespace {
// Reached only when the type holds a number outside the enum, such as 2 cast from data; the
// message carries that number.
[[noreturn]] void UnknownType(const char* what, ModelAssetType type) {
    throw std::out_of_range(std::string(what) + " for unknown ModelAssetType " +
                            std::to_string(static_cast<std::int32_t>(type)));
}

std::shared_ptr<Data::AssetsManager::AssetsManager> Assets() {
    return App::RequireAssetsManager();
}
}  // namespace

AssetContainer::AssetContainer(
    Data::AssetsManager::AssetReference assetReference, Engine::Transform* container,
    std::shared_ptr<Providers::TransformProvider::ITransformProvider> containerProvider)
    : _assetReference(std::move(assetReference)),
      _container(container),
      _containerProvider(std::move(containerProvider)) {}

Engine::Transform* AssetContainer::Container() const {
    if (_container) return _container.Get();
    return _containerProvider ? _containerProvider->Transform() : nullptr;
}

// With only a container this is true and isDrawProvider false; with only a provider it is the
// other way round. With both or neither set, both are true.
bool AssetContainer::isDrawContainer() const {
    return !_containerProvider || static_cast<bool>(_container);
}

bool AssetContainer::isDrawProvider() const {
    return _containerProvider || !_container;
}

ModelAsset::ModelAsset(std::string id, ModelAssetType type, std::vector<AssetContainer> references,
                       std::vector<Engine::GameObject*> links)
    : _id(std::move(id)), _type(type), _references(std::move(references)) {
    for (auto* link : links) _links.emplace_back(link);
}

// Links whose object no longer exists are left out, so callers can use each pointer without a null
// test.
std::vector<Engine::GameObject*> ModelAsset::Links() const {
    std::vector<Engine::GameObject*> links;
    for (const auto& link : _links)
        if (link) links.push_back(link.Get());
    return links;
}

void ModelAsset::Activate() {
    if (_isFreezed) return;
    switch (_type) {
        case ModelAssetType::Link:
            for (auto* link : Links()) link->SetActive(true);
            InitializeMaterialGroups(Links());
            return;
        case ModelAssetType::Asset: {
            // Filled from the whole _createdAssets list after the loop, so the material groups
            // cover each created object that still exists.
            std::vector<Engine::GameObject*> made;
            for (const AssetContainer& container : _references) {
                Engine::Transform* parent = container.Container();
                // Created in the parent's local space (false), so the object follows the
                // container's placement.
                Engine::GameObject* object =
                    Assets()->CreateObjectFromReference(&container.Asset(), parent, false);
                if (object == nullptr) continue;  // an empty reference makes nothing
                if (parent != nullptr)
                    Utils::Extensions::TransformExtensions::SetLayerRecursively(
                        object->GetTransform(), parent->GetGameObject()->Layer());
                _createdAssets.emplace_back(object);
            }
            for (const auto& created : _createdAssets)
                if (created) made.push_back(created.Get());
            InitializeMaterialGroups(made);
            return;
        }
    }
    UnknownType("Activate", _type);
}

void ModelAsset::Deactivate() {
    if (_isFreezed) return;
    switch (_type) {
        case ModelAssetType::Link:
            for (auto* link : Links()) link->SetActive(false);
            break;
        case ModelAssetType::Asset:
            for (const auto& created : _createdAssets) {
                if (!created) continue;
                // Detached first because a plain destroy takes effect only at the end of the
                // frame; until then the object would still count among the container's children.
                created->GetTransform()->SetParent(nullptr);
                Assets()->DestroyObject(created.Get());
            }
            _createdAssets.clear();
            break;
        default:
            UnknownType("Deactivate", _type);
    }
    // The groups refer to renderers of objects that are now hidden or being destroyed, so they
    // must not outlive this call.
    _materialGroups.clear();
}

bool ModelAsset::Reset() {
    if (_isFreezed) return false;
    switch (_type) {
        case ModelAssetType::Asset:
            return false;
        case ModelAssetType::Link:
            for (auto* link : Links()) link->SetActive(false);
            return true;
    }
    UnknownType("Reset", _type);
}

// Replaces the earlier groups and makes one group per renderer: an object with three renderers
// below it gives three groups.
void ModelAsset::InitializeMaterialGroups(const std::vector<Engine::GameObject*>& objects) {
    _materialGroups.clear();
    for (auto* object : objects)
        for (auto* renderer : object->GetComponentsInChildren<Engine::Renderer>(false))
            _materialGroups.push_back(MeshMaterialsGroup{renderer});
}

ModelAsset* ModelAssetSlot::ActiveModel() {
    for (auto& asset : _assets)
        if (asset.Id() == _activeModelId) return &asset;
    return nullptr;
}

// Going from "a" to "b" deactivates "a", stores "b", then activates "b". The id must change
// between the two steps because ActiveModel() searches by it. An id that no variant has still
// hides the old variant and is stored, but shows nothing.
void ModelAssetSlot::ActivateModelById(const std::string& modelId) {
    if (modelId == _activeModelId) return;
    if (!_activeModelId.empty())
        if (auto* active = ActiveModel()) active->Deactivate();
    _activeModelId = modelId;
    if (!modelId.empty())
        if (auto* active = ActiveModel()) active->Activate();
}

void ModelAssetSlot::Reset() {
    // Taken before the loop, since clearing the id inside it would change what ActiveModel()
    // finds. An active Asset variant reports false, so it stays active and keeps its id.
    ModelAsset* active = ActiveModel();
    for (auto& asset : _assets)
        if (asset.Reset() && &asset == active) _activeModelId.clear();
}

}  // namespace Core::AssetsContainer
