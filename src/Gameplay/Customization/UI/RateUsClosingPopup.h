#pragma once

// The base of the popups that end a creation stage: closing waits for the rate-us prompt first, and a
// second press while the prompt is up does nothing. Main thread.

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Debug.h"
#include "Gameplay/Customization/UI/ICustomizationScreensEnvironment.h"
#include "Tasks/Task.h"

namespace Gameplay::Customization::UI {

template <class TView, class TViewModel>
class RateUsClosingPopupViewModel : public Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel> {
    using Base = Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel>;

public:
    using typename Base::Callback;

    // After the rate-us prompt: callbacks cleared, view hidden, close callback raised.
    void ProcessClickClose() override {
        if (_closing) return;
        _closing = true;
        CloseAfterRateUs().Forget();
    }

protected:
    RateUsClosingPopupViewModel(Callback closeCallback, Callback afterHideCallback,
                                std::shared_ptr<ICustomizationScreensEnvironment> environment)
        : Base(std::move(closeCallback), std::move(afterHideCallback)),
          _environment(std::move(environment)) {}

    const std::shared_ptr<ICustomizationScreensEnvironment>& ScreensEnvironment() const {
        return _environment;
    }

private:
    Tasks::Task<void> CloseAfterRateUs() {
        // The view-model may be gone once the prompt is done.
        const std::weak_ptr<bool> alive = _alive;
        if (auto environment = _environment) {
            // A failed prompt must not keep the popup up: the stage waits for its close.
            try {
                auto prompt = environment->RateUsIfNeededAsync();
                co_await std::move(prompt);
            } catch (const std::exception& error) {
                Engine::Debug::LogError(std::string("RateUsClosingPopup rate-us failed: ") + error.what());
            }
        }
        if (alive.expired()) co_return;
        Base::ProcessClickClose();
    }

    std::shared_ptr<ICustomizationScreensEnvironment> _environment;
    bool _closing = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Gameplay::Customization::UI
