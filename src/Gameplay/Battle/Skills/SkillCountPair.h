#pragma once

#include <cstdint>
#include <memory>

#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Battle::Skills {

// A skill of the inventory and how many copies of it the player owns; the count is observable, named
// after the skill's static id.
class SkillCountPair {
public:
    // std::invalid_argument without a skill.
    SkillCountPair(std::shared_ptr<const ISkillData> skillData, std::uint32_t count);

    const std::shared_ptr<const ISkillData>& SkillData() const { return _skillData; }
    ::Utils::ObservableVars::Observable<std::uint32_t>& CountObservable() { return _countObservable; }
    const ::Utils::ObservableVars::Observable<std::uint32_t>& CountObservable() const {
        return _countObservable;
    }

private:
    std::shared_ptr<const ISkillData> _skillData;
    ::Utils::ObservableVars::Observable<std::uint32_t> _countObservable;
};

// An inventory skill placed in a deck slot.
struct ActiveSlotData {
    std::shared_ptr<Skills::SkillCountPair> SkillCountPair;
    std::uint32_t SlotIndex = 0;
};

}  // namespace Gameplay::Battle::Skills
