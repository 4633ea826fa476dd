/*
 * Implements the two environments behind the vampire profile popup, one for the profile itself and
 * one for the interactions offered on it, and assembles both into the popup's context. The profile
 * environment keeps just the status source and asks the app for its managers on each call. The
 * interactions environment keeps the services it was given and relays the network's alliance push
 * through its own event. That push subscription lasts exactly as long as the object: the
 * constructor makes it and the destructor removes it.
 */
#include "Gameplay/Online/UI/AppRivuruvProfileEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Clipboard.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Core/PvpStatic.h"
#include "Network/GameShared/Union/Message/UnionUpdatedMessage.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Localization/ILocalizationService.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/AccountUtils.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Lobby::Profile {

RivuruvProfilePopupViewModel::Context AppRivuruvProfileEnvironment::MakeContext(
    std::shared_ptr<Online::OnlineRoomsManager> rooms, StatusSource onlineStatus,
    std::shared_ptr<Skills::ISkillsManager> skills, std::shared_ptr<Tutorial::ITutorialManager> tutorials,
    std::shared_ptr<Unions::IUnionManager> unions, std::shared_ptr<IProfilePagesEnvironment> pages,
    std::shared_ptr<::Core::UI::IScreenOperations> screens) {
    // Skills and tutorials are left out of this check because the interactions environment works
    // without them: the strategy list is then empty and no tutorial is shown. An empty status
    // source is rejected by the profile environment's constructor below.
    if (!rooms || !unions || !pages || !screens)
        throw std::invalid_argument(
            "AppRivuruvProfileEnvironment: the online rooms, the alliances, the pages and the screens are "
            "required");
    RivuruvProfilePopupViewModel::Context context;
    context.environment = std::make_shared<AppRivuruvProfileEnvironment>(std::move(onlineStatus));
    // The game network is read once here and stored. If there is none at this moment, this
    // interactions environment never receives alliance pushes, even if a network manager appears
    // later.
    context.interactions =
        std::make_shared<AppRivuruvInteractionsEnvironment>(AppRivuruvInteractionsEnvironment::Parts{
            std::move(rooms), std::move(skills), std::move(tutorials), Core::App::GameNetwork()});
    context.unions = std::move(unions);
    context.pages = std::move(pages);
    context.screens = std::move(screens);
    return context;
}

AppRivuruvProfileEnvironment::AppRivuruvProfileEnvironment(StatusSource onlineStatus)
    : _onlineStatus(std::move(onlineStatus)) {
    // Checked once here so that GetPlayerOnlineStatus can call the source directly; calling an
    // empty std::function would throw std::bad_function_call at some later popup.
    if (!_onlineStatus)
        throw std::invalid_argument("AppRivuruvProfileEnvironment: the online status is required");
}

Tasks::Task<GameShared::User::Data::OtherRivuruvDto> AppRivuruvProfileEnvironment::LoadOtherRivuruvAsync(
    std::int64_t rivuruvId) {
    // Looked up per request, unlike the network kept by the interactions environment. The local
    // pointer stays in the coroutine frame, so it holds the manager until the answer arrives.
    auto network = Core::App::GameNetwork();
    if (!network) throw std::logic_error("AppRivuruvProfileEnvironment: no game network manager");
    co_return co_await Utils::Extensions::ShowLoadingWhileExecuting(
        network->GetOtherRivuruvProgress(rivuruvId), "loading",
        ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent);
}

OnlineStatus AppRivuruvProfileEnvironment::GetPlayerOnlineStatus(std::int64_t rivuruvId) {
    return _onlineStatus(rivuruvId);
}

void AppRivuruvProfileEnvironment::FireEvent(Services::Analytics::AnalyticEventId eventId,
                                             const Services::Analytics::AnalyticParameters& parameters) {
    // Analytics are optional: without a manager the event is dropped, not queued.
    if (auto analytics = Core::App::AnalyticManager()) analytics->FireEvent(eventId, parameters);
}

void AppRivuruvProfileEnvironment::ShowProfilePopup(std::shared_ptr<RivuruvProfilePopupViewModel> viewModel) {
    Core::App::RequireUIManager()->ViewShow<RivuruvProfilePopupView, RivuruvProfilePopupViewModel>(
        RivuruvProfilePopupViewModel::ViewId, std::move(viewModel));
}

std::string AppRivuruvProfileEnvironment::LocalizedName(Player::ICustomizationInfo& look) {
    return Utils::AccountUtils::GetLocalizedName(look);
}

std::string AppRivuruvProfileEnvironment::CopiedText() {
    return ::UI::UIElements::Popups::ToastPopupViewModel::CopiedLocalization();
}

void AppRivuruvProfileEnvironment::CopyToClipboard(const std::string& text) {
    Engine::Clipboard::SetText(text);
}

void AppRivuruvProfileEnvironment::RequestImage(std::string imageHash,
                                                std::function<void(std::shared_ptr<Engine::Sprite>)> callback,
                                                Tasks::CancellationToken token) {
    RequestAppImage(std::move(imageHash), std::move(callback), std::move(token));
}

// Static, so that screens without a profile environment can request photos too; RequestImage above
// and the online popups' environment both end up here.
void AppRivuruvProfileEnvironment::RequestAppImage(
    std::string imageHash, std::function<void(std::shared_ptr<Engine::Sprite>)> callback,
    Tasks::CancellationToken token) {
    auto images = Core::App::ImageManager();
    if (!images) {
        // In this case the callback runs synchronously, before the method returns, so a caller
        // must be ready for the answer by the time it makes the request. A cancelled token
        // suppresses the callback altogether.
        if (callback && !token.IsCancellationRequested()) callback(nullptr);
        return;
    }
    images->RequestImage(std::move(imageHash), std::move(callback), std::move(token));
}

// The parts are moved into the member first, so the checks read the member and not the emptied
// parameter. A throw here comes before any subscription is made, which matters because the
// destructor does not run for an object whose constructor failed.
AppRivuruvInteractionsEnvironment::AppRivuruvInteractionsEnvironment(Parts parts) : _parts(std::move(parts)) {
    if (!_parts.rooms)
        throw std::invalid_argument("AppRivuruvInteractionsEnvironment: the online rooms are required");
    // The handler captures this, so the object must stay at one address and must unsubscribe
    // before it goes away; copying is deleted for that reason. The push's content is ignored:
    // subscribers learn only that something changed.
    if (_parts.network)
        _pushSubscription = _parts.network->NetworkMessageManager()
                                .SubscribeOnMessageReceive<GameShared::UnionUpdatedMessage>(
                                    GameShared::MessageId::UnionUpdatedMessage,
                                    [this](const GameShared::UnionUpdatedMessage&) { _unionPush.Invoke(); });
}

// Runs before the members are destroyed, so the event the handler invokes still exists while the
// subscription is being removed. The stored shared pointer guarantees that the id goes back to the
// same manager that issued it.
AppRivuruvInteractionsEnvironment::~AppRivuruvInteractionsEnvironment() {
    // The id is empty when the object was built without a network, and dereferencing it would then
    // be undefined.
    if (_pushSubscription && _parts.network)
        _parts.network->NetworkMessageManager()
            .UnsubscribeFromMessageReceive<GameShared::UnionUpdatedMessage>(
                GameShared::MessageId::UnionUpdatedMessage, *_pushSubscription);
}

bool AppRivuruvInteractionsEnvironment::IsInArena() {
    return _parts.rooms->IsInArena();
}

std::vector<GameShared::Config::ItemPair> AppRivuruvInteractionsEnvironment::PvpPrice() {
    const auto& pvp = _parts.rooms->PvpStatic();
    // Without PvP settings the price is an empty list, which a caller cannot tell from a
    // configured price with no items.
    if (!pvp) return {};
    return pvp->PriceForPvp.Items;
}

std::vector<GameShared::Config::ItemPair> AppRivuruvInteractionsEnvironment::PvpRewardToDisplay() {
    // The items are returned by value, so the result does not depend on the configuration object
    // staying alive.
    return Core::Data::GlobalConfig::ReadClientConfigOrDefault(
               "RivuruvInteractions", "pvp_reward_to_display",
               [](auto& config) { return config.ClientConfigPvpRewardToDisplay(); })
        .RewardConfig.Items;
}

std::vector<Interactions::StrategyName> AppRivuruvInteractionsEnvironment::Strategies() {
    std::vector<Interactions::StrategyName> names;
    if (!_parts.skills) return names;
    // Null entries are skipped and the order is kept, so positions can shift: A, null, B gives A,
    // B, with B at index 1 instead of 2. Identify a strategy by its name, not by its index in the
    // manager's list.
    for (const auto& strategy : _parts.skills->Strategies())
        if (strategy) names.push_back({strategy->Name, strategy->DeckType});
    return names;
}

Tasks::Task<void> AppRivuruvInteractionsEnvironment::LoadAvatarAsync(std::string avatarHash) {
    // Without an image manager the task simply completes, so completion does not prove that the
    // avatar was loaded. The hash is a by-value parameter and therefore lives in the coroutine
    // frame.
    if (auto images = Core::App::ImageManager()) co_await images->RequestImageAsync(std::move(avatarHash));
}

std::string AppRivuruvInteractionsEnvironment::Translate(const std::string& key) {
    auto localization = Core::App::LocalizationService();
    // Falls back to the key itself both without a localization service and without a translation.
    return localization ? localization->GetTranslation(key).value_or(key) : key;
}

void AppRivuruvInteractionsEnvironment::ShowDialog(
    std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel> dialog) {
    Core::App::RequireUIManager()
        ->ViewShow<::UI::UIElements::Popups::DialogPopupView, ::UI::UIElements::Popups::DialogPopupViewModel>(
            "GenericDialog", std::move(dialog));
}

void AppRivuruvInteractionsEnvironment::SendPvpInvite(std::int64_t rivuruvId, std::string playerStrategy) {
    // The task is not awaited, so the caller gets no result from here; SubscribeSendPvpInvite
    // offers the rooms service's own event for invites.
    _parts.rooms->SendPvpInvite(rivuruvId, std::move(playerStrategy)).Forget();
}

void AppRivuruvInteractionsEnvironment::SendStartPvpCommand(std::int64_t rivuruvId,
                                                            std::string playerStrategy,
                                                            std::string enemyStrategy) {
    // Both strategies are plain strings, so swapping them would still compile: the player's comes
    // first, the enemy's second.
    _parts.rooms->SendStartPvpCommand(rivuruvId, std::move(playerStrategy), std::move(enemyStrategy))
        .Forget();
}

void AppRivuruvInteractionsEnvironment::ShowUnionsTutorial() {
    if (_parts.tutorials)
        _parts.tutorials->TryShow(Tutorial::TutorialType::Unions_Info, nullptr, false).Forget();
}

Engine::Subscription AppRivuruvInteractionsEnvironment::SubscribeUnionUpdatedPush(
    std::function<void()> handler) {
    // All handlers share the single network subscription made in the constructor; without a
    // network a handler can still subscribe, but it is never called.
    return _unionPush.Subscribe(std::move(handler));
}

Engine::Subscription AppRivuruvInteractionsEnvironment::SubscribeSendPvpInvite(
    std::function<void()> handler) {
    // This one attaches directly to the rooms service's event, so unlike the alliance push it
    // needs no clean-up in the destructor here.
    return _parts.rooms->OnSendPvpInvite.Subscribe(std::move(handler));
}

}  // namespace Gameplay::Lobby::Profile
