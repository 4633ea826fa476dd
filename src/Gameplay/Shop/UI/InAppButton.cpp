#include "Gameplay/Shop/UI/InAppButton.h"

#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"

namespace Gameplay::Shop::UI {

void InAppButton::Awake() {
    if (_button.Get() == nullptr) _button = GetComponent<Engine::Button>();
}

void InAppButton::Initialize(std::shared_ptr<PurchasingManager> purchasing,
                             std::shared_ptr<Player::PlayerInfo> playerInfo) {
    _purchasing = std::move(purchasing);
    _playerInfo = std::move(playerInfo);
    if (!_enabled || !_purchasing) return;
    // Enabled before it was given the manager: follow its events now.
    OnDisable();
    OnEnable();
}

void InAppButton::OnEnable() {
    _enabled = true;
    if (auto* button = _button.Get()) {
        button->SetInteractable(true);
        button->OnClick().AddListener(_click);
    }
    if (_purchasing) {
        _consumed = _purchasing->OnConsumeProduct.Subscribe([this](const auto& product) {
            if (product == _productConfig) EnableButton();
        });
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
    if (_productConfig) {
        StopWatching();
        _productConfig.reset();
        _priceModel.reset();
        _price.clear();
    }
    _productConfig = std::move(productConfig);
    SetState(PurchaseButtonState::Available);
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
    auto* button = _button.Get();
    if (button) button->SetInteractable(false);
    const auto result = _purchasing ? _purchasing->InitiatePurchase(_productConfig) : InitiateResult::Failed;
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
