#pragma once

// The shop card of a product given for watching an advertisement, once per period: its cooldown look and
// countdown, and get buttons that claim the reward (without an advertisement for a VIP player). Main thread.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UIContentStateVisual.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Ads/AdConfig.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Gameplay/ShopWindow/CooldownCards.h"
#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Tasks/Task.h"

namespace Gameplay::Inventory {
class RewardForAdModel;
}
namespace Gameplay::Shop::Configs {
class IProductConfig;
}

namespace Gameplay::ShopWindow {

// What the ads card reaches outside itself; the running client's is AppAdsProductCardEnvironment.
class IAdsProductCardEnvironment {
public:
    virtual ~IAdsProductCardEnvironment() = default;
    // The player's entry of the reward, made when missing; nullptr outside a play session.
    virtual std::shared_ptr<Inventory::RewardForAdModel> RewardForAd(const std::string& adsProductId) = 0;
    // Until the reward may be taken again; zero when it may be taken now.
    virtual std::chrono::milliseconds TimeToUnlock(const std::string& adsProductId) = 0;
    // The reward's period.
    virtual std::chrono::milliseconds Period(const std::string& adsProductId) = 0;
    virtual bool HasVip() = 0;
    // The proof of a watched advertisement, or none.
    virtual Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> TryShowAd(
        Ads::AdType adType) = 0;
    // The server's take of the reward (its refusal is thrown), then the grant and the period recorded.
    virtual Tasks::Task<void> TakeItem(
        std::string adsProductId, std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) = 0;
    virtual Tasks::Task<void> RefreshPlayerProgress() = 0;
};

class AdsProductConfigDrawer : public ::Core::UI::Drawers::UIDrawer<const Shop::Configs::IProductConfig> {
public:
    Engine::Ref<Shop::UI::ProductConfigDrawer> _productConfigDrawer;
    std::vector<::Core::UI::Drawers::UIContentStateVisual<ItemCooldownState>> _stateVisuals;
    Engine::Ref<Shop::UI::ShopCardTimerView> _shopCardTimerView;
    Engine::Ref<Engine::GameObject> _adsButtonContainer;
    Engine::Ref<Engine::GameObject> _vipButtonContainer;
    std::vector<Engine::Ref<Engine::Button>> _getButtons;

    // std::invalid_argument without an environment.
    explicit AdsProductConfigDrawer(std::shared_ptr<IAdsProductCardEnvironment> environment);

    ItemCooldownState State() const { return _state; }
    bool IsButtonBlocked() const { return *_isButtonBlocked; }
    // Ignored while a claim runs; otherwise starts one without waiting for it.
    void OnAdsButtonClick();
    Tasks::Task<void> OnAdsButtonClickAsync();
    void OnItemChanged(std::int64_t) { Redraw(); }

protected:
    void Subscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;
    void Unsubscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;
    void Draw(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;

private:
    std::shared_ptr<IAdsProductCardEnvironment> _environment;
    std::shared_ptr<Inventory::RewardForAdModel> _rewardForAdModel;
    ItemCooldownState _state = ItemCooldownState::None;
    // Set while a claim runs; shared with the running claim, which may outlive the card.
    std::shared_ptr<bool> _isButtonBlocked = std::make_shared<bool>(false);
    Engine::Subscription _periodChanged;
    Engine::Action<> _click{[this] { OnAdsButtonClick(); }};
};

// The running client's: the play session's player, subscriptions and ads service, the static data's
// periods and the account's progress refresh, asked at each use.
class AppAdsProductCardEnvironment final : public IAdsProductCardEnvironment {
public:
    std::shared_ptr<Inventory::RewardForAdModel> RewardForAd(const std::string& adsProductId) override;
    std::chrono::milliseconds TimeToUnlock(const std::string& adsProductId) override;
    std::chrono::milliseconds Period(const std::string& adsProductId) override;
    bool HasVip() override;
    Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> TryShowAd(Ads::AdType adType) override;
    Tasks::Task<void> TakeItem(std::string adsProductId,
                               std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) override;
    Tasks::Task<void> RefreshPlayerProgress() override;
};

}  // namespace Gameplay::ShopWindow
