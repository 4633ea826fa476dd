/*
 * Describes a quest: its texts and categories, where it belongs, which quests precede it, and the
 * condition and actions that drive it. The condition and actions are objects made by the two
 * factories during construction, while preceding quests are references to this same class and so
 * may name records not built yet.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Config/QuestConfig.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/Static/StaticRef.h"
#include "Network/GrainInterfaces/IQuestAction.h"
#include "Network/GrainInterfaces/IQuestCondition.h"

namespace GameShared::Static {
class Statics;
}

namespace GrainInterfaces {
class IQuestActionFactory;
class IQuestConditionFactory;
}  // namespace GrainInterfaces

namespace GameShared::Static::Location {

class QuestStatic : public StaticObject<std::string> {
public:
    using QuestRef = StaticRef<std::string, QuestStatic>;

    // Failures of the factories propagate.
    QuestStatic(const ::GameShared::Config::QuestConfig& config, const Statics& statics,
                ::GrainInterfaces::IQuestActionFactory& actionFactory,
                ::GrainInterfaces::IQuestConditionFactory& conditionFactory);

    const Wire::Text Visual;
    const Wire::Text Name;
    const Wire::Text Description;
    const bool IsVisible;
    // Matched against a location's StaticId when that location collects what it listens to.
    const Wire::Text LocationId;
    const Wire::Text ScenarioId;
    const ::GameShared::Config::MandatoryCategory MandatoryCategory;
    const ::GameShared::Config::MissionCategory MissionCategory;
    const std::optional<::GameShared::Config::RewardConfig> Reward;
    const Wire::List<Wire::Text> ActorsHighlight;
    // nullptr when the record has none.
    std::shared_ptr<const ::GrainInterfaces::IQuestCondition> QuestCondition;
    // Filled in the constructor's body, in record order, and therefore not const; the same holds
    // for the actions.
    std::vector<QuestRef> QuestsBeforeStart;
    std::vector<std::shared_ptr<const ::GrainInterfaces::IQuestAction>> CompleteActions;
};

}  // namespace GameShared::Static::Location
