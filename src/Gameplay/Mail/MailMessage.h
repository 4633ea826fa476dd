#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/Mail/Data/MailCategory.h"
#include "Network/GameShared/Mail/Data/MailMessageDto.h"
#include "Network/GameShared/Mail/Data/TextWithParameters.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Mail {

// The tabs of the mailbox. Inbox stands for all mail; Starred, Quests and Thrash hold none.
enum class MailCategoryType : std::int32_t {
    Inbox = 0,
    Starred = 1,
    Allies = 2,
    Events = 3,
    Quests = 4,
    Rewards = 5,
    Lair = 6,
    Other = 7,
    Thrash = 8,
};

// "Inbox", "Allies" ...; the number for a value outside the enumeration.
std::string ToString(MailCategoryType type);

enum class MailSortType : std::int32_t {
    Date = 0,
    Unread = 1,
};

// The client's copy of one mail. Its read and reward flags follow the server and the player's actions;
// title, body, category and reward never change. Main thread.
class MailMessage {
public:
    // The title key of the repeatable token-reward mail, whose reward is taken on the play-to-earn page.
    static constexpr const char* ZylRewardTitleKey = "server/zyl_repeatable_mail_title";

    explicit MailMessage(const GameShared::Mail::Data::MailMessageDto& record);
    MailMessage(const MailMessage&) = delete;
    MailMessage& operator=(const MailMessage&) = delete;

    // An unknown server category is logged ("Unknown MailCategory type: {0}") and becomes Other.
    static MailCategoryType ToClientCategoryType(GameShared::Mail::Data::MailCategory category);

    std::int64_t Id() const { return _id; }
    MailCategoryType Category() const { return _category; }
    const GameShared::Mail::Data::TextWithParameters& Title() const { return _title; }
    const GameShared::Mail::Data::TextWithParameters& Body() const { return _body; }
    Wire::DateTime CreatedAt() const { return _createdAt; }
    // None for a mail without a reward.
    const std::optional<std::vector<Items::InventoryItemPair>>& Reward() const { return _reward; }
    bool IsZylReward() const { return _isZylReward; }

    Utils::ObservableVars::Observable<bool> IsRead;
    Utils::ObservableVars::Observable<bool> RewardTaken;

private:
    std::int64_t _id;
    MailCategoryType _category;
    GameShared::Mail::Data::TextWithParameters _title;
    GameShared::Mail::Data::TextWithParameters _body;
    Wire::DateTime _createdAt;
    std::optional<std::vector<Items::InventoryItemPair>> _reward;
    bool _isZylReward;
};

}  // namespace Gameplay::Mail
