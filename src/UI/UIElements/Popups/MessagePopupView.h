/*
 * Carries the data of a one-button message from the caller to its view. The model is filled by its
 * constructor and offers only read access afterwards, so a different message needs a new model.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"

namespace UI::UIElements::Popups {

// The one-button message popup (UI framework). With the flags false, text and actionText are localization
// keys that the view translates; closeCallback may be empty.
class MessagePopupViewModel : public Core::UI::ViewModel::BaseViewModel {
public:
    // The strings and the callback are taken by value and moved in, so the caller's originals may
    // go away.
    MessagePopupViewModel(std::string text, std::function<void()> closeCallback, std::string actionText,
                          bool isTextLocalized, bool isActionTextLocalized)
        : _text(std::move(text)),
          _closeCallback(std::move(closeCallback)),
          _actionText(std::move(actionText)),
          _isTextLocalized(isTextLocalized),
          _isActionTextLocalized(isActionTextLocalized) {}

    const std::string& Text() const { return _text; }
    // Test it before calling: invoking an empty std::function throws std::bad_function_call.
    const std::function<void()>& CloseCallback() const { return _closeCallback; }
    const std::string& ActionText() const { return _actionText; }
    // True means Text is ready to show and must not be translated again; the button's text has its
    // own flag, so the two can differ.
    bool IsTextLocalized() const { return _isTextLocalized; }
    bool IsActionTextLocalized() const { return _isActionTextLocalized; }

private:
    std::string _text;
    std::function<void()> _closeCallback;
    std::string _actionText;
    bool _isTextLocalized;
    bool _isActionTextLocalized;
};

// Adds nothing to the base view, but gives this popup a type of its own.
class MessagePopupView : public Core::UI::ViewModel::BaseView<MessagePopupViewModel> {};

}  // namespace UI::UIElements::Popups
