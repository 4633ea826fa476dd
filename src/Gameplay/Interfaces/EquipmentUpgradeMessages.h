#pragma once

#include <cstdint>

#include "Core/MessageSystem/IMessage.h"

namespace Gameplay::Equipment::Messages {

// The upgrade popup finished showing an upgrade that raised the level; the shop's offer conditions listen.
class EquipmentUpgradeSuccessMessage final : public Core::MessageSystem::IMessage {
public:
    EquipmentUpgradeSuccessMessage(std::int32_t levelBefore, std::int32_t levelAfter)
        : LevelBefore(levelBefore), LevelAfter(levelAfter) {}
    std::int32_t LevelBefore;
    std::int32_t LevelAfter;
};

// The upgrade popup finished showing an upgrade that did not raise the level.
class EquipmentUpgradeFailedMessage final : public Core::MessageSystem::IMessage {
public:
    EquipmentUpgradeFailedMessage(std::int32_t levelBefore, std::int32_t levelAfter)
        : LevelBefore(levelBefore), LevelAfter(levelAfter) {}
    std::int32_t LevelBefore;
    std::int32_t LevelAfter;
};

}  // namespace Gameplay::Equipment::Messages
