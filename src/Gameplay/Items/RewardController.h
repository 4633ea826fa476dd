#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Gameplay/Items/IRewardController.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Meta/NetworkManager/Messages/MessageHandler.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Tasks/Task.h"

namespace GameShared {
struct ReferralJoinMessage;
}
namespace GameShared::Static::Core {
class ClanSpecificRewardStatic;
}
namespace Meta::NetworkManager::Messages {
class NetworkMessageManager;
}
namespace Core::UI {
class IScreenOperations;
}
namespace Core::Gameplay::Properties {
class IPlayerPropertiesController;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}
namespace Gameplay::Lobby::Emotes {
class IEmoteManager;
}
namespace Gameplay::Equipment {
class IEquipmentManager;
}
namespace Gameplay::Unions {
class IUnionBoostItems;
}
namespace Gameplay::Battle {
class IChatActionPhrasesManager;
}
namespace Gameplay::Shop::Configs {
class RewardWithCountConfig;
}

namespace Gameplay::Items {

class IRewardEnvironment;

// Applies items the server has granted to the local model at once: each to the manager of its kind
// (skills, equipment, emotes) or else into the inventory, with the side effects of some items (healing
// from blood, alliance boosts, chat phrases); resolves clan-specific rewards to the item of the player's
// clan; shows the toast of received items; and answers the push that a referred player has joined. A
// gameplay service, made with std::make_shared (grants started without waiting hold it). Main thread.
class RewardController final : public IRewardController,
                               public std::enable_shared_from_this<RewardController> {
public:
    // A missing manager means that kind of item is not recognised (the player properties: no healing);
    // the player model, the environment and the screen operations (its toasts) are required.
    struct Dependencies {
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        std::shared_ptr<Lobby::Skills::ISkillsManager> skillsManager;
        std::shared_ptr<Equipment::IEquipmentManager> equipmentManager;
        std::shared_ptr<Lobby::Emotes::IEmoteManager> emoteManager;
        std::shared_ptr<Unions::IUnionBoostItems> unionManager;
        std::shared_ptr<Battle::IChatActionPhrasesManager> phrasesManager;
        std::shared_ptr<::Core::Gameplay::Properties::IPlayerPropertiesController> playerPropertiesController;
        // Every clan-specific reward record of the static game data.
        std::vector<std::shared_ptr<const GameShared::Static::Core::ClanSpecificRewardStatic>>
            clanSpecificRewards;
        // CommonStatic.RewardForReferral.
        GameShared::Config::RewardConfig rewardForReferral;
        // Where the referral push is subscribed; none: no subscription. Must outlive the controller.
        Meta::NetworkManager::Messages::NetworkMessageManager* networkMessageManager = nullptr;
        std::shared_ptr<IRewardEnvironment> environment;
        std::shared_ptr<::Core::UI::IScreenOperations> screens;
    };

    // std::invalid_argument without one of the required. Subscribes to the referral push.
    explicit RewardController(Dependencies dependencies);
    ~RewardController() override;
    RewardController(const RewardController&) = delete;
    RewardController& operator=(const RewardController&) = delete;

    // Applies the items in order. A pair with a count below 1 is passed over (the others are still
    // granted). With notify the toast lists the items as given. When equipment was added: with
    // applyEquipment the ids are refreshed and each added piece put on, then the worn set is checked.
    // A failing kind manager ends the grant with its exception; the pairs before it stay applied.
    Tasks::Task<void> GiveReward(std::vector<InventoryItemPair> items, bool notify, bool applyHealing,
                                 bool applyEquipment);
    Tasks::Task<void> GiveReward(std::string id, std::int32_t count, bool notify);

    // The rewards of the player's clan when the item is a clan-specific reward (empty when the clan has
    // no entry); no value for any other item.
    std::optional<std::vector<InventoryItemPair>> TryGetSpecificReward(
        const InventoryItemPair& item) const override;
    // The pairs of RewardByClan[clanId]; empty for a clan id outside the list.
    static std::vector<InventoryItemPair> RewardsByClan(
        const GameShared::Static::Core::ClanSpecificRewardStatic& reward, int clanId);
    // The pair a grant applies: a clan-specific item becomes the first item of the clan's reward, counted
    // times the pair's count; any other pair (or one whose clan entry is empty) stays as it is.
    InventoryItemPair ApplySpecificReward(const InventoryItemPair& item) const;

    // The toast of received items (queued, 2 s); nothing for no items.
    void ShowNotification(const std::vector<InventoryItemPair>& items);
    // One line per pair with a count of at least 1, after the clan substitution: the translation of
    // "toast_item_count" with the translated item name as {0} and the count as {1}, each followed by a
    // line break. Empty for no items.
    std::string GetNotificationText(const std::vector<InventoryItemPair>& items) const;

    // A reward card for showing a reward: visual "reward_skill" keeps that visual id; any other visual is a
    // product id and the card takes the visual id of that product's reward (std::out_of_range naming the
    // id when the shop has no such product). Count, sale, popular flag and pairs as given.
    Shop::Configs::RewardWithCountConfig GetRewardWithCountConfig(const std::string& visual,
                                                                  std::uint32_t count,
                                                                  std::vector<InventoryItemPair> rewardPairs,
                                                                  std::int32_t sale, bool isPopular) const;

    // The developer tools' currency buttons: complete at once and change nothing.
    Tasks::Task<void> AddCurrency(std::string currencyId, std::int32_t amount);
    Tasks::Task<void> SetCurrency(std::string currencyId, std::int32_t amount);

    // A player referred by this one has joined: the toast, a placeholder referral (0) until the next
    // progress record, and the referral blood granted without waiting and without a toast.
    void OnReferralJoinMessage(const GameShared::ReferralJoinMessage& message);

    // Unsubscribes from the referral push.
    void Dispose() override;

private:
    std::string NameTerm(const InventoryItemPair& item) const;

    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<Lobby::Skills::ISkillsManager> _skillsManager;
    std::shared_ptr<Equipment::IEquipmentManager> _equipmentManager;
    std::shared_ptr<Lobby::Emotes::IEmoteManager> _emoteManager;
    std::shared_ptr<Unions::IUnionBoostItems> _unionManager;
    std::shared_ptr<Battle::IChatActionPhrasesManager> _phrasesManager;
    std::shared_ptr<::Core::Gameplay::Properties::IPlayerPropertiesController> _playerPropertiesController;
    std::vector<std::shared_ptr<const GameShared::Static::Core::ClanSpecificRewardStatic>>
        _clanSpecificRewards;
    GameShared::Config::RewardConfig _rewardForReferral;
    Meta::NetworkManager::Messages::NetworkMessageManager* _networkMessageManager;
    std::shared_ptr<IRewardEnvironment> _environment;
    std::shared_ptr<::Core::UI::IScreenOperations> _screens;
    std::optional<Meta::NetworkManager::Messages::SubscriptionId> _referralSubscription;
};

}  // namespace Gameplay::Items
