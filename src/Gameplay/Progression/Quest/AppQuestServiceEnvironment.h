#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Core/MessageSystem/IMessageListener.h"
#include "Gameplay/Interfaces/GameplayMessages.h"
#include "Gameplay/Progression/Quest/IQuestServiceEnvironment.h"
#include "Gameplay/Progression/Quest/OnlineQuestService.h"
#include "Meta/NetworkManager/Messages/MessageHandler.h"

namespace Core::Gameplay::ActorSystem {
class IActorManager;
}
namespace Core::MessageSystem {
class IMessageBus;
}
namespace Core::Storages {
class ItemStorages;
}
namespace Gameplay::Items {
class RewardController;
}
namespace Gameplay::Location {
class LocationManager;
}
namespace Meta::NetworkManager {
class GameNetworkManager;
}

namespace Gameplay::Progression::Quest {

// The quest service's world in the running app: the location manager's current run and scenario runs,
// the actor manager's tags, the item storages' quest icons, the game network's reward claim and push 41,
// the account's progress refresh, the reward controller and the message bus's location moves. Main thread.
class AppQuestServiceEnvironment final
    : public IQuestServiceEnvironment,
      public Core::MessageSystem::IMessageListener<GameplayFlow::LocationTransitionedMessage> {
public:
    struct Parts {
        std::shared_ptr<Location::LocationManager> locationManager;                // required
        std::shared_ptr<Core::Gameplay::ActorSystem::IActorManager> actorManager;  // none: no tags
        std::shared_ptr<Core::Storages::ItemStorages> itemStorages;                // none: no icons
        std::shared_ptr<Meta::NetworkManager::GameNetworkManager> network;         // none: claims fail
        std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus;              // none: no moves
        // The reward grant, made after the quest service; nullptr when there is none.
        std::function<std::shared_ptr<Items::RewardController>()> rewardController;
    };

    // std::invalid_argument without the location manager.
    explicit AppQuestServiceEnvironment(Parts parts);
    ~AppQuestServiceEnvironment() override;

    // The service's dependencies from the app's static data, client configurations and managers.
    static OnlineQuestService::Dependencies MakeDependencies(std::shared_ptr<Player::PlayerInfo> playerInfo,
                                                             Parts parts);

    std::optional<CurrentLocation> GetCurrentLocation() const override;
    std::optional<DateTime> ScenarioCreatedTime(const std::string& locationId) const override;
    Taggable::ITaggable* ActorTaggable(const std::string& actorId) override;
    std::shared_ptr<Engine::Addressables::Sprite> QuestIcon(const std::string& visualKey) const override;
    Tasks::Task<void> TakeLocationQuestRewardAsync(std::string locationId, std::string questId) override;
    Tasks::Task<void> RefreshPlayerProgressAsync() override;
    Tasks::Task<std::optional<std::vector<GameShared::Location::Data::LocationQuestDto>>>
    RefreshLocationQuestsAsync(std::string locationId) override;
    Tasks::Task<void> GiveReward(std::vector<Items::InventoryItemPair> items, bool notify) override;
    void Subscribe(QuestPushHandler onQuestUpdated, LocationTransitionHandler onTransitioned) override;
    void Unsubscribe() override;

    void OnMessage(const GameplayFlow::LocationTransitionedMessage& message) override;

private:
    Parts _parts;
    QuestPushHandler _onQuestUpdated;
    LocationTransitionHandler _onTransitioned;
    std::optional<Meta::NetworkManager::Messages::SubscriptionId> _pushSubscription;
    bool _busSubscribed = false;
    mutable bool _noQuestIcons = false;
};

}  // namespace Gameplay::Progression::Quest
