/*
 * Dresses a model's equipment slots from item configuration. CustomizableEquipmentView turns the
 * worn items into one entry per category and gives each slot its entry, or resets the slot when it
 * has none. A mesh slot re-skins its fixed renderers, while a container slot creates objects under
 * its containers and owns them until RemoveAssets. The body states of the filled slots are merged
 * and passed to the skins once, after the slots have changed. All slots share the bone cache that
 * SetUp builds, so setup has to come before any slot is dressed.
 */
#include "Gameplay/Customization/CustomizableEquipmentView.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Core/Data/AssetsManager/IAssetsManager.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/MaterialAsset.h"
#include "Engine/Object.h"
#include "Engine/Time.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Tasks/Waits.h"
#include "Utils/Extensions/TransformExtensions.h"

namespace Gameplay::Customization {

namespace Config = Equipment::Configuration;

namespace {

// The tag may stand anywhere in the object's name, and one match is enough.
bool HasPriorityTag(const Engine::SkinnedMeshRenderer* mesh) {
    const auto& name = mesh->GetGameObject()->Name();
    for (const char* tag : EquipmentView::PriorityMeshTags)
        if (name.find(tag) != std::string::npos) return true;
    return false;
}

}  // namespace

// The equipment flags treat limbs in pairs, so the Arms flag fills the first two arguments and
// Legs the next two, while the torso keeps separate front and back values.
Rendering::BodyState ToBodyState(EquipmentBodyState state) {
    const auto has = [state](EquipmentBodyState part) {
        return (static_cast<unsigned>(state) & static_cast<unsigned>(part)) != 0;
    };
    const bool arms = has(EquipmentBodyState::Arms);
    const bool legs = has(EquipmentBodyState::Legs);
    return Rendering::BodyState(arms, arms, legs, legs, has(EquipmentBodyState::TorsoFront),
                                has(EquipmentBodyState::TorsoBack));
}

// One target renderer switches between two source skins, so the same call with false undoes the
// change. Nothing happens when the target is gone.
void EquippedMesh::SetEquipped(bool value, const BonesCash& bonesCash) const {
    auto* target = _targetMesh.Get();
    if (target == nullptr) return;
    Rendering::SharedMethods::SetSkin(*target, bonesCash, value ? _equippedMesh.Get() : _unequippedMesh.Get(),
                                      {});
}

// With two views, index 1 picks the second and index 5 falls back to the first. A negative index
// gives none, which the slots treat as nothing to show.
const Config::EquipmentEntityViewConfig* ChooseEntityView(const Config::EquipmentLevelVisualConfig* config,
                                                          int entityIndex) {
    if (config == nullptr || config->EntityViews.empty() || entityIndex < 0) return nullptr;
    if (entityIndex < static_cast<int>(config->EntityViews.size()))
        return &config->EntityViews[static_cast<std::size_t>(entityIndex)];
    return &config->EntityViews.front();
}

// ---- one slot ----

EquipmentView::EquipmentView() = default;
EquipmentView::~EquipmentView() = default;

// Sets the slot's bookkeeping only; no mesh or object changes here. bonesCash is kept as a plain
// pointer, so the cache must outlive the slot's use of it.
void EquipmentView::Initialize(bool nonRemovable,
                               std::shared_ptr<const Config::EquipmentViewConfig> defaultConfig,
                               std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
                               const BonesCash* bonesCash) {
    _nonRemovable = nonRemovable;
    _defaultConfig = std::move(defaultConfig);
    _assetsManager = std::move(assetsManager);
    _bonesCash = bonesCash;
    _config = nullptr;
    // No entity has index -1, so the first SetEquipment with a real index gets past the unchanged
    // check.
    _entityIndex = -1;
    _currentEquipment.clear();
    _bodyPartState = EquipmentBodyState::All;
    _initialized = true;
}

void EquipmentView::SetEquipment(const GameShared::Config::IdLevel& equipment,
                                 const Config::EquipmentLevelVisualConfig* config, int entityIndex,
                                 bool force) {
    // Configurations are compared by address. Repeating the same look therefore costs nothing, and
    // a container slot keeps its objects instead of destroying and creating them again; force
    // overrides this.
    if (!force && config == _config && entityIndex == _entityIndex) return;
    _config = config;
    _currentEquipment = equipment.StaticId.Str();
    _entityIndex = entityIndex;
    switch (_type) {
        case EquipmentViewType::Mesh:
            SetEquipmentMeshes(config);
            return;
        case EquipmentViewType::Container:
            SetEquipmentAssets(config);
            return;
    }
    throw std::invalid_argument(
        Engine::Format("SetEquipment for unknown EquipmentViewType {0}", static_cast<int>(_type)));
}

// Unlike SetEquipment, this has no unchanged check and does its work on each call.
void EquipmentView::Reset(int entityIndex) {
    // Forgetting the configuration makes the next real one count as a change, even if it is the
    // one worn before the reset.
    _config = nullptr;
    _entityIndex = entityIndex;
    _currentEquipment.clear();
    _materialRenderers.clear();
    switch (_type) {
        case EquipmentViewType::Mesh:
            // A slot that may not be bare wears its default here, while _config and
            // _currentEquipment still report nothing equipped. Without a default the meshes are
            // cleared.
            SetEquipmentMeshes(_nonRemovable && _defaultConfig ? &_defaultConfig->LevelVisualConfig()
                                                               : nullptr);
            return;
        case EquipmentViewType::Container:
            RemoveAssets();
            return;
    }
    throw std::invalid_argument(
        Engine::Format("Reset for unknown EquipmentViewType {0}", static_cast<int>(_type)));
}

// Either all checks pass and the slot is dressed, or control falls through to ClearMeshes. A
// missing entity view gets there without a log line, while an unusable asset or a differing mesh
// count is logged.
void EquipmentView::SetEquipmentMeshes(const Config::EquipmentLevelVisualConfig* levelConfig) {
    const auto* entityView = ChooseEntityView(levelConfig, _entityIndex);
    if (entityView != nullptr) {
        const bool fits = entityView->ViewType == _type && entityView->AssetReference.RuntimeKeyIsValid() &&
                          !entityView->ViewMaterials.empty() && _assetsManager;
        if (fits) {
            auto* asset = _assetsManager->GetAssetFromReference<Engine::GameObject>(
                &entityView->AssetReference, entityView->AssetReference.AssetGUID());
            auto assetMeshes = asset->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true);
            // Asset meshes are paired with slot meshes by position, so differing counts leave no
            // valid pairing. The test also keeps assetMeshes[i] in range below.
            if (assetMeshes.size() != _meshes.size()) {
                Engine::Debug::LogError(Engine::Format("{0} meshes: {1} != {2}", asset->Name(),
                                                       assetMeshes.size(), _meshes.size()));
            } else {
                // Taken over only once the asset is known to fit; ClearMeshes sets it back to All
                // in the other cases.
                _bodyPartState = entityView->BodyPartState;
                // The see-through and logo meshes first: they take the slot's first meshes.
                std::stable_partition(assetMeshes.begin(), assetMeshes.end(), HasPriorityTag);
                // When materials run out, the last entry reached is reused: entries A and B on
                // four present meshes give A, B, B, B. front() is valid because an empty list has
                // already been rejected.
                const auto* entry = &entityView->ViewMaterials.front();
                for (std::size_t i = 0; i < _meshes.size(); ++i) {
                    auto* slotMesh = _meshes[i].Get();
                    if (slotMesh == nullptr) continue;
                    // ClearMeshes may have disabled this renderer earlier.
                    slotMesh->SetEnabled(true);
                    if (i < entityView->ViewMaterials.size()) entry = &entityView->ViewMaterials[i];
                    // Re-skinning is skipped when the slot already shows this mesh, as on a forced
                    // repeat of the same item.
                    if (slotMesh->SharedMesh() != assetMeshes[i]->SharedMesh()) {
                        static const BonesCash none;
                        Rendering::SharedMethods::SetSkin(*slotMesh, _bonesCash ? *_bonesCash : none,
                                                          assetMeshes[i], _boundOffsets);
                    }
                    // Without a usable material reference the mesh keeps the material it has; the
                    // new shape is still applied.
                    if (!entry->MaterialReference.RuntimeKeyIsValid()) continue;
                    auto material = _assetsManager->GetAssetFromReference<Engine::MaterialAsset>(
                        &entry->MaterialReference, entry->MaterialReference.AssetGUID());
                    if (!material || !material->material) continue;
                    const auto& current = slotMesh->SharedMaterial();
                    // A mesh that already wears a copy of the material keeps it: re-applying makes none.
                    if (!current || current->Name().rfind(material->material->Name(), 0) != 0)
                        slotMesh->SetSharedMaterial(std::make_shared<Engine::Material>(*material->material));
                }
                // Rebuilt with one entry per slot mesh in slot order; an empty mesh reference
                // still takes its place.
                _materialRenderers.clear();
                for (const auto& mesh : _meshes) _materialRenderers.emplace_back(mesh.Get());
                static const BonesCash none;
                // Extra meshes that depend on the slot being filled change to their equipped skin;
                // ClearMeshes reverses this.
                for (const auto& equipped : _equippedMeshes)
                    equipped.SetEquipped(true, _bonesCash ? *_bonesCash : none);
                return;
            }
        } else {
            Engine::Debug::LogError(
                Engine::Format("{0} is not valid", entityView->AssetReference.AssetGUID()));
        }
    }
    ClearMeshes();
}

// The renderers are disabled, not removed, because the slot needs the same ones for the next item.
// They also stay listed in _materialRenderers.
void EquipmentView::ClearMeshes() {
    _bodyPartState = EquipmentBodyState::All;
    _materialRenderers.clear();
    for (const auto& mesh : _meshes) {
        if (auto* held = mesh.Get()) held->SetEnabled(false);
        _materialRenderers.emplace_back(mesh.Get());
    }
    static const BonesCash none;
    for (const auto& equipped : _equippedMeshes) equipped.SetEquipped(false, _bonesCash ? *_bonesCash : none);
}

void EquipmentView::SetEquipmentAssets(const Config::EquipmentLevelVisualConfig* levelConfig) {
    // The old objects go first, so a configuration that turns out unusable below leaves the slot
    // empty, not showing the previous item.
    RemoveAssets();
    _materialRenderers.clear();
    const auto* entityView = ChooseEntityView(levelConfig, _entityIndex);
    if (entityView == nullptr) return;
    if (entityView->ViewType != _type) {
        Engine::Debug::LogError(Engine::Format(
            "{0} is not equal to {1}", static_cast<int>(entityView->ViewType), static_cast<int>(_type)));
        return;
    }
    // The slot stays empty without a log line here, unlike a wrong view type above.
    if (!entityView->AssetReference.RuntimeKeyIsValid() || !_assetsManager) return;
    // Each container gets its own instance of the asset, so two containers give two objects.
    for (const auto& containerRef : _containers) {
        auto* container = containerRef.Get();
        if (container == nullptr) continue;
        auto* made = _assetsManager->CreateObjectFromReference(&entityView->AssetReference, container, false);
        if (made == nullptr) continue;
        // The new objects take their container's layer throughout, so they are treated like the
        // part of the model that holds them.
        Utils::Extensions::TransformExtensions::SetLayerRecursively(made->GetTransform(),
                                                                    container->GetGameObject()->Layer());
        _createdAssets.emplace_back(made);
    }
    for (const auto& created : _createdAssets)
        if (auto* object = created.Get())
            for (auto* renderer : object->GetComponentsInChildren<Engine::Renderer>(true))
                _materialRenderers.emplace_back(renderer);
}

// Leaves the slot with no created objects, whether it made them itself or was handed them through
// AddCreatedAsset.
void EquipmentView::RemoveAssets() {
    // The scale animation holds its own list of these objects, so it is stopped before they are
    // destroyed.
    StopAnimateScale();
    for (const auto& created : _createdAssets) {
        auto* object = created.Get();
        if (object == nullptr) continue;
        // Detached first, so the container no longer has the object as a child even if its
        // destruction completes later.
        object->GetTransform()->SetParent(nullptr, false);
        if (_assetsManager)
            _assetsManager->DestroyObject(object);
        else
            Engine::Object::Destroy(object);
    }
    _createdAssets.clear();
}

// Hands the object over to the slot: from now on it is scaled with the others and destroyed by
// RemoveAssets. Null is ignored.
void EquipmentView::AddCreatedAsset(Engine::GameObject* asset) {
    if (asset != nullptr) _createdAssets.emplace_back(asset);
}

// The objects remain at zero scale, so ScaleAssetsUp can bring the same ones back.
Tasks::Task<void> EquipmentView::ScaleAssetsDown(Tasks::CancellationToken token) {
    return AnimateScale(Engine::Vector3{0.0f, 0.0f, 0.0f}, std::move(token));
}

Tasks::Task<void> EquipmentView::ScaleAssetsUp(Tasks::CancellationToken token) {
    return AnimateScale(Engine::Vector3{1.0f, 1.0f, 1.0f}, std::move(token));
}

// The objects keep the scale they have reached; nothing moves them to the end value.
void EquipmentView::StopAnimateScale() {
    if (!_scaleTokenSource) return;
    _scaleTokenSource->Cancel();
    _scaleTokenSource.reset();
}

// Scales all created objects together over ScaleDuration. Going from 1 to 0, a quarter of the
// duration gives t = 0.25 and scale 0.75 on each axis.
Tasks::Task<void> EquipmentView::AnimateScale(Engine::Vector3 target, Tasks::CancellationToken token) {
    // Checked before StopAnimateScale, so a request that is already cancelled does not interrupt
    // the animation in progress.
    if (token.IsCancellationRequested() || _createdAssets.empty()) co_return;
    StopAnimateScale();
    // Linked to the caller's token, so the wait ends either through the caller or through
    // StopAnimateScale.
    _scaleTokenSource = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(token));
    const auto own = _scaleTokenSource->Token();
    auto* first = _createdAssets.front().Get();
    // The first object's scale serves as the start for all of them. An animation that replaces
    // another begins at the scale reached, without a jump back.
    const Engine::Vector3 start = first ? first->GetTransform()->LocalScale() : target;
    // The slot may go while the animation waits: hold the objects, not the slot.
    const auto assets = _createdAssets;
    float elapsed = 0.0f;
    while (true) {
        // Time is added before the first write, so the first pass already moves on by one frame's
        // time.
        elapsed += Engine::Time::DeltaTime();
        const float t = std::clamp(elapsed / ScaleDuration, 0.0f, 1.0f);
        for (const auto& asset : assets)
            if (auto* object = asset.Get())
                object->GetTransform()->SetLocalScale(start + (target - start) * t);
        try {
            co_await Tasks::NextFrame(own);
        } catch (const Tasks::OperationCanceledException&) {
            // Stopped by a newer animation of the slot: it goes on from here. The caller's token fails it.
            if (token.IsCancellationRequested()) throw;
            co_return;
        }
        if (elapsed >= ScaleDuration) break;
    }
    // Ends on the exact target, leaving no rounding error from the interpolation.
    for (const auto& asset : assets)
        if (auto* object = asset.Get()) object->GetTransform()->SetLocalScale(target);
}

// ---- the model's slots ----

CustomizableEquipmentView::CustomizableEquipmentView(
    std::shared_ptr<Equipment::IEquipmentManager> equipmentManager,
    std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager)
    : _equipmentManager(std::move(equipmentManager)), _assetsManager(std::move(assetsManager)) {}

CustomizableEquipmentView::~CustomizableEquipmentView() = default;

// Runs its work once, on the first SetEquipments or an earlier direct call. The bone cache is
// filled before the slots receive its address and before the skins use it.
void CustomizableEquipmentView::SetUp() {
    if (_setUp) return;
    _setUp = true;
    _bonesCash = Rendering::SharedMethods::GetBonesCash(GetTransform());
    for (const auto& viewRef : equipmentViews) {
        auto* view = viewRef.Get();
        if (view == nullptr) continue;
        const auto category =
            _equipmentManager ? _equipmentManager->GetEquipmentCategory(view->Id()) : nullptr;
        // Without a manager or a known category the slot counts as removable and has no default
        // view, so resetting it leaves it bare.
        view->Initialize(category && category->Config().NonRemovable,
                         category ? category->DefaultView() : nullptr, _assetsManager, &_bonesCash);
    }
    _bodyState = EquipmentBodyState::All;
    // Starts with the whole body shown, matching slots that wear nothing yet.
    skins.Update(Rendering::BodyState::All(), library.get(), _bonesCash, this);
}

// Items without a configuration, a view or a category are dropped, and a slot left without an item
// is then reset.
void CustomizableEquipmentView::SetEquipments(const std::vector<GameShared::Config::IdLevel>& equipments,
                                              bool force) {
    EquipmentSlots slots;
    for (const auto& pair : equipments) {
        const auto config =
            _equipmentManager ? _equipmentManager->GetEquipmentConfig(pair.StaticId.Str()) : nullptr;
        const auto* view = config ? config->View() : nullptr;
        if (view == nullptr || config->Category() == nullptr) continue;
        // One entry per category: if two items share one, the later in the list replaces the
        // earlier.
        slots[config->Category()->Id] = {pair, &view->LevelVisualConfig()};
    }
    SetEquipments(slots, force);
}

void CustomizableEquipmentView::SetEquipments(const EquipmentSlots& equipmentSlots, bool force) {
    SetUp();
    EquipmentBodyState state = EquipmentBodyState::All;
    for (const auto& viewRef : equipmentViews) {
        auto* view = viewRef.Get();
        if (view == nullptr) continue;
        // The slot's id is its category, so an entry whose category has no slot on this model has
        // no effect.
        const auto found = equipmentSlots.find(view->Id());
        if (found != equipmentSlots.end()) {
            view->SetEquipment(found->second.first, found->second.second, _entityGender, force);
            // Read after SetEquipment, which may just have changed it. Only slots with an entry
            // take part in the merge.
            state = MergeBodyState(state, view->BodyPartState());
        } else {
            view->Reset(_entityGender);
        }
    }
    _bodyState = state;
    // Updated once with the merged result, so the skins never see the state of a half-dressed
    // model.
    skins.Update(ToBodyState(state), library.get(), _bonesCash, this);
}

EquipmentView* CustomizableEquipmentView::GetEquipmentView(const std::string& category) const {
    for (const auto& view : equipmentViews)
        if (auto* held = view.Get(); held && held->Id() == category) return held;
    return nullptr;
}

void CustomizableEquipmentView::ScaleWeaponDown() {
    // Runs unattended until done, tied to the component's destruction. A model without a weapon
    // slot ignores the call.
    if (auto* weapon = GetEquipmentView("weapon"))
        weapon->ScaleAssetsDown(DestroyCancellationToken()).Forget();
}

void CustomizableEquipmentView::ScaleWeaponUp() {
    // Called while the weapon is still shrinking, this stops that animation and grows it from its
    // current scale.
    if (auto* weapon = GetEquipmentView("weapon")) weapon->ScaleAssetsUp(DestroyCancellationToken()).Forget();
}

void CustomizableEquipmentView::StopScales() {
    for (const auto& view : equipmentViews)
        if (auto* held = view.Get()) held->StopAnimateScale();
}

}  // namespace Gameplay::Customization
