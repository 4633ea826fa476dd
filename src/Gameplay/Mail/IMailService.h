#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Gameplay/Mail/MailMessage.h"
#include "Network/GameShared/Mail/Data/MailCategory.h"
#include "Network/GameShared/Mail/Data/TextWithParameters.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Mail {

using MailMessagePtr = std::shared_ptr<MailMessage>;
using UnreadCounter = Utils::ObservableVars::Observable<std::int32_t>;

// The client's copy of the player's mailbox: loaded whole when gameplay starts, topped up when the server
// announces new mail, with unread counters per category and the player's actions applied locally first.
// A gameplay service made by the gameplay services table; implemented by MailService. Main thread.
class IMailService : public ::Core::IDisposable {
public:
    // Raised after a fetch has been merged and after a local delete.
    Engine::Event<> OnMessagesUpdated;

    // The mailbox in order of arrival; valid until the next fetch or delete.
    virtual const std::vector<MailMessagePtr>& Messages() const = 0;
    // The first full load; fails with the server's error.
    virtual Tasks::Task<void> Initialize(Tasks::CancellationToken token) = 0;
    // Waits (behind the loading overlay) for a running fetch, then opens the lobby's mail tab.
    virtual Tasks::Task<void> OpenMailPopupView() = 0;
    // The action is applied locally at once; a refusal of the server is answered with a full load. An id
    // not in the mailbox does nothing.
    virtual Tasks::Task<void> SetMailRead(std::int64_t messageId) = 0;
    virtual Tasks::Task<void> TakeMailReward(std::int64_t messageId) = 0;
    virtual Tasks::Task<void> DeleteMail(std::int64_t messageId) = 0;
    // Asks the server to send the player a mail; it arrives like any other.
    virtual Tasks::Task<void> SendLocalMessage(GameShared::Mail::Data::MailCategory mailCategory,
                                               GameShared::Mail::Data::TextWithParameters title,
                                               GameShared::Mail::Data::TextWithParameters body) = 0;
    // Shows the message popup of that mail; nothing for an id not in the mailbox.
    virtual void OpenMailMessagePopupView(std::int64_t messageId) = 0;
    // The unread counter of the category (made at 0 when missing); the same object every time.
    virtual std::shared_ptr<UnreadCounter> GetOrCreateUnreadCountByCategory(MailCategoryType type) = 0;
    // Inbox: every mail; Allies, Events, Rewards, Lair, Other: the mail of that category in mailbox order;
    // Starred, Quests, Thrash: none. std::out_of_range ("categoryType") for a value outside the enumeration.
    virtual std::optional<std::vector<MailMessagePtr>> GetMessagesByCategory(MailCategoryType type) const = 0;
};

}  // namespace Gameplay::Mail
