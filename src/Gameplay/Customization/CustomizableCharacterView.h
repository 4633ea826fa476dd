#pragma once

// The look on a character model: the component that applies a look (ICustomizationInfo) to the model it
// sits on and, while bound, applies the whole look again after every change of it: the equipment first,
// then every entity customization's modifier, then the attachments of the level and the sect sign.
//
// Placing one: add it to the model's root object and set its hooks as a model's editor data (named body
// shapes and the renderers that carry them, material groups by key, model slots, attachment groups, the
// belt renderer of the sect sign, the equipment view, the near-camera fade component). Nothing is needed at
// construction; a character creator (or a battle view, which binds and cleans at once to apply the look a
// single time) binds it. It cleans itself when disabled or destroyed. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Gameplay/Customization/CustomizableEquipmentView.h"
#include "Gameplay/Customization/CustomizationVisuals.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Rendering/NearCamFadeObject.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Engine {
class Material;
}  // namespace Engine
namespace Core::AssetsContainer {
class ModelAssetSlot;
}
namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Gameplay::Customization {

class CustomizationController;

// The first letter of Сloak is the Cyrillic capital Es (U+0421), as the shared records spell it.
enum class AttachmentType : int { Glasses = 0, Belt = 1, Сloak = 2 };

// An attachment type unlocked from a character level on.
struct AttachmentTypeByLevel {
    int Level = 0;
    AttachmentType AttachmentToUnlock = AttachmentType::Glasses;
};

struct AttachmentStatus {
    AttachmentType type = AttachmentType::Glasses;
    bool status = false;  // unlocked
};

// One status per unlock entry, in its order: unlocked when level >= the entry's level.
std::vector<AttachmentStatus> AttachmentStatuses(const std::vector<AttachmentTypeByLevel>& unlocks,
                                                 int level);

// The body shape's blend indices: skinny = 1 - muscle - fat, the fat index is fat, the muscle index is
// muscle / (muscle + skinny) (0 when both are 0).
struct BodyBlendIndices {
    float skinny = 0.0f;
    float muscleIndex = 0.0f;
    float fatIndex = 0.0f;
};
BodyBlendIndices ComputeBodyBlendIndices(float muscle, float fat);

enum class CustomizationGroupType : int { Links = 0, AssetSlot = 1, EquipmentSlot = 2 };

class CustomizableCharacterView : public Engine::Component {
public:
    static constexpr float BLEND_TIME = 0.2f;

    // A renderer and the materials of it that a look recolours: the configured ones, or (made from a
    // renderer alone) all its run-time materials.
    class MeshMaterialsGroup {
    public:
        MeshMaterialsGroup() = default;
        MeshMaterialsGroup(Engine::Renderer* mesh) : _mesh(mesh), _runtimeMaterials(true) {}
        MeshMaterialsGroup(Engine::Renderer* mesh, std::vector<std::shared_ptr<Engine::Material>> materials)
            : _mesh(mesh), _materials(std::move(materials)) {}

        Engine::Renderer* Mesh() const { return _mesh.Get(); }
        bool RuntimeMaterials() const { return _runtimeMaterials; }
        std::vector<std::shared_ptr<Engine::Material>> Materials() const { return GetMeshMaterials(); }
        // With run-time materials the renderer's own copies, otherwise the configured materials.
        std::vector<std::shared_ptr<Engine::Material>> GetMeshMaterials() const;
        // The editor's check of a configured group: "Mesh is not set", "Material is not set", "Material
        // not found" (not one of the renderer's shared materials); true with an empty message otherwise.
        bool ValidateMaterials(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                               std::string& errorMessage) const;

    private:
        Engine::Ref<Engine::Renderer> _mesh;
        bool _runtimeMaterials = false;
        std::vector<std::shared_ptr<Engine::Material>> _materials;
    };

    struct NamedBlend {
        std::string _name;
        float _muscle = 0.0f;
        float _fat = 0.0f;
        const std::string& Name() const { return _name; }
        float Muscle() const { return _muscle; }
        float Fat() const { return _fat; }
    };

    // A material group addressable by the key a visualization data names.
    struct CustomizationGroups {
        std::string _id;
        bool _useCompCustomization = false;
        CustomizationGroupType _type = CustomizationGroupType::Links;
        std::vector<MeshMaterialsGroup> _materials;  // Links
        std::string _slotId;                         // AssetSlot
        std::string _equipmentCategory;              // EquipmentSlot

        const std::string& Id() const { return _id; }
        bool UseCompCustomization() const { return _useCompCustomization; }
        // std::invalid_argument "GetMaterialGroups for unknown type {0}" for a type outside the enumeration.
        std::vector<MeshMaterialsGroup> GetMaterialGroups(const CustomizableCharacterView& view) const;
        bool IsNonCustomizable(const CustomizableCharacterView& view) const;
    };

    struct AttachmentGroups {
        AttachmentType attachmentType = AttachmentType::Glasses;
        std::vector<Engine::Ref<Engine::GameObject>> attachmentObjects;
    };

    // Editor data.
    std::vector<NamedBlend> _namedBlends;
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> _blendRenderers;
    std::vector<CustomizationGroups> _groups;
    std::vector<std::shared_ptr<Core::AssetsContainer::ModelAssetSlot>> modelSlots;
    std::vector<AttachmentGroups> attachmentGroups;
    Engine::Ref<Engine::Renderer> sectSignBeltRenderer;
    Engine::Ref<Rendering::NearCamFadeObject> nearCamFadeObject;
    Engine::Ref<CustomizableEquipmentView> equipmentView;
    // Writes a body shape (muscle index, fat index) into a blend renderer's blend shapes and body material:
    // the body shading's by default; none leaves the renderers as they are.
    std::function<void(Engine::SkinnedMeshRenderer&, float, float)> bodyShapeWriter;
    // Where the attachment unlock levels and the sects' belt materials come from: the gameplay session's
    // customization controller, asked at each use (none: the attachments and the belt stay as they are).
    std::function<std::shared_ptr<const CustomizationController>()> customizationController;

    CustomizableCharacterView();
    ~CustomizableCharacterView() override;

    // Cleans, then (for a look) stores it; on an active object it also follows the look's changes, resets
    // every model slot and applies the whole look. An inactive object only stores the look.
    void Bind(std::shared_ptr<Player::ICustomizationInfo> target);
    // Stops following the look, forgets it and stops a running shape transition; what was applied stays
    // on the model.
    void Clean();
    const std::shared_ptr<Player::ICustomizationInfo>& Target() const { return _target; }
    bool IsSubscribed() const { return _subscribed; }
    CustomizableEquipmentView* EquipmentView() const { return equipmentView.Get(); }

    // Applies the whole bound look again, with the fade component switched off meanwhile.
    void OnCustomizationChanged();

    // The body shape at once (errors are logged, not thrown).
    void SetBlendShapes(float muscle, float fat);
    // Moves the body shape to a named blend over BLEND_TIME; an unknown name logs "Blend <name> not found!".
    void Blend(const std::string& blendName);
    float Muscle() const { return _muscle; }
    float Fat() const { return _fat; }
    BodyBlendIndices BlendIndices() const { return {_skinny, _muscleIndex, _fatIndex}; }

    // The first slot of that id, or nullptr.
    Core::AssetsContainer::ModelAssetSlot* GetSlotById(const std::string& slotId) const;
    // Activates a model of a slot ("" switches the slot off); an unknown slot is logged as an error.
    // manualRefresh switches the fade component off around it.
    void SetModelAssets(const std::string& slotId, const std::string& modelId, bool manualRefresh);
    // The renderers' own material copies of the first group with that key (each found by the name prefix
    // of its configured material); missing pieces are logged and skipped.
    std::vector<std::shared_ptr<Engine::Material>> GetMaterialsByKey(const std::string& materialKey,
                                                                     bool& useCompCustomization);
    // Hands the worn equipment to the equipment view, when there is one, without forcing.
    void SetEquipments(const std::vector<GameShared::Config::IdLevel>& equipments);
    // Shows the attachments the configuration unlocks at the level, hides the others, and puts the sect's
    // configured belt material on the belt (a look without a sect, 0, keeps the plain one).
    void SetAttachmentsCustomization(int level, int sectId);
    void SetSectBeltMaterial(std::shared_ptr<Engine::Material> material);
    void SetAttachmentActive(AttachmentType type, bool isActive);

protected:
    void OnDisable() override { Clean(); }
    void OnDestroy() override { Clean(); }

private:
    void StopTransition();
    Tasks::Task<void> BlendTo(float muscle, float fat, Tasks::CancellationToken token);

    std::shared_ptr<Player::ICustomizationInfo> _target;
    CustomizationVisuals _customizationVisuals;
    bool _subscribed = false;
    Engine::Subscription _changeSubscription;
    std::unique_ptr<Tasks::CancellationTokenSource> _tokenSource;
    float _skinny = 1.0f;
    float _muscle = 0.0f;
    float _fat = 0.0f;
    float _muscleIndex = 0.0f;
    float _fatIndex = 0.0f;
};

}  // namespace Gameplay::Customization
