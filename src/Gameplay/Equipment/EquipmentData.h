#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Equipment/Configuration/EquipmentModuleConfig.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Utils/ObservableVars/Observable.h"

namespace GameShared::Static::Core {
class EquipmentStatic;
}

namespace Gameplay::Equipment {

class EquipmentCategoryData;

// The visual configuration of a piece (its name term is Name).
using EquipmentConfig = Configuration::EquipmentVisualConfig;

// One equipment piece at one level, owned (with or without its server id yet) or only displayed. The
// equipment manager builds it and is the only one that changes it. The accessors are virtual so that
// screens' and battles' tests can give a piece of their own. Main thread.
class EquipmentData {
public:
    using EquipmentStatic = GameShared::Static::Core::EquipmentStatic;
    using IdLevel = GameShared::Config::IdLevel;

    static constexpr std::int32_t GlobalMaxLevel = 5;

    // What the manager looked up for a static id: the records of levels 1, 2, 3 ... in order (at least
    // one), the visual configuration and the category of the records' slot (nullptr when unknown).
    struct Sources {
        std::vector<std::shared_ptr<const EquipmentStatic>> levelStatics;
        std::shared_ptr<const EquipmentConfig> config;
        std::shared_ptr<EquipmentCategoryData> category;
    };

    // std::invalid_argument without level records or visual configuration, or with a level outside the
    // records.
    EquipmentData(std::string staticId, std::int32_t level, Sources sources,
                  std::optional<std::uint32_t> id = std::nullopt);
    virtual ~EquipmentData() = default;
    EquipmentData(const EquipmentData&) = delete;
    EquipmentData& operator=(const EquipmentData&) = delete;

    // The skill of the current level, or nullptr.
    virtual std::shared_ptr<const Battle::Skills::ISkillData> EquipmentSkill() const { return _skill; }
    virtual const EquipmentConfig& Config() const { return *_sources.config; }
    // The sprite name of its icon (the view's); empty when it has none.
    virtual std::string Icon() const;
    // The static id without level, such as "equip_ghoul_jacket_a": the key of its buffs and skill timers.
    virtual std::string StaticId() const { return _staticId; }

    // The piece is worn.
    Utils::ObservableVars::Observable<bool> IsActive;
    // The current level, 1 to the number of level records; setting it moves the static record, the skill
    // and IsMaxLevel along.
    Utils::ObservableVars::Observable<std::int32_t> Level;

    // The record of the current level; std::logic_error on a piece made without records.
    const EquipmentStatic& Static() const;
    const std::vector<std::shared_ptr<const EquipmentStatic>>& LevelStatics() const {
        return _sources.levelStatics;
    }
    // The category of the record's slot; nullptr when the configuration has none.
    const std::shared_ptr<EquipmentCategoryData>& Category() const { return _sources.category; }
    // The model parts of the view; empty without one.
    const std::vector<Configuration::EquipmentEntityViewConfig>& EntityViews() const;
    // No next level: the current level has no skill, or it is the last record.
    bool IsMaxLevel() const { return _isMaxLevel; }
    IdLevel CurrentIdLevel() const { return IdLevel(_staticId, Level.Value()); }

    bool HasId() const { return _id.has_value(); }
    // std::logic_error "Equipment data: <static id> doesn't have Id" without one.
    std::uint32_t Id() const;
    void SetId(std::uint32_t id) { _id = id; }

protected:
    // A piece of a test of its own: no records, level 1, overriding the accessors it needs.
    EquipmentData();

private:
    void OnLevelChanged(std::int32_t level);

    std::string _staticId;
    Sources _sources;
    std::optional<std::uint32_t> _id;
    std::shared_ptr<const Battle::Skills::ISkillData> _skill;
    bool _isMaxLevel = true;
    Engine::Subscription _levelChanged;
};

}  // namespace Gameplay::Equipment
