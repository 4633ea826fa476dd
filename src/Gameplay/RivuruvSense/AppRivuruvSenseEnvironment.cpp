/*
 * Connects the sense's logic to the running app by forwarding each request to a session service,
 * an app manager or the vision shading. Services are looked up again at each call and not kept, so
 * one that appears or goes away during the session is noticed at the next call. The unlock
 * conditions are the only state held here. Where a source is missing, most calls fall back to a
 * quiet default such as locked, empty or an already finished task; the paid server call throws
 * instead.
 */
#include "Gameplay/RivuruvSense/AppRivuruvSenseEnvironment.h"

#include <chrono>
#include <exception>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Core/Gameplay/States/Movement/BaseAsyncMovementStateHandler.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Engine/Debug.h"
#include "Engine/Time.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Inventory/AppShopGoodsEnvironment.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/ILocationQuest.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Progression/UnlockConditions.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Taggable/ITagManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Rendering/GlobalShading.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::RivuruvSense {

namespace {

using ::Gameplay::GameplayFlow::TryGameplayService;

// The key names the configuration entry and the reader picks its record out of the global
// configuration; the return type follows from the helper. Readers take auto& so that they needn't
// name the configuration type.
template <class Read>
auto ReadConfig(const char* key, Read read) {
    return Core::Data::GlobalConfig::ReadClientConfigOrDefault("RivuruvSenseManager", key, std::move(read));
}

std::shared_ptr<Meta::NetworkManager::GameNetworkManager> Network() {
    return Core::App::GameNetwork();
}

}  // namespace

// The unlock record is read once, here, so a configuration loaded later doesn't reach this object.
// The services behind the conditions are resolved only at the first query.
AppRivuruvSenseEnvironment::AppRivuruvSenseEnvironment()
    : _unlockConditions(std::make_unique<Progression::UnlockConditions>(
          ReadConfig("unlock_rivuruv_sense_conditions",
                     [](auto& global) { return global.ClientConfigUnlockRivuruvSense(); }))) {}

// Disposing ends the conditions' subscriptions before the object itself is released.
AppRivuruvSenseEnvironment::~AppRivuruvSenseEnvironment() {
    if (_unlockConditions) _unlockConditions->Dispose();
}

// Each call builds a new environment with its own unlock conditions. Services the session lacks
// are passed on as null, so the result is a snapshot: a service registered afterwards isn't filled
// in.
RivuruvSenseManager::Dependencies AppRivuruvSenseEnvironment::MakeDependencies() {
    RivuruvSenseManager::Dependencies dependencies;
    dependencies.environment = std::make_shared<AppRivuruvSenseEnvironment>();
    dependencies.screens = Core::App::ScreenOperations();
    dependencies.playerInfo = TryGameplayService<Player::PlayerInfo>();
    dependencies.tagManager = TryGameplayService<Taggable::ITagManager>();
    dependencies.gameplayManager = TryGameplayService<Core::Gameplay::GameplaySystem::IGameplayManager>();
    dependencies.config =
        ReadConfig("rivuruv_sense", [](auto& global) { return global.ClientConfigRivuruvSense(); });
    dependencies.vipConfig = ReadConfig("vip", [](auto& global) { return global.ClientConfigVIP(); });
    auto global = Core::App::GlobalConfig();
    // The price is set only when the global configuration, its statics and the common record are
    // all present; otherwise the field keeps its initial value.
    if (const auto& statics = global ? global->StaticConfigs() : nullptr) {
        if (auto common = statics->Get<GameShared::Static::Core::CommonStatic>())
            dependencies.price =
                Items::ItemPairArrayExtensions::ToInventoryItemPairs(common->PriceForRivuruvSense.Items);
    }
    return dependencies;
}

Wire::DateTime AppRivuruvSenseEnvironment::ServerNow() {
    // Asked every frame while the sense runs: the app's network manager holds the clock, no cast needed.
    if (auto network = Core::App::NetworkManager()) return network->ServerTime().CurrentServerTime();
    // Without a network manager the device's clock stands in, cast to the wire format's tick
    // length so both branches return the same type.
    return std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
}

// Narrowed to float, whose step grows with the value: near 20000 seconds neighbouring values lie
// about 0.002 seconds apart. Compare times with a tolerance, not for equality.
float AppRivuruvSenseEnvironment::EngineTime() {
    return static_cast<float>(Engine::Time::GameTime());
}

float AppRivuruvSenseEnvironment::TargetFramerate() {
    return Core::Gameplay::States::Movement::BaseAsyncMovementStateHandler::TargetFramerate();
}

// Resolving the conditions' services can throw, for instance before the session has them. The
// exception is logged and read as locked, so a caller polling this gets a plain answer.
bool AppRivuruvSenseEnvironment::IsUnlocked() {
    try {
        return _unlockConditions && _unlockConditions->IsAvailable();
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(std::string("RivuruvSenseManager unlock unknown: ") + error.what());
        return false;
    }
}

// Fails towards locked, like IsUnlocked: missing conditions or an exception give true. A true
// result therefore doesn't prove that the level is too low. Nothing is logged here.
bool AppRivuruvSenseEnvironment::IsLockedByLevel() {
    try {
        return !_unlockConditions || _unlockConditions->IsLockedByLevel();
    } catch (const std::exception&) {
        return true;
    }
}

// No location manager or no current configuration counts as switched off.
bool AppRivuruvSenseEnvironment::AvailableOnCurrentLocation() {
    auto locationManager = TryGameplayService<Location::LocationManager>();
    const auto* config = locationManager ? locationManager->CurrentLocationConfig().get() : nullptr;
    return config && config->IsRivuruvSenseEnabled();
}

void AppRivuruvSenseEnvironment::ShowNoCurrencyDialog(std::function<void()> onYes) {
    Inventory::AppShopGoodsEnvironment().ShowNoCurrencyDialog(std::move(onYes));
}

// Opens the hot offers category; the two ids are passed through unchanged. Without a purchasing
// manager nothing opens and the ids go to the error log.
void AppRivuruvSenseEnvironment::ShowShop(const std::string& buttonId, const std::string& windowId) {
    if (const auto purchasing = TryGameplayService<Shop::PurchasingManager>()) {
        purchasing->OpenShop(::Core::Purchases::InAppShopCategory::HotOffers, buttonId, windowId);
        return;
    }
    Engine::Debug::LogError("RivuruvSenseManager no purchasing manager for the shop (" + buttonId + ", " +
                            windowId + ")");
}

void AppRivuruvSenseEnvironment::ShowConfirmPopup(const std::string& title, const std::string& body,
                                                  const std::string& remember, const std::string& confirm,
                                                  const std::vector<Items::InventoryItemPair>& price,
                                                  std::function<void()> onClose,
                                                  std::function<void(bool)> onConfirm) {
    // onClose is copied into the model while onConfirm is moved, because onClose is needed again
    // below if the popup can't be shown.
    auto model = std::make_shared<UI::UIElements::Popups::ActionActivationConfirmPopupViewModel>(
        title, body, remember, confirm, price, onClose, std::move(onConfirm));
    if (UI::UIElements::Popups::ShowActionActivationConfirmPopup(std::move(model))) return;
    Engine::Debug::LogError("RivuruvSenseManager no UIManager for the confirmation");
    // A popup that never opened is reported as closed, so a caller waiting for one of the two
    // callbacks isn't left hanging.
    if (onClose) onClose();
}

// Without a tutorial manager the coroutine runs to its end with nothing awaited, so awaiting it
// doesn't block the caller.
Tasks::Task<void> AppRivuruvSenseEnvironment::ShowTutorialAsync() {
    if (auto tutorials = TryGameplayService<Tutorial::ITutorialManager>())
        co_await tutorials->TryShow(Tutorial::TutorialType::Rivuruv_Sense, nullptr, false);
}

Tasks::Task<void> AppRivuruvSenseEnvironment::ShowVipOfferAsync(GameShared::User::Data::VipCategory category,
                                                                const std::string& buttonId,
                                                                const std::string& windowId) {
    // The subscriptions' VIP offer popup; without them there is nothing to wait for.
    if (const auto subscriptions = GameplayFlow::TryGameplayService<Shop::ISubscriptionsManager>())
        co_await subscriptions->ShowVipOfferAsync(category, buttonId, windowId);
}

// The animation service is optional as well as the UI manager; without either the animation is
// skipped.
void AppRivuruvSenseEnvironment::ShowBloodAnimation(const BloodVisuals::CounterAnimationData& data) {
    auto ui = Core::App::UIManager();
    if (ui && ui->BloodFlowAnimationsService())
        ui->BloodFlowAnimationsService()->ShowRivuruvSenseAnimation(data);
}

// A missing network must not pass for a paid activation, so it throws like a server refusal, and
// both reach the caller that awaits the task. The local pointer lives in the coroutine frame and
// keeps the manager alive until the call ends.
Tasks::Task<void> AppRivuruvSenseEnvironment::UseRivuruvSenseAsync() {
    auto network = Network();
    if (!network) throw std::logic_error("RivuruvSenseManager: no game server interface");
    co_await network->UseRivuruvSenseAsync();
}

void AppRivuruvSenseEnvironment::SetVisionFadePow(float prePow, float postPow) {
    ::Rendering::RivuruvVision::SetFadePow(static_cast<int>(prePow), static_cast<int>(postPow));
}

void AppRivuruvSenseEnvironment::SetVisionFadeRange(float minDistance, float fadeSize) {
    ::Rendering::RivuruvVision::SetFadeRange(minDistance, fadeSize);
}

void AppRivuruvSenseEnvironment::DisableVision() {
    ::Rendering::RivuruvVision::Disable();
}

std::unordered_set<std::string> AppRivuruvSenseEnvironment::PinnedQuestsActorsIds() {
    auto quests = TryGameplayService<Progression::Quest::IQuestService>();
    return quests ? quests->PinnedQuestsActorsIds() : std::unordered_set<std::string>{};
}

// The quest and its pin flag are dropped; a listener reads the pinned actor ids again instead. The
// handler must not be empty, as it is called unchecked. Without a quest service the returned
// subscription is empty and the handler never runs.
Engine::Subscription AppRivuruvSenseEnvironment::SubscribeQuestPinStateChanged(
    std::function<void()> handler) {
    auto quests = TryGameplayService<Progression::Quest::IQuestService>();
    if (!quests) return {};
    return quests->OnQuestPinStateChanged.Subscribe(
        [handler = std::move(handler)](Progression::Quest::ILocationQuest&, bool) { handler(); });
}

}  // namespace Gameplay::RivuruvSense
