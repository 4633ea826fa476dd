/*
 * Drives a buy button through two separate cycles: enabling attaches the tap and purchase
 * listeners, and binding a product works out its price and state. Either may come first, so both
 * end in StartWatching, which follows the inventory count of a recipe's first price item. A tap
 * blocks the button and starts the purchase, and the purchasing manager's events unblock it.
 * Disabling drops the listeners but keeps the product and its price for the next enable.
 */
#include "Gameplay/Shop/UI/InAppButton.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"

namespace Gameplay::Shop::UI {

void InAppButton::Awake() {
    if (_button.Get() == nullptr) _button = GetComponent<Engine::Button>();
}

InAppButton::InAppButton(Neighbours neighbours) : _neighbours(std::move(neighbours)) {}

InAppButton::InAppButton(std::shared_ptr<PurchasingManager> purchasing,
                         std::shared_ptr<Player::PlayerInfo> playerInfo)
    : InAppButton(Neighbours{[purchasing] { return purchasing; }, [playerInfo] { return playerInfo; }}) {}

InAppButton* AddInAppButton(Engine::GameObject& object, Engine::Button* button) {
    auto* made = object.AddComponent<InAppButton>(
        InAppButton::Neighbours{&GameplayFlow::TryGameplayService<PurchasingManager>,
                                &GameplayFlow::TryGameplayService<Player::PlayerInfo>});
    // A null button leaves _button as it is, so the lookup in Awake decides.
    if (made && button) made->_button = button;
    return made;
}

void InAppButton::OnEnable() {
    _enabled = true;
    _purchasing = _neighbours.purchasing ? _neighbours.purchasing() : nullptr;
    if (auto* button = _button.Get()) {
        // The purchase events are not heard while the button is disabled, so an end missed then
        // would leave it blocked; enabling starts it afresh.
        button->SetInteractable(true);
        button->OnClick().AddListener(_click);
    }
    if (_purchasing) {
        // Compares config objects by pointer: another config object with the same id does not
        // unblock this button.
        _consumed = _purchasing->OnConsumeProduct.Subscribe([this](const auto& product) {
            if (product == _productConfig) EnableButton();
        });
        // The failed product is not compared, so a failure of another purchase unblocks this
        // button too.
        _failed = _purchasing->OnPurchaseFailed.Subscribe([this](const auto&, auto) { EnableButton(); });
    }
    StartWatching();
}

void InAppButton::OnDisable() {
    _enabled = false;
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(_click);
    _consumed.Unsubscribe();
    _failed.Unsubscribe();
    StopWatching();
}

void InAppButton::SetProduct(std::shared_ptr<const Configs::IProductConfig> productConfig) {
    // The old price must go first: a following product that is not a recipe sets no price of its
    // own and would otherwise keep the old one and could show as GetForFree.
    if (_productConfig) {
        StopWatching();
        _productConfig.reset();
        _priceModel.reset();
        _price.clear();
    }
    _productConfig = std::move(productConfig);
    SetState(PurchaseButtonState::Available);
    _playerInfo = _neighbours.playerInfo ? _neighbours.playerInfo() : nullptr;
    // While enabled, the manager from OnEnable is kept, because the event subscriptions hang on
    // that one.
    if (!_enabled) _purchasing = _neighbours.purchasing ? _neighbours.purchasing() : nullptr;
    // Other product types get no price model, so StartWatching returns at once and the state stays
    // Available.
    if (_productConfig && _purchasing && _playerInfo &&
        _productConfig->ProductType() == Configs::ProductConfigType::Recipe) {
        _price = _purchasing->GetRecipeProductData(_productConfig->RecipeId()).Price;
        if (!_price.empty()) _priceModel = _playerInfo->Inventory().GetItemOrCreate(_price.front().Id());
    }
    if (_enabled) StartWatching();
}

void InAppButton::StartWatching() {
    if (!_priceModel) return;
    _countChanged =
        _priceModel->OnCountChanged.Subscribe([this](std::int32_t value) { OnCountChanged(value); });
    // Sets the state right away; the event alone would leave it unchanged until the next count
    // change.
    OnCountChanged(_priceModel->Count());
}

void InAppButton::StopWatching() {
    _countChanged.Unsubscribe();
}

void InAppButton::OnCountChanged(std::int32_t) {
    // Only the first price item is followed, but the whole price decides.
    const bool owned = _playerInfo && _playerInfo->Inventory().ContainsItems(_price);
    SetState(owned ? PurchaseButtonState::GetForFree : PurchaseButtonState::Available);
}

void InAppButton::OnButtonClicked() {
    if (_clickAction) {
        _clickAction();
        return;
    }
    if (!_purchasing) {
        // Made outside a play session: nothing can buy, and the tap says so rather than doing nothing.
        Engine::Debug::LogWarning("InAppButton has no purchasing manager, the purchase is not started");
        return;
    }
    auto* button = _button.Get();
    // Blocked before the call, so that an event raised during InitiatePurchase can still unblock
    // it.
    if (button) button->SetInteractable(false);
    const auto result = _purchasing->InitiatePurchase(_productConfig);
    // Await leaves the button blocked until the consumed or failed event; after other results the
    // button is unblocked here.
    if (result != InitiateResult::Await) EnableButton();
}

void InAppButton::EnableButton() {
    if (auto* button = _button.Get()) button->SetInteractable(true);
}

void InAppButton::SetState(PurchaseButtonState state) {
    _state = state;
    for (auto& visual : _stateVisuals) visual.SetState(state);
}

}  // namespace Gameplay::Shop::UI
