#pragma once

#include <cstdint>
#include <memory>

#include "Network/GameShared/Wire/WireTypes.h"

namespace Gameplay::Equipment {
class EquipmentData;
}

namespace Core::Gameplay::Properties {

enum class BuffState : std::int32_t { None = 0, Ready = 1, Active = 2, Cooldown = 4 };

// The effect of an equipment's location skill on the player: while active, then cooling down. Times on the
// server clock.
struct PlayerBuff {
    std::shared_ptr<const ::Gameplay::Equipment::EquipmentData> SourceEquipment;
    BuffState State = BuffState::None;
    Wire::DateTime ActiveBuffEndTime{};
    Wire::TimeSpan Duration{};
    Wire::DateTime CooldownEndTime{};
    Wire::TimeSpan Cooldown{};
};

}  // namespace Core::Gameplay::Properties
