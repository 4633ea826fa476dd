#pragma once

// The vampire profiles' environments in the running app: the game network manager, the online rooms, the
// analytics and image managers, the screens, translations and the clipboard, the player's strategies and the
// tutorials. The gameplay services' table makes them with the services they use.

#include <functional>
#include <memory>
#include <optional>

#include "Engine/Event.h"
#include "Gameplay/Lobby/Profile/IRivuruvProfileEnvironment.h"
#include "Gameplay/Lobby/Profile/Interactions/IRivuruvInteractionsEnvironment.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "Meta/NetworkManager/Messages/MessageHandler.h"

namespace Gameplay::Online {
class OnlineRoomsManager;
}
namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}
namespace Gameplay::Tutorial {
class ITutorialManager;
}
namespace Meta::NetworkManager {
class GameNetworkManager;
}

namespace Gameplay::Lobby::Profile {

class AppRivuruvProfileEnvironment final : public IRivuruvProfileEnvironment {
public:
    // The rooms' status of a vampire (PlayerOnlineStatus over the rooms service).
    using StatusSource = std::function<OnlineStatus(std::int64_t)>;

    // The profiles' context in the running app: both environments over the rooms service, its status of a
    // vampire, the player's strategies, the tutorials and the game network's pushes, the alliances and the
    // pages' environment, the shared screen operations. std::invalid_argument without the rooms, the status,
    // the alliances, the pages or the screens.
    static RivuruvProfilePopupViewModel::Context MakeContext(
        std::shared_ptr<Online::OnlineRoomsManager> rooms, StatusSource onlineStatus,
        std::shared_ptr<Skills::ISkillsManager> skills, std::shared_ptr<Tutorial::ITutorialManager> tutorials,
        std::shared_ptr<Unions::IUnionManager> unions, std::shared_ptr<IProfilePagesEnvironment> pages,
        std::shared_ptr<::Core::UI::IScreenOperations> screens);

    // std::invalid_argument without the status source.
    explicit AppRivuruvProfileEnvironment(StatusSource onlineStatus);

    // Without a game network manager it fails with std::logic_error.
    Tasks::Task<GameShared::User::Data::OtherRivuruvDto> LoadOtherRivuruvAsync(
        std::int64_t rivuruvId) override;
    OnlineStatus GetPlayerOnlineStatus(std::int64_t rivuruvId) override;
    // Nothing without an analytics manager.
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override;
    void ShowProfilePopup(std::shared_ptr<RivuruvProfilePopupViewModel> viewModel) override;
    std::string LocalizedName(Player::ICustomizationInfo& look) override;
    std::string CopiedText() override;
    void CopyToClipboard(const std::string& text) override;
    // A missing image manager answers with no picture.
    void RequestImage(std::string imageHash, std::function<void(std::shared_ptr<Engine::Sprite>)> callback,
                      Tasks::CancellationToken token) override;
    // The same through the app's image manager, for other screens that show vampires' photos.
    static void RequestAppImage(std::string imageHash,
                                std::function<void(std::shared_ptr<Engine::Sprite>)> callback,
                                Tasks::CancellationToken token);

private:
    StatusSource _onlineStatus;
};

class AppRivuruvInteractionsEnvironment final : public Interactions::IRivuruvInteractionsEnvironment {
public:
    struct Parts {
        std::shared_ptr<Online::OnlineRoomsManager> rooms;  // required
        std::shared_ptr<Skills::ISkillsManager> skills;     // none: the player has no strategy
        std::shared_ptr<Tutorial::ITutorialManager> tutorials;
        // Where the alliance push arrives; none: it never does.
        std::shared_ptr<Meta::NetworkManager::GameNetworkManager> network;
    };

    // std::invalid_argument without the rooms.
    explicit AppRivuruvInteractionsEnvironment(Parts parts);
    ~AppRivuruvInteractionsEnvironment() override;
    AppRivuruvInteractionsEnvironment(const AppRivuruvInteractionsEnvironment&) = delete;
    AppRivuruvInteractionsEnvironment& operator=(const AppRivuruvInteractionsEnvironment&) = delete;

    bool IsInArena() override;
    std::vector<GameShared::Config::ItemPair> PvpPrice() override;
    std::vector<GameShared::Config::ItemPair> PvpRewardToDisplay() override;
    std::vector<Interactions::StrategyName> Strategies() override;
    Tasks::Task<void> LoadAvatarAsync(std::string avatarHash) override;
    std::string Translate(const std::string& key) override;
    void ShowDialog(std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel> dialog) override;
    void SendPvpInvite(std::int64_t rivuruvId, std::string playerStrategy) override;
    void SendStartPvpCommand(std::int64_t rivuruvId, std::string playerStrategy,
                             std::string enemyStrategy) override;
    void ShowUnionsTutorial() override;
    Engine::Subscription SubscribeUnionUpdatedPush(std::function<void()> handler) override;
    Engine::Subscription SubscribeSendPvpInvite(std::function<void()> handler) override;

private:
    Parts _parts;
    Engine::Event<> _unionPush;
    std::optional<Meta::NetworkManager::Messages::SubscriptionId> _pushSubscription;
};

}  // namespace Gameplay::Lobby::Profile
