#pragma once

// The look on a character model: the component that applies a look (ICustomizationInfo) to the model it
// sits on and, while bound, applies the whole look again after every change of it.
//
// Placing one: add it to the model's root object and set its hooks as a model's editor data (model slots,
// attachment groups, the belt renderer of the sect sign, the equipment view, the near-camera fade
// component, the attachment unlock levels). Nothing is needed at construction; a character creator (or a
// battle view, which binds and cleans at once to apply the look a single time) binds it. It cleans itself
// when disabled or destroyed. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Gameplay/Customization/CustomizableEquipmentView.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Rendering/NearCamFadeObject.h"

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

class CustomizableCharacterView : public Engine::Component {
public:
    // A renderer whose materials a look recolours.
    struct MeshMaterialsGroup {
        Engine::Renderer* Renderer = nullptr;
    };
    struct AttachmentGroups {
        AttachmentType attachmentType = AttachmentType::Glasses;
        std::vector<Engine::Ref<Engine::GameObject>> attachmentObjects;
    };

    // Editor data.
    std::vector<std::shared_ptr<Core::AssetsContainer::ModelAssetSlot>> modelSlots;
    std::vector<AttachmentGroups> attachmentGroups;
    std::vector<AttachmentTypeByLevel> attachmentTypeByLevels;
    Engine::Ref<Engine::Renderer> sectSignBeltRenderer;
    Engine::Ref<Rendering::NearCamFadeObject> nearCamFadeObject;
    Engine::Ref<CustomizableEquipmentView> equipmentView;

    CustomizableCharacterView();
    ~CustomizableCharacterView() override;

    // Cleans, then (for a look) stores it; on an active object it also follows the look's changes, resets
    // every model slot and applies the whole look. An inactive object only stores the look.
    void Bind(std::shared_ptr<Player::ICustomizationInfo> target);
    // Stops following the look and forgets it; what was applied stays on the model.
    void Clean();
    const std::shared_ptr<Player::ICustomizationInfo>& Target() const { return _target; }
    bool IsSubscribed() const { return _subscribed; }

    // Applies the whole bound look again (equipment, then attachments and the sect sign), with the fade
    // component switched off meanwhile.
    void OnCustomizationChanged();

    // The first slot of that id, or nullptr.
    Core::AssetsContainer::ModelAssetSlot* GetSlotById(const std::string& slotId) const;
    // Activates a model of a slot ("" switches the slot off); an unknown slot is logged as an error.
    // manualRefresh switches the fade component off around it.
    void SetModelAssets(const std::string& slotId, const std::string& modelId, bool manualRefresh);
    // The worn equipment (static id and level pairs) as last applied.
    void SetEquipments(const std::vector<GameShared::Config::IdLevel>& equipments);
    const std::vector<GameShared::Config::IdLevel>& Equipments() const { return _equipments; }
    // Shows the attachments the level unlocks, hides the others, and puts the sect's sign on the belt.
    void SetAttachmentsCustomization(int level, int sectId);
    void SetSectBeltMaterial(std::shared_ptr<Engine::Material> material);
    void SetAttachmentActive(AttachmentType type, bool isActive);

protected:
    void OnDisable() override { Clean(); }
    void OnDestroy() override { Clean(); }

private:
    void ApplyCustomization();

    std::shared_ptr<Player::ICustomizationInfo> _target;
    bool _subscribed = false;
    Engine::Subscription _changeSubscription;
    std::vector<GameShared::Config::IdLevel> _equipments;
};

}  // namespace Gameplay::Customization
