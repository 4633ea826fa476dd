/*
 * Declares the standard popups as pairs of a view-model, which holds the data, and a view, which
 * copies that data into its widgets when Draw runs. Both halves of a pair are passed to the same
 * kind of base template, so the two types know each other at compile time. Message and dialog
 * popups add nothing to their bases, while info, toast and exception popups add their own fields
 * and drawing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Generic/BasePopups.h"
#include "Engine/UI/RectTransform.h"
#include "UI/UIElements/Buttons.h"

namespace UI::UIElements::Popups {

using Core::UI::Generic::PopupHeaderIconType;

// Declared ahead because the view-models below name their view as a template argument before that
// view is defined.
class MessagePopupView;
class InfoPopupView;
class DialogPopupView;
class ToastPopupView;
class ExceptionPopupView;

// "GenericPopup" and the other message popups.
class MessagePopupViewModel
    : public Core::UI::Generic::BaseMessagePopupViewModel<MessagePopupView, MessagePopupViewModel> {
public:
    using BaseMessagePopupViewModel::BaseMessagePopupViewModel;
};

class MessagePopupView
    : public Core::UI::Generic::BaseMessagePopupView<MessagePopupView, MessagePopupViewModel> {};

// "InfoPopup": title, text, one button and a header icon.
class InfoPopupViewModel
    : public Core::UI::Generic::BaseMessagePopupViewModel<InfoPopupView, InfoPopupViewModel> {
public:
    // Text, callback and button label go to the base, while the title and the look stay here. The
    // strings and the callback are taken by value and moved, so a caller may pass temporaries.
    InfoPopupViewModel(std::string title, std::string text, Callback closeCallback, std::string okText,
                       PopupHeaderIconType iconType = PopupHeaderIconType::Info,
                       bool isTitleLocalized = false, bool isTextLocalized = false,
                       bool isActionTextLocalized = false, std::int32_t width = 1000,
                       bool closeOnBackground = true)
        : BaseMessagePopupViewModel(std::move(text), std::move(closeCallback), std::move(okText),
                                    isTextLocalized, isActionTextLocalized),
          Title(std::move(title)),
          IsTitleLocalized(isTitleLocalized),
          IconType(iconType),
          Width(width),
          CloseOnBackground(closeOnBackground) {}

    std::string Title;
    // Handed to SetText together with Title when the view draws.
    bool IsTitleLocalized;
    PopupHeaderIconType IconType;
    // Applied to the view's content rectangle along axis 0.
    std::int32_t Width;
    // When false, the view makes its background buttons non-interactable; the popup's own button
    // is not affected by it.
    bool CloseOnBackground;
};

class InfoPopupView : public Core::UI::Generic::BaseMessagePopupView<InfoPopupView, InfoPopupViewModel> {
public:
    Engine::Ref<Engine::Text> headerText;
    Engine::Ref<Core::UI::Generic::PopupHeaderIconView> popupHeaderIconView;
    Engine::Ref<Engine::RectTransform> content;
    // A list, since several background areas may close the popup; Draw gives them all the same
    // interactable state.
    std::vector<Engine::Ref<Engine::Button>> backgroundButtons;

protected:
    void Draw(const std::shared_ptr<InfoPopupViewModel>& model) override;
};

// "GenericDialog".
class DialogPopupViewModel
    : public Core::UI::Generic::BaseDialogPopupViewModel<DialogPopupView, DialogPopupViewModel> {
public:
    using BaseDialogPopupViewModel::BaseDialogPopupViewModel;
};

class DialogPopupView : public Core::UI::Generic::BaseDialogPopupView<DialogPopupView, DialogPopupViewModel> {
};

// "ToastPopup".
class ToastPopupViewModel
    : public Core::UI::Generic::BaseToastPopupViewModel<ToastPopupView, ToastPopupViewModel> {
public:
    // The translation of "toast_item_count" now, with the item name as {0} and the count as {1}.
    ToastPopupViewModel(const std::string& itemNameText, double itemCount, float time);
    // For a text that is already final: it is shown as given, with no translation or formatting.
    ToastPopupViewModel(std::string localizedToastText, float time)
        : BaseToastPopupViewModel(time), LocalizedToastText(std::move(localizedToastText)) {}

    // Both translate at the moment of the call and fall back to the term when there is no
    // translation.
    static std::string ItemCountLocalization();
    static std::string CopiedLocalization();

    std::string LocalizedToastText;
};

class ToastPopupView : public Core::UI::Generic::BaseToastPopupView<ToastPopupView, ToastPopupViewModel> {
public:
    Engine::Ref<Engine::Text> toastText;

protected:
    // The base draws first, also for a null model; the text is then left as it was.
    void Draw(const std::shared_ptr<ToastPopupViewModel>& model) override {
        BaseToastPopupView::Draw(model);
        if (model)
            if (auto* text = toastText.Get()) text->SetText(model->LocalizedToastText);
    }
};

// Carries a plain error text and derives from the general popup base, not from the message popup
// base used above.
class ExceptionPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<ExceptionPopupView, ExceptionPopupViewModel> {
public:
    ExceptionPopupViewModel(std::string exceptionText, Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback), nullptr, -1),
          exceptionText(std::move(exceptionText)) {}
    std::string exceptionText;
};

class ExceptionPopupView
    : public Core::UI::ViewModel::BasePopupView<ExceptionPopupView, ExceptionPopupViewModel> {
public:
    Engine::Ref<Engine::Text> _exceptionText;

protected:
    // Writes the text as it is, without a localization step; a null model or a missing label
    // changes nothing.
    void Draw(const std::shared_ptr<ExceptionPopupViewModel>& model) override {
        if (model)
            if (auto* text = _exceptionText.Get()) text->SetText(model->exceptionText);
    }
};

// Opens "InfoPopup" with the terms set on the button.
class OpenInfoPopupButton : public ActionButton {
public:
    // Read when the button is pressed, so a change made before the press shows in the next popup.
    std::string popupTitle;
    std::string popupText;
    std::string popupButton;

protected:
    void Execute() override;
};

}  // namespace UI::UIElements::Popups
