#pragma once

// How a character model wears its equipment (character customization): a CustomizableEquipmentView on the
// model holds one EquipmentView per equipment category. A Mesh slot swaps the model's own skinned meshes
// for the equipment's; a Container slot spawns the equipment's model under its attachment points. Each
// slot records the bare body parts it leaves visible, and exposes the renderers it shows as material
// groups for the look's colour modifiers. The weapon's spawned model shrinks to nothing and grows back
// over ScaleDuration, as attacks played without the weapon need. Main thread.
//
// Placing one: AddComponent<CustomizableEquipmentView>(equipmentManager, assetsManager) on the model's root
// (without them nothing can be worn), then AddComponent<EquipmentView>() on each slot's object with its
// editor data, listed in equipmentViews. The slots are set up on the first SetEquipments.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Gameplay/Equipment/Configuration/EquipmentModuleConfig.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Rendering/BodyParts.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Data::AssetsManager {
class IAssetsManager;
}
namespace Gameplay::Equipment {
class IEquipmentManager;
}

namespace Gameplay::Customization {

using EquipmentViewType = Equipment::Configuration::EquipmentViewType;
using EquipmentBodyState = Equipment::Configuration::BodyState;
using BonesCash = Rendering::BonesCash;

// Every part visible in either state stays visible only when both leave it visible.
inline EquipmentBodyState MergeBodyState(EquipmentBodyState a, EquipmentBodyState b) {
    return static_cast<EquipmentBodyState>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

// The configuration names whole parts; the body's skins take the same state for all five pieces of each.
Rendering::BodyState ToBodyState(EquipmentBodyState state);

// A body mesh with an equipped and an unequipped form.
struct EquippedMesh {
    Engine::Ref<Engine::SkinnedMeshRenderer> _targetMesh;
    Engine::Ref<Engine::SkinnedMeshRenderer> _equippedMesh;
    Engine::Ref<Engine::SkinnedMeshRenderer> _unequippedMesh;

    void SetEquipped(bool value, const BonesCash& bonesCash) const;
};

// The entity view of a level visual configuration for an entity index: none for no views or a negative
// index, the view at the index when inside, else the first one.
const Equipment::Configuration::EquipmentEntityViewConfig* ChooseEntityView(
    const Equipment::Configuration::EquipmentLevelVisualConfig* config, int entityIndex);

class EquipmentView : public Engine::Component {
public:
    static constexpr const char* PriorityMeshTags[] = {"Alpha", "Logo"};
    static constexpr float ScaleDuration = 0.1f;

    // Editor data.
    std::string _id;  // the equipment category
    EquipmentViewType _type = EquipmentViewType::Container;
    std::vector<Engine::Ref<Engine::Transform>> _containers;
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> _meshes;
    std::vector<EquippedMesh> _equippedMeshes;
    Engine::Vector3 _boundOffsets{};
    std::string _debugEquipment;

    EquipmentView();
    ~EquipmentView() override;

    const std::string& Id() const { return _id; }
    void Initialize(bool nonRemovable,
                    std::shared_ptr<const Equipment::Configuration::EquipmentViewConfig> defaultConfig,
                    std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
                    const BonesCash* bonesCash);
    bool IsInitialized() const { return _initialized; }
    // Nothing without force when config and entity index are the ones worn. std::invalid_argument
    // "SetEquipment for unknown EquipmentViewType {0}" for a type outside the enumeration.
    void SetEquipment(const GameShared::Config::IdLevel& equipment,
                      const Equipment::Configuration::EquipmentLevelVisualConfig* config, int entityIndex,
                      bool force);
    // Nothing worn: a non-removable Mesh slot shows its category's default look, any other slot nothing.
    void Reset(int entityIndex);

    // The spawned models; empty when the slot shows nothing.
    const std::vector<Engine::Ref<Engine::GameObject>>& CreatedAssets() const { return _createdAssets; }
    void AddCreatedAsset(Engine::GameObject* asset);
    void ClearCreatedAssets() { _createdAssets.clear(); }
    const std::string& CurrentEquipment() const { return _currentEquipment; }
    EquipmentBodyState BodyPartState() const { return _bodyPartState; }
    bool NonCustomizable() const { return _config != nullptr && _config->NonCustomizable; }
    int EntityIndex() const { return _entityIndex; }

    // Every spawned model to the scale of nothing, respectively (1, 1, 1), over ScaleDuration from the scale
    // the first one has. A newer animation of the slot stops this one where it is; the token does too, and
    // then the task fails with OperationCanceledException.
    Tasks::Task<void> ScaleAssetsDown(Tasks::CancellationToken token);
    Tasks::Task<void> ScaleAssetsUp(Tasks::CancellationToken token);
    void StopAnimateScale();

    // One run-time material group (of the character view's group type) per renderer the slot shows.
    template <class Group>
    std::vector<Group> MaterialGroupsAs() const {
        std::vector<Group> groups;
        for (const auto& renderer : _materialRenderers)
            if (auto* held = renderer.Get()) groups.emplace_back(held);
        return groups;
    }
    const std::vector<Engine::Ref<Engine::Renderer>>& MaterialRenderers() const { return _materialRenderers; }

private:
    void SetEquipmentMeshes(const Equipment::Configuration::EquipmentLevelVisualConfig* levelConfig);
    void SetEquipmentAssets(const Equipment::Configuration::EquipmentLevelVisualConfig* levelConfig);
    void ClearMeshes();
    void RemoveAssets();
    Tasks::Task<void> AnimateScale(Engine::Vector3 target, Tasks::CancellationToken token);

    bool _initialized = false;
    std::string _currentEquipment;
    std::vector<Engine::Ref<Engine::GameObject>> _createdAssets;
    EquipmentBodyState _bodyPartState = EquipmentBodyState::All;
    std::unique_ptr<Tasks::CancellationTokenSource> _scaleTokenSource;
    bool _nonRemovable = false;
    std::shared_ptr<const Equipment::Configuration::EquipmentViewConfig> _defaultConfig;
    std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> _assetsManager;
    const Equipment::Configuration::EquipmentLevelVisualConfig* _config = nullptr;
    int _entityIndex = -1;
    std::vector<Engine::Ref<Engine::Renderer>> _materialRenderers;
    const BonesCash* _bonesCash = nullptr;
};

class CustomizableEquipmentView : public Engine::Component {
public:
    // Editor data.
    int _entityGender = 0;  // Male 0, Female 1: the entity view index
    std::vector<Engine::Ref<EquipmentView>> equipmentViews;
    // The bare body's part meshes and the library of their variants, shown as the worn equipment allows.
    Rendering::BodySkins skins;
    std::shared_ptr<const Rendering::FBXMeshesStorage> library;

    CustomizableEquipmentView() = default;
    CustomizableEquipmentView(std::shared_ptr<Equipment::IEquipmentManager> equipmentManager,
                              std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager);
    ~CustomizableEquipmentView() override;

    // The worn equipment as static id and level pairs; a later piece of a category replaces an earlier one.
    void SetEquipments(const std::vector<GameShared::Config::IdLevel>& equipments, bool force);
    using EquipmentSlots =
        std::map<std::string, std::pair<GameShared::Config::IdLevel,
                                        const Equipment::Configuration::EquipmentLevelVisualConfig*>>;
    void SetEquipments(const EquipmentSlots& equipmentSlots, bool force);

    // The first slot of that category; nullptr when none.
    EquipmentView* GetEquipmentView(const std::string& category) const;
    template <class Group>
    std::vector<Group> GetMaterialGroups(const std::string& category) const {
        auto* view = GetEquipmentView(category);
        return view ? view->MaterialGroupsAs<Group>() : std::vector<Group>{};
    }
    bool IsNonCustomizable(const std::string& category) const {
        auto* view = GetEquipmentView(category);
        return view != nullptr && view->NonCustomizable();
    }
    // The bare body parts left visible by what is worn (every slot's state merged).
    EquipmentBodyState BodyState() const { return _bodyState; }

    void ScaleWeaponDown();
    void ScaleWeaponUp();

protected:
    void OnDisable() override { StopScales(); }
    void OnDestroy() override { StopScales(); }

private:
    void SetUp();
    void StopScales();

    std::shared_ptr<Equipment::IEquipmentManager> _equipmentManager;
    std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> _assetsManager;
    EquipmentBodyState _bodyState = EquipmentBodyState::All;
    BonesCash _bonesCash;
    bool _setUp = false;
};

}  // namespace Gameplay::Customization
