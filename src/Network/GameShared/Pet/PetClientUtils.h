#pragma once
// The worn pet and its battle skill, weakened while its care timers have run out.

#include <cstdint>
#include <memory>
#include <optional>

#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace GameShared::User::Data {
struct PlayerProgressDto;
}

namespace GameShared::Static {
class Statics;
namespace Core {
class EquipmentStatic;
}
}  // namespace GameShared::Static

namespace GameShared::Pet {

class PetClientUtils {
public:
    // The first worn piece, in deck order, whose slot is the pet slot; nullptr without one. A worn
    // piece missing from the registry throws KeyNotFoundException.
    static std::shared_ptr<const Static::Core::EquipmentStatic> GetPetEquipment(
        const User::Data::PlayerProgressDto& progress, const Static::Statics& statics);

    // 0 to 3: the care timers that ran out before serverTime; 4 once one ran out longer ago than the
    // full debuff delay.
    static std::int32_t GetPetDebuffLevel(const User::Data::PlayerProgressDto& progress,
                                          const Static::Statics& statics, Wire::DateTime serverTime);

    // The worn pet's battle skill at its level minus the debuff (not clamped, may go below 0);
    // none without a pet or a pet skill. A perk skill missing from the registry throws.
    static std::optional<Config::SkillId> GetPetSkill(const User::Data::PlayerProgressDto& progress,
                                                      const Static::Statics& statics,
                                                      Wire::DateTime serverTime);
};

}  // namespace GameShared::Pet
