/*
 * Turns a category mask into readable text by walking a table of single flags from the lowest bit
 * up.
 */
#include "UI/uGUIManager/UICategory.h"

#include <array>
#include <utility>

namespace UI::uGUIManager {

std::string ToString(UICategory category) {
    // A flag added to the enum needs a row here too, or masks that contain it print as numbers.
    static constexpr std::array<std::pair<std::int32_t, const char*>, 12> names = {{
        {1, "General"},
        {2, "CloseOnBattleStart"},
        {4, "CloseOnBuildFacility"},
        {8, "CloseOnTutorial"},
        {16, "CloseOnLeftRoom"},
        {32, "CloseOnUnions"},
        {64, "CloseOnBattleEnd"},
        {128, "CloseOnGoToInventory"},
        {256, "CloseOnOpenBooster"},
        {512, "CloseOnOpenPhrasesBook"},
        {1024, "CloseOnSearchRoom"},
        {2048, "CloseOnEnterRoom"},
    }};
    const auto value = static_cast<std::int32_t>(category);
    if (value == 0) return "None";
    std::string out;
    std::int32_t named = 0;
    for (const auto& [bit, name] : names) {
        if ((value & bit) == 0) continue;
        if (!out.empty()) out += ", ";
        out += name;
        named |= bit;
    }
    // One unnamed bit turns the whole result into a number: 3 gives "General, CloseOnBattleStart",
    // but 4097 gives "4097".
    if (named != value) return std::to_string(value);
    return out;
}

}  // namespace UI::uGUIManager
