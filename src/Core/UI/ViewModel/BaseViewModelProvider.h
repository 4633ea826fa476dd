#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/UI/RectTransform.h"
#include "UI/uGUIManager/UIManager.h"

namespace Core::UI::ViewModel {

// Shows and hides one view and its model inside a given container (the tabs of multitab popups).
class IViewModelProvider {
public:
    virtual ~IViewModelProvider() = default;
    virtual std::shared_ptr<BaseViewModel<>> ViewModel() = 0;
    // The asset id of the view.
    virtual std::string View() = 0;
    virtual std::pair<std::shared_ptr<BaseViewModel<>>, Drawers::UIDrawer<>*> Show(
        Engine::RectTransform* container) = 0;
    virtual void Hide(Engine::RectTransform* container) = 0;
};

template <class TView, class TViewModel>
class BaseViewModelProvider : public IViewModelProvider {
public:
    // Reads ViewModel() once and shows the view View() with it, no category, in container.
    std::pair<std::shared_ptr<BaseViewModel<>>, Drawers::UIDrawer<>*> Show(
        Engine::RectTransform* container) final {
        auto model = std::dynamic_pointer_cast<TViewModel>(ViewModel());
        auto* view =
            RequireUIManager().template ViewShow<TView, TViewModel>(View(), model, std::nullopt, container);
        return {model, view};
    }
    // Hides the view View() of that container.
    void Hide(Engine::RectTransform* container) final {
        RequireUIManager().template ViewHide<TView, TViewModel>(
            View(), std::dynamic_pointer_cast<TViewModel>(ViewModel()), container);
    }

private:
    static ::UI::uGUIManager::UIManager& RequireUIManager() {
        auto manager = Core::App::UIManager();
        if (!manager) throw std::logic_error("BaseViewModelProvider: App::UIManager() is not set");
        return *manager;
    }
};

}  // namespace Core::UI::ViewModel
