#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/ClientEnums/SoundId.h"
#include "Network/GameShared/Mail/Data/MailCategory.h"
#include "Network/GameShared/Mail/Data/MailMessageDto.h"
#include "Network/GameShared/Mail/Data/TextWithParameters.h"
#include "Tasks/Task.h"

namespace Gameplay::Mail::UI {
class MailMessagePopupViewModel;
#if RV_DEVELOPER_COMMANDS
class TestSendMailPopupViewModel;
#endif
}  // namespace Gameplay::Mail::UI

namespace Gameplay::Mail {

// What the mail reaches outside itself: the game server's mail calls, the player's progress and reward
// grant, the sound bus, and the screens (loading overlay, lobby tabs, popups). AppMailEnvironment is the
// running app's. Main thread.
class IMailEnvironment {
public:
    virtual ~IMailEnvironment() = default;

    // ---- the server: a refused call raises ExceptionWithCode ----
    virtual Tasks::Task<std::vector<GameShared::Mail::Data::MailMessageDto>> GetMailMessagesAsync(
        std::int64_t lastKnownMailId) = 0;
    virtual Tasks::Task<void> SetMailReadAsync(std::int64_t mailId) = 0;
    virtual Tasks::Task<void> TakeMailRewardAsync(std::int64_t mailId) = 0;
    virtual Tasks::Task<void> DeleteMailAsync(std::int64_t mailId) = 0;
    virtual Tasks::Task<void> SendLocalMailAsync(GameShared::Mail::Data::MailCategory category,
                                                 GameShared::Mail::Data::TextWithParameters title,
                                                 GameShared::Mail::Data::TextWithParameters body) = 0;

    // ---- the player ----
    // Reloads the progress from the server into the player model.
    virtual Tasks::Task<void> RefreshPlayerProgressAsync() = 0;
    // Grants items the server has granted, with the reward notice; not awaited.
    virtual void GiveReward(const std::vector<Items::InventoryItemPair>& items) = 0;
    virtual void PlaySound(Core::Media::SoundId sound) = 0;

    // ---- the screens ----
    // Shows the loading overlay; the returned action hides it again.
    virtual std::function<void()> ShowLoading() = 0;
    // Switches the lobby's tab bar to the mail tab.
    virtual void OpenMailTab() = 0;
    virtual void ShowMailMessagePopup(std::shared_ptr<UI::MailMessagePopupViewModel> viewModel) = 0;
    // The play-to-earn page of the profile tab, with the mail screen hidden.
    virtual void OpenPlayToEarnPage() = 0;
#if RV_DEVELOPER_COMMANDS
    virtual void ShowTestSendMailPopup(std::shared_ptr<UI::TestSendMailPopupViewModel> viewModel) = 0;
#endif
};

}  // namespace Gameplay::Mail
