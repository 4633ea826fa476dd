#pragma once

#include <memory>

#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Gameplay/Mail/IMailEnvironment.h"
#include "Gameplay/Mail/IMailService.h"

namespace Gameplay::Mail::UI {

class MailMessagePopupView;

// One mail opened from the list: its text, its reward and the delete button. Main thread.
class MailMessagePopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<MailMessagePopupView, MailMessagePopupViewModel> {
public:
    static constexpr const char* ViewId = "MailMessagePopupView";

    // std::invalid_argument without the message, the service or the environment.
    MailMessagePopupViewModel(MailMessagePtr message, std::shared_ptr<IMailService> mailService,
                              std::shared_ptr<IMailEnvironment> environment);

    const MailMessagePtr& MailMessage() const { return _message; }

    // The repeatable token reward leads to the play-to-earn page; another reward is taken; else nothing.
    void ProcessClickGetRewardButton();
    // Takes the reward (not awaited); the popup stays open.
    void ProcessClickGetStandardReward();
    // The play-to-earn page of the profile with the mail screen hidden, then this popup closes.
    void ProcessClickGetZylReward();
    // Deletes the mail (not awaited) and closes this popup.
    void ProcessClickDeleteMessageButton();

private:
    MailMessagePtr _message;
    std::shared_ptr<IMailService> _mailService;
    std::shared_ptr<IMailEnvironment> _environment;
};

}  // namespace Gameplay::Mail::UI
