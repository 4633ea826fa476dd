/*
 * Edits a skill deck and keeps running totals of its mana cost and priority, so that reading them
 * needs no walk over the deck. Adding, removing and replacing adjust the totals first and raise
 * OnSkillsChanged last, so handlers see a deck and totals that agree. This relies on a skill's
 * cost and priority staying the same while it is in the deck.
 */
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"

#include <algorithm>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/Skills/SkillsUtils.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategy.h"

namespace Gameplay::NewBattle::Core::Strategies {

// Wraps each entry in a BattleSkill of its own, so a skill held twice gives two objects, and later
// edits of the deck do not change this list.
BattleStrategy::BattleStrategy(const BattleStrategyData& battleStrategyData) {
    for (const auto& skill : battleStrategyData.Skills())
        Skills.push_back(std::make_shared<BattleSkill>(skill));
}

BattleStrategyData::BattleStrategyData(std::string name, Battle::Skills::DeckType deckType)
    : Name(std::move(name)), DeckType(deckType) {}

BattleStrategyData::BattleStrategyData(std::string name, std::vector<SkillPtr> skills,
                                       Battle::Skills::DeckType deckType)
    : Name(std::move(name)), DeckType(deckType), _skills(std::move(skills)) {
    // Walks the member, because the parameter has been moved from and is empty by now. No event is
    // raised here.
    for (const auto& skill : _skills) {
        TotalMana += skill->ManaCost();
        TotalSpeed += skill->Priority();
    }
}

void BattleStrategyData::AddSkill(SkillPtr skillData) {
    // With ten skills held, an eleventh is logged and dropped: totals stay as they are and no
    // event is raised.
    if (_skills.size() == static_cast<std::size_t>(MaxSkillCount)) {
        Engine::Debug::LogError("Skills count for strategy is max");
        return;
    }
    // Cost and priority are read before the move below leaves skillData null.
    TotalMana += skillData->ManaCost();
    TotalSpeed += skillData->Priority();
    _skills.push_back(std::move(skillData));
    OnSkillsChanged.Invoke();
}

// Raises the event once for the emptied deck and once per accepted skill, so setting three skills
// raises it four times.
void BattleStrategyData::SetSkills(const std::vector<SkillPtr>& skills) {
    TotalMana = 0;
    TotalSpeed = 0;
    _skills.clear();
    OnSkillsChanged.Invoke();
    for (const auto& skill : skills) AddSkill(skill);
}

// Compares ids, not pointers, and yields the first match in deck order. Without a match the out
// pointer is reset.
bool BattleStrategyData::HasSkill(const Battle::Skills::ISkillData& skillData,
                                  SkillPtr* skillInCollection) const {
    for (const auto& skill : _skills)
        if (skill->Id() == skillData.Id()) {
            if (skillInCollection) *skillInCollection = skill;
            return true;
        }
    if (skillInCollection) skillInCollection->reset();
    return false;
}

void BattleStrategyData::RemoveSkill(const SkillPtr& skillData) {
    SkillPtr found;
    if (!HasSkill(*skillData, &found)) {
        Engine::Debug::LogError(
            Engine::Format("Strategy doesn't contain skill {0}", skillData->Id().ToString()));
        return;
    }
    // HasSkill took found from this same list, so the search cannot miss and the erase is valid.
    // Later duplicates stay.
    _skills.erase(std::find(_skills.begin(), _skills.end(), found));
    TotalMana -= skillData->ManaCost();
    TotalSpeed -= skillData->Priority();
    OnSkillsChanged.Invoke();
}

void BattleStrategyData::RemoveSkill(const Battle::Skills::SkillId& skillId) {
    // Removes every skill with this id. Walking from the back copes with the shrinking list:
    // removing A from [A, B, A] gives [B, A] at index 2, then [B] at index 1.
    for (std::size_t i = _skills.size(); i-- > 0;) {
        // Each removal raises OnSkillsChanged, and a handler may shorten the deck further, so the
        // index is checked again.
        if (i >= _skills.size()) continue;
        if (_skills[i]->Id() == skillId) {
            // A copy, because RemoveSkill takes a reference and still reads the skill after
            // erasing its slot.
            SkillPtr skill = _skills[i];
            RemoveSkill(skill);
        }
    }
}

// A source inside the deck swaps the two slots. A source past the end sends the target slot's
// skill to the back: [A, B, C, D] with from 9 and to 1 becomes [A, C, D, B]. A target outside the
// deck changes nothing and raises no event.
void BattleStrategyData::RearrangeSkills(std::uint32_t fromSlotIndex, std::uint32_t toSlotIndex) {
    if (toSlotIndex >= _skills.size()) return;
    SkillPtr moved = _skills[toSlotIndex];
    if (fromSlotIndex < _skills.size()) {
        std::swap(_skills[fromSlotIndex], _skills[toSlotIndex]);
    } else {
        for (std::size_t i = toSlotIndex; i + 1 < _skills.size(); ++i) _skills[i] = _skills[i + 1];
        _skills.back() = std::move(moved);
    }
    OnSkillsChanged.Invoke();
}

// Matches by pointer, unlike HasSkill, and throws before anything has changed.
void BattleStrategyData::ReplaceSkill(const SkillPtr& oldSkill, SkillPtr newSkill) {
    auto it = std::find(_skills.begin(), _skills.end(), oldSkill);
    if (it == _skills.end())
        throw std::invalid_argument("ReplaceSkill: the old skill is not in the strategy");
    // oldSkill may refer to the very slot being replaced, so its values are read before the slot
    // is overwritten.
    TotalMana -= oldSkill->ManaCost();
    TotalSpeed -= oldSkill->Priority();
    TotalMana += newSkill->ManaCost();
    TotalSpeed += newSkill->Priority();
    *it = std::move(newSkill);
    OnSkillsChanged.Invoke();
}

// An empty deck gives false.
bool BattleStrategyData::HasAttackSkill() const {
    return std::any_of(_skills.begin(), _skills.end(),
                       [](const SkillPtr& s) { return Battle::Skills::SkillsUtils::IsDamageSkill(*s); });
}

}  // namespace Gameplay::NewBattle::Core::Strategies
