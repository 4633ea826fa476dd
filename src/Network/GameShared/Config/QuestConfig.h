#pragma once

#include <optional>

#include "Network/GameShared/Config/MandatoryCategory.h"
#include "Network/GameShared/Config/MissionCategory.h"
#include "Network/GameShared/Config/QuestActionConfig.h"
#include "Network/GameShared/Config/QuestConditionConfig.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct QuestConfig {
    Wire::Text StaticId;
    Wire::Text Visual;       // may be nil
    Wire::Text Name;         // localization key; may be nil
    Wire::Text Description;  // localization key; may be nil
    bool IsVisible{};
    Wire::List<Wire::Text> QuestsBeforeStart;  // to complete before this one starts; may be nil
    std::optional<QuestConditionConfig> QuestCondition;
    Wire::List<QuestActionConfig> CompleteActions;  // run in order on completion; may be nil
    Wire::Text LocationId;
    Wire::Text ScenarioId;  // may be nil
    Config::MandatoryCategory MandatoryCategory{};
    Config::MissionCategory MissionCategory{};
    std::optional<RewardConfig> Reward;
    Wire::List<Wire::Text> ActorsHighlight;  // placed actors highlighted while it runs; may be nil
};
WIRE_RECORD(QuestConfig, (0, StaticId), (1, Visual), (2, Name), (3, Description), (4, IsVisible),
            (5, QuestsBeforeStart), (6, QuestCondition), (7, CompleteActions), (8, LocationId),
            (9, ScenarioId), (10, MandatoryCategory), (11, MissionCategory), (12, Reward),
            (13, ActorsHighlight));

}  // namespace GameShared::Config
