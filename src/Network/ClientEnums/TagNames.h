#pragma once

#include <cstdint>

// One of the client's enumerations that the configuration records carry: it lives under Network so that
// those records may include it, and keeps the client's namespace.
namespace Core::Gameplay {

// Tags of location actors.
enum class TagNames : std::int32_t {
    None = 0,
    Sense_Available = 1,
    Sense_Activated = 2,
    Sense_PassiveOn = 3,
    Blood = 4,
    Danger = 5,
    Lootboxes = 6,
    Dialog = 7,
    Footsteps = 8,
    InfoStands = 9,
    MainQuest = 10,
    SideQuest = 11,
    QuestStartPoint = 12,
    VisionInvisible = 13,
    Battle_View_Blocker = 14,
    Battle_View_Deactivated = 15,
    Gameplay_View_Activated = 16,
    Broken = 17,
    Reset = 18,
    LevelUp1 = 19,
    LevelUp2 = 20,
    LevelUp3 = 21,
    LevelUp4 = 22,
    LevelUp5 = 23,
};

}  // namespace Core::Gameplay
