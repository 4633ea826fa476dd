#pragma once
// Battle phrases.

#include <cstdint>
#include <optional>

#include "Network/GameShared/Config/PhraseConditionType.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct PhraseConditionConfig {
    PhraseConditionType Condition{};
    PhraseEqualityType EqualityType{};
    Wire::Value Arg;  // in the MessagePack type the server wrote: any integer or float form
};
WIRE_RECORD(PhraseConditionConfig, (0, Condition), (1, EqualityType), (2, Arg));

struct PhraseConfig {
    Wire::Text StaticId;
    std::optional<Config::SkillId> SkillId;
    Wire::Text LocalizationKey;
    Wire::List<PhraseConditionConfig> Conditions;  // all must hold
    std::uint32_t SoundId{};
    Wire::Text PhraseBookId;  // may be nil
};
WIRE_RECORD(PhraseConfig, (0, StaticId), (1, SkillId), (2, LocalizationKey), (3, Conditions), (4, SoundId),
            (5, PhraseBookId));

}  // namespace GameShared::Config
