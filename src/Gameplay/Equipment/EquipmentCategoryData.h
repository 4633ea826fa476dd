#pragma once

#include <memory>
#include <string>

#include "Gameplay/Equipment/Configuration/EquipmentModuleConfig.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"

namespace Gameplay::Progression {
class UnlockConditions;
}

namespace Gameplay::Equipment {

// One equipment category (a body slot): the client configuration entry joined with the default view of
// the module category of the same id. Dispose releases its unlock conditions. Main thread.
class EquipmentCategoryData {
public:
    using ClientConfig = GameShared::Static::Core::EquipmentCategoryClientConfig;

    EquipmentCategoryData(std::shared_ptr<const ClientConfig> config,
                          std::shared_ptr<const Configuration::EquipmentViewConfig> defaultView);
    ~EquipmentCategoryData();
    EquipmentCategoryData(const EquipmentCategoryData&) = delete;
    EquipmentCategoryData& operator=(const EquipmentCategoryData&) = delete;

    // Equals the Slot of the category's equipment statics.
    const std::string& Id() const { return _config->Id; }
    const ClientConfig& Config() const { return *_config; }
    const std::shared_ptr<const Configuration::EquipmentViewConfig>& DefaultView() const {
        return _defaultView;
    }
    // Made from Config().Unlock; the category can be used while it IsAvailable.
    Progression::UnlockConditions& UnlockConditions() const { return *_unlockConditions; }
    void Dispose();

private:
    std::shared_ptr<const ClientConfig> _config;
    std::shared_ptr<const Configuration::EquipmentViewConfig> _defaultView;
    std::unique_ptr<Progression::UnlockConditions> _unlockConditions;
};

}  // namespace Gameplay::Equipment
