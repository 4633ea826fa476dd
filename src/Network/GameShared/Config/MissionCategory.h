/*
 * Tells quests from missions in one byte, which QuestConfig carries in slot 11.
 */
#pragma once

#include <cstdint>

namespace GameShared::Config {

enum class MissionCategory : std::uint8_t {
    Quest = 0,
    Mission = 1,
};

}  // namespace GameShared::Config
