/*
 * Serves the daily check-in from the app's managers, looked up anew on each call so that one which
 * is absent is handled at that moment. Without them the clock falls back to the device, the claim
 * throws or runs without an overlay, and the grant and the popup log an error and do nothing.
 */
#include "Gameplay/DailyCheckIn/AppDailyCheckInEnvironment.h"

#include <chrono>
#include <utility>

#include "Core/App.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Gameplay/DailyCheckIn/UI/DailyCheckInPopup.h"
#include "Gameplay/Items/RewardController.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::DailyCheckIn {

// Kept only as a weak pointer, so this object does not prolong the controller's life.
AppDailyCheckInEnvironment::AppDailyCheckInEnvironment(std::shared_ptr<Items::RewardController> rewards)
    : _rewards(std::move(rewards)) {}

Wire::DateTime AppDailyCheckInEnvironment::ServerNow() const {
    if (auto network = Core::App::NetworkManager()) return network->ServerTime().CurrentServerTime();
    // Converted to the duration that Wire::DateTime counts in.
    return std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow());
}

std::optional<GameShared::User::Data::DailyCheckInDto> AppDailyCheckInEnvironment::SavedCheckIn() const {
    const auto progress = Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
    // No cached progress gives nullopt; no request is made here.
    if (!progress) return std::nullopt;
    return progress->DailyCheckInData;
}

Tasks::Task<GameShared::User::Rpc::TakeDailyCheckInResponse>
AppDailyCheckInEnvironment::TakeDailyCheckInRewardAsync(
    std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) {
    auto network = Core::App::RequireGameNetwork();
    auto call = network->TakeDailyCheckInReward(std::move(adWatchedData));
    // Without a UI manager the same call is awaited with no overlay.
    if (!Core::App::UIManager()) co_return co_await std::move(call);
    co_return co_await Utils::Extensions::ShowLoadingWhileExecuting(
        std::move(call), "loading", ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent);
}

Tasks::Task<void> AppDailyCheckInEnvironment::RefreshPlayerProgressAsync() {
    // SavedCheckIn reads from the same manager, so await this before reading the state after a
    // claim.
    co_await Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

void AppDailyCheckInEnvironment::GiveReward(std::vector<Items::InventoryItemPair> items) {
    const auto rewards = _rewards.lock();
    if (!rewards) {
        Engine::Debug::LogError("DailyCheckInService no reward controller to grant the reward");
        return;
    }
    // Not awaited: this method returns without waiting for the grant to finish.
    rewards->GiveReward(std::move(items), true, false, false).Forget();
}

void AppDailyCheckInEnvironment::ShowDailyCheckInPopup(std::shared_ptr<IDailyCheckInService> service) {
    auto ui = Core::App::UIManager();
    if (!ui) {
        Engine::Debug::LogError("DailyCheckInService no UIManager for the check-in popup");
        return;
    }
    // The popup's model shares ownership of the service.
    ui->ViewShow<UI::DailyCheckInPopupView, UI::DailyCheckInPopupViewModel>(
        UI::DailyCheckInPopupView::ScreenId,
        std::make_shared<UI::DailyCheckInPopupViewModel>(std::move(service), nullptr));
}

}  // namespace Gameplay::DailyCheckIn
