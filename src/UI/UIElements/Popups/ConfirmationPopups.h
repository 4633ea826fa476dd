#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/Player/InventoryItemPair.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace UI::UIElements::Popups {

class ActionActivationConfirmPopupView;

// Asks to confirm an action that costs blood; the remember flag tells the caller to stop asking.
class ActionActivationConfirmPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<ActionActivationConfirmPopupView,
                                                     ActionActivationConfirmPopupViewModel> {
public:
    ActionActivationConfirmPopupViewModel(std::string titleText, std::string bodyText,
                                          std::string rememberText, std::string confirmText,
                                          std::vector<Gameplay::Player::InventoryItemPair> price,
                                          Callback closeCallback, std::function<void(bool)> confirmCallback)
        : BasePopupViewModel(std::move(closeCallback), nullptr, -1),
          titleText(std::move(titleText)),
          bodyText(std::move(bodyText)),
          rememberText(std::move(rememberText)),
          confirmText(std::move(confirmText)),
          price(std::move(price)),
          confirmCallback(std::move(confirmCallback)) {}

    // Runs the confirm callback once, drops every callback and hides the view directly.
    void ProcessClickConfirm(bool remember);
    void ClearCallbacks() override {
        BasePopupViewModel::ClearCallbacks();
        confirmCallback = nullptr;
    }

    std::string titleText, bodyText, rememberText, confirmText;
    std::vector<Gameplay::Player::InventoryItemPair> price;
    std::function<void(bool)> confirmCallback;
};

class ActionActivationConfirmPopupView
    : public Core::UI::ViewModel::BasePopupView<ActionActivationConfirmPopupView,
                                                ActionActivationConfirmPopupViewModel> {
public:
    static constexpr const char* BloodItemId = "currency_blooddrop";

    Engine::Ref<Engine::Localize> titleText, bodyText, rememberText, confirmText;
    Engine::Ref<Engine::Toggle> rememberToggle;
    Engine::Ref<Engine::Button> confirmButton;
    std::vector<Engine::Ref<Engine::Localize>> localizationParams;

    void ProcessClickConfirm();

protected:
    void OnEnable() override;
    void Draw(const std::shared_ptr<ActionActivationConfirmPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Action<> _confirm{[this] { ProcessClickConfirm(); }};
};

// Shows the model in "ActionActivationConfirmPopupView"; false, and nothing shown, without the app's screen
// manager.
bool ShowActionActivationConfirmPopup(std::shared_ptr<ActionActivationConfirmPopupViewModel> model);

// A dialog whose yes button works only while its confirmation toggle is on.
class ActionConfirmDialogPopupView : public DialogPopupView {
public:
    Engine::Ref<Engine::Toggle> confirmToggle;

    void ProcessClickToggle(bool newValue);

protected:
    void OnEnable() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Action<bool> _toggle{[this](bool value) { ProcessClickToggle(value); }};
};

class NotEnoughtMemoryPopupView;

// Shown while the device lacks storage for a download; closes once the free space exceeds SpaceRequired.
class NotEnoughtMemoryPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<NotEnoughtMemoryPopupView,
                                                     NotEnoughtMemoryPopupViewModel> {
public:
    NotEnoughtMemoryPopupViewModel(std::int32_t spaceRequired, Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback), nullptr, -1), SpaceRequired(spaceRequired) {}

    std::int64_t SpaceAvailable() const;
    // After delay ms of game time (none below 1): redraws the view, then closes the popup when the free
    // space is larger than SpaceRequired.
    Tasks::Task<void> CheckEnoughSpaceAsync(int delay);
    void Clean();
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool pauseStatus);

    std::int32_t SpaceRequired;
};

class NotEnoughtMemoryPopupView
    : public Core::UI::ViewModel::BasePopupView<NotEnoughtMemoryPopupView, NotEnoughtMemoryPopupViewModel> {
public:
    Engine::Ref<Engine::Button> cleanButton;
    std::vector<Engine::Ref<Engine::Localize>> localizationParams;

    void OnCleanClicked();

protected:
    void Draw(const std::shared_ptr<NotEnoughtMemoryPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    void StartCheck();
};

}  // namespace UI::UIElements::Popups
