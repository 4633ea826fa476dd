/*
 * Sends both store buttons to one shared call that opens the store page through the game network.
 * The view adds its button listeners on subscribing and removes them on unsubscribing, while
 * drawing decides which button is seen.
 */
#include "Meta/AccountManager/UIComponents/UpdateAppPopup.h"

#include <memory>
#include <stdexcept>

#include "Core/App.h"
#include "Meta/NetworkManager/GameNetworkManager.h"

namespace Meta::AccountManager::UIComponents {

namespace {

void OpenStore() {
    auto network = Core::App::RequireGameNetwork();
    network->OpenStoreURL();
}

}  // namespace

void UpdateAppPopupViewModel::ProcessClickPlayMarketButton() {
    OpenStore();
}

void UpdateAppPopupViewModel::ProcessClickAppStoreButton() {
    OpenStore();
}

void UpdateAppPopupView::Draw(const std::shared_ptr<UpdateAppPopupViewModel>& /*viewModel*/) {
    if (auto* button = playMarketButton.Get()) button->GetGameObject()->SetActive(true);
    // The hidden button still gets its listener in OnSubscribe, so showing it here is enough to
    // make it work.
    if (auto* button = appStoreButton.Get()) button->GetGameObject()->SetActive(false);
}

void UpdateAppPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = playMarketButton.Get()) button->OnClick().AddListener(_playMarket);
    if (auto* button = appStoreButton.Get()) button->OnClick().AddListener(_appStore);
}

void UpdateAppPopupView::OnUnsubscribe() {
    // Mirrors OnSubscribe in reverse: the view's own listeners go first, then the base.
    if (auto* button = playMarketButton.Get()) button->OnClick().RemoveListener(_playMarket);
    if (auto* button = appStoreButton.Get()) button->OnClick().RemoveListener(_appStore);
    BasePopupView::OnUnsubscribe();
}

}  // namespace Meta::AccountManager::UIComponents
