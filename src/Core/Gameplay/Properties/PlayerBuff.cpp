/*
 * Builds the effect of an equipment skill on the player and reaches its timers. A passive buff has
 * no record, so its end times read as the minimum date and setting them does nothing. A buff made
 * with a skill record keeps its end times there, so whoever holds the record sees the same times.
 */
#include "Core/Gameplay/Properties/PlayerBuff.h"

#include <cmath>
#include <utility>

#include "Gameplay/Equipment/EquipmentData.h"

namespace Core::Gameplay::Properties {

namespace {

Wire::TimeSpan Seconds(float seconds) {
    return std::chrono::duration_cast<Wire::TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace

PlayerBuff::PlayerBuff(PropertyNames property, float value, std::shared_ptr<EquipmentData> equipment)
    : _sourceEquipment(std::move(equipment)), _property(property), _value(value), _isPassive(true) {}

PlayerBuff::PlayerBuff(PropertyNames property, float value, std::shared_ptr<EquipmentData> equipment,
                       std::shared_ptr<SkillRecord> record)
    : _sourceEquipment(std::move(equipment)),
      _property(property),
      _value(value),
      _isPassive(false),
      _record(std::move(record)) {
    // The lengths are read once, when the buff is made; ActivateEquipmentSkill later adds them to
    // the server time to get the end times.
    if (auto skill = _sourceEquipment ? _sourceEquipment->EquipmentSkill() : nullptr) {
        _duration = Seconds(skill->Lifetime());
        _cooldown = Seconds(skill->CooldownSeconds());
    }
}

Wire::DateTime PlayerBuff::ActiveBuffEndTime() const {
    return _record ? _record->ActiveBuffEndTime.Value : Wire::DateTimeMinValue;
}

Wire::DateTime PlayerBuff::CooldownEndTime() const {
    return _record ? _record->CooldownEndTime.Value : Wire::DateTimeMinValue;
}

void PlayerBuff::SetTimers(Wire::DateTime activeBuffEndTime, Wire::DateTime cooldownEndTime) {
    if (!_record) return;
    using ::Gameplay::Saving::Data::DateTimeValue;
    _record->SetTimers(DateTimeValue::Utc(activeBuffEndTime), DateTimeValue::Utc(cooldownEndTime));
}

}  // namespace Core::Gameplay::Properties
