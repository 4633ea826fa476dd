#pragma once

#include <chrono>
#include <memory>

#include "Core/Gameplay/Properties/PropertyTypes.h"
#include "Gameplay/Saving/Data/AmuletSaveData.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace Gameplay::Equipment {
class EquipmentData;
}

namespace Core::Gameplay::Properties {

// A speed change granted by a worn equipment piece. A passive buff lasts while the piece is worn; an
// active one runs on the timers of the piece's skill record, which belongs to the player model.
class PlayerBuff {
public:
    using EquipmentData = ::Gameplay::Equipment::EquipmentData;
    using SkillRecord = ::Gameplay::Saving::Data::EquipmentSkillSaveData;

    // Passive: no timers, no record.
    PlayerBuff(PropertyNames property, float value, std::shared_ptr<EquipmentData> equipment);
    // Active: duration and cooldown from the equipment's skill, timers in the record.
    PlayerBuff(PropertyNames property, float value, std::shared_ptr<EquipmentData> equipment,
               std::shared_ptr<SkillRecord> record);

    const std::shared_ptr<EquipmentData>& SourceEquipment() const { return _sourceEquipment; }
    PropertyNames Property() const { return _property; }
    float Value() const { return _value; }
    bool IsPassive() const { return _isPassive; }
    Wire::TimeSpan Duration() const { return _duration; }
    Wire::TimeSpan Cooldown() const { return _cooldown; }
    BuffState State() const { return _state; }
    const std::shared_ptr<SkillRecord>& Record() const { return _record; }

    // Server-clock times read from the record (the minimum date without one).
    Wire::DateTime ActiveBuffEndTime() const;
    Wire::DateTime CooldownEndTime() const;

    void SetState(BuffState state) { _state = state; }
    // Stores both times in the record, which reports the change to the player model.
    void SetTimers(Wire::DateTime activeBuffEndTime, Wire::DateTime cooldownEndTime);

private:
    std::shared_ptr<EquipmentData> _sourceEquipment;
    PropertyNames _property{};
    float _value = 1.0f;
    bool _isPassive = true;
    Wire::TimeSpan _duration{};
    Wire::TimeSpan _cooldown{};
    BuffState _state = BuffState::None;
    std::shared_ptr<SkillRecord> _record;
};

}  // namespace Core::Gameplay::Properties
