#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/Location/Data/LocationQuestDto.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace Engine::Addressables {
class Sprite;
}
namespace GameShared::Location::Message {
struct QuestUpdatedMessage;
}
namespace Gameplay::Taggable {
class ITaggable;
}

namespace Gameplay::Progression::Quest {

// What the quest service asks of the world around it: the current location run and the scenario runs the
// location manager knows, the actors' tags, the quest icons, the server's reward claim and refreshed
// records, the reward grant, and the pushes and location moves it follows. Main thread.
class IQuestServiceEnvironment {
public:
    using DateTime = Wire::DateTime;

    virtual ~IQuestServiceEnvironment() = default;

    // The location the player is in; none in the lobby.
    struct CurrentLocation {
        std::string id;
        // The location whose quest list it shows; empty: its own.
        std::string questsListLocationKey;
        // The run's scenario; empty without one.
        std::string scenarioId;
    };
    virtual std::optional<CurrentLocation> GetCurrentLocation() const = 0;
    // The creation time of the scenario run the location manager knows for the location; none without one.
    virtual std::optional<DateTime> ScenarioCreatedTime(const std::string& locationId) const = 0;
    // The tags of the placed actor of that id; nullptr without the actor or its tags.
    virtual Taggable::ITaggable* ActorTaggable(const std::string& actorId) = 0;
    // The quest icon of a visual key; nullptr for an empty or unknown key.
    virtual std::shared_ptr<Engine::Addressables::Sprite> QuestIcon(const std::string& visualKey) const = 0;

    // The reward claim (TakeQuestLocationRewardCommand); a refusal fails the task.
    virtual Tasks::Task<void> TakeLocationQuestRewardAsync(std::string locationId, std::string questId) = 0;
    virtual Tasks::Task<void> RefreshPlayerProgressAsync() = 0;
    // The location's progress asked of the server anew and applied; its quest records, none when refused.
    virtual Tasks::Task<std::optional<std::vector<GameShared::Location::Data::LocationQuestDto>>>
    RefreshLocationQuestsAsync(std::string locationId) = 0;
    // Grants the items locally (no healing, no equipment); notify shows the reward toast.
    virtual Tasks::Task<void> GiveReward(std::vector<Items::InventoryItemPair> items, bool notify) = 0;

    using QuestPushHandler = std::function<void(const GameShared::Location::Message::QuestUpdatedMessage&)>;
    // Called with the target location of each move; empty is the lobby.
    using LocationTransitionHandler = std::function<void(const std::string& to)>;
    // Follows push 41 and the location moves of the message bus until Unsubscribe.
    virtual void Subscribe(QuestPushHandler onQuestUpdated, LocationTransitionHandler onTransitioned) = 0;
    virtual void Unsubscribe() = 0;
};

}  // namespace Gameplay::Progression::Quest
