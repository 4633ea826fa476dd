#pragma once

// How long a saved battle's text may be before it is parsed.

#include <cstddef>
#include <string_view>

namespace Gameplay::Battle {

// The longest text one saved battle takes, alone or as a "battleStateData" value inside the local save: a
// battle of every team place with all its modifiers stays far below it.
inline constexpr std::size_t MaxSavedBattleBytes = 4u << 20;

// The byte length of the longest "battleStateData" value in a JSON text, found by a scan that builds
// nothing; 0 when there is none. Text that is not JSON gives some length and is refused by the parse.
std::size_t LongestSavedBattleBytes(std::string_view text);

}  // namespace Gameplay::Battle
