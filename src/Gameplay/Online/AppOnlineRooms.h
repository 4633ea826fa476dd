#pragma once
// The rooms service's server and environment in the running app: the game network manager, the app's UI
// manager and the gameplay services found when asked.

#include <memory>

#include "Gameplay/Online/IOnlineRoomsEnvironment.h"
#include "Gameplay/Online/IOnlineRoomsServer.h"

namespace Gameplay::Online {

class OnlineModuleConfig;
}  // namespace Gameplay::Online
namespace Gameplay::Shop {
class ISubscriptionsManager;
}
namespace Gameplay::Online {
namespace UI {
class IOnlinePopupsEnvironment;
}

// The game network manager of the app at each call; std::logic_error without one.
class AppOnlineRoomsServer final : public IOnlineRoomsServer {
public:
    Tasks::Task<GameShared::Room::Data::JoinRoomResult> JoinArenaAsync() override;
    Tasks::Task<GameShared::Room::Data::JoinRoomResult> JoinSectAsync() override;
    Tasks::Task<void> LeaveRoomAsync() override;
    Tasks::Task<std::vector<GameShared::Room::Data::RoomPlayerFullInfo>> GetRoomPlayersInfoAsync(
        std::vector<std::uint16_t> roomPlayerIds) override;
    Tasks::Task<void> SendRoomTransformAsync(GameShared::Room::Data::PackedPosition position,
                                             float angle) override;
    Tasks::Task<void> SendPlayerRoomAnimationAsync(
        GameShared::User::Data::CharacterAnimationType animation) override;
    Tasks::Task<void> SendPvpInviteAsync(std::int64_t rivuruvId, std::string playerStrategyName) override;
    Tasks::Task<void> StartPvpAsync(std::int64_t rivuruvId, std::string playerStrategyName,
                                    std::string otherStrategyName) override;
    Tasks::Task<void> UsePvpSkillAsync(std::uint32_t skillIndex) override;
    Tasks::Task<std::vector<GameShared::Pvp::Data::PvpHistoryEntry>> GetPvpHistoryAsync(
        std::int64_t rivuruvId) override;
    Tasks::Task<std::optional<GameShared::Pvp::Data::PvpFullData>> GetPvpFullDataAsync() override;
};

// The arena entry popup and the PvP history popup through the app's UI manager; other vampires' VIP
// categories through the subscriptions manager, the fetch under the "loading" overlay.
class AppOnlineRoomsEnvironment final : public IOnlineRoomsEnvironment {
public:
    // std::invalid_argument without the popups' environment; without the module configuration the history
    // has no tabs; without the subscriptions manager no VIP category is fetched or known.
    AppOnlineRoomsEnvironment(std::shared_ptr<UI::IOnlinePopupsEnvironment> popups,
                              std::shared_ptr<const OnlineModuleConfig> moduleConfig,
                              std::shared_ptr<Shop::ISubscriptionsManager> subscriptions);

    void HideCategories(::UI::uGUIManager::UICategory categories) override;
    void SetLobbyNavigationNone() override;
    Tasks::Task<bool> ShowArenaEntryPopupAsync(std::function<bool()> isAvailable, std::uint32_t healthToEnter,
                                               std::int64_t bloodPrice) override;
    Tasks::Task<void> TryPlayStrategiesTutorialAsync() override;
    Tasks::Task<void> RateUsIfNeededAsync() override;
    void ShowProfileToBattle(std::int64_t rivuruvId, bool isInvitedInPvp,
                             const std::string& enemyStrategyName) override;
    Tasks::Task<void> RequestVipCategoriesAsync(std::vector<std::int64_t> rivuruvIds) override;
    std::optional<GameShared::User::Data::VipCategory> GetVipCategory(std::int64_t rivuruvId) const override;
    void ShowPvpHistory(std::vector<PvpHistoryResult> wins, std::vector<PvpHistoryResult> losses) override;

private:
    std::shared_ptr<UI::IOnlinePopupsEnvironment> _popups;
    std::shared_ptr<const OnlineModuleConfig> _moduleConfig;
    std::shared_ptr<Shop::ISubscriptionsManager> _subscriptions;
};

}  // namespace Gameplay::Online
