/*
 * Runs a create action from a popup button and then hides the popup. The view owns the button and
 * its listener; a click reaches the view's ProcessClickCreate, which passes it to the bound
 * view-model, and the model runs its callback and asks the UI manager to hide the view. Both
 * templates take the concrete view and view-model as parameters, so the concrete classes at the
 * end add little more than a ViewId.
 */
#pragma once

// The popups of a player who has no recovery phrase ("DontHaveSecretWordsPopup") or no private key
// ("DontHavePrivateKeyPopup") to import: their create button plays as a guest instead. Main thread.

#include <functional>
#include <memory>
#include <utility>

#include "Core/App.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIComponents {

// A popup whose create button runs createCallback once, drops the callbacks and hides the popup.
template <class TView, class TViewModel>
class CreatePopupViewModel : public Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel> {
public:
    using typename Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel>::Callback;

    // The parameter hides the member of the same name, so the move in the initializer takes from
    // the argument.
    CreatePopupViewModel(Callback closeCallback, Callback createCallback)
        : Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel>(std::move(closeCallback)),
          createCallback(std::move(createCallback)) {}

    virtual void ProcessClickCreate() {
        // Taken out before the call, so a second click, or one raised from inside the callback,
        // finds nothing to run. A moved-from std::function has no guaranteed state, hence the
        // explicit null.
        auto callback = std::move(createCallback);
        createCallback = nullptr;
        if (callback) callback();
        ClearCallbacks();
        if (auto ui = Core::App::UIManager()) ui->ViewHide(this->View());
    }
    void ClearCallbacks() override {
        Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel>::ClearCallbacks();
        createCallback = nullptr;
    }

    Callback createCallback;
};

// Draws nothing of its view-model; its create button calls ProcessClickCreate while it is bound.
template <class TView, class TViewModel>
class CreatePopupView : public Core::UI::ViewModel::BasePopupView<TView, TViewModel> {
public:
    Engine::Ref<Engine::Button> createButton;

    void ProcessClickCreate() {
        // A click while no model is bound does nothing.
        if (auto model = this->Target()) model->ProcessClickCreate();
    }

protected:
    void Draw(const std::shared_ptr<TViewModel>&) override {}
    void OnSubscribe() override {
        Core::UI::ViewModel::BasePopupView<TView, TViewModel>::OnSubscribe();
        if (auto* button = createButton.Get()) button->OnClick().AddListener(_create);
    }
    void OnUnsubscribe() override {
        Core::UI::ViewModel::BasePopupView<TView, TViewModel>::OnUnsubscribe();
        if (auto* button = createButton.Get()) button->OnClick().RemoveListener(_create);
    }

private:
    // The same object goes to AddListener and RemoveListener, so unsubscribing removes exactly
    // what was added. It captures this and must not stay on the button after the view is gone.
    Engine::Action<> _create{[this] { ProcessClickCreate(); }};
};

// Declared ahead because the view-model names the view as a template argument before the view is
// defined.
class DontHaveSecretWordsPopupView;
class DontHaveSecretWordsPopupViewModel final
    : public CreatePopupViewModel<DontHaveSecretWordsPopupView, DontHaveSecretWordsPopupViewModel> {
public:
    static constexpr const char* ViewId = "DontHaveSecretWordsPopup";
    using CreatePopupViewModel::CreatePopupViewModel;
};
class DontHaveSecretWordsPopupView final
    : public CreatePopupView<DontHaveSecretWordsPopupView, DontHaveSecretWordsPopupViewModel> {};

class DontHavePrivateKeyPopupView;
class DontHavePrivateKeyPopupViewModel final
    : public CreatePopupViewModel<DontHavePrivateKeyPopupView, DontHavePrivateKeyPopupViewModel> {
public:
    static constexpr const char* ViewId = "DontHavePrivateKeyPopup";
    using CreatePopupViewModel::CreatePopupViewModel;
};
class DontHavePrivateKeyPopupView final
    : public CreatePopupView<DontHavePrivateKeyPopupView, DontHavePrivateKeyPopupViewModel> {};

}  // namespace Meta::AccountManager::UIComponents
