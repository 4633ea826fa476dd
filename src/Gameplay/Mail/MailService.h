#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Gameplay/Mail/IMailEnvironment.h"
#include "Gameplay/Mail/IMailService.h"
#include "Gameplay/Mail/MailModuleConfig.h"
#include "Network/GameShared/Mail/Message/MailIncomingMessage.h"
#include "Tasks/Cancellation.h"

namespace Meta::NetworkManager::Messages {
class NetworkMessageManager;
}

namespace Gameplay::Mail {

// The mailbox (see IMailService). Fetches run one at a time, each asking for the mail after the highest
// id the server has sent since the last full load; actions change the local copy first and answer a
// refusal of the server with a full load. Made by the gameplay services table with std::make_shared.
// Main thread.
class MailService final : public IMailService, public std::enable_shared_from_this<MailService> {
public:
    struct Dependencies {
        std::shared_ptr<IMailEnvironment> environment;  // required
        // Where push 70 is subscribed; nullptr: no push arrives. Must outlive the service.
        Meta::NetworkManager::Messages::NetworkMessageManager* networkMessages = nullptr;
        // The mail's configuration; nullptr: no sound for new mail.
        std::shared_ptr<const MailModuleConfig> config;
        // The application lifetime: a delayed fetch stops when it is cancelled.
        Tasks::CancellationToken lifetimeToken;
    };

    // Subscribes to push 70. std::invalid_argument without the environment.
    explicit MailService(Dependencies dependencies);
    ~MailService() override;
    MailService(const MailService&) = delete;
    MailService& operator=(const MailService&) = delete;

    // Removes the push subscription.
    void Dispose() override;

    const std::vector<MailMessagePtr>& Messages() const override { return _mailMessages; }
    Tasks::Task<void> Initialize(Tasks::CancellationToken token) override;
    Tasks::Task<void> OpenMailPopupView() override;
    Tasks::Task<void> SetMailRead(std::int64_t messageId) override;
    Tasks::Task<void> TakeMailReward(std::int64_t messageId) override;
    Tasks::Task<void> DeleteMail(std::int64_t messageId) override;
    Tasks::Task<void> SendLocalMessage(GameShared::Mail::Data::MailCategory mailCategory,
                                       GameShared::Mail::Data::TextWithParameters title,
                                       GameShared::Mail::Data::TextWithParameters body) override;
    void OpenMailMessagePopupView(std::int64_t messageId) override;
    std::shared_ptr<UnreadCounter> GetOrCreateUnreadCountByCategory(MailCategoryType type) override;
    std::optional<std::vector<MailMessagePtr>> GetMessagesByCategory(MailCategoryType type) const override;

    // A fetch of the mail after the highest id received, after delay milliseconds (at least 1: waited on
    // the frame clock, and dropped when the application is shutting down). A server error ends it with
    // that error.
    Tasks::Task<void> RefreshMailMessages(int delay);
    // The full load: waits for a running fetch, forgets the mailbox (the counter objects stay, at 0) and
    // fetches it whole.
    Tasks::Task<void> SynchronizeMessagesWithBackend();
    // Merges one record by id: a known mail takes only the record's flags.
    void AddMessage(const GameShared::Mail::Data::MailMessageDto& record);
    // Push 70: the new-mail sound and a fetch (not awaited).
    void OnMailMessageReceived(const GameShared::Mail::Message::MailIncomingMessage& message);

    // What the mail screens are made with.
    const std::shared_ptr<const MailModuleConfig>& Config() const { return _dependencies.config; }
    const std::shared_ptr<IMailEnvironment>& Environment() const { return _dependencies.environment; }

    // The id the next incremental fetch asks with.
    std::int64_t LastKnownMessageId() const { return _lastKnownMessageId; }
    // A fetch is in flight.
    bool RequestingMail() const { return _requestingMail; }

private:
    Tasks::Task<void> FetchAsync(bool fullLoad);
    // The full load after a refused action (its failure is logged, not passed on).
    Tasks::Task<void> RecoverAsync();
    MailMessagePtr Find(std::int64_t messageId) const;
    // Adds delta to the Inbox counter and to the counter of the category.
    void CountUnread(MailCategoryType category, std::int32_t delta);

    Dependencies _dependencies;
    std::vector<MailMessagePtr> _mailMessages;
    std::int64_t _lastKnownMessageId = 0;
    bool _requestingMail = false;
    std::map<MailCategoryType, std::shared_ptr<UnreadCounter>> _unreadByCategoryCount;
    std::optional<std::uint64_t> _pushSubscription;
};

}  // namespace Gameplay::Mail
