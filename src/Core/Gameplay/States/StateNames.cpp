/*
 * Turns state values into their log names through a table indexed by the enum's number.
 */
#include "Core/Gameplay/States/StateNames.h"

#include <array>
#include <string_view>

namespace Core::Gameplay::States {

std::string ToString(StateNames state) {
    // The order must follow the enum values: Dead is 5 and reads the sixth entry. A value of 9
    // falls outside and gives "9".
    static constexpr std::array<std::string_view, 9> names{
        "Main", "Alert", "Pursuit", "Interaction", "Hidden", "Dead", "Collect", "Visible", "Ready"};
    const auto index = static_cast<std::int32_t>(state);
    if (index >= 0 && index < static_cast<std::int32_t>(names.size())) return std::string(names[index]);
    return std::to_string(index);
}

}  // namespace Core::Gameplay::States
