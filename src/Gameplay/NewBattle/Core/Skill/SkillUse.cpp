/*
 * Looks up a skill's static record by id, either in the game's registry or in a table filled
 * through Add.
 */
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"

#include <stdexcept>

#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::NewBattle::Core::Skill {

const GameShared::Static::Core::SkillStatic& StaticsSkillSource::GetSkillStatic(
    const GameShared::Config::SkillId& id) const {
    return *_statics.Get<GameShared::Static::Core::SkillStatic>(id);
}

// The record must not be null, as its id is read here. A second record with the same id replaces
// the first.
void SkillStaticTable::Add(std::shared_ptr<const GameShared::Static::Core::SkillStatic> skill) {
    auto id = skill->StaticId;
    _skills[id] = std::move(skill);
}

std::shared_ptr<const GameShared::Static::Core::SkillStatic> SkillStaticTable::Find(
    const GameShared::Config::SkillId& id) const {
    // Uses find because operator[] would insert an empty entry for an unknown id. Here absence is
    // an ordinary answer, while GetSkillStatic returns a reference and has to throw.
    auto it = _skills.find(id);
    return it == _skills.end() ? nullptr : it->second;
}

const GameShared::Static::Core::SkillStatic& SkillStaticTable::GetSkillStatic(
    const GameShared::Config::SkillId& id) const {
    auto it = _skills.find(id);
    if (it == _skills.end()) throw std::out_of_range("No SkillStatic with id " + id.ToString());
    return *it->second;
}

}  // namespace Gameplay::NewBattle::Core::Skill
