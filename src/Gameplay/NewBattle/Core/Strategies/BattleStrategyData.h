#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Battle/Skills/ISkillData.h"

namespace Gameplay::NewBattle::Core::Strategies {

// A player's skill deck: at most ten skills (through AddSkill), played one per step in order.
class BattleStrategyData {
public:
    using SkillPtr = std::shared_ptr<const Battle::Skills::ISkillData>;
    static constexpr int MaxSkillCount = 10;

    BattleStrategyData(std::string name, Battle::Skills::DeckType deckType);
    // Keeps every given skill: the limit applies to AddSkill only.
    BattleStrategyData(std::string name, std::vector<SkillPtr> skills, Battle::Skills::DeckType deckType);

    std::string Name;
    Battle::Skills::DeckType DeckType;
    std::uint32_t TotalMana = 0;
    std::uint32_t TotalSpeed = 0;
    // Raised after every change of the skills.
    Engine::Event<> OnSkillsChanged;

    const std::vector<SkillPtr>& Skills() const { return _skills; }

    void AddSkill(SkillPtr skillData);
    void SetSkills(const std::vector<SkillPtr>& skills);
    bool HasSkill(const Battle::Skills::ISkillData& skillData, SkillPtr* skillInCollection = nullptr) const;
    void RemoveSkill(const Battle::Skills::SkillId& skillId);
    void RemoveSkill(const SkillPtr& skillData);
    void ChangeName(std::string newName) { Name = std::move(newName); }
    void RearrangeSkills(std::uint32_t fromSlotIndex, std::uint32_t toSlotIndex);
    void ReplaceSkill(const SkillPtr& oldSkill, SkillPtr newSkill);
    bool HasAttackSkill() const;

private:
    std::vector<SkillPtr> _skills;
};

}  // namespace Gameplay::NewBattle::Core::Strategies
