#pragma once

#include <cstdint>

namespace GameShared::Mail::Data {

// What a mail is about; the mailbox groups and styles mails by it.
enum class MailCategory : std::int32_t {
    Other = 0,
    Union = 1,
    Event = 2,
    Reward = 3,
    Lair = 4,
};

}  // namespace GameShared::Mail::Data
