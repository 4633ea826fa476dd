/*
 * Builds a battle phrase once from its static record: the one-argument constructor derives the
 * skill and delegates to the other, which checks the record and prepares the chat line and reward
 * card that the accessors then hand out.
 */
#include "Gameplay/Battle/Chat/ActionPhraseData.h"

#include <stdexcept>

#include "Gameplay/Items/ItemID.h"
#include "Network/GameShared/Static/Core/PhraseStatic.h"

namespace Gameplay::Battle::Chat {

namespace {

const std::shared_ptr<const GameShared::Static::Core::PhraseStatic>& Require(
    const std::shared_ptr<const GameShared::Static::Core::PhraseStatic>& phrase) {
    if (!phrase) throw std::invalid_argument("ActionPhraseData: no phrase record");
    return phrase;
}

std::shared_ptr<const Skills::ISkillData> SkillOf(const GameShared::Static::Core::PhraseStatic& phrase) {
    if (!phrase.SkillId) return nullptr;
    return std::make_shared<Skills::StaticSkillData>(*phrase.SkillId);
}

}  // namespace

// Require throws for a null record before SkillOf would dereference it. The phrase is copied, not
// moved, into the delegated call because the order of evaluating arguments is not fixed: a move
// could empty the pointer before SkillOf reads it.
ActionPhraseData::ActionPhraseData(std::shared_ptr<const GameShared::Static::Core::PhraseStatic> phrase)
    : ActionPhraseData(phrase, SkillOf(*Require(phrase))) {}

ActionPhraseData::ActionPhraseData(std::shared_ptr<const GameShared::Static::Core::PhraseStatic> phrase,
                                   std::shared_ptr<const Skills::ISkillData> skillData)
    : _phrase(Require(phrase)), _skillData(std::move(skillData)) {
    // Filled while still writable, then stored as a pointer to const.
    auto replic = std::make_shared<GameShared::Static::Core::ChatReplic>();
    replic->Text = _phrase->LocalizationKey;
    replic->Sound = static_cast<::Core::Media::SoundId>(_phrase->SoundId);
    _replic = std::move(replic);
    _rewardData = std::make_shared<const Shop::Configs::RewardVisualData>(
        Shop::Configs::RewardWithCountConfig(Items::ItemID::RewardChatPhrase, 1, 0, false, {}), std::nullopt,
        false, std::string());
}

const std::string& ActionPhraseData::StaticId() const {
    return _phrase->StaticId;
}

const std::vector<GameShared::Config::PhraseConditionConfig>& ActionPhraseData::Conditions() const {
    return _phrase->Conditions;
}

}  // namespace Gameplay::Battle::Chat
