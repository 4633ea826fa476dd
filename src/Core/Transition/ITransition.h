#pragma once

#include <functional>

namespace Core::Transition {

// Shows and hides something, smoothly or at once; the callback runs at most once, when the change is done.
class ITransition {
public:
    virtual ~ITransition() = default;
    virtual void Show(bool smooth, const std::function<void()>& callback) = 0;
    virtual void Hide(bool smooth, const std::function<void()>& callback) = 0;
    virtual void SetVisible(bool visible, bool smooth, const std::function<void()>& callback) = 0;
};

// A progress between 0 and 1.
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual float Progress() const = 0;
};

}  // namespace Core::Transition
