/*
 * Shows a single string in a popup, or in a tab of a larger popup. The view model holds the
 * string, and the view copies it into its text component when it is drawn. The provider pairs one
 * view model with the view id so that a tabbed popup can host it.
 */
#pragma once

// The tester menu's text popup "TestTextPopupView": one text. Compiled only with the developer commands.
// Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <memory>
#include <string>
#include <utility>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"

namespace Gameplay::Develop {

class TestTextPopupView;

class TestTextPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<TestTextPopupView, TestTextPopupViewModel> {
public:
    static constexpr const char* ViewId = "TestTextPopupView";

    TestTextPopupViewModel(std::string text, Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback), nullptr, -1), _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    // Changes only the stored string; a view that is already drawn keeps its old text until Draw
    // runs again.
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

class TestTextPopupView final
    : public Core::UI::ViewModel::BasePopupView<TestTextPopupView, TestTextPopupViewModel> {
public:
    // Editor data.
    Engine::Ref<Engine::Text> _text;

protected:
    // With no text component assigned or a null model, nothing is drawn and nothing is
    // dereferenced.
    void Draw(const std::shared_ptr<TestTextPopupViewModel>& model) override {
        if (auto* text = _text.Get(); text && model) text->SetText(model->Text());
    }
};

// A tab of a multi-tab popup showing one text.
class TestTextPopupViewModelProvider final
    : public Core::UI::ViewModel::BaseViewModelProvider<TestTextPopupView, TestTextPopupViewModel> {
public:
    // The view model is made once here, so later ViewModel() calls return the same shared
    // instance, with any text set on it since.
    explicit TestTextPopupViewModelProvider(std::string text)
        : _viewModel(std::make_shared<TestTextPopupViewModel>(std::move(text), nullptr)) {}

    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override { return _viewModel; }
    std::string View() override { return TestTextPopupViewModel::ViewId; }

private:
    std::shared_ptr<TestTextPopupViewModel> _viewModel;
};

}  // namespace Gameplay::Develop

#endif
