/*
 * Declares the bridge between the offer conditions and the play session. The caller fills a set of
 * sources and hands it over once, and the methods work from that set, so a service created later
 * is not noticed. The set holds only shared pointers, which is why forward declarations are enough
 * here.
 */
#pragma once

#include <memory>

#include "Gameplay/Shop/Offers/IOfferConditionsEnvironment.h"

namespace Core::Gameplay::Properties {
class PlayerPropertiesController;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Progression::Quest {
class IQuestService;
}
namespace Gameplay::Location {
class ILocationManager;
}
namespace Gameplay::NewBattle {
class INewBattleManager;
}
namespace Gameplay::Dungeons {
class DungeonService;
}
namespace Gameplay::Battle {
class MedicKitService;
}
namespace Gameplay::Customization {
class CustomizationController;
}

namespace Gameplay::GameplayFlow {

// The offer conditions' sources in the play session: the services the gameplay services table has made
// (each may be missing: its sources then stay silent and its questions answer no), and the app's message bus.
// Main thread.
class AppOfferConditionsEnvironment final : public Shop::Offers::IOfferConditionsEnvironment {
public:
    // Ownership is shared, so a service listed here lives at least as long as the environment
    // does.
    struct Sources {
        std::shared_ptr<Player::PlayerInfo> playerInfo;  // required
        std::shared_ptr<Progression::Quest::IQuestService> quests;
        // Besides location questions, this supplies the battle start, battle end and trigger
        // events.
        std::shared_ptr<Location::ILocationManager> locations;
        // Asked only about the battle now running and its fighter; starts and ends are reported
        // through locations.
        std::shared_ptr<NewBattle::INewBattleManager> battles;
        std::shared_ptr<Dungeons::DungeonService> dungeons;
        std::shared_ptr<Battle::MedicKitService> medicKits;
        std::shared_ptr<::Core::Gameplay::Properties::PlayerPropertiesController> properties;
        std::shared_ptr<Customization::CustomizationController> customization;
    };

    // std::invalid_argument without the player model.
    explicit AppOfferConditionsEnvironment(Sources sources);

    Utils::ObservableVars::Observable<std::uint32_t>& CurrentHealth() override;
    Utils::ObservableVars::Observable<std::int32_t>& Level() override;
    std::shared_ptr<Inventory::InventoryItemModel> BloodItem() override;
    Engine::Subscription OnQuestCompleted(Handler handler) override;
    // The result may be an empty function, so test it before calling.
    std::function<bool()> FindQuest(const std::string& questId) override;
    std::string CurrentLocationId() override;
    bool IsCompleteLocation(const std::string& locationId) override;
    // When this is false, the battle start, battle end and trigger subscriptions come back empty
    // and their handlers are not called.
    bool HasLocationEvents() override { return _sources.locations != nullptr; }
    Engine::Subscription OnBattleStarted(Handler handler) override;
    Engine::Subscription OnBattleEnded(std::function<void(Shop::Offers::OfferBattleKind)> handler) override;
    Engine::Subscription OnTriggerCompleted(std::function<void(const std::string&)> handler) override;
    std::optional<Shop::Offers::OfferBattle> CurrentBattle() override;
    // Keep the whole result while using its health pointer or alive check, since it holds the
    // battle they belong to.
    std::optional<Shop::Offers::OfferBattleFighter> PlayerBattleFighter() override;
    bool IsDungeonTutorial() override;
    // Zero stands both for no kits and for no medic kit service.
    std::int32_t MedicKitsAmount() override;
    Engine::Subscription OnMedicKitsChanged(std::function<void(std::int32_t)> handler) override;
    Engine::Subscription OnPlayerImpact(Handler handler) override;
    bool IsOnShowColorCustomization() override;
    ::Core::MessageSystem::IMessageBus* MessageBus() override;

private:
    // Filled by the constructor, after which playerInfo is not null.
    Sources _sources;
};

}  // namespace Gameplay::GameplayFlow
