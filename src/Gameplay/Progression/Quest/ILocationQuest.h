#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Network/GameShared/Config/MandatoryCategory.h"
#include "Network/GameShared/Config/MissionCategory.h"
#include "Network/GameShared/Config/RewardConfig.h"

namespace Engine::Addressables {
class Sprite;
}
namespace GrainInterfaces {
class IQuestAction;
class IQuestCondition;
}  // namespace GrainInterfaces

namespace Gameplay::Progression::Quest {

// One quest or mission of a location as the client sees it: the static record, the server's progress and
// what the client derives (visibility, the target before the server sent one, the pin flag, the resolved
// missions and prerequisites). Implemented by LocationQuest; only the quest service (OnlineQuestService)
// creates and updates quests. Main thread.
class ILocationQuest {
public:
    virtual ~ILocationQuest() = default;

    // Raised with the quest itself after its progress, target, completion or reward-taken state changed.
    Engine::Event<ILocationQuest&> OnQuestUpdated;

    // The id of its static record.
    virtual const std::string& ID() const = 0;
    // Looked up once from the static's visual key; nullptr for an unknown key.
    virtual std::shared_ptr<Engine::Addressables::Sprite> Icon() const = 0;
    // Localization terms of the title and the description.
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    // False when the static hides it; otherwise true exactly when every prerequisite is completed.
    // Computed on each read.
    virtual bool IsVisible() const = 0;
    virtual const std::string& LocationId() const = 0;
    // Empty for a quest of a permanent location.
    virtual const std::string& ScenarioId() const = 0;
    virtual ::GameShared::Config::MandatoryCategory MandatoryCategory() const = 0;
    virtual ::GameShared::Config::MissionCategory MissionCategory() const = 0;
    // Empty when the quest gives nothing.
    virtual const std::optional<::GameShared::Config::RewardConfig>& RewardConfig() const = 0;
    virtual bool RewardTaken() const = 0;
    // On the player's pinned list of its location.
    virtual bool Pinned() const = 0;
    // nullptr when the static has none.
    virtual std::shared_ptr<const ::GrainInterfaces::IQuestCondition> Condition() const = 0;
    // Applied by the location when the quest completes.
    virtual const std::vector<std::shared_ptr<const ::GrainInterfaces::IQuestAction>>& CompleteActions()
        const = 0;
    // Actors to highlight for the quest; empty when the static has none.
    virtual const std::vector<std::string>& ActorsHighlight() const = 0;
    // Never above Target.
    virtual std::uint32_t CurrentProgress() const = 0;
    // From the condition (1 without one) until the server sends a total.
    virtual std::uint32_t Target() const = 0;
    // The server reports the quest complete.
    virtual bool Completed() const = 0;
    // The quests its complete-quests condition names, in order (ids without a quest are left out);
    // empty for any other condition. Resolved by Initialize.
    virtual const std::vector<std::shared_ptr<ILocationQuest>>& Missions() const = 0;
    // The mission the missions HUD last showed for it; kept in memory only.
    virtual std::shared_ptr<ILocationQuest> LastShownMission() const = 0;
    virtual void SetLastShownMission(std::shared_ptr<ILocationQuest> mission) = 0;
    // The prerequisite quests, in order (ids without a quest are left out). Resolved by Initialize.
    virtual const std::vector<std::shared_ptr<ILocationQuest>>& QuestsBeforeStart() const = 0;

    // Resolves Missions and QuestsBeforeStart; called once by the quest service after every quest exists.
    virtual void Initialize() = 0;
    // Applies a server state: nothing when it equals the stored one; otherwise stores it (the progress
    // clamped to total) and raises OnQuestUpdated. A listener's exception is logged, the state stays.
    virtual void UpdateProgress(std::uint32_t currentProgress, std::uint32_t total, bool completed,
                                bool rewardTaken) = 0;
    // Sets the pin flag; raises nothing (the service raises its own pin event).
    virtual void UpdatePinState(bool isPinned) = 0;
};

}  // namespace Gameplay::Progression::Quest
