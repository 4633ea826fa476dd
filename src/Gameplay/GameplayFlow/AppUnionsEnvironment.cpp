/*
 * Connects the alliances' logic to the running app: requests go out through the game network,
 * pushes and resume messages come in through stored callbacks, and screens, shop, rooms and
 * rewards are reached through app and session services. MakeDependencies creates the instance
 * together with the manager's settings. Services are looked up at the call and not stored, so the
 * object's state is just the callbacks and the subscriptions behind them, which the destructor
 * undoes. A missing session service is met with a neutral answer or a skipped step.
 */
#include "Gameplay/GameplayFlow/AppUnionsEnvironment.h"

#include <chrono>
#include <exception>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Interfaces/UnionMessages.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Lobby/Profile/IRivuruvProfileOpener.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/UI/AppOnlinePopupsEnvironment.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/IPowerService.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Shop/IOffersService.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Unions/UI/UnionScreens.h"
#include "Gameplay/Unions/UnionModuleConfig.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/Static/Core/LevelStatic.h"
#include "Network/GameShared/Static/Core/UnionStatic.h"
#include "Network/GameShared/Static/Core/VipStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Localization/ILocalizationService.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UICategory.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::GameplayFlow {

namespace {

using GameShared::MessageId;
using Updated = GameShared::UnionUpdatedMessage;
using Blood = GameShared::UnionBloodIncomingMessage;

::UI::UIElements::PopupHeaderIconType Icon(const std::string& name) {
    using ::UI::UIElements::PopupHeaderIconType;
    // Matching is exact and case-sensitive: "blood" or an empty name gets the Info icon.
    if (name == "Blood") return PopupHeaderIconType::Blood;
    if (name == "Alliances") return PopupHeaderIconType::Alliances;
    return PopupHeaderIconType::Info;
}

}  // namespace

// The push handlers and the bus were given a plain pointer to this object, so both registrations
// have to end before its members go. The empty callback makes SetOnApplicationResumed take its
// unsubscribing branch.
AppUnionsEnvironment::~AppUnionsEnvironment() {
    ClearPushReceivers();
    SetOnApplicationResumed({});
}

// Makes a fresh environment on each call and takes the services and settings as they are now; a
// configuration loaded later does not change a set already made.
Unions::UnionManager::Dependencies AppUnionsEnvironment::MakeDependencies() {
    Unions::UnionManager::Dependencies dependencies;
    dependencies.environment = std::make_shared<AppUnionsEnvironment>();
    dependencies.playerInfo = TryGameplayService<Player::PlayerInfo>();
    dependencies.subscriptions = TryGameplayService<Shop::ISubscriptionsManager>();
    dependencies.powerService = TryGameplayService<Player::Power::IPowerService>();
    dependencies.questService = TryGameplayService<Progression::Quest::IQuestService>();
    // The progress is copied, so a later refresh of the cache does not reach it. With nothing
    // cached the field keeps its default.
    if (auto cached = Meta::AccountManager::AccountPrefsManager::PlayerProgressDto())
        dependencies.progress = *cached;
    auto& settings = dependencies.settings;
    const auto global = Core::App::GlobalConfig();
    // Each level is tested separately: a missing union record still lets the VIP multiplier be
    // read, and a value that is not found keeps the default of the settings.
    if (global) {
        dependencies.moduleConfig = global->GetConfigOfType<Unions::UnionModuleConfig>();
        if (const auto& statics = global->StaticConfigs()) {
            if (const auto unions = statics->Get<GameShared::Static::Core::UnionStatic>()) {
                settings.durationBetweenUnions = unions->DurationBetweenUnions;
                settings.increaseUnionsCount = unions->IncreaseUnionsCount;
                settings.timeToAcceptUnionBlood = unions->TimeToAcceptUnionBlood;
                settings.refreshUnionBloodPeriod = unions->RefreshUnionBloodPeriod;
            }
            if (const auto vip = statics->Get<GameShared::Static::Core::VipStatic>())
                settings.shareBloodReceiveMultiplier = vip->ShareBloodReceiveMultiplier;
        }
    }
    // Wrapped in an optional so that an absent configuration can be told from a real one; a
    // default record would overwrite the settings below with its own values.
    const auto online = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "UnionManager", "unlock_online_conditions",
        [](auto& config) { return std::optional(config.ClientConfigUnlockOnline()); });
    if (online) {
        settings.unlock = online->Unions;
        settings.noDelayBetweenUnionsProductId = online->NoDelayBetweenUnionsProductID;
        settings.increasedUnionsLimitProductId = online->IncreasedUnionsLimitProductID;
        settings.receiveBloodPopupPeriod = online->ReceiveBloodPopupPeriod;
    }
    settings.vip = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "ShareBloodService", "vip", [](auto& config) { return config.ClientConfigVIP(); });
    return dependencies;
}

// ---- the game server ----

Tasks::Task<void> AppUnionsEnvironment::SendUnionRequest(std::int64_t rivuruvId) {
    // The pointer is a local of the coroutine and lives until the awaited call ends. Nothing is
    // caught here, so a failure is left to whoever awaits the task; the plain requests below
    // follow the same pattern.
    auto network = Core::App::RequireGameNetwork();
    co_await network->SendUnionRequestAsync(rivuruvId);
}
Tasks::Task<void> AppUnionsEnvironment::AcceptIncomingUnion(std::int64_t rivuruvId) {
    auto network = Core::App::RequireGameNetwork();
    co_await network->AcceptIncomingUnionAsync(rivuruvId);
}
Tasks::Task<void> AppUnionsEnvironment::DeclineOrCancelUnion(std::int64_t rivuruvId) {
    auto network = Core::App::RequireGameNetwork();
    co_await network->DeclineOrCancelUnionAsync(rivuruvId);
}
Tasks::Task<void> AppUnionsEnvironment::DeleteUnion(std::int64_t rivuruvId) {
    auto network = Core::App::RequireGameNetwork();
    co_await network->DeleteUnionAsync(rivuruvId);
}
Tasks::Task<void> AppUnionsEnvironment::AddUnionsMaxCount(std::uint32_t amount) {
    auto network = Core::App::RequireGameNetwork();
    co_await network->AddUnionsMaxCount(amount);
}
Tasks::Task<void> AppUnionsEnvironment::AddUnionsTimeUnlimit() {
    auto network = Core::App::RequireGameNetwork();
    co_await network->AddUnionsTimeUnlimit();
}
Tasks::Task<void> AppUnionsEnvironment::SendUnionBlood(std::int64_t rivuruvId) {
    auto network = Core::App::RequireGameNetwork();
    co_await network->SendUnionBloodCommand(rivuruvId);
}
Tasks::Task<void> AppUnionsEnvironment::CollectUnionBlood(std::int64_t rivuruvId) {
    auto network = Core::App::RequireGameNetwork();
    co_await network->CollectUnionBloodCommand(rivuruvId);
}
Tasks::Task<bool> AppUnionsEnvironment::TryRefreshUnionGiveawayBalance() {
    auto network = Core::App::RequireGameNetwork();
    co_return co_await network->TryRefreshUnionGiveawayBalanceCommand();
}

Tasks::Task<GameShared::User::Data::PlayerProgressDto> AppUnionsEnvironment::GetProgress() {
    auto network = Core::App::RequireGameNetwork();
    auto answer = co_await network->GetProgress();
    // The progress is a member of the answer, so a return without the explicit move would copy it.
    co_return std::move(answer.Progress);
}

Tasks::Task<void> AppUnionsEnvironment::RefreshPlayerProgress() {
    // Renews the account's shared cache, from which MakeDependencies takes its progress;
    // GetProgress instead hands the data to the caller.
    co_await Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

// Asks for all the ids in one request and gives the answers to the subscriptions manager, which
// GetVipCategory reads. The list is taken by value because the coroutine still needs it after the
// await.
Tasks::Task<void> AppUnionsEnvironment::RequestVipCategories(std::vector<std::int64_t> rivuruvIds) {
    if (rivuruvIds.empty()) co_return;
    // Declared outside the try block: a failed request leaves it empty, and the count check below
    // then ends the method.
    std::vector<std::optional<GameShared::User::Data::VipCategory>> categories;
    try {
        auto network = Core::App::RequireGameNetwork();
        categories = co_await network->GetVipCategories(rivuruvIds);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(std::string("RequestVipCategories catch exception ") + exception.what());
    }
    // Answers carry no id and are matched by position, so with a different count nothing is
    // stored. If a request for 3 ids throws, the sizes are 0 and 3, which adds a second error
    // line.
    if (categories.size() != rivuruvIds.size()) {
        Engine::Debug::LogError(
            Engine::Format("Incorrect VIP categories count vipCategories: {0} != rivuruvIds: {1}",
                           categories.size(), rivuruvIds.size()));
        co_return;
    }
    // Looked up after the await, so the answers go to the manager registered at that moment and
    // are dropped if there is none.
    const auto subscriptions = TryGameplayService<Shop::ISubscriptionsManager>();
    if (!subscriptions) co_return;
    for (std::size_t i = 0; i < rivuruvIds.size(); ++i)
        subscriptions->SetVipCategory(rivuruvIds[i], categories[i]);
}

std::optional<GameShared::User::Data::VipCategory> AppUnionsEnvironment::GetVipCategory(
    std::int64_t rivuruvId) {
    // Sends no request here; nullopt can also mean that the session has no subscriptions manager.
    const auto subscriptions = TryGameplayService<Shop::ISubscriptionsManager>();
    return subscriptions ? subscriptions->GetVipCategory(rivuruvId) : std::nullopt;
}

Wire::DateTime AppUnionsEnvironment::ServerNow() {
    // Without a network manager the device's UTC time stands in, cast to the wire's time unit, and
    // it can differ from the server's by the error of the device's clock.
    if (auto network = Core::App::NetworkManager()) return network->ServerTime().CurrentServerTime();
    return std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow());
}

// Undoes the subscriptions by their stored ids and leaves the callbacks for SetPushReceivers to
// replace. The ids are dropped even without a network manager, so a repeated call finds nothing to
// undo.
void AppUnionsEnvironment::ClearPushReceivers() {
    auto network = Core::App::GameNetwork();
    if (network && _updatedSubscription)
        network->NetworkMessageManager().UnsubscribeFromMessageReceive<Updated>(
            MessageId::UnionUpdatedMessage, *_updatedSubscription);
    if (network && _bloodSubscription)
        network->NetworkMessageManager().UnsubscribeFromMessageReceive<Blood>(
            MessageId::UnionBloodIncomingMessage, *_bloodSubscription);
    _updatedSubscription.reset();
    _bloodSubscription.reset();
}

void AppUnionsEnvironment::SetPushReceivers(UpdatedReceiver updated, BloodReceiver blood) {
    // The old subscriptions go first: new ids stored over them would lose the only handle for
    // unsubscribing, and a push would then be delivered twice.
    ClearPushReceivers();
    _updated = std::move(updated);
    _blood = std::move(blood);
    auto network = Core::App::GameNetwork();
    // Two empty receivers switch the pushes off. Without a network manager the callbacks are kept
    // but nothing is subscribed until another call.
    if (!network || (!_updated && !_blood)) return;
    auto& messages = network->NetworkMessageManager();
    // Both pushes are subscribed even if one receiver is empty, which is why each handler tests
    // its own callback at delivery.
    _updatedSubscription = messages.SubscribeOnMessageReceive<Updated>(MessageId::UnionUpdatedMessage,
                                                                       [this](const Updated& message) {
                                                                           if (_updated) _updated(message);
                                                                       });
    _bloodSubscription = messages.SubscribeOnMessageReceive<Blood>(MessageId::UnionBloodIncomingMessage,
                                                                   [this](const Blood& message) {
                                                                       if (_blood) _blood(message);
                                                                   });
}

// Installs, replaces or, given an empty function, removes the callback. The flag keeps the bus
// registration single: a second callback takes the place of the first without another Subscribe.
void AppUnionsEnvironment::SetOnApplicationResumed(std::function<void()> onResumed) {
    _onResumed = std::move(onResumed);
    auto bus = Core::App::MessageBus();
    // A missing bus leaves the flag false, so a later call with a callback can still register.
    if (_onResumed && !_busSubscribed && bus) {
        bus->Subscribe(this);
        _busSubscribed = true;
    } else if (!_onResumed && _busSubscribed) {
        if (bus) bus->Unsubscribe(this);
        _busSubscribed = false;
    }
}

// Gaining focus counts as a resume. A return to the app that brings both this message and the end
// of a pause runs the callback twice, so it must bear repetition.
void AppUnionsEnvironment::OnMessage(const Core::ApplicationFocusMessage& message) {
    if (message.hasFocus && _onResumed) _onResumed();
}

// The flag reads the other way round from the focus message: false means resumed.
void AppUnionsEnvironment::OnMessage(const Core::ApplicationPauseMessage& message) {
    if (!message.pauseStatus && _onResumed) _onResumed();
}

// ---- the message bus ----

void AppUnionsEnvironment::SendUnionAccepted() {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Unions::Messages::UnionAcceptedMessage{});
}
void AppUnionsEnvironment::SendUnionOutgoing() {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Unions::Messages::UnionOutgoingMessage{});
}
void AppUnionsEnvironment::SendUnionUpdated(const GameShared::Union::Data::UnionEntryDto& entry,
                                            GameShared::Union::Data::UnionUpdateStatus status) {
    if (auto bus = Core::App::MessageBus())
        bus->SendMessage(Unions::Messages::UnionUpdatedMessage(entry, status));
}

// ---- screens ----

std::string AppUnionsEnvironment::Translate(const std::string& key) {
    auto localization = Core::App::LocalizationService();
    // The key itself is the fallback, both without a localization service and for a key that has
    // no translation, so the text is not left blank.
    return localization ? localization->GetTranslation(key).value_or(key) : key;
}

void AppUnionsEnvironment::ShowDialog(Dialog dialog, std::function<void()> onYes) {
    using ::UI::UIElements::Popups::DialogPopupView;
    using ::UI::UIElements::Popups::DialogPopupViewModel;
    auto model = std::make_shared<DialogPopupViewModel>(
        dialog.titleKey, dialog.text, nullptr, nullptr, dialog.noKey, std::move(onYes), dialog.yesKey, true,
        true, ::UI::UIElements::PopupHeaderIconType::Alliances, false, dialog.textLocalized, false, false);
    Core::App::RequireUIManager()->ViewShow<DialogPopupView, DialogPopupViewModel>("GenericDialog",
                                                                                   std::move(model));
}

void AppUnionsEnvironment::ShowMessagePopup(const std::string& textKey) {
    using ::UI::UIElements::Popups::MessagePopupView;
    using ::UI::UIElements::Popups::MessagePopupViewModel;
    Core::App::RequireUIManager()->ViewShow<MessagePopupView, MessagePopupViewModel>(
        "GenericPopup", std::make_shared<MessagePopupViewModel>(textKey, nullptr, "", false, false));
}

void AppUnionsEnvironment::ShowInfoPopup(const std::string& titleKey, const std::string& textKey,
                                         const std::string& buttonKey, const std::string& icon,
                                         std::function<void()> onClose) {
    using ::UI::UIElements::Popups::InfoPopupView;
    using ::UI::UIElements::Popups::InfoPopupViewModel;
    Core::App::RequireUIManager()->ViewShow<InfoPopupView, InfoPopupViewModel>(
        "InfoPopup", std::make_shared<InfoPopupViewModel>(titleKey, textKey, std::move(onClose), buttonKey,
                                                          Icon(icon), false, false, false, 1000, true));
}

void AppUnionsEnvironment::ShowToast(const std::string& text, float seconds) {
    // Skipped without a screen manager, whereas the popups above ask for one through
    // RequireUIManager.
    if (auto ui = Core::App::UIManager())
        ui->ViewToast(std::make_shared<::UI::UIElements::Popups::ToastPopupViewModel>(text, seconds), false);
}

void AppUnionsEnvironment::HideCloseOnUnionsScreens() {
    if (auto ui = Core::App::UIManager()) ui->HideCategories(::UI::uGUIManager::UICategory::CloseOnUnions);
}

// Shows the loading popup and returns the function that hides it, which the caller has to run when
// the work ends, on failure too.
std::function<void()> AppUnionsEnvironment::ShowLoading() {
    auto ui = Core::App::UIManager();
    // A function that does nothing, so the caller can run the result without testing it.
    if (!ui) return [] {};
    auto loading = ui->LoadingManager().ShowLoading(
        "loading", ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent, nullptr);
    // Held weakly, so a closer that is kept around does not prolong the screen manager's life;
    // once the manager is gone the closer does nothing.
    std::weak_ptr<::UI::uGUIManager::UIManager> weak = ui;
    return [weak, loading] {
        if (auto live = weak.lock()) live->LoadingManager().HideLoading(loading);
    };
}

void AppUnionsEnvironment::ShowUnionsPopup(Unions::IUnionManager& manager, Unions::UnionState state,
                                           std::int64_t selectedRivuruvId) {
    using Unions::UI::UnionPopupView;
    using Unions::UI::UnionPopupViewModel;
    // The context takes a plain pointer to the manager, which must therefore outlive the popup,
    // and a shared one to this object. shared_from_this throws unless a shared_ptr owns the
    // object, as it does when MakeDependencies creates it.
    Unions::UI::UnionScreensContext context{&manager, shared_from_this(),
                                            std::make_shared<Online::UI::AppOnlinePopupsEnvironment>()};
    auto model = std::make_shared<UnionPopupViewModel>(std::move(context), selectedRivuruvId);
    // The model pointer is copied and not moved because it is used once more: the category is
    // opened after the popup has been handed to the screen manager.
    Core::App::RequireUIManager()->ViewShow<UnionPopupView, UnionPopupViewModel>(UnionPopupViewModel::ViewId,
                                                                                 model);
    model->OpenUnionCategory(state);
}

void AppUnionsEnvironment::ShowBloodDialog(const std::string& screenId, Unions::IUnionManager& manager,
                                           std::uint32_t amount) {
    using Unions::UI::UnionsBloodDialogPopupView;
    using Unions::UI::UnionsBloodDialogPopupViewModel;
    Core::App::RequireUIManager()->ViewShow<UnionsBloodDialogPopupView, UnionsBloodDialogPopupViewModel>(
        screenId, std::make_shared<UnionsBloodDialogPopupViewModel>(manager, amount));
}

void AppUnionsEnvironment::ShowUnionProfile(std::int64_t rivuruvId) {
    // Started but not awaited, so the caller learns neither when the profile opens nor whether it
    // did.
    if (auto opener = TryGameplayService<Lobby::Profile::IRivuruvProfileOpener>())
        opener->ShowProfileToUnionAsync(rivuruvId).Forget();
}

bool AppUnionsEnvironment::IsInLocationMainLoop() {
    const auto locations = TryGameplayService<Location::LocationManager>();
    // Either link can be missing: no location manager and a manager without a flow both give
    // false.
    const auto& flow = locations ? locations->UiFlow() : nullptr;
    return flow && flow->IsInMainLoop();
}

bool AppUnionsEnvironment::IsPlayingAnyTutorial() {
    const auto tutorials = TryGameplayService<Tutorial::ITutorialManager>();
    return tutorials && tutorials->IsPlayingAnyTutorial();
}

// ---- the shop, the rooms, the rewards and analytics ----

bool AppUnionsEnvironment::TryShowCustomTriggerStarterPack(const std::string& purchaseId) {
    const auto offers = TryGameplayService<Shop::IOffersService>();
    // False stands for a missing offers service as well as for a pack that the service did not
    // show.
    return offers && offers->TryShowCustomTriggerStarterPack(purchaseId);
}

void AppUnionsEnvironment::ShowPurchasePopup(const std::string& productId, const std::string& buttonId,
                                             const std::string& windowId) {
    const auto purchasing = TryGameplayService<Shop::PurchasingManager>();
    if (!purchasing || productId.empty()) {
        // One line serves both causes. With an empty product id, button b and window w it reads
        // "UnionManager no purchase popup of (no product) (b, w)"; a product id in that place
        // points to a missing purchasing manager.
        Engine::Debug::LogError("UnionManager no purchase popup of " +
                                (productId.empty() ? "(no product)" : productId) + " (" + buttonId + ", " +
                                windowId + ")");
        return;
    }
    purchasing->ShowPurchasePopup(productId, buttonId, windowId, nullptr);
}

void AppUnionsEnvironment::ShowVipOffer(GameShared::User::Data::VipCategory category,
                                        const std::string& buttonId, const std::string& windowId) {
    // The subscriptions' VIP offer popup, not awaited.
    if (const auto subscriptions = TryGameplayService<Shop::ISubscriptionsManager>())
        subscriptions->ShowVipOfferAsync(category, buttonId, windowId).Forget();
}

Tasks::Task<bool> AppUnionsEnvironment::TryJoinSectRoom() {
    const auto rooms = TryGameplayService<Online::OnlineRoomsManager>();
    if (!rooms) co_return false;
    co_return co_await rooms->TryJoinSectRoom();
}

// The item id is a reference, so the caller's string has to live until the task has ended.
Tasks::Task<void> AppUnionsEnvironment::GiveReward(const std::string& itemId, std::uint32_t count) {
    const auto rewards = TryGameplayService<Items::RewardController>();
    // The task also completes normally when there is no reward controller and nothing is granted.
    if (!rewards) co_return;
    // The count turns from unsigned to signed here and keeps its value up to 2147483647.
    co_await rewards->GiveReward(itemId, static_cast<std::int32_t>(count), false);
}

void AppUnionsEnvironment::FireUnionEvent(Services::Analytics::AnalyticEventId id,
                                          std::int64_t enemyRivuruvId) {
    using namespace Services::Analytics;
    if (auto analytics = Core::App::AnalyticManager())
        analytics->FireEvent(id, {{AnaliticParameterId::EnemyRivuruvId, AnalyticValue{enemyRivuruvId}}});
}

// Uses the level as the key of a static record. A negative level becomes a large key, -1 for
// example 4294967295, and is looked up like the others; no record or no configuration gives 0.
std::uint32_t AppUnionsEnvironment::BloodGiveAmount(int level) {
    const auto global = Core::App::GlobalConfig();
    const auto& statics = global ? global->StaticConfigs() : nullptr;
    const auto record =
        statics ? statics->TryGet<GameShared::Static::Core::LevelStatic>(static_cast<std::uint32_t>(level))
                : nullptr;
    return record ? record->BloodGiveAmount : 0;
}

}  // namespace Gameplay::GameplayFlow
