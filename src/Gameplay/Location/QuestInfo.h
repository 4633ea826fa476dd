#pragma once

#include "Gameplay/Location/LocationEnvironmentTypes.h"

namespace Gameplay::Progression::Quest {
class ILocationQuest;
}

namespace Gameplay::Location {

// The quest as the location manager reads it, its missions included, at this moment.
LocationQuestInfo QuestInfoOf(const Progression::Quest::ILocationQuest& quest);

}  // namespace Gameplay::Location
