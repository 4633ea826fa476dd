#pragma once

#include <cstdint>
#include <string>

#include "Engine/Event.h"
#include "Gameplay/Interfaces/DateTimeValue.h"

namespace Gameplay::Saving::Data {

// The state of a protection amulet (the amulets subsystem drives it).
enum class AmuletState : std::int32_t {
    None = 0,
    Active = 1,
    OnActivation = 2,
    Unavailable = 4,
    Passive = 8,
};

// The saved state of one protection amulet, by its currency id.
class AmuletSaveData {
public:
    AmuletSaveData() = default;
    explicit AmuletSaveData(std::string currencyId) : CurrencyId(std::move(currencyId)) {}
    AmuletSaveData(const AmuletSaveData&) = delete;
    AmuletSaveData& operator=(const AmuletSaveData&) = delete;

    std::string CurrencyId;
    AmuletState State = AmuletState::Passive;
    // End of the current state.
    DateTimeValue EndTime;

    // Raised by SetState; not saved.
    Engine::Event<> OnSetState;

    void SetState(AmuletState state, DateTimeValue endTime) {
        State = state;
        EndTime = endTime;
        OnSetState.Invoke();
    }
    // An activation that never finished (the game ended meanwhile) goes back to Passive.
    void Validate() {
        if (State == AmuletState::OnActivation) State = AmuletState::Passive;
    }
};

// The timers of one equipment skill, by the equipment's static id.
class EquipmentSkillSaveData {
public:
    EquipmentSkillSaveData() = default;
    explicit EquipmentSkillSaveData(std::string equipmentStaticId)
        : EquipmentStaticId(std::move(equipmentStaticId)) {}
    EquipmentSkillSaveData(const EquipmentSkillSaveData&) = delete;
    EquipmentSkillSaveData& operator=(const EquipmentSkillSaveData&) = delete;

    std::string EquipmentStaticId;
    DateTimeValue ActiveBuffEndTime;
    DateTimeValue CooldownEndTime;

    // Raised by SetTimers; not saved.
    Engine::Event<> OnSetState;

    void SetTimers(DateTimeValue activeBuffEndTime, DateTimeValue cooldownEndTime) {
        ActiveBuffEndTime = activeBuffEndTime;
        CooldownEndTime = cooldownEndTime;
        OnSetState.Invoke();
    }
};

}  // namespace Gameplay::Saving::Data
