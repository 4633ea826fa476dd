/*
 * Joins a category's client configuration with its default view and owns the unlock conditions
 * made from that configuration, which Dispose releases.
 */
#include "Gameplay/Equipment/EquipmentCategoryData.h"

#include <stdexcept>

#include "Gameplay/Progression/UnlockConditions.h"

namespace Gameplay::Equipment {

EquipmentCategoryData::EquipmentCategoryData(
    std::shared_ptr<const ClientConfig> config,
    std::shared_ptr<const Configuration::EquipmentViewConfig> defaultView)
    : _config(std::move(config)), _defaultView(std::move(defaultView)) {
    if (!_config) throw std::invalid_argument("EquipmentCategoryData needs its client config");
    _unlockConditions = std::make_unique<Progression::UnlockConditions>(_config->Unlock);
}

// Defined here because the header only declares UnlockConditions, and destroying the unique_ptr
// needs the complete type.
EquipmentCategoryData::~EquipmentCategoryData() = default;

void EquipmentCategoryData::Dispose() {
    _unlockConditions->Dispose();
}

}  // namespace Gameplay::Equipment
