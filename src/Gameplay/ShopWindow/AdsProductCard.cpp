/*
 * Draws the shop card of a reward claimed by watching an advertisement, and runs the claim.
 * Subscribe ties the card to its buttons and to the reward's LastPeriodBuy value, and Draw works
 * out the look from VIP status and the time left. A change of that value and the timer's callback
 * both lead to Redraw. A click starts a coroutine that takes the reward, with the watched data or,
 * for a VIP player, without it. The drawer reaches the game through its environment, whose app
 * version looks services up at each call.
 */
#include "Gameplay/ShopWindow/AdsProductCard.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Ads/IAdsService.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Inventory/ItemsWithProgressionModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/AdWatchedRewardStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::ShopWindow {

namespace {

using Shop::Configs::ProductConfigType;
using std::chrono::milliseconds;

bool IsAdsProduct(const Shop::Configs::IProductConfig& product) {
    return product.ProductType() == ProductConfigType::AdsProduct;
}

}  // namespace

AdsProductConfigDrawer::AdsProductConfigDrawer(std::shared_ptr<IAdsProductCardEnvironment> environment)
    : _environment(std::move(environment)) {
    // The other methods use _environment without a null check, so a drawer without one must not
    // come into being.
    if (!_environment) throw std::invalid_argument("AdsProductConfigDrawer needs its environment");
}

void AdsProductConfigDrawer::Subscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) {
    // A product of another kind gets neither button listeners nor a reward model; Draw logs it.
    if (!product || !IsAdsProduct(*product)) return;
    for (const auto& button : _getButtons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_click);
    _rewardForAdModel = _environment->RewardForAd(product->AdsProductId());
    // RewardForAd may give nullptr, and the card then still draws but hears of no period change.
    // The callback holds a bare this, so Unsubscribe has to end the subscription.
    if (_rewardForAdModel)
        _periodChanged = _rewardForAdModel->LastPeriodBuy.OnValueChanged.Subscribe(
            [this](const std::int64_t& period) { OnItemChanged(period); });
}

// Undoes Subscribe without looking at the product, so it also runs after a product that Subscribe
// turned away. The subscription ends before the model it listens to is released.
void AdsProductConfigDrawer::Unsubscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>&) {
    for (const auto& button : _getButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_click);
    _periodChanged.Unsubscribe();
    _rewardForAdModel.reset();
}

void AdsProductConfigDrawer::Draw(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) {
    if (!product) return;
    // The wrapped card is bound before the kind is checked, so a product of the wrong kind still
    // reaches it; the cooldown look and _state then stay as they were.
    if (auto* inner = _productConfigDrawer.Get()) inner->Bind(product);
    if (!IsAdsProduct(*product)) {
        Engine::Debug::LogError("Item " + product->Id() + " is not ads product");
        return;
    }
    const bool vip = _environment->HasVip();
    // One container is shown and the other hidden from the same VIP answer, so the two are never
    // switched on together here.
    if (auto* ads = _adsButtonContainer.Get()) ads->SetActive(!vip);
    if (auto* withVip = _vipButtonContainer.Get()) withVip->SetActive(vip);
    const auto& id = product->AdsProductId();
    const auto left = _environment->TimeToUnlock(id);
    // With 90 s left, left is 90000 ms and the state is Cooldown; at exactly zero it is Ready.
    _state = left > milliseconds::zero() ? ItemCooldownState::Cooldown : ItemCooldownState::Ready;
    for (auto& visual : _stateVisuals) visual.SetState(_state);
    // The timer gets the whole period beside the time left, and a callback that redraws, so the
    // state is worked out again from the environment and not by the timer.
    if (auto* timer = _shopCardTimerView.Get())
        timer->Init(left, _environment->Period(id), [this] { Redraw(); });
}

void AdsProductConfigDrawer::OnAdsButtonClick() {
    if (*_isButtonBlocked) return;
    OnAdsButtonClickAsync().Forget();
}

// Everything needed after a suspension is copied into locals first. Past the first co_await no
// member may be read, because the drawer may already be destroyed.
Tasks::Task<void> AdsProductConfigDrawer::OnAdsButtonClickAsync() {
    const auto product = Target();
    if (!product) co_return;
    const auto id = product->AdsProductId();
    // Held by the routine: the card may be gone by the time the claim ends.
    const auto environment = _environment;
    // Copying the shared pointer keeps the flag itself alive, so clearing it at the end is valid
    // even without the card.
    const auto blocked = _isButtonBlocked;
    *blocked = true;
    // The destructor clears the flag on each way out: an early co_return, an exception or the
    // normal end. The button thus stays blocked through the progress refresh too.
    struct Unblock {
        std::shared_ptr<bool> blocked;
        ~Unblock() { *blocked = false; }
    } unblock{blocked};
    // C++ allows no co_await inside a catch handler, so the handler notes the refusal here and the
    // refresh waits until after it.
    bool notAllowed = false;
    try {
        // VIP status is asked again at the click, as it may have changed since the card was drawn.
        if (environment->HasVip()) {
            co_await environment->TakeItem(id, std::nullopt);
        } else {
            auto watched = co_await environment->TryShowAd(Ads::AdType::ShopClaimReward);
            // No proof of a watched advertisement ends the claim quietly, with nothing taken.
            if (!watched) co_return;
            co_await environment->TakeItem(id, std::move(watched));
        }
    } catch (const GameShared::ExceptionWithCode& refused) {
        // NotAllowed is the one refusal that goes on to a refresh; other codes are logged and end
        // the claim.
        if (refused.Code != GameShared::RpcErrorCode::NotAllowed) {
            Engine::Debug::LogError(refused.what());
            co_return;
        }
        notAllowed = true;
    }
    // A successful take ends here as well, without a refresh.
    if (!notAllowed) co_return;
    Engine::Debug::Log("Ads product " + id + " NotAllowed, refresh player progress");
    co_await environment->RefreshPlayerProgress();
}

// ---- the running app ----

std::shared_ptr<Inventory::RewardForAdModel> AppAdsProductCardEnvironment::RewardForAd(
    const std::string& adsProductId) {
    const auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    return player ? player->Inventory().RewardsForAdModel().GetItem(adsProductId) : nullptr;
}

milliseconds AppAdsProductCardEnvironment::TimeToUnlock(const std::string& adsProductId) {
    const auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    // Without a player the answer is zero, which Draw shows as Ready.
    return player ? std::chrono::duration_cast<milliseconds>(
                        player->Inventory().RewardsForAdModel().GetItemTimeToUnlock(adsProductId))
                  : milliseconds::zero();
}

milliseconds AppAdsProductCardEnvironment::Period(const std::string& adsProductId) {
    auto global = ::Core::App::GlobalConfig();
    const auto* statics = global ? global->StaticConfigs().get() : nullptr;
    // A missing configuration, missing static data or an unknown id each give a null reward, and
    // so a zero period.
    const auto reward =
        statics ? statics->TryGet<GameShared::Static::Core::AdWatchedRewardStatic>(adsProductId) : nullptr;
    return reward ? std::chrono::duration_cast<milliseconds>(reward->Period) : milliseconds::zero();
}

bool AppAdsProductCardEnvironment::HasVip() {
    const auto subscriptions = GameplayFlow::TryGameplayService<Shop::ISubscriptionsManager>();
    // Without the subscriptions service the player counts as not VIP, and a claim goes through the
    // advertisement.
    return subscriptions && subscriptions->HasVip();
}

Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> AppAdsProductCardEnvironment::TryShowAd(
    Ads::AdType adType) {
    const auto ads = GameplayFlow::TryGameplayService<Ads::IAdsService>();
    // A missing ads service looks to the claim like an advertisement that was not watched.
    if (!ads) co_return std::nullopt;
    co_return co_await ads->TryShowAd(adType);
}

Tasks::Task<void> AppAdsProductCardEnvironment::TakeItem(
    std::string adsProductId, std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) {
    const auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    // The lookups above fall back to an empty answer, but a take without a player throws, so that
    // it can't pass for a successful one.
    if (!player) throw std::logic_error("AdsProductConfigDrawer: no player to take " + adsProductId);
    co_await player->Inventory().RewardsForAdModel().TakeItem(std::move(adsProductId),
                                                              std::move(adWatchedData));
}

Tasks::Task<void> AppAdsProductCardEnvironment::RefreshPlayerProgress() {
    co_await Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

}  // namespace Gameplay::ShopWindow
