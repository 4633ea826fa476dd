/*
 * Connects the rooms service to whatever the app holds at the moment of each call. The server part
 * keeps no state: its methods look the network manager up through Network() and hand back that
 * manager's own task. The environment part keeps the three shared pointers from its constructor
 * and finds the session, screens and gameplay services anew each time. A missing network manager
 * is an error for the server, while most environment methods just skip a step whose target is
 * missing. The two popups differ, as they take the UI manager through RequireUIManager.
 */
#include "Gameplay/Online/AppOnlineRooms.h"

#include <stdexcept>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Profile/IRivuruvProfileOpener.h"
#include "Gameplay/Lobby/Rating/IRatingManager.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/Online/OnlineModuleConfig.h"
#include "Gameplay/Online/UI/IOnlinePopupsEnvironment.h"
#include "Gameplay/Online/UI/PvPDestinationPopup.h"
#include "Gameplay/Online/UI/PvpHistoryPopup.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Online {

namespace {

// Looked up on every call rather than cached, so a manager replaced while the app runs is picked
// up by the next request. The returned pointer is never null, which lets the callers use it
// unchecked.
std::shared_ptr<Meta::NetworkManager::GameNetworkManager> Network() {
    auto network = Core::App::GameNetwork();
    if (!network) throw std::logic_error("OnlineRoomsManager: no game network manager");
    return network;
}

}  // namespace

// None of the server's methods is a coroutine, so the std::logic_error from Network() leaves the
// call itself at once instead of arriving through the task.
Tasks::Task<GameShared::Room::Data::JoinRoomResult> AppOnlineRoomsServer::JoinArenaAsync() {
    return Network()->JoinArenaAsync();
}
Tasks::Task<GameShared::Room::Data::JoinRoomResult> AppOnlineRoomsServer::JoinSectAsync() {
    return Network()->JoinSectAsync();
}
Tasks::Task<void> AppOnlineRoomsServer::LeaveRoomAsync() {
    return Network()->LeaveRoomAsync();
}
Tasks::Task<std::vector<GameShared::Room::Data::RoomPlayerFullInfo>>
AppOnlineRoomsServer::GetRoomPlayersInfoAsync(std::vector<std::uint16_t> roomPlayerIds) {
    return Network()->GetRoomPlayersInfoAsync(std::move(roomPlayerIds));
}
Tasks::Task<void> AppOnlineRoomsServer::SendRoomTransformAsync(
    GameShared::Room::Data::PackedPosition position, float angle) {
    return Network()->SendRoomTransformAsync(position, angle);
}
Tasks::Task<void> AppOnlineRoomsServer::SendPlayerRoomAnimationAsync(
    GameShared::User::Data::CharacterAnimationType animation) {
    return Network()->SendPlayerRoomAnimationAsync(animation);
}
Tasks::Task<void> AppOnlineRoomsServer::SendPvpInviteAsync(std::int64_t rivuruvId,
                                                           std::string playerStrategyName) {
    return Network()->SendPvpInviteAsync(rivuruvId, std::move(playerStrategyName));
}
Tasks::Task<void> AppOnlineRoomsServer::StartPvpAsync(std::int64_t rivuruvId, std::string playerStrategyName,
                                                      std::string otherStrategyName) {
    return Network()->StartPvpAsync(rivuruvId, std::move(playerStrategyName), std::move(otherStrategyName));
}
Tasks::Task<void> AppOnlineRoomsServer::UsePvpSkillAsync(std::uint32_t skillIndex) {
    return Network()->UsePvpSkillAsync(skillIndex);
}
Tasks::Task<std::vector<GameShared::Pvp::Data::PvpHistoryEntry>> AppOnlineRoomsServer::GetPvpHistoryAsync(
    std::int64_t rivuruvId) {
    return Network()->GetPvpHistoryAsync(rivuruvId);
}
Tasks::Task<std::optional<GameShared::Pvp::Data::PvpFullData>> AppOnlineRoomsServer::GetPvpFullDataAsync() {
    return Network()->GetPvpFullDataAsync();
}

AppOnlineRoomsEnvironment::AppOnlineRoomsEnvironment(
    std::shared_ptr<UI::IOnlinePopupsEnvironment> popups,
    std::shared_ptr<const OnlineModuleConfig> moduleConfig,
    std::shared_ptr<Shop::ISubscriptionsManager> subscriptions)
    : _popups(std::move(popups)),
      _moduleConfig(std::move(moduleConfig)),
      _subscriptions(std::move(subscriptions)) {
    // Checks the member, because the parameter has already been moved from in the initialiser
    // list. The other two pointers may be null and are tested where they are used.
    if (!_popups) throw std::invalid_argument("AppOnlineRoomsEnvironment needs the popups' environment");
}

void AppOnlineRoomsEnvironment::HideCategories(::UI::uGUIManager::UICategory categories) {
    if (auto ui = Core::App::UIManager()) ui->HideCategories(categories);
}

void AppOnlineRoomsEnvironment::SetLobbyNavigationNone() {
    // The session is held in a local while its panel, a plain pointer, is in use. Without a
    // session, or with one that has no panel, the call does nothing.
    const auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (auto* panel = instance ? instance->NavigationPanel() : nullptr)
        panel->SetNavigationScreen(Lobby::Navigation::LobbyScreenType::None);
}

// Shows the popup and suspends until a callback settles the answer: the view model's first
// callback gives true, its second one or a hide gives false. TrySetResult keeps the first outcome,
// so a hide that follows a true answer does not turn it into false.
Tasks::Task<bool> AppOnlineRoomsEnvironment::ShowArenaEntryPopupAsync(std::function<bool()> isAvailable,
                                                                      std::uint32_t healthToEnter,
                                                                      std::int64_t bloodPrice) {
    Tasks::TaskCompletionSource<bool> answer;
    auto model = std::make_shared<UI::PvPDestinationPopupViewModel>(
        [answer]() mutable { answer.TrySetResult(true); }, [answer]() mutable { answer.TrySetResult(false); },
        std::move(isAvailable), static_cast<std::int32_t>(healthToEnter),
        static_cast<std::int32_t>(bloodPrice), _popups);
    // A popup hidden some other way (a category hide) ends the wait as a close would.
    auto hidden = model->onAfterHide.Subscribe([answer]() mutable { answer.TrySetResult(false); });
    // The hide handler is in place before the popup is shown, so even a hide during ViewShow ends
    // the wait; otherwise the caller could stay suspended.
    Core::App::RequireUIManager()->ViewShow<UI::PvPDestinationPopupView, UI::PvPDestinationPopupViewModel>(
        UI::PvPDestinationPopupViewModel::ViewId, model);
    auto wait = answer.Task();
    const bool pressed = co_await std::move(wait);
    co_return pressed;
}

// Completes straight away when there is no battle manager; otherwise it ends when the tutorial
// call does. RateUsIfNeededAsync follows the same pattern.
Tasks::Task<void> AppOnlineRoomsEnvironment::TryPlayStrategiesTutorialAsync() {
    if (auto battles = GameplayFlow::TryGameplayService<NewBattle::INewBattleManager>())
        co_await battles->TryShowFirstBattleTutorial(GameShared::Config::DeckType::Pvp);
}

Tasks::Task<void> AppOnlineRoomsEnvironment::RateUsIfNeededAsync() {
    if (auto rating = GameplayFlow::TryGameplayService<Lobby::Rating::IRatingManager>())
        co_await rating->RateUsIfNeededAsync();
}

void AppOnlineRoomsEnvironment::ShowProfileToBattle(std::int64_t rivuruvId, bool isInvitedInPvp,
                                                    const std::string& enemyStrategyName) {
    auto opener = GameplayFlow::TryGameplayService<Lobby::Profile::IRivuruvProfileOpener>();
    if (!opener) {
        Engine::Debug::LogError("OnlineRoomsManager: no profile opener to show a fight's opponent");
        return;
    }
    // Forget drops the task, so this returns without waiting for the profile, and the caller
    // learns nothing of how it ended.
    opener->ShowProfileToBattleAsync(rivuruvId, isInvitedInPvp, enemyStrategyName).Forget();
}

Tasks::Task<void> AppOnlineRoomsEnvironment::RequestVipCategoriesAsync(std::vector<std::int64_t> rivuruvIds) {
    // Ends before the overlay call, so without a manager no loading screen is started.
    if (!_subscriptions) co_return;
    co_await Utils::Extensions::ShowLoadingWhileExecuting(
        _subscriptions->RequestVipCategories(std::move(rivuruvIds)));
}

// A missing manager gives std::nullopt, the same value the manager itself can return, so callers
// cannot tell the two cases apart.
std::optional<GameShared::User::Data::VipCategory> AppOnlineRoomsEnvironment::GetVipCategory(
    std::int64_t rivuruvId) const {
    return _subscriptions ? _subscriptions->GetVipCategory(rivuruvId) : std::nullopt;
}

void AppOnlineRoomsEnvironment::ShowPvpHistory(std::vector<PvpHistoryResult> wins,
                                               std::vector<PvpHistoryResult> losses) {
    // One empty list stands in for the tabs when there is no module configuration; being static,
    // it outlives this call.
    static const std::vector<PvpHistoryStateInfo> noTabs;
    auto model = std::make_shared<UI::PvpHistoryPopupViewModel>(
        std::move(wins), std::move(losses), _moduleConfig ? _moduleConfig->stateInfos() : noTabs, _popups);
    Core::App::RequireUIManager()->ViewShow<UI::PvpHistoryPopupView, UI::PvpHistoryPopupViewModel>(
        UI::PvpHistoryPopupViewModel::ViewId, model);
}

}  // namespace Gameplay::Online
