/*
 * Holds a star rating within its range and reports it when the player confirms. A click on a star
 * goes through the view to the model, which clamps the value and refreshes, and the redraw lights
 * the stars up to it. The yes click ends the exchange.
 */
#include "Gameplay/Lobby/RateUs/RateUsPopup.h"

#include <algorithm>
#include <utility>

#include "Core/App.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::RateUs {

// An upper bound below the lower one is raised to it, because std::clamp in SetRate needs an
// ordered range: 3 and 1 become 3 to 3.
RateUsPopupViewModel::RateUsPopupViewModel(std::int32_t rateMin, std::int32_t rateMax, Callback closeCallback,
                                           YesCallback yesCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      _rateMin(rateMin),
      _rateMax(std::max(rateMin, rateMax)),
      _rate(_rateMax),
      _yesCallback(std::move(yesCallback)) {}

void RateUsPopupViewModel::SetRate(std::int32_t value) {
    _rate = std::clamp(value, _rateMin, _rateMax);
    Refresh();
}

void RateUsPopupViewModel::ProcessClickYes() {
    // Taken out first, because ClearCallbacks empties the member. Hiding comes before the call, so
    // whatever the callback shows next comes after this popup was told to hide.
    auto yes = std::move(_yesCallback);
    const auto rate = _rate;
    ClearCallbacks();
    if (auto ui = Core::App::UIManager()) ui->ViewHide(View());
    if (yes) yes(rate);
}

void RateUsPopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    _yesCallback = nullptr;
}

void RateUsPopupView::Draw(const std::shared_ptr<RateUsPopupViewModel>& model) {
    if (!model) return;
    for (std::size_t i = 0; i < _rateButtons.size(); ++i) {
        auto* star = _rateButtons[i].Get();
        // Position i stands for rating i + 1, so a rating of 3 lights positions 0, 1 and 2.
        if (auto* lit = star ? star->activeState.Get() : nullptr)
            lit->SetActive(static_cast<std::int32_t>(i) < model->rate());
    }
}

void RateUsPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* yes = _yesButton.Get()) yes->OnClick().AddListener(_yesClicked);
    for (std::size_t i = 0; i < _rateButtons.size(); ++i) {
        auto* star = _rateButtons[i].Get();
        auto* button = star ? star->button.Get() : nullptr;
        if (!button) continue;
        const auto value = static_cast<std::int32_t>(i) + 1;
        Engine::Action<> click([this, value] {
            if (auto model = Target()) model->SetRate(value);
        });
        button->OnClick().AddListener(click);
        // The action that was added is kept with its button, since OnUnsubscribe has to hand it
        // back to RemoveListener.
        _starClicks.emplace_back(Engine::Ref<Engine::Button>(button), std::move(click));
    }
}

void RateUsPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* yes = _yesButton.Get()) yes->OnClick().RemoveListener(_yesClicked);
    for (auto& [button, click] : _starClicks)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(click);
    _starClicks.clear();
}

}  // namespace Gameplay::Lobby::RateUs
