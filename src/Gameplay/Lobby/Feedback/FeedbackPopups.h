#pragma once

// The feedback popups that the log service opens: the form with its message and optional contact, and the
// thank-you popup. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Gameplay/Lobby/Feedback/FeedbackData.h"

namespace Gameplay::Lobby::Feedback {

class SendFeedbackPopupView;
class ThanksForFeedbackPopupView;

// "SendFeedbackPopupView": closeCallback is the opener's completion callback; sendCallback gets what the
// player typed when they send it.
class SendFeedbackPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<SendFeedbackPopupView, SendFeedbackPopupViewModel> {
public:
    using SendCallback = std::function<void(const FeedbackData&)>;

    SendFeedbackPopupViewModel(Callback closeCallback, SendCallback sendCallback)
        : BasePopupViewModel(std::move(closeCallback)), _sendCallback(std::move(sendCallback)) {}

    // Hands the texts on without closing the popup.
    void Send(const FeedbackData& data) {
        if (auto callback = _sendCallback) callback(data);
    }
    // The send button: hands the texts on, drops every callback (closing later runs nothing) and hides
    // the popup.
    void ProcessClickSend(const std::string& message, const std::string& contact);

    void ClearCallbacks() override {
        BasePopupViewModel::ClearCallbacks();
        _sendCallback = nullptr;
    }

private:
    SendCallback _sendCallback;
};

// Each showing starts with both fields empty; the send button takes a tap once the message is not empty
// (the contact is optional).
class SendFeedbackPopupView
    : public Core::UI::ViewModel::BasePopupView<SendFeedbackPopupView, SendFeedbackPopupViewModel> {
public:
    Engine::Ref<Engine::Button> _yesButton;
    Engine::Ref<Engine::InputField> _feedbackInput;
    Engine::Ref<Engine::InputField> _contactInput;

protected:
    void Draw(const std::shared_ptr<SendFeedbackPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnFeedbackChanged(const std::string& text);
    void OnClickSend();

    Engine::Action<const std::string&> _feedbackChanged{
        [this](const std::string& t) { OnFeedbackChanged(t); }};
    Engine::Action<> _sendClicked{[this] { OnClickSend(); }};
};

// "ThanksForFeedbackPopupView": the thank-you popup; closeCallback is the opener's completion callback.
class ThanksForFeedbackPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<ThanksForFeedbackPopupView,
                                                     ThanksForFeedbackPopupViewModel> {
public:
    explicit ThanksForFeedbackPopupViewModel(Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback)) {}
};

class ThanksForFeedbackPopupView
    : public Core::UI::ViewModel::BasePopupView<ThanksForFeedbackPopupView, ThanksForFeedbackPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<ThanksForFeedbackPopupViewModel>&) override {}
};

}  // namespace Gameplay::Lobby::Feedback
