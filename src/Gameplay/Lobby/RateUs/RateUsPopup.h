#pragma once

// The star popup of the rate-us prompt ("RateUsPopupView"): one to five stars, five preselected, and the
// yes button that hands the chosen rating on. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"

namespace Gameplay::Lobby::RateUs {

class RateUsPopupView;

class RateUsPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<RateUsPopupView, RateUsPopupViewModel> {
public:
    static constexpr const char* ViewId = "RateUsPopupView";
    using YesCallback = std::function<void(std::int32_t)>;

    // The rating starts at rateMax.
    RateUsPopupViewModel(std::int32_t rateMin, std::int32_t rateMax, Callback closeCallback,
                         YesCallback yesCallback);

    std::int32_t rateMin() const { return _rateMin; }
    std::int32_t rateMax() const { return _rateMax; }
    std::int32_t rate() const { return _rate; }

    // The value clamped to [rateMin, rateMax]; the stars redraw.
    void SetRate(std::int32_t value);
    // Hands the rating on, drops every callback (closing later runs nothing) and hides the popup.
    void ProcessClickYes();
    void ClearCallbacks() override;

private:
    std::int32_t _rateMin;
    std::int32_t _rateMax;
    std::int32_t _rate;
    YesCallback _yesCallback;
};

// One star: its button and the lit look.
class RateUsStar : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> activeState;
};

class RateUsPopupView final
    : public Core::UI::ViewModel::BasePopupView<RateUsPopupView, RateUsPopupViewModel> {
public:
    Engine::Ref<Engine::Button> _yesButton;
    // In star order.
    std::vector<Engine::Ref<RateUsStar>> _rateButtons;

protected:
    void Draw(const std::shared_ptr<RateUsPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Action<> _yesClicked{[this] {
        if (auto model = Target()) model->ProcessClickYes();
    }};
    std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::Action<>>> _starClicks;
};

}  // namespace Gameplay::Lobby::RateUs
