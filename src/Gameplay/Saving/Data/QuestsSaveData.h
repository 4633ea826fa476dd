#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Interfaces/DateTimeValue.h"

namespace Gameplay::Saving::Data {

// The quests pinned in one location run (the quest subsystem fills it).
struct LocationQuestsPair {
    std::string LocationId;
    std::string ScenarioId;
    std::optional<DateTimeValue> ScenarioCreatedTime;
    std::vector<std::string> QuestIds;

    friend bool operator==(const LocationQuestsPair&, const LocationQuestsPair&) = default;
};

struct QuestsSaveData {
    std::vector<LocationQuestsPair> PinnedQuestsOnLocations;
};

}  // namespace Gameplay::Saving::Data
