/*
 * Turns a tag into log text by using its numeric value as an index into a fixed name table, with
 * the number itself as the fallback.
 */
#include "Gameplay/Taggable/TagNames.h"

#include <array>
#include <string_view>

namespace Gameplay::Taggable {

std::string ToString(TagNames tag) {
    // The position in the table is the tag's value, so the order must follow the enumeration:
    // Blood sits at index 4 because its value is expected to be 4. A name inserted in the middle
    // shifts the ones after it. When adding a name, raise the size too; too many initializers fail
    // to compile, while too few leave empty names at the end.
    static constexpr std::array<std::string_view, 24> names{"None",
                                                            "Sense_Available",
                                                            "Sense_Activated",
                                                            "Sense_PassiveOn",
                                                            "Blood",
                                                            "Danger",
                                                            "Lootboxes",
                                                            "Dialog",
                                                            "Footsteps",
                                                            "InfoStands",
                                                            "MainQuest",
                                                            "SideQuest",
                                                            "QuestStartPoint",
                                                            "VisionInvisible",
                                                            "Battle_View_Blocker",
                                                            "Battle_View_Deactivated",
                                                            "Gameplay_View_Activated",
                                                            "Broken",
                                                            "Reset",
                                                            "LevelUp1",
                                                            "LevelUp2",
                                                            "LevelUp3",
                                                            "LevelUp4",
                                                            "LevelUp5"};
    const auto index = static_cast<std::int32_t>(tag);
    // The index is signed so that negative values can be rejected before the lookup. 23 gives
    // "LevelUp5", 24 is past the end and gives "24", and -1 gives "-1".
    if (index >= 0 && index < static_cast<std::int32_t>(names.size())) return std::string(names[index]);
    return std::to_string(index);
}

}  // namespace Gameplay::Taggable
