#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Gameplay/Saving/Data/PlayerInfoData.h"

namespace Gameplay::Saving {

using SaveList = std::vector<std::shared_ptr<Data::PlayerSaveData>>;

// The stored text of the records: one JSON array in one line, the field names as keys in their order,
// null for a missing record or text, enumerations as integers, floats and dates in the forms of
// SaveFormat.h.
std::string WriteSaveText(const SaveList& records);
// The reverse. Missing keys leave the record's defaults, unknown keys are ignored; an empty text is an
// empty list. std::invalid_argument for a text that is not such a list: one nested deeper than the JSON
// limit, a value of the wrong type or out of its range, or a saved battle whose teams exceed the limits.
SaveList ReadSaveText(std::string_view text, const Battle::BattleTeamLimits& limits);

}  // namespace Gameplay::Saving
