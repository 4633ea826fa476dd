#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Mail/IMailEnvironment.h"

namespace Gameplay::Lobby::Navigation {
class NavigationPanel;
}

namespace Gameplay::Mail {

// The mail's world in the running app: the app's game network, progress, message bus and screen manager
// at each call, the session's reward grant and the lobby's tab bar.
class AppMailEnvironment final : public IMailEnvironment {
public:
    struct Parts {
        // The session's local grant with the reward notice; empty: nothing is granted locally.
        std::function<void(const std::vector<Items::InventoryItemPair>&)> giveReward;
        // The lobby's tab bar; empty or nullptr: no tab switch.
        std::function<Lobby::Navigation::NavigationPanel*()> navigationPanel;
    };

    explicit AppMailEnvironment(Parts parts);

    // std::logic_error without a game network manager.
    Tasks::Task<std::vector<GameShared::Mail::Data::MailMessageDto>> GetMailMessagesAsync(
        std::int64_t lastKnownMailId) override;
    Tasks::Task<void> SetMailReadAsync(std::int64_t mailId) override;
    Tasks::Task<void> TakeMailRewardAsync(std::int64_t mailId) override;
    Tasks::Task<void> DeleteMailAsync(std::int64_t mailId) override;
    Tasks::Task<void> SendLocalMailAsync(GameShared::Mail::Data::MailCategory category,
                                         GameShared::Mail::Data::TextWithParameters title,
                                         GameShared::Mail::Data::TextWithParameters body) override;

    Tasks::Task<void> RefreshPlayerProgressAsync() override;
    void GiveReward(const std::vector<Items::InventoryItemPair>& items) override;
    // Nothing without a message bus.
    void PlaySound(Core::Media::SoundId sound) override;

    // "loading" on a transparent background; nothing without a screen manager.
    std::function<void()> ShowLoading() override;
    void OpenMailTab() override;
    void ShowMailMessagePopup(std::shared_ptr<UI::MailMessagePopupViewModel> viewModel) override;
    void OpenPlayToEarnPage() override;
#if RV_DEVELOPER_COMMANDS
    void ShowTestSendMailPopup(std::shared_ptr<UI::TestSendMailPopupViewModel> viewModel) override;
#endif

private:
    Lobby::Navigation::NavigationPanel* NavigationPanel() const;

    Parts _parts;
};

}  // namespace Gameplay::Mail
