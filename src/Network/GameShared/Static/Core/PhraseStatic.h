/*
 * Copies one phrase record into an object keyed by the record's string StaticId. The condition
 * list keeps its configured order, and nothing is evaluated or looked up here: the skill, sound
 * and phrase book stay plain ids.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Config/PhraseConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class PhraseStatic : public StaticObject<std::string> {
public:
    explicit PhraseStatic(const ::GameShared::Config::PhraseConfig& config)
        : StaticObject(config.StaticId),
          SkillId(config.SkillId),
          LocalizationKey(config.LocalizationKey),
          Conditions(config.Conditions.begin(), config.Conditions.end()),
          SoundId(config.SoundId),
          PhraseBookId(config.PhraseBookId) {}

    // Empty when the record names no skill, so test it before use.
    std::optional<::GameShared::Config::SkillId> SkillId;
    std::string LocalizationKey;
    std::vector<::GameShared::Config::PhraseConditionConfig> Conditions;  // all must hold
    std::uint32_t SoundId;
    std::string PhraseBookId;
};

}  // namespace GameShared::Static::Core
