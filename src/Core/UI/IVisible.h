#pragma once

#include <functional>

namespace Core::UI {

// Anything that can be shown and hidden with a completion callback: UI elements and transitions.
class IVisible {
public:
    virtual ~IVisible() = default;
    virtual bool IsVisible() const = 0;
    virtual void Show() = 0;
    virtual void Show(const std::function<void()>& callback) = 0;
    virtual void Hide() = 0;
    virtual void Hide(const std::function<void()>& callback) = 0;
};

}  // namespace Core::UI
