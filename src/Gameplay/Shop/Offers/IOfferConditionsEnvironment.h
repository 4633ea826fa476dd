#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Event.h"
#include "Utils/ObservableVars/Observable.h"

namespace Core::MessageSystem {
class IMessageBus;
}
namespace Gameplay::Inventory {
class InventoryItemModel;
}

namespace Gameplay::Shop::Offers {

// The kind of a running or finished battle, as the battle engine names it.
enum class OfferBattleKind : std::uint8_t { PvE = 0, PvP = 1, Dungeon = 2 };

// The battle the battle manager runs now.
struct OfferBattle {
    OfferBattleKind kind = OfferBattleKind::PvE;
    std::string battleId;
};

// The player's fighter of the running battle (the first of the player's team): its health, whether it is
// alive, and what keeps both valid while the condition holds it.
struct OfferBattleFighter {
    Utils::ObservableVars::Observable<std::uint32_t>* health = nullptr;
    std::function<bool()> isAlive;
    std::shared_ptr<const void> owner;
};

// What the offer conditions watch and ask of the running game: the player model, the quests, the current
// location's events and state, the battle manager, the dungeon, the medic kits, the player's impacts, the
// customization popup and the message bus. The gameplay services make the app's one
// (GameplayFlow/AppOfferConditionsEnvironment); tests use a double. A subscription it returns ends when it is
// dropped; one it cannot make (the source is missing) is empty. Main thread.
class IOfferConditionsEnvironment {
public:
    virtual ~IOfferConditionsEnvironment() = default;
    using Handler = std::function<void()>;

    // ---- the player model ----
    virtual Utils::ObservableVars::Observable<std::uint32_t>& CurrentHealth() = 0;
    virtual Utils::ObservableVars::Observable<std::int32_t>& Level() = 0;
    // The inventory item "currency_blooddrop", made with count 0 when missing.
    virtual std::shared_ptr<Inventory::InventoryItemModel> BloodItem() = 0;

    // ---- quests ----
    // Any quest completed.
    virtual Engine::Subscription OnQuestCompleted(Handler handler) = 0;
    // Looks the quest up now: a probe telling whether that quest is completed, empty when the quest service
    // does not know the id.
    virtual std::function<bool()> FindQuest(const std::string& questId) = 0;

    // ---- the current location (the location manager's events, taken when subscribing) ----
    virtual std::string CurrentLocationId() = 0;
    virtual bool IsCompleteLocation(const std::string& locationId) = 0;
    virtual bool HasLocationEvents() = 0;
    virtual Engine::Subscription OnBattleStarted(Handler handler) = 0;
    // With the finished battle's kind.
    virtual Engine::Subscription OnBattleEnded(std::function<void(OfferBattleKind)> handler) = 0;
    // With the actor id of the completed interaction (empty when it has no actor).
    virtual Engine::Subscription OnTriggerCompleted(std::function<void(const std::string&)> handler) = 0;

    // ---- battles ----
    // NewBattleManager.CurrentBattleInstance; none outside a battle.
    virtual std::optional<OfferBattle> CurrentBattle() = 0;
    // The first fighter of the current battle's player team; none outside a battle.
    virtual std::optional<OfferBattleFighter> PlayerBattleFighter() = 0;
    // DungeonService.IsDungeonTutorial.
    virtual bool IsDungeonTutorial() = 0;

    // ---- medic kits, impacts, customization ----
    virtual std::int32_t MedicKitsAmount() = 0;
    virtual Engine::Subscription OnMedicKitsChanged(std::function<void(std::int32_t)> handler) = 0;
    // PlayerPropertiesController.OnTakeImpact: any impact on the player.
    virtual Engine::Subscription OnPlayerImpact(Handler handler) = 0;
    // CustomizationController.IsOnShowColorCustomization.
    virtual bool IsOnShowColorCustomization() = 0;

    // The app's message bus; nullptr without one.
    virtual ::Core::MessageSystem::IMessageBus* MessageBus() = 0;
};

}  // namespace Gameplay::Shop::Offers
