/*
 * Supplies the shared view models and views for three kinds of popup: a message, a yes/no dialog
 * built on it, and a toast that closes itself. A view model carries the texts, flags and
 * callbacks, and the view's Draw copies them into the engine objects. Clicks go the other way,
 * from a button through the dialog view to its bound model, which runs the answer and hides the
 * view. A view can be used for one model after another, so Draw has to set again whatever an
 * earlier model may have changed.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/UI/Generic/PopupText.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "UI/UIElements/PopupHeaderIconView.h"
#include "Utils/TimerTool.h"

namespace Core::UI::Generic {

using ::UI::UIElements::PopupHeaderIconType;
using ::UI::UIElements::PopupHeaderIconView;

// A popup with a text and one action button. Flags: true = final text, false = a term to translate.
template <class TView, class TViewModel>
class BaseMessagePopupViewModel : public ViewModel::BasePopupViewModel<TView, TViewModel> {
public:
    using typename ViewModel::BasePopupViewModel<TView, TViewModel>::Callback;

    // Both flags default to false, so plain strings passed without them are taken as terms to
    // translate.
    BaseMessagePopupViewModel(std::string text, Callback closeCallback, std::string actionText,
                              bool isTextLocalized = false, bool isActionTextLocalized = false)
        : ViewModel::BasePopupViewModel<TView, TViewModel>(std::move(closeCallback), nullptr, -1),
          Text(std::move(text)),
          IsTextLocalized(isTextLocalized),
          ActionText(std::move(actionText)),
          IsActionTextLocalized(isActionTextLocalized) {}

    std::string Text;
    bool IsTextLocalized;
    std::string ActionText;
    bool IsActionTextLocalized;
};

// Writes the model's two texts into the layout. Either reference may be empty, in which case
// SetPopupText is handed null.
template <class TView, class TViewModel>
class BaseMessagePopupView : public ViewModel::BasePopupView<TView, TViewModel> {
public:
    Engine::Ref<Engine::Text> popupText;
    Engine::Ref<Engine::Text> actionText;

    static void SetText(Engine::Text* target, const std::string& text, bool setActive, bool isLocalized) {
        SetPopupText(target, text, setActive, isLocalized);
    }

protected:
    void Draw(const std::shared_ptr<TViewModel>& model) override {
        // Redraw also runs with nothing bound, and then there is no model to read.
        if (!model) return;
        SetText(popupText.Get(), model->Text, false, model->IsTextLocalized);
        SetText(actionText.Get(), model->ActionText, false, model->IsActionTextLocalized);
    }
};

// A yes/no question. Each answer runs its callback once, drops every callback and hides the view directly
// (it stays filed under its categories); the close callback is not run by an answer.
template <class TView, class TViewModel>
class BaseDialogPopupViewModel : public BaseMessagePopupViewModel<TView, TViewModel> {
public:
    using typename BaseMessagePopupViewModel<TView, TViewModel>::Callback;

    // The four texts of a question as one value, so that a fixed set can be kept and passed to
    // many dialogs.
    struct BaseDialogPopupTexts {
        BaseDialogPopupTexts() = default;
        BaseDialogPopupTexts(std::string title, std::string text, std::string yesText, std::string noText)
            : _title(std::move(title)),
              _text(std::move(text)),
              _yesText(std::move(yesText)),
              _noText(std::move(noText)) {}
        const std::string& title() const { return _title; }
        const std::string& text() const { return _text; }
        const std::string& yesText() const { return _yesText; }
        const std::string& noText() const { return _noText; }

    private:
        std::string _title, _text, _yesText, _noText;
    };

    // These are terms, not final texts, so the four localized flags must keep their default of
    // false when this set is used.
    static inline const BaseDialogPopupTexts NoCurrencyTexts{
        "popup/dialog_no_currency_title", "popup/dialog_no_currency_text", "popup/dialog_no_currency_yes",
        "popup/dialog_no_currency_no"};

    // The yes text is stored as the base's ActionText and its flag as IsActionTextLocalized; only
    // the title and the no text get fields of their own. Mind the order of the callbacks: close,
    // no, yes.
    BaseDialogPopupViewModel(std::string title, std::string text, Callback closeCallback, Callback noCallback,
                             std::string noText, Callback yesCallback, std::string yesText,
                             bool visibleYesButton = true, bool visibleNoButton = true,
                             PopupHeaderIconType iconType = PopupHeaderIconType::Confirmation,
                             bool isTitleLocalized = false, bool isTextLocalized = false,
                             bool isYesTextLocalized = false, bool isNoTextLocalized = false)
        : BaseMessagePopupViewModel<TView, TViewModel>(std::move(text), std::move(closeCallback),
                                                       std::move(yesText), isTextLocalized,
                                                       isYesTextLocalized),
          title(std::move(title)),
          isTitleLocalized(isTitleLocalized),
          noText(std::move(noText)),
          isNoTextLocalized(isNoTextLocalized),
          visibleYesButton(visibleYesButton),
          visibleNoButton(visibleNoButton),
          iconType(iconType),
          _noCallback(std::move(noCallback)),
          _yesCallback(std::move(yesCallback)) {}

    // Hands everything to the constructor above. The texts are copied out of the set, so a shared
    // one such as NoCurrencyTexts stays intact.
    BaseDialogPopupViewModel(const BaseDialogPopupTexts& texts, Callback closeCallback, Callback noCallback,
                             Callback yesCallback, bool visibleYesButton = true, bool visibleNoButton = true,
                             PopupHeaderIconType iconType = PopupHeaderIconType::Confirmation,
                             bool isTitleLocalized = false, bool isTextLocalized = false,
                             bool isYesTextLocalized = false, bool isNoTextLocalized = false)
        : BaseDialogPopupViewModel(texts.title(), texts.text(), std::move(closeCallback),
                                   std::move(noCallback), texts.noText(), std::move(yesCallback),
                                   texts.yesText(), visibleYesButton, visibleNoButton, iconType,
                                   isTitleLocalized, isTextLocalized, isYesTextLocalized, isNoTextLocalized) {
    }

    std::string title;
    bool isTitleLocalized;
    std::string noText;
    bool isNoTextLocalized;
    // Show or hide the button's object only; ProcessClickYes and ProcessClickNo do not look at
    // these flags.
    bool visibleYesButton;
    bool visibleNoButton;
    PopupHeaderIconType iconType;

    void ProcessClickYes() { Answer(_yesCallback); }
    void ProcessClickNo() { Answer(_noCallback); }

    // Extends the base's clearing to both answers, so that afterwards the model no longer holds on
    // to anything the answer callbacks captured.
    void ClearCallbacks() override {
        BaseMessagePopupViewModel<TView, TViewModel>::ClearCallbacks();
        _noCallback = nullptr;
        _yesCallback = nullptr;
    }

private:
    void Answer(const Callback& which) {
        // The argument refers to the member that ClearCallbacks sets to null, so a copy is run:
        // the function stays alive even if the callback itself leads to ClearCallbacks.
        auto callback = which;
        // An answer without a callback is valid and still closes the dialog. If the callback
        // throws, the two steps below are skipped, so the dialog stays open with its callbacks in
        // place.
        if (callback) callback();
        ClearCallbacks();
        // Comes after the clearing, so that whatever hiding sets off finds no callback left to
        // run. A model without a view has nothing to hide.
        if (auto* view = ViewModel::BaseViewModel<>::View()) view->Hide();
    }

    Callback _noCallback;
    Callback _yesCallback;
};

// Adds the title, the no button and the icon to the message view. The inherited actionText serves
// as the label of the yes button.
template <class TView, class TViewModel>
class BaseDialogPopupView : public BaseMessagePopupView<TView, TViewModel> {
public:
    Engine::Ref<Engine::Button> noButton;
    Engine::Ref<Engine::Button> yesButton;
    Engine::Ref<Engine::Text> headerText;
    Engine::Ref<Engine::Text> cancelButtonText;
    Engine::Ref<PopupHeaderIconView> popupHeaderIconView;  // optional

    void ProcessClickYes() {
        // The local shared pointer keeps the model alive through the answer: hiding the view can
        // unbind it, which drops the view's own reference in the middle of the call.
        if (auto model = this->Target()) model->ProcessClickYes();
    }
    void ProcessClickNo() {
        if (auto model = this->Target()) model->ProcessClickNo();
    }

protected:
    // An empty text keeps the layout's own term, also when this cached view showed another question
    // before.
    void Draw(const std::shared_ptr<TViewModel>& model) override {
        // The base's Draw is not called: it would write the message and the yes text without the
        // fallback to the layout's terms.
        if (!model) return;
        // The terms must be read before the first text is written and only once, as later the
        // texts may carry what an earlier question put there. For example, if the first question
        // sets its own no text and the second leaves it empty, the second gets _layoutNoText back.
        if (!_layoutTermsRead) {
            _layoutTermsRead = true;
            _layoutText = LayoutTerm(this->popupText.Get());
            _layoutYesText = LayoutTerm(this->actionText.Get());
            _layoutNoText = LayoutTerm(cancelButtonText.Get());
            _layoutTitle = LayoutTerm(headerText.Get());
        }
        SetTextOrLayout(this->popupText.Get(), model->Text, model->IsTextLocalized, _layoutText);
        SetTextOrLayout(this->actionText.Get(), model->ActionText, model->IsActionTextLocalized,
                        _layoutYesText);
        // No title and none in the layout hides the header.
        if (model->title.empty() && !_layoutTitle.empty()) {
            // The layout's title is a term, so it is passed as not localized, whatever the model's
            // isTitleLocalized says.
            this->SetText(headerText.Get(), _layoutTitle, true, false);
        } else {
            this->SetText(headerText.Get(), model->title, true, model->isTitleLocalized);
        }
        SetTextOrLayout(cancelButtonText.Get(), model->noText, model->isNoTextLocalized, _layoutNoText);
        // Set in both directions on each draw, so a button hidden for one question comes back for
        // the next.
        if (auto* button = noButton.Get()) button->GetGameObject()->SetActive(model->visibleNoButton);
        if (auto* button = yesButton.Get()) button->GetGameObject()->SetActive(model->visibleYesButton);
        if (auto* icons = popupHeaderIconView.Get()) icons->SetActiveIcon(model->iconType);
    }

    void OnSubscribe() override {
        BaseMessagePopupView<TView, TViewModel>::OnSubscribe();
        // Adds the same member action that OnUnsubscribe removes; a lambda written here on the
        // spot could not be named again for the removal.
        if (auto* button = noButton.Get()) button->OnClick().AddListener(_no);
        if (auto* button = yesButton.Get()) button->OnClick().AddListener(_yes);
    }
    void OnUnsubscribe() override {
        BaseMessagePopupView<TView, TViewModel>::OnUnsubscribe();
        if (auto* button = noButton.Get()) button->OnClick().RemoveListener(_no);
        if (auto* button = yesButton.Get()) button->OnClick().RemoveListener(_yes);
    }

private:
    // Gives an empty string when there is no text object or it has no Localize component, which
    // the callers treat as having no layout term.
    static std::string LayoutTerm(Engine::Text* target) {
        if (target == nullptr) return {};
        auto* localize = target->GetGameObject()->template GetComponent<Engine::Localize>();
        return localize != nullptr ? localize->Term() : std::string();
    }
    // The model's text wins and is read according to its flag; the layout's term stands in for an
    // empty text and is always translated. With neither, nothing is written.
    static void SetTextOrLayout(Engine::Text* target, const std::string& text, bool isLocalized,
                                const std::string& layoutTerm) {
        if (!text.empty()) {
            SetPopupText(target, text, false, isLocalized);
        } else if (!layoutTerm.empty()) {
            SetPopupText(target, layoutTerm, false, false);
        }
    }

    bool _layoutTermsRead = false;
    std::string _layoutText, _layoutYesText, _layoutNoText, _layoutTitle;
    // These capture this, so they are valid only as long as the view stays at its address.
    Engine::Action<> _no{[this] { ProcessClickNo(); }};
    Engine::Action<> _yes{[this] { ProcessClickYes(); }};
};

// A short message that closes itself after Time of game time and never blocks input.
template <class TView, class TViewModel>
class BaseToastPopupViewModel : public ViewModel::BasePopupViewModel<TView, TViewModel> {
public:
    // The time is in seconds and may have a fraction: 2.5 stands for two and a half seconds. No
    // close callback is passed on, so a toast has none to run when it ends.
    explicit BaseToastPopupViewModel(float time)
        : ViewModel::BasePopupViewModel<TView, TViewModel>(nullptr, nullptr, -1),
          Time(std::chrono::duration_cast<Utils::TimeSpan>(std::chrono::duration<double>(time))) {}

    Utils::TimeSpan Time;
};

// Owns the timer that ends the toast. Draw starts it, OnHide stops it and OnDestroy gives it up
// for good.
template <class TView, class TViewModel>
class BaseToastPopupView : public ViewModel::BasePopupView<TView, TViewModel> {
public:
    bool IsBlock() const override { return false; }

protected:
    // Counts in whole seconds of game time; drawing again restarts the count.
    void Draw(const std::shared_ptr<TViewModel>& model) override {
        // The timer is null once OnDestroy has run, so a draw after that starts nothing.
        if (!model || !_showTimer) return;
        // The callback holds a plain this, so the count must not outlive the view; the token ties
        // it to the view's destruction, besides the explicit stops in OnHide and OnDestroy.
        _showTimer->Start(
            model->Time, [this] { this->ProcessClickClose(); }, this->DestroyCancellationToken());
    }

    void OnHide() override {
        ViewModel::BasePopupView<TView, TViewModel>::OnHide();
        // Without this, a toast hidden early would leave its count running, and the late close
        // could hit the view while it shows a newer model.
        if (_showTimer) _showTimer->Stop();
    }

    void OnDestroy() override {
        ViewModel::BasePopupView<TView, TViewModel>::OnDestroy();
        // The base goes first, while the timer still exists. Resetting the pointer afterwards
        // makes the null checks in Draw and OnHide hold for calls that come later.
        if (_showTimer) {
            _showTimer->Stop();
            _showTimer->Dispose();
            _showTimer.reset();
        }
    }

private:
    std::unique_ptr<Utils::TimerTool> _showTimer = std::make_unique<Utils::TimerTool>();
};

}  // namespace Core::UI::Generic
