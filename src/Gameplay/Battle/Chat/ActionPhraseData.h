#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Shop/Configs/RewardVisualData.h"
#include "Network/GameShared/Config/PhraseConfig.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"

namespace GameShared::Static::Core {
class PhraseStatic;
}

namespace Gameplay::Battle::Chat {

// One battle chat phrase the player owns, made from its static record. The phrase list and its cards (the
// battle presentation) add their parts; the battle rules read the skill.
class ActionPhraseData {
public:
    // The skill is the record's skill from the global configuration's static data, when it names one.
    // std::invalid_argument without a record.
    explicit ActionPhraseData(std::shared_ptr<const GameShared::Static::Core::PhraseStatic> phrase);
    // With a skill of the caller's (none: the phrase has no skill).
    ActionPhraseData(std::shared_ptr<const GameShared::Static::Core::PhraseStatic> phrase,
                     std::shared_ptr<const Skills::ISkillData> skillData);

    // The record's static id, also the phrase's inventory item id.
    const std::string& StaticId() const;
    // None when the record names no skill.
    const std::shared_ptr<const Skills::ISkillData>& SkillData() const { return _skillData; }
    const std::vector<GameShared::Config::PhraseConditionConfig>& Conditions() const;
    // The line the chat shows and says: the record's localization key and sound.
    const std::shared_ptr<const GameShared::Static::Core::ChatReplic>& Replic() const { return _replic; }
    // The phrase's reward card: one "reward_chat_phrase", not for sale, no inventory item.
    const std::shared_ptr<const Shop::Configs::RewardVisualData>& RewardData() const { return _rewardData; }

private:
    std::shared_ptr<const GameShared::Static::Core::PhraseStatic> _phrase;
    std::shared_ptr<const Skills::ISkillData> _skillData;
    std::shared_ptr<const GameShared::Static::Core::ChatReplic> _replic;
    std::shared_ptr<const Shop::Configs::RewardVisualData> _rewardData;
};

}  // namespace Gameplay::Battle::Chat
