/*
 * Runs the feedback form: typing switches the send button on or off, and a tap passes both texts
 * through the view model to the opener's callback.
 */
#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"

#include "Core/App.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Feedback {

// The callback is moved to a local first because ClearCallbacks empties the member. Clearing
// before ViewHide keeps the hide from running the close callback, and a second tap finds nothing
// to send.
void SendFeedbackPopupViewModel::ProcessClickSend(const std::string& message, const std::string& contact) {
    auto send = std::move(_sendCallback);
    ClearCallbacks();
    if (auto ui = Core::App::UIManager()) ui->ViewHide(View());
    if (send) send(FeedbackData{message, contact});
}

void SendFeedbackPopupView::Draw(const std::shared_ptr<SendFeedbackPopupViewModel>&) {
    // Clearing without notifying raises no change event, so the button has to be disabled by hand
    // below.
    if (auto* input = _feedbackInput.Get()) input->SetTextWithoutNotify("");
    if (auto* input = _contactInput.Get()) input->SetTextWithoutNotify("");
    if (auto* yes = _yesButton.Get()) yes->SetInteractable(false);
}

void SendFeedbackPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* input = _feedbackInput.Get()) {
        input->OnValueChanged().AddListener(_feedbackChanged);
        input->OnSubmit().AddListener(_feedbackChanged);
    }
    if (auto* yes = _yesButton.Get()) yes->OnClick().AddListener(_sendClicked);
}

void SendFeedbackPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    // Mirrors OnSubscribe with the same action members, which is what lets the listeners be found
    // again.
    if (auto* input = _feedbackInput.Get()) {
        input->OnValueChanged().RemoveListener(_feedbackChanged);
        input->OnSubmit().RemoveListener(_feedbackChanged);
    }
    if (auto* yes = _yesButton.Get()) yes->OnClick().RemoveListener(_sendClicked);
}

void SendFeedbackPopupView::OnFeedbackChanged(const std::string& text) {
    // Only emptiness counts: a single space enables the button.
    if (auto* yes = _yesButton.Get()) yes->SetInteractable(!text.empty());
}

void SendFeedbackPopupView::OnClickSend() {
    auto model = Target();
    if (!model) return;
    const auto* feedback = _feedbackInput.Get();
    const auto* contact = _contactInput.Get();
    // A missing field is sent as empty text.
    model->ProcessClickSend(feedback ? feedback->GetText() : std::string(),
                            contact ? contact->GetText() : std::string());
}

}  // namespace Gameplay::Lobby::Feedback
