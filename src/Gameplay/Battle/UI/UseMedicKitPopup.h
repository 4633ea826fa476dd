#pragma once

// The confirmation popup of one medic kit use, "UseMedicKitPopupView": the kits left in its title and
// counter, and the use button. Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "UI/UIElements/PopupHeaderIconView.h"

namespace Gameplay::Battle {

class UseMedicKitPopupView;

class UseMedicKitPopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<UseMedicKitPopupView, UseMedicKitPopupViewModel> {
public:
    static constexpr const char* ViewId = "UseMedicKitPopupView";

    // amount: the kits left, as the popup shows them.
    UseMedicKitPopupViewModel(std::int32_t amount, Callback useCallback, Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback), nullptr, -1),
          Amount(amount),
          useCallback(std::move(useCallback)) {}

    const std::int32_t Amount;

    // Drops every callback first, so a second click uses nothing; hides the popup, then uses the kit.
    void ProcessClickUse();
    void ClearCallbacks() override;

private:
    Callback useCallback;
};

class UseMedicKitPopupView
    : public ::Core::UI::ViewModel::BasePopupView<UseMedicKitPopupView, UseMedicKitPopupViewModel> {
public:
    Engine::Ref<::UI::UIElements::PopupHeaderIconView> headerIconView;
    Engine::Ref<Engine::Localize> titleParameters;
    Engine::Ref<Engine::Button> useButton;
    Engine::Ref<Engine::Text> counter;

protected:
    void Draw(const std::shared_ptr<UseMedicKitPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Action<> _use{[this] {
        if (auto model = Target()) model->ProcessClickUse();
    }};
};

}  // namespace Gameplay::Battle
