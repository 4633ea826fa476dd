#pragma once

// The customization module configuration (editor data, "CustomizationModuleConfig"): the clans with their
// entities and customizations, the sects, the creation steps, the VIP looks, the equipment handed out with
// the clan and the sect, and the attachment unlock levels.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizationStage.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Network/GameShared/User/Data/VipCategory.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Customization {

// A modifier that a creation stage puts on.
struct CustomizationData {
    std::string CustomizationId;
    std::string ModifierId;
};

struct CustomizationStepConfig {
    CustomizationStage Id = CustomizationStage::None;
    // The screen-manager id of the creation window the stage opens.
    std::string CharacterCustomizationWindowId;
    std::vector<CustomizationData> Customizations;
};

class CustomizationModuleConfig : public ::Core::Data::GlobalConfig::ModuleConfig {
public:
    std::vector<std::shared_ptr<ClanConfig>> clanConfigs;
    std::vector<std::shared_ptr<SectConfig>> sectConfigs;
    std::vector<AttachmentTypeByLevel> attachmentTypeByLevels;
    std::vector<CustomizationStepConfig> customizationSteps;
    std::vector<VipLevelCustomization> vipLevelCustomizations;
    // Static ids of the clan-specific reward records handed out with the clan, and with the sect stage.
    std::vector<std::string> equipmentForClan;
    std::vector<std::string> equipmentForSect;

    const std::vector<std::shared_ptr<ClanConfig>>& ClanConfigs() const { return clanConfigs; }
    const std::vector<std::shared_ptr<SectConfig>>& SectConfigs() const { return sectConfigs; }
    const std::vector<AttachmentTypeByLevel>& AttachmentTypeByLevels() const {
        return attachmentTypeByLevels;
    }
    const std::vector<CustomizationStepConfig>& CustomizationStepConfigs() const {
        return customizationSteps;
    }
    const std::vector<std::string>& EquipmentForClan() const { return equipmentForClan; }
    const std::vector<std::string>& EquipmentForSect() const { return equipmentForSect; }

    // The first VIP look of the category; nullptr for none or without a category.
    const VipLevelCustomization* GetVipLevelCustomization(
        std::optional<GameShared::User::Data::VipCategory> category) const;

    // The module checks, then every clan's and entity's texts and sprites, each failure one error item
    // ("ClanConfig [{0}] name: {1}" ...).
    void Validate(Utils::Extensions::ValidationReport& result) const override;

    // Reads the module's JSON; availability is set later from the server's content states. A modifier of an
    // unknown "type" fails with the field's path.
    static std::shared_ptr<::Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);
};

}  // namespace Gameplay::Customization
