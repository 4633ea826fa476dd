#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Network/GameShared/Config/DeckType.h"
#include "Network/GameShared/Config/ItemPair.h"
#include "Tasks/Task.h"

namespace UI::UIElements::Popups {
class DialogPopupViewModel;
}

namespace Gameplay::Lobby::Profile::Interactions {

// One of the player's strategies as the PvP requests name it.
struct StrategyName {
    std::string Name;
    GameShared::Config::DeckType DeckType{};
};

// What the interaction panel of another vampire's profile reads and asks outside the alliances: the online
// rooms (arena, PvP invitation and start, the PvP price), the display reward, the player's strategies, the
// avatar images, translations, the dialog and the tutorial. AppRivuruvInteractionsEnvironment is the
// running app's; tests give their own. Main thread.
class IRivuruvInteractionsEnvironment {
public:
    virtual ~IRivuruvInteractionsEnvironment() = default;

    // The local player stands in an arena room.
    virtual bool IsInArena() = 0;
    // The items of the PvP price and of the client configuration's displayed PvP reward.
    virtual std::vector<GameShared::Config::ItemPair> PvpPrice() = 0;
    virtual std::vector<GameShared::Config::ItemPair> PvpRewardToDisplay() = 0;
    // The player's strategies in their order.
    virtual std::vector<StrategyName> Strategies() = 0;
    // Completes when the avatar image of that hash has been loaded (or found missing).
    virtual Tasks::Task<void> LoadAvatarAsync(std::string avatarHash) = 0;
    virtual std::string Translate(const std::string& key) = 0;
    virtual void ShowDialog(std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel> dialog) = 0;
    // Started, not awaited: the rooms service reports its refusals itself.
    virtual void SendPvpInvite(std::int64_t rivuruvId, std::string playerStrategy) = 0;
    virtual void SendStartPvpCommand(std::int64_t rivuruvId, std::string playerStrategy,
                                     std::string enemyStrategy) = 0;
    // Asks for the alliances tutorial (not forced, no callback).
    virtual void ShowUnionsTutorial() = 0;
    // The server's alliance push (message 50), once per push.
    virtual Engine::Subscription SubscribeUnionUpdatedPush(std::function<void()> handler) = 0;
    // The rooms service's report after each attempt to send a PvP invitation.
    virtual Engine::Subscription SubscribeSendPvpInvite(std::function<void()> handler) = 0;
};

}  // namespace Gameplay::Lobby::Profile::Interactions
