#pragma once

#include <memory>
#include <utility>

#include "Core/UI/UIElement.h"

namespace Core::UI::ViewModel {

// A screen element bound to a view-model of type TViewModel, which it draws.
template <class TViewModel>
class BaseView : public UIElement {
public:
    const std::shared_ptr<TViewModel>& Target() const { return _target; }

    // Takes the model and draws it; nothing happens when it already holds this very model.
    void Bind(std::shared_ptr<TViewModel> target) {
        if (target == _target) return;
        _target = std::move(target);
        Redraw();
    }

protected:
    // Draws Target(); called after each new binding.
    virtual void Redraw() {}

private:
    std::shared_ptr<TViewModel> _target;
};

}  // namespace Core::UI::ViewModel
