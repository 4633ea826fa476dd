/*
 * Connects the offers logic to the running application: server calls, player progress, time,
 * analytics and popups go to the app's services, while gift ads and reward grants go through
 * functions held in _neighbours. The popups that take an afterHide callback hand it to the view
 * they open. When such a popup cannot be opened, the callback is queued through ContinueLater
 * instead, so the flow waiting for the popup to close can still go on.
 */
#include "Gameplay/Shop/Offers/AppOffersEnvironment.h"

#include <chrono>
#include <utility>

#include "Core/App.h"
#include "Core/MainThreadActionExecutor.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/UI/AppPurchasePopupsEnvironment.h"
#include "Gameplay/Shop/UI/OfferPopups.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Shop::Offers {

// Hands back the network's task without awaiting it, so a failure carried by that task surfaces
// where the caller awaits.
Tasks::Task<void> AppOffersEnvironment::SaveOfferShow(std::string recipeId) {
    return ::Core::App::RequireGameNetwork()->SaveOfferShow(std::move(recipeId));
}

Tasks::Task<void> AppOffersEnvironment::GetClientGift(
    std::uint32_t giftId, std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) {
    return ::Core::App::RequireGameNetwork()->GetClientGift(giftId, std::move(adWatchedData));
}

Tasks::Task<void> AppOffersEnvironment::RefreshPlayerProgress() {
    return Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> AppOffersEnvironment::PlayerProgress()
    const {
    return Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
}

Wire::DateTime AppOffersEnvironment::ServerNow() const {
    // Server time is preferred; without a network manager the engine's UTC clock stands in, cast
    // to the tick unit of Wire::DateTime.
    if (auto network = ::Core::App::NetworkManager()) return network->ServerTime().CurrentServerTime();
    return std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow());
}

Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> AppOffersEnvironment::TryShowGiftAd() {
    // With no ad function set, the answer is empty at once, the same type of result the ad
    // function itself delivers.
    if (!_neighbours.showGiftAd) co_return std::nullopt;
    co_return co_await _neighbours.showGiftAd();
}

void AppOffersEnvironment::GiveReward(std::vector<Items::InventoryItemPair> items) {
    if (_neighbours.giveReward) _neighbours.giveReward(std::move(items));
}

void AppOffersEnvironment::FireEvent(Services::Analytics::AnalyticEventId eventId,
                                     const Services::Analytics::AnalyticParameters& parameters) {
    if (auto analytics = ::Core::App::AnalyticManager()) analytics->FireEvent(eventId, parameters);
}

// Queues the callback on the main thread executor instead of calling it here, so the Show method
// that failed returns to its caller before the next step runs. An empty callback queues nothing.
void AppOffersEnvironment::ContinueLater(Callback afterHide) {
    if (!afterHide) return;
    if (auto executor = ::Core::App::MainThreadActionExecutor())
        executor->Add("OffersService next offer", std::move(afterHide));
}

void AppOffersEnvironment::ShowProductView(std::shared_ptr<const Configs::IProductConfig> product,
                                           const std::string& offerId, Callback afterHide) {
    // The callback and product are passed without a move because both are still needed when this
    // returns false: the product for the log text, the callback for ContinueLater. On true the
    // popup has the callback, and queuing it here too would run it twice.
    if (UI::AppPurchasePopupsEnvironment::ShowInAppPurchasePopup("OfferPurchasePopupView", product, offerId,
                                                                 "Offer", nullptr, afterHide))
        return;
    Engine::Debug::LogError("OffersService no product offer popup of " +
                            (product ? product->Id() : std::string("no product")) + " (" + offerId +
                            ", Offer)");
    ContinueLater(std::move(afterHide));
}

void AppOffersEnvironment::ShowStarterPackView(std::shared_ptr<const Configs::StarterPackConfig> starterPack,
                                               Callback afterHide) {
    auto ui = ::Core::App::UIManager();
    // Both checks come before any move, so afterHide is still intact for ContinueLater on this
    // path.
    if (!ui || !starterPack) {
        Engine::Debug::LogError("OffersService no starter pack popup to show");
        ContinueLater(std::move(afterHide));
        return;
    }
    ui->ViewShow<UI::StarterPackPopupView, UI::StarterPackPopupViewModel>(
        UI::StarterPackPopupView::ScreenId, std::make_shared<UI::StarterPackPopupViewModel>(
                                                std::move(starterPack), nullptr, std::move(afterHide)));
}

void AppOffersEnvironment::ShowGiftView(
    std::shared_ptr<IOffersService> offers,
    std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> gift, Callback afterHide) {
    auto ui = ::Core::App::UIManager();
    if (!ui || !gift) {
        Engine::Debug::LogError("OffersService no gift popup to show");
        ContinueLater(std::move(afterHide));
        return;
    }
    // The view model receives the offers service along with the gift, and afterHide moves into it,
    // so from here on the popup is responsible for running the callback.
    ui->ViewShow<UI::GiftPopupView, UI::GiftPopupViewModel>(
        UI::GiftPopupView::ScreenId,
        std::make_shared<UI::GiftPopupViewModel>(std::move(offers), std::move(gift), std::move(afterHide)));
}

void AppOffersEnvironment::ShowStarterPackPurchasedView(
    std::shared_ptr<const Configs::StarterPackConfig> starterPack) {
    // This popup has no afterHide, so nothing waits for it; without a UI manager the call simply
    // does nothing.
    if (auto ui = ::Core::App::UIManager())
        ui->ViewShow<UI::StarterPackPurchasedPopupView, UI::StarterPackPurchasedPopupViewModel>(
            UI::StarterPackPurchasedPopupView::ScreenId,
            std::make_shared<UI::StarterPackPurchasedPopupViewModel>(std::move(starterPack), nullptr));
}

}  // namespace Gameplay::Shop::Offers
