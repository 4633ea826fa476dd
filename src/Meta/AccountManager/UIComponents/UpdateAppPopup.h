#pragma once

// The app-update popup ("UpdateAppPopup"), shown when the app is older than the server's minimum
// version: its store button opens the store page; the popup stays open. Main thread.

#include <memory>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"

namespace Meta::AccountManager::UIComponents {

class UpdateAppPopupView;

class UpdateAppPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<UpdateAppPopupView, UpdateAppPopupViewModel> {
public:
    static constexpr const char* ViewId = "UpdateAppPopup";

    UpdateAppPopupViewModel() : BasePopupViewModel(nullptr) {}

    // Both open the configured store page (NetworkManager::OpenStoreURL).
    void ProcessClickPlayMarketButton();
    void ProcessClickAppStoreButton();
};

// Shows the Play Market button and hides the App Store one.
class UpdateAppPopupView
    : public Core::UI::ViewModel::BasePopupView<UpdateAppPopupView, UpdateAppPopupViewModel> {
public:
    Engine::Ref<Engine::Button> playMarketButton;
    Engine::Ref<Engine::Button> appStoreButton;

protected:
    void Draw(const std::shared_ptr<UpdateAppPopupViewModel>& viewModel) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Action<> _playMarket{[this] {
        if (auto model = Target()) model->ProcessClickPlayMarketButton();
    }};
    Engine::Action<> _appStore{[this] {
        if (auto model = Target()) model->ProcessClickAppStoreButton();
    }};
};

}  // namespace Meta::AccountManager::UIComponents
