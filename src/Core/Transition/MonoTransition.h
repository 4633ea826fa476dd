#pragma once

#include <functional>

#include "Core/Transition/ITransition.h"
#include "Core/UI/IVisible.h"
#include "Engine/Component.h"

namespace Core::Transition {

// Base of the components that animate how something is shown and hidden. Show() and Hide() are smooth.
class MonoTransition : public Engine::Component, public ITransition, public IProgress, public UI::IVisible {
public:
    float Progress() const override { return _progress; }
    virtual void SetProgress(float progress) { _progress = progress; }
    bool IsVisible() const override { return _isVisible; }
    virtual void SetIsVisible(bool visible) { _isVisible = visible; }

    void Show(bool /*smooth*/, const std::function<void()>& /*callback*/) override {}
    void Hide(bool /*smooth*/, const std::function<void()>& /*callback*/) override {}

    void Show() final { Show(true, nullptr); }
    void Show(const std::function<void()>& callback) final { Show(true, callback); }
    void Hide() final { Hide(true, nullptr); }
    void Hide(const std::function<void()>& callback) final { Hide(true, callback); }
    void SetVisible(bool visible, bool smooth, const std::function<void()>& callback) final {
        if (visible) {
            Show(smooth, callback);
        } else {
            Hide(smooth, callback);
        }
    }

    // Hides when visible, else shows, and on completion does it again after 0.01 s of game time, for as
    // long as the component lives.
    void BlinkLoop();
    void InvokeBlinkLoop();

private:
    float _progress = 0.0f;
    bool _isVisible = false;
};

}  // namespace Core::Transition
