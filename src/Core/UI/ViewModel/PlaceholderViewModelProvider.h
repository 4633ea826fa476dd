#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "Core/Placeholder.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"

namespace Core::UI::ViewModel {

// The provider of a screen that is not built yet: it names the screen's view and shows nothing, so a tab
// that opens it stays empty.
class PlaceholderViewModelProvider : public IViewModelProvider, public Core::Placeholder {
public:
    std::shared_ptr<BaseViewModel<>> ViewModel() override { return nullptr; }
    std::string View() override { return _view; }
    std::pair<std::shared_ptr<BaseViewModel<>>, Drawers::UIDrawer<>*> Show(Engine::RectTransform*) override {
        return {nullptr, nullptr};
    }
    void Hide(Engine::RectTransform*) override {}

protected:
    PlaceholderViewModelProvider(const std::type_info& type, std::string view, const char* missing)
        : Placeholder(type, missing), _view(std::move(view)) {}

private:
    std::string _view;
};

}  // namespace Core::UI::ViewModel
