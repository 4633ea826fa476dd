/*
 * Answers the battle splashes by looking up the gameplay services at the moment of each call, so
 * apart from the shop handed to the constructor nothing is kept between calls. Health, blood drop
 * and location queries fall back to zero or false when their service is null, and the reward,
 * health and shop commands then do nothing. Leaving the game's location is stricter: a replay
 * without a game flow logs an error, while leaving without one throws. The blood drop count and
 * its change subscription go through the same item lookup, so both refer to the player's one
 * inventory.
 */
#include "Gameplay/Location/Battle/AppBattleSplashEnvironment.h"

#include <optional>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Engine/Debug.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/IGameFlow.h"
#include "Gameplay/Inventory/IShopGoodsEnvironment.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Tasks/Task.h"

namespace Gameplay::NewBattle::View::UI::Popups {

using GameplayFlow::IGameFlow;

namespace {
constexpr const char* BloodDropId = "currency_blooddrop";

// The item is created when the inventory has none yet, so a splash can subscribe to the count
// before the first drop is gained. Null without a player.
std::shared_ptr<Inventory::InventoryItemModel> BloodDropItem() {
    auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
    return player ? player->Inventory().GetItemOrCreate(BloodDropId) : nullptr;
}

// Null both when no session is running and when the session's flow is not an IGameFlow, so callers
// need a single check.
std::shared_ptr<IGameFlow> Flow() {
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return instance ? std::dynamic_pointer_cast<IGameFlow>(instance->GameFlow()) : nullptr;
}
}  // namespace

AppBattleSplashEnvironment::AppBattleSplashEnvironment(std::shared_ptr<Inventory::IShopGoodsEnvironment> shop)
    : _shop(std::move(shop)) {}

void AppBattleSplashEnvironment::GiveReward(const std::vector<Items::InventoryItemPair>& rewards) {
    if (auto controller = ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Items::RewardController>())
        controller->GiveReward(rewards, true, false, false).Forget();
}

void AppBattleSplashEnvironment::ShowRewardNotification(
    const std::vector<Items::InventoryItemPair>& rewards) {
    if (auto controller = ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Items::RewardController>())
        controller->ShowNotification(rewards);
}

std::uint32_t AppBattleSplashEnvironment::CurrentHealth() const {
    auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
    // A missing player reads the same as one with no health left: both give 0.
    return player ? player->CurrentHealth() : 0;
}

std::uint32_t AppBattleSplashEnvironment::MaxHealth() const {
    auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
    return player ? player->MaxHealth() : 0;
}

std::uint32_t AppBattleSplashEnvironment::HealthLimit() const {
    auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
    return player ? player->HealthLimit() : 0;
}

bool AppBattleSplashEnvironment::IsScenarioLocation() const {
    auto manager = ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Location::LocationManager>();
    return manager && manager->CurrentLocationScenario() != nullptr;
}

std::int32_t AppBattleSplashEnvironment::BloodDrops() const {
    auto item = BloodDropItem();
    return item ? item->Count() : 0;
}

Engine::Subscription AppBattleSplashEnvironment::OnBloodDropsChanged(std::function<void()> handler) {
    auto item = BloodDropItem();
    if (!item || !handler) return {};
    // The new count is dropped; a handler that needs it reads BloodDrops() again.
    return item->OnCountChanged.Subscribe([handler = std::move(handler)](std::int32_t) { handler(); });
}

void AppBattleSplashEnvironment::ReplayLocation() {
    auto flow = Flow();
    if (!flow) {
        Engine::Debug::LogError("AppBattleSplashEnvironment: no gameplay flow to replay the location");
        return;
    }
    flow->ReplayLocationAsync(true, true).Forget();
}

void AppBattleSplashEnvironment::RestoreHealth() {
    if (auto properties = ::Gameplay::GameplayFlow::GetGameplayService<
            ::Core::Gameplay::Properties::PlayerPropertiesController>())
        properties->RestoreHealth(0, true);
}

void AppBattleSplashEnvironment::OpenBloodShop() {
    if (_shop) _shop->ShowBloodShop("OpenShop", "SplashLosePopupView");
}

Tasks::Task<void> AppBattleSplashEnvironment::LeaveLocationAsync() {
    // The refresh is awaited before the flow is looked up, so the move uses the flow of the
    // session current after the wait, not one held across it. The move's result is discarded, so
    // the awaiting caller learns only that it ended.
    co_await Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
    auto flow = Flow();
    if (!flow) throw std::logic_error("AppBattleSplashEnvironment: no gameplay flow to leave the location");
    (void)co_await flow->TryMoveToLocationAsync("", std::nullopt, IGameFlow::DefaultLoadingLocalizationKey);
}

}  // namespace Gameplay::NewBattle::View::UI::Popups
