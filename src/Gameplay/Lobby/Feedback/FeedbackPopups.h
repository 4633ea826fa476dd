#pragma once

// The feedback popups that the log service opens. The lobby subsystem owns them and grows their views
// (text fields, rating stars, buttons); the models here are what the log service relies on.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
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

    // The popup's send button.
    void Send(const FeedbackData& data) {
        if (auto callback = _sendCallback) callback(data);
    }

    void ClearCallbacks() override {
        BasePopupViewModel::ClearCallbacks();
        _sendCallback = nullptr;
    }

private:
    SendCallback _sendCallback;
};

class SendFeedbackPopupView
    : public Core::UI::ViewModel::BasePopupView<SendFeedbackPopupView, SendFeedbackPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<SendFeedbackPopupViewModel>&) override {}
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
