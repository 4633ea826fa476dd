#pragma once

#include <chrono>
#include <memory>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Utils/TimerTool.h"

namespace Gameplay::GameplayFlow::UI {

class BlackoutPopupView;

// The blackout "BlackoutPopupView": a fade of the whole screen to Alpha that closes itself after Time
// (zero: it stays until its user hides it).
class BlackoutPopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<BlackoutPopupView, BlackoutPopupViewModel> {
public:
    static constexpr const char* ViewId = "BlackoutPopupView";

    // Below 1 ms: no time.
    BlackoutPopupViewModel(int miliseconds, float alpha)
        : BasePopupViewModel(nullptr, nullptr, -1),
          Time(miliseconds < 1 ? std::chrono::milliseconds(0) : std::chrono::milliseconds(miliseconds)),
          Alpha(alpha) {}

    const std::chrono::milliseconds Time;
    const float Alpha;
};

class BlackoutPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<BlackoutPopupView, BlackoutPopupViewModel> {
public:
    // Editor data: the black layer.
    Engine::Ref<Engine::CanvasGroup> _background;

    // Whether the self-close is pending.
    bool IsTimerRunning() const { return _timerRunning; }

protected:
    void Draw(const std::shared_ptr<BlackoutPopupViewModel>& viewModel) override {
        if (!viewModel) return;
        if (auto* background = _background.Get()) background->SetAlpha(viewModel->Alpha);
        if (viewModel->Time.count() > 0) {
            _timerRunning = true;
            // One tick of the whole time: the blackout closes when its time is up, not at a whole second.
            const auto time = std::chrono::duration_cast<Utils::TimeSpan>(viewModel->Time);
            _showTimer->Start(
                time,
                [this] {
                    _timerRunning = false;
                    ProcessClickClose();
                },
                {}, DestroyCancellationToken(), time, false);
        } else {
            StopTimer();
        }
    }
    void OnHide() override {
        BasePopupView::OnHide();
        StopTimer();
    }
    void OnDestroy() override {
        BasePopupView::OnDestroy();
        StopTimer();
        if (_showTimer) {
            _showTimer->Dispose();
            _showTimer.reset();
        }
    }

private:
    void StopTimer() {
        _timerRunning = false;
        if (_showTimer) _showTimer->Stop();
    }

    std::unique_ptr<Utils::TimerTool> _showTimer = std::make_unique<Utils::TimerTool>();
    bool _timerRunning = false;
};

}  // namespace Gameplay::GameplayFlow::UI
