/*
 * Turns a server mail record into the client's MailMessage and maps server categories to mailbox
 * tabs. The constructor copies the payload once and converts its category and reward, while the
 * two observable flags start from the record and are later changed by MailService.
 */
#include "Gameplay/Mail/MailMessage.h"

#include "Engine/Debug.h"
#include "Engine/Format.h"

namespace Gameplay::Mail {

using GameShared::Mail::Data::MailCategory;

// MailService names its unread counters with this text. There is no default case, so a compiler
// can warn when an enumerator is added without a name; a value such as 9 leaves the switch and
// gives "9".
std::string ToString(MailCategoryType type) {
    switch (type) {
        case MailCategoryType::Inbox:
            return "Inbox";
        case MailCategoryType::Starred:
            return "Starred";
        case MailCategoryType::Allies:
            return "Allies";
        case MailCategoryType::Events:
            return "Events";
        case MailCategoryType::Quests:
            return "Quests";
        case MailCategoryType::Rewards:
            return "Rewards";
        case MailCategoryType::Lair:
            return "Lair";
        case MailCategoryType::Other:
            return "Other";
        case MailCategoryType::Thrash:
            return "Thrash";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

// The initialisers follow the declaration order in the class, which is the order C++ runs them in.
// The reward mail is recognised by an exact, case-sensitive match of the title's format key.
MailMessage::MailMessage(const GameShared::Mail::Data::MailMessageDto& record)
    : IsRead("MailMessage", record.IsRead),
      RewardTaken("MailMessage", record.RewardTaken),
      _id(record.Id),
      _category(ToClientCategoryType(record.MailPayload.Category)),
      _title(record.MailPayload.Title),
      _body(record.MailPayload.Body),
      _createdAt(record.MailPayload.CreatedAt),
      _isZylReward(std::string(record.MailPayload.Title.Format) == ZylRewardTitleKey) {
    // Without a reward in the payload _reward stays nullopt, which is what TakeMailReward tests
    // before granting anything.
    if (record.MailPayload.Reward)
        _reward = Items::ItemPairArrayExtensions::ToInventoryItemPairs(record.MailPayload.Reward->Items);
}

// The result is one of five tabs and never Inbox. MailService::CountUnread relies on this: it
// counts a mail under Inbox and under its category, so a mail mapped to Inbox would count twice.
MailCategoryType MailMessage::ToClientCategoryType(MailCategory category) {
    switch (category) {
        case MailCategory::Other:
            return MailCategoryType::Other;
        case MailCategory::Union:
            return MailCategoryType::Allies;
        case MailCategory::Event:
            return MailCategoryType::Events;
        case MailCategory::Reward:
            return MailCategoryType::Rewards;
        case MailCategory::Lair:
            return MailCategoryType::Lair;
    }
    Engine::Debug::LogError(
        Engine::Format("Unknown MailCategory type: {0}", static_cast<std::int32_t>(category)));
    return MailCategoryType::Other;
}

}  // namespace Gameplay::Mail
