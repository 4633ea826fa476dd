/*
 * Flattens a live quest into a plain record: its flags, its reward, what its completion does and
 * what its condition asks for. Concrete actions and conditions are recognised by their run-time
 * type, and the missions are converted by the same function, which gives a tree of records.
 */
#include "Gameplay/Location/QuestInfo.h"

#include <algorithm>

#include "Engine/TypeName.h"
#include "Gameplay/Progression/Quest/ILocationQuest.h"
#include "Network/GrainInterfaces/QuestActionFactory.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"

namespace Gameplay::Location {

LocationQuestInfo QuestInfoOf(const Progression::Quest::ILocationQuest& quest) {
    using Conditions = GrainInterfaces::QuestConditionFactory;
    LocationQuestInfo info;
    info.ID = quest.ID();
    info.IsVisible = quest.IsVisible();
    info.IsQuest = quest.MissionCategory() == GameShared::Config::MissionCategory::Quest;
    // IsMain and IsSide are tested apart, so both stay false for a category that is neither of the
    // two.
    info.IsMain = quest.MandatoryCategory() == GameShared::Config::MandatoryCategory::Main;
    info.IsSide = quest.MandatoryCategory() == GameShared::Config::MandatoryCategory::Secondary;
    info.Completed = quest.Completed();
    info.RewardTaken = quest.RewardTaken();
    if (const auto& reward = quest.RewardConfig()) {
        info.HasReward = true;
        for (const auto& item : reward->Items) info.RewardItems.emplace_back(item);
    }
    const auto& actions = quest.CompleteActions();
    // One matching action is enough; with an empty list the flag is false.
    info.CompletesLocation = std::any_of(actions.begin(), actions.end(), [](const auto& action) {
        return dynamic_cast<const GrainInterfaces::QuestActionFactory::CompleteLocationAction*>(
                   action.get()) != nullptr;
    });
    // Without a condition the type name and the actor ids keep their defaults.
    if (const auto condition = quest.Condition()) {
        // Dereferencing makes typeid name the concrete condition class and not the interface.
        info.ConditionType = Engine::TypeName(typeid(*condition));
        if (const auto* actor =
                dynamic_cast<const Conditions::InteractWithActorQuestCondition*>(condition.get()))
            info.InteractActorId = actor->ActorId;
        if (const auto* items =
                dynamic_cast<const Conditions::CollectLocationItemsQuestCondition*>(condition.get()))
            info.ActorIds = items->ActorIds;
    }
    // The recursion ends at quests without missions, so a quest must not contain itself. Empty
    // entries are left out.
    for (const auto& mission : quest.Missions())
        if (mission) info.Missions.push_back(QuestInfoOf(*mission));
    return info;
}

}  // namespace Gameplay::Location
