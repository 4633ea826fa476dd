/*
 * Carries out the message popup's button clicks, passing them to the mail service or the
 * environment; service calls are not awaited, so the popup never waits for the server.
 */
#include "Gameplay/Mail/UI/MailMessagePopupViewModel.h"

#include <stdexcept>
#include <utility>

namespace Gameplay::Mail::UI {

MailMessagePopupViewModel::MailMessagePopupViewModel(MailMessagePtr message,
                                                     std::shared_ptr<IMailService> mailService,
                                                     std::shared_ptr<IMailEnvironment> environment)
    : BasePopupViewModel(nullptr),
      _message(std::move(message)),
      _mailService(std::move(mailService)),
      _environment(std::move(environment)) {
    // Checks the members, not the parameters, which have been moved from by now. The click
    // handlers rely on this and use all three without a null check.
    if (!_message || !_mailService || !_environment)
        throw std::invalid_argument(
            "MailMessagePopupViewModel without its message, mail service or environment");
}

void MailMessagePopupViewModel::ProcessClickGetRewardButton() {
    // Tested first, so a mail that has both kinds of reward goes to the page and its reward object
    // is not taken here.
    if (_message->IsZylReward())
        ProcessClickGetZylReward();
    else if (_message->Reward())
        ProcessClickGetStandardReward();
}

void MailMessagePopupViewModel::ProcessClickGetStandardReward() {
    _mailService->TakeMailReward(_message->Id()).Forget();
}

void MailMessagePopupViewModel::ProcessClickGetZylReward() {
    _environment->OpenPlayToEarnPage();
    ProcessClickClose();
}

void MailMessagePopupViewModel::ProcessClickDeleteMessageButton() {
    _mailService->DeleteMail(_message->Id()).Forget();
    ProcessClickClose();
}

}  // namespace Gameplay::Mail::UI
