/*
 * Keeps a piece's level, skill and maximum-level flag in step. The constructor checks its sources
 * and subscribes to Level, so setting Level re-derives the other two through OnLevelChanged. Icon
 * and model parts come from the view and do not depend on the level.
 */
#include "Gameplay/Equipment/EquipmentData.h"

#include <stdexcept>

#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Equipment {

EquipmentData::EquipmentData() : IsActive(std::string(), false), Level(std::string(), 1) {}

// IsActive and Level are declared before _staticId, so they are initialized from the parameter
// before it is moved away; the declaration order must stay so.
EquipmentData::EquipmentData(std::string staticId, std::int32_t level, Sources sources,
                             std::optional<std::uint32_t> id)
    : IsActive(staticId, false),
      Level(staticId, level),
      _staticId(std::move(staticId)),
      _sources(std::move(sources)),
      _id(id) {
    if (_sources.levelStatics.empty())
        throw std::invalid_argument("Equipment data: " + _staticId + " has no level records");
    if (!_sources.config)
        throw std::invalid_argument("Equipment data: " + _staticId + " has no visual config");
    if (level < 1 || static_cast<std::size_t>(level) > _sources.levelStatics.size())
        throw std::invalid_argument("Equipment data: " + _staticId + " has no level " +
                                    std::to_string(level));
    _levelChanged =
        Level.OnValueChanged.Subscribe([this](const std::int32_t& value) { OnLevelChanged(value); });
    // The starting level was set before the subscription existed, so the derived state is filled
    // by hand.
    OnLevelChanged(level);
}

void EquipmentData::OnLevelChanged(std::int32_t level) {
    if (level < 1 || static_cast<std::size_t>(level) > _sources.levelStatics.size())
        throw std::out_of_range("Equipment data: " + _staticId + " has no level " + std::to_string(level));
    const auto& record = *_sources.levelStatics[static_cast<std::size_t>(level - 1)];
    _skill =
        record.PvePerk ? std::make_shared<Battle::Skills::StaticSkillData>(record.PvePerk->Value()) : nullptr;
    // With three records, level 2 is not the maximum if it has a skill, while level 3 is. A level
    // without a skill counts as the maximum wherever it stands.
    _isMaxLevel = !_skill || static_cast<std::size_t>(level) >= _sources.levelStatics.size();
}

std::string EquipmentData::Icon() const {
    const auto* view = _sources.config ? _sources.config->View() : nullptr;
    return view ? view->LevelVisualConfig().Icon : std::string();
}

const EquipmentData::EquipmentStatic& EquipmentData::Static() const {
    const auto level = Level.Value();
    if (level < 1 || static_cast<std::size_t>(level) > _sources.levelStatics.size())
        throw std::logic_error("Equipment data: " + _staticId + " has no record of level " +
                               std::to_string(level));
    return *_sources.levelStatics[static_cast<std::size_t>(level - 1)];
}

const std::vector<Configuration::EquipmentEntityViewConfig>& EquipmentData::EntityViews() const {
    // A shared empty list, so that a reference can be returned when there is no view.
    static const std::vector<Configuration::EquipmentEntityViewConfig> none;
    const auto* view = _sources.config ? _sources.config->View() : nullptr;
    return view ? view->LevelVisualConfig().EntityViews : none;
}

std::uint32_t EquipmentData::Id() const {
    if (!_id) throw std::logic_error("Equipment data: " + _staticId + " doesn't have Id");
    return *_id;
}

}  // namespace Gameplay::Equipment
