#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Gameplay/NewBattle/Core/BattleCharacterSnapshot.h"
#include "Gameplay/NewBattle/Core/BattleSkill.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"
#include "Network/GameShared/Config/SkillId.h"

namespace GameShared::Static {
class Statics;
}
namespace GameShared::Static::Core {
class SkillStatic;
}

namespace Gameplay::NewBattle::Core::Skill {

// One use of a skill; Skill is none when the use was skipped.
struct SkillUseData {
    IBattleActor* SkillUser = nullptr;
    TeamView SkillUserTeam;
    std::vector<IBattleActor*> Targets;
    TeamView SkillTargetTeam;
    BattleSkillPtr Skill;
};

struct SkillActionUseSnapshot {
    Skill::SkillUseData SkillUseData;
    BattleCharactersStatesSnapshot BeforeActionSnapshot;
    BattleCharactersStatesSnapshot AfterActionSnapshot;
};

struct SkillUseResult {
    std::uint32_t StrategyRound = 0;
    std::uint32_t Round = 0;
    Skill::SkillActionUseSnapshot SkillActionUseSnapshot;
    std::uint32_t SkillCounter = 0;  // for an equipment use: the counter at that moment
};

// The static records of skills the rules consult (whether a skill is a negative effect).
class ISkillStaticSource {
public:
    virtual ~ISkillStaticSource() = default;
    // Throws with the id in the message when there is no record.
    virtual const GameShared::Static::Core::SkillStatic& GetSkillStatic(
        const GameShared::Config::SkillId& id) const = 0;
};

// Over the game's static data registry.
class StaticsSkillSource final : public ISkillStaticSource {
public:
    explicit StaticsSkillSource(const GameShared::Static::Statics& statics) : _statics(statics) {}
    const GameShared::Static::Core::SkillStatic& GetSkillStatic(
        const GameShared::Config::SkillId& id) const override;

private:
    const GameShared::Static::Statics& _statics;
};

// A table of skill records (test battles, the headless driver).
class SkillStaticTable final : public ISkillStaticSource {
public:
    void Add(std::shared_ptr<const GameShared::Static::Core::SkillStatic> skill);
    std::shared_ptr<const GameShared::Static::Core::SkillStatic> Find(
        const GameShared::Config::SkillId& id) const;
    const GameShared::Static::Core::SkillStatic& GetSkillStatic(
        const GameShared::Config::SkillId& id) const override;

private:
    std::unordered_map<GameShared::Config::SkillId,
                       std::shared_ptr<const GameShared::Static::Core::SkillStatic>>
        _skills;
};

}  // namespace Gameplay::NewBattle::Core::Skill
