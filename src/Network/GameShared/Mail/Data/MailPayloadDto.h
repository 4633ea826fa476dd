#pragma once

#include <optional>

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Mail/Data/MailCategory.h"
#include "Network/GameShared/Mail/Data/TextWithParameters.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Mail::Data {

// The content of a mail; Reward is empty for a mail without attachment.
struct MailPayloadDto {
    MailCategory Category{};
    TextWithParameters Title;
    TextWithParameters Body;
    DateTime CreatedAt{};
    std::optional<::GameShared::Config::RewardConfig> Reward;
};
WIRE_RECORD(MailPayloadDto, (0, Category), (1, Title), (2, Body), (3, CreatedAt), (4, Reward));

}  // namespace GameShared::Mail::Data
