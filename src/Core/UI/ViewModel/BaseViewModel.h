#pragma once

#include "Core/UI/UIElement.h"
#include "Engine/Ref.h"

namespace Core::UI::ViewModel {

// Base of every view-model: the model a view draws. The screen manager binds the shown view to it.
class BaseViewModel {
public:
    virtual ~BaseViewModel() = default;

    // The sort order asked for the model's view; 0 or less: the view's default.
    virtual int SortOrder() const { return 0; }

    // The view showing this model, or nullptr (also once that view was destroyed).
    UIElement* View() const { return _view.Get(); }
    void Bind(UIElement* view) { _view = view; }

private:
    Engine::Ref<UIElement> _view;
};

}  // namespace Core::UI::ViewModel
