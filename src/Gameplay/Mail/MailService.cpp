/*
 * Keeps the local mailbox and its unread counters in step with the server. Loads, pushes and
 * recoveries all go through FetchAsync, which lets one request run at a time and merges the answer
 * through AddMessage. The player's actions change the local state first and then call the server;
 * a refusal leads to RecoverAsync, which reloads everything. The coroutines resume on later
 * frames, so they hold a shared pointer to the service, which must therefore be owned by a
 * std::shared_ptr.
 */
#include "Gameplay/Mail/MailService.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Mail/UI/MailMessagePopupViewModel.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/MessageId.h"
#include "Tasks/Waits.h"

namespace Gameplay::Mail {

using GameShared::Mail::Message::MailIncomingMessage;

MailService::MailService(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    // Checked once here, so the other methods use the environment without testing it. The config
    // and the network message manager, by contrast, may be null.
    if (!_dependencies.environment) throw std::invalid_argument("MailService without an environment");
    _unreadByCategoryCount[MailCategoryType::Inbox] =
        std::make_shared<UnreadCounter>(ToString(MailCategoryType::Inbox), 0);
    // The handler captures a bare this, so the subscription has to end before the service is
    // destroyed; the destructor sees to that through Dispose.
    if (auto* messages = _dependencies.networkMessages)
        _pushSubscription = messages->SubscribeOnMessageReceive<MailIncomingMessage>(
            GameShared::MessageId::MailIncomingMessage,
            [this](const MailIncomingMessage& message) { OnMailMessageReceived(message); });
}

MailService::~MailService() {
    Dispose();
}

// Can be called repeatedly: the first call clears the subscription, and later ones find nothing to
// remove. The destructor calls it too, so the message manager must still exist when a subscribed
// service is destroyed.
void MailService::Dispose() {
    if (_pushSubscription && _dependencies.networkMessages) {
        _dependencies.networkMessages->UnsubscribeFromMessageReceive<MailIncomingMessage>(
            GameShared::MessageId::MailIncomingMessage, *_pushSubscription);
    }
    _pushSubscription.reset();
}

// ---- loading ----

Tasks::Task<void> MailService::Initialize(Tasks::CancellationToken) {
    co_await SynchronizeMessagesWithBackend();
}

Tasks::Task<void> MailService::SynchronizeMessagesWithBackend() {
    // FetchAsync takes no reference of its own, so its callers keep the service alive across the
    // wait.
    auto self = shared_from_this();
    co_await FetchAsync(true);
}

Tasks::Task<void> MailService::RefreshMailMessages(int delay) {
    auto self = shared_from_this();
    // The delay is in milliseconds, and 0 or less fetches without waiting. The lifetime token is
    // tested after the wait because it may have been cancelled meanwhile.
    if (delay >= 1) {
        co_await Tasks::Delay(std::chrono::milliseconds(delay));
        if (_dependencies.lifetimeToken.IsCancellationRequested()) co_return;
    }
    co_await FetchAsync(false);
}

Tasks::Task<void> MailService::FetchAsync(bool fullLoad) {
    // One fetch at a time, each asking with what the one before it left.
    while (_requestingMail) co_await Tasks::NextFrame();
    // Nothing suspends between the loop's last test and this line, so on the main thread just one
    // of several waiting coroutines gets through; the rest see the flag set and keep waiting.
    _requestingMail = true;
    if (fullLoad) {
        // Only now, with no fetch in flight: an answer that was still coming must not refill the emptied
        // mailbox and raise the id the whole load asks with.
        _lastKnownMessageId = 0;
        _mailMessages.clear();
        // Counters are set to zero instead of being removed, so whoever holds one from
        // GetOrCreateUnreadCountByCategory keeps seeing the current count.
        for (auto& [type, counter] : _unreadByCategoryCount) counter->SetValue(0);
    }
    std::vector<GameShared::Mail::Data::MailMessageDto> records;
    // The flag must be cleared on failure as well, or later fetches and OpenMailPopupView would
    // wait forever. After a failed full load the mailbox is empty and the last known id is 0, so
    // even an incremental fetch then asks from the start.
    try {
        records = co_await _dependencies.environment->GetMailMessagesAsync(_lastKnownMessageId);
    } catch (...) {
        _requestingMail = false;
        throw;
    }
    // With 40 as the last known id and an answer of 43, 41, the id goes to 43 and stays there.
    for (const auto& record : records) {
        AddMessage(record);
        // The highest id the server sent, whatever the order of its answer and whatever was deleted
        // locally since: the next fetch neither skips a mail nor brings a deleted one back.
        _lastKnownMessageId = std::max(_lastKnownMessageId, record.Id);
    }
    // Cleared before the event is raised, so a listener that starts another fetch is not held up
    // by this one.
    _requestingMail = false;
    OnMessagesUpdated.Invoke();
}

void MailService::AddMessage(const GameShared::Mail::Data::MailMessageDto& record) {
    // A known mail is updated in place, so views holding it see the change. The counters move only
    // when the read flag differs: unread to read is -1, read to unread is +1, and receiving the
    // same record again changes nothing.
    if (auto known = Find(record.Id)) {
        known->RewardTaken.SetValue(record.RewardTaken);
        if (known->IsRead.Value() != record.IsRead) {
            known->IsRead.SetValue(record.IsRead);
            CountUnread(known->Category(), record.IsRead ? -1 : 1);
        }
        return;
    }
    auto message = std::make_shared<MailMessage>(record);
    _mailMessages.push_back(message);
    if (!message->IsRead.Value()) CountUnread(message->Category(), 1);
}

void MailService::OnMailMessageReceived(const MailIncomingMessage&) {
    if (const auto& config = _dependencies.config)
        _dependencies.environment->PlaySound(config->MailReceivedSoundId());
    // The push is just a signal; the mail itself comes from the fetch. If another fetch is
    // running, this one waits its turn and then asks again, so a mail that arrived too late for
    // the first answer is still picked up.
    RefreshMailMessages(0).Forget();
}

// ---- the player's actions ----

Tasks::Task<void> MailService::RecoverAsync() {
    // Errors derived from std::exception end here in the log, so the player's action completes
    // normally even if the reload fails too.
    try {
        co_await SynchronizeMessagesWithBackend();
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(Engine::Format(
            "MailService reload after a refused action catch exception {0}", exception.what()));
    }
}

Tasks::Task<void> MailService::SetMailRead(std::int64_t messageId) {
    auto self = shared_from_this();
    auto message = Find(messageId);
    // Leaving early for a read mail keeps the counters from dropping twice. For an unread Rewards
    // mail with Inbox at 3 and Rewards at 1, they become 2 and 0 before the server is asked.
    if (!message || message->IsRead.Value()) co_return;
    message->IsRead.SetValue(true);
    CountUnread(message->Category(), -1);
    // C++ does not allow co_await inside a catch handler, so the handler records the refusal and
    // the recovery is awaited after it.
    bool refused = false;
    try {
        co_await _dependencies.environment->SetMailReadAsync(messageId);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(
            Engine::Format("MailService SetMailRead {0} catch exception {1}", messageId, exception.what()));
        refused = true;
    }
    if (refused) co_await RecoverAsync();
}

Tasks::Task<void> MailService::TakeMailReward(std::int64_t messageId) {
    auto self = shared_from_this();
    auto message = Find(messageId);
    if (!message) co_return;
    if (!message->Reward()) {
        Engine::Debug::LogError(
            Engine::Format("Can't take reward from message {0}. There is no reward", messageId));
        co_return;
    }
    if (message->RewardTaken.Value()) {
        Engine::Debug::LogError(
            Engine::Format("Can't take reward from message {0}. Reward already taken", messageId));
        co_return;
    }
    // Set before the grant and before the first suspension, so a second call made while the server
    // is answering stops at the check above and does not grant the items again.
    message->RewardTaken.SetValue(true);
    _dependencies.environment->GiveReward(*message->Reward());
    bool refused = false;
    try {
        co_await _dependencies.environment->TakeMailRewardAsync(messageId);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(Engine::Format("MailService TakeMailReward {0} catch exception {1}",
                                               messageId, exception.what()));
        refused = true;
    }
    if (!refused) co_return;
    co_await RecoverAsync();
    // The server's inventory replaces what was granted locally.
    try {
        // The mailbox reload does not take back the granted items, which is why the progress is
        // reloaded as well. This step runs even when the mailbox reload failed, since RecoverAsync
        // logs such errors itself.
        co_await _dependencies.environment->RefreshPlayerProgressAsync();
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(Engine::Format(
            "MailService progress reload after a refused reward catch exception {0}", exception.what()));
    }
}

Tasks::Task<void> MailService::DeleteMail(std::int64_t messageId) {
    auto self = shared_from_this();
    const auto found = std::find_if(_mailMessages.begin(), _mailMessages.end(),
                                    [messageId](const MailMessagePtr& m) { return m->Id() == messageId; });
    if (found == _mailMessages.end()) co_return;
    // The pointer is copied before the erase, which invalidates the iterator and may drop the
    // mailbox's last reference to the mail; its flag and category are still needed for the
    // counters.
    const auto message = *found;
    _mailMessages.erase(found);
    if (!message->IsRead.Value()) CountUnread(message->Category(), -1);
    OnMessagesUpdated.Invoke();
    bool refused = false;
    try {
        co_await _dependencies.environment->DeleteMailAsync(messageId);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(
            Engine::Format("MailService DeleteMail {0} catch exception {1}", messageId, exception.what()));
        refused = true;
    }
    // A full load is needed to bring the mail back: its id is normally not above the last known
    // one, so an incremental fetch would not ask for it.
    if (refused) co_await RecoverAsync();
}

Tasks::Task<void> MailService::SendLocalMessage(GameShared::Mail::Data::MailCategory mailCategory,
                                                GameShared::Mail::Data::TextWithParameters title,
                                                GameShared::Mail::Data::TextWithParameters body) {
    auto self = shared_from_this();
    // The local mailbox is not touched and errors are not caught, so a refusal reaches the caller.
    co_await _dependencies.environment->SendLocalMailAsync(mailCategory, std::move(title), std::move(body));
}

// ---- the screens ----

Tasks::Task<void> MailService::OpenMailPopupView() {
    auto self = shared_from_this();
    if (_requestingMail) {
        // The overlay appears only if there is something to wait for. The returned action may be
        // empty, hence the test before it is called.
        auto hide = _dependencies.environment->ShowLoading();
        while (_requestingMail) co_await Tasks::NextFrame();
        if (hide) hide();
    }
    _dependencies.environment->OpenMailTab();
}

void MailService::OpenMailMessagePopupView(std::int64_t messageId) {
    auto message = Find(messageId);
    if (!message) return;
    _dependencies.environment->ShowMailMessagePopup(std::make_shared<UI::MailMessagePopupViewModel>(
        message, shared_from_this(), _dependencies.environment));
}

// ---- the counters and lists ----

std::shared_ptr<UnreadCounter> MailService::GetOrCreateUnreadCountByCategory(MailCategoryType type) {
    // Indexing inserts an empty pointer for a missing category, and the reference lets the next
    // line fill that same entry without a second lookup.
    auto& counter = _unreadByCategoryCount[type];
    if (!counter) counter = std::make_shared<UnreadCounter>(ToString(type), 0);
    return counter;
}

// A delta of 1 for an Events mail raises both Inbox and Events by 1. The category passed in must
// not be Inbox, which would then change twice.
void MailService::CountUnread(MailCategoryType category, std::int32_t delta) {
    for (const auto type : {MailCategoryType::Inbox, category}) {
        auto counter = GetOrCreateUnreadCountByCategory(type);
        counter->SetValue(counter->Value() + delta);
    }
}

// An empty list and nullopt differ: Allies without mail gives an empty list, while Quests gives
// nullopt. The list is a copy that later fetches do not alter, but the mails in it are shared with
// the mailbox.
std::optional<std::vector<MailMessagePtr>> MailService::GetMessagesByCategory(MailCategoryType type) const {
    switch (type) {
        case MailCategoryType::Inbox:
            return _mailMessages;
        case MailCategoryType::Allies:
        case MailCategoryType::Events:
        case MailCategoryType::Rewards:
        case MailCategoryType::Lair:
        case MailCategoryType::Other: {
            std::vector<MailMessagePtr> messages;
            for (const auto& message : _mailMessages)
                if (message->Category() == type) messages.push_back(message);
            return messages;
        }
        case MailCategoryType::Starred:
        case MailCategoryType::Quests:
        case MailCategoryType::Thrash:
            return std::nullopt;
    }
    throw std::out_of_range("categoryType");
}

// Returns an owning pointer, so an action can keep using its mail after a wait even if a full load
// has emptied the mailbox meanwhile.
MailMessagePtr MailService::Find(std::int64_t messageId) const {
    for (const auto& message : _mailMessages)
        if (message->Id() == messageId) return message;
    return nullptr;
}

}  // namespace Gameplay::Mail
