#pragma once

#include <functional>

#include "Engine/Component.h"

namespace Core::UI {

// Base of every screen, popup, panel and widget. Visibility changes only through Show and Hide, which run
// the hooks in a fixed order and then the optional callback; showing a visible element or hiding a hidden
// one does nothing (no hook, no callback).
class UIElement : public Engine::Component {
public:
    bool IsVisible() const { return _isVisible; }

    void Show() { Show(nullptr); }
    // Sets IsVisible, applies it to the scene (SetVisible), then OnShow, then the callback.
    void Show(const std::function<void()>& callback);
    void Hide() { Hide(nullptr); }
    // Clears IsVisible, runs OnHide while the object is still active, applies it (SetVisible), then the
    // callback.
    void Hide(const std::function<void()>& callback);

protected:
    // Applies IsVisible to the scene: the base activates or deactivates the element's object.
    virtual void SetVisible();
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    bool _isVisible = false;
};

}  // namespace Core::UI
