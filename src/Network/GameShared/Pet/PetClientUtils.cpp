/*
 * Works out which pet a player wears and how strong its battle skill is at a given server time.
 * GetPetSkill builds on the other two methods: one finds the pet among the worn equipment, the
 * other turns the care timers into the number of levels to take off. Nothing is stored here, so
 * the result depends on the arguments alone.
 */
#include "Network/GameShared/Pet/PetClientUtils.h"

#include <array>

#include "Network/GameShared/GameConstants.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Lair/PetCommonStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace GameShared::Pet {

using Static::Core::EquipmentStatic;

std::shared_ptr<const EquipmentStatic> PetClientUtils::GetPetEquipment(
    const User::Data::PlayerProgressDto& progress, const Static::Statics& statics) {
    const auto& inventory = progress.Inventory;
    for (const std::uint32_t instanceId : inventory.EquipmentDeck)
        for (const auto& piece : inventory.Equipment) {
            // A deck id that matches no inventory piece is passed over without an error.
            if (piece.Id != instanceId) continue;
            auto equipment = statics.Get<EquipmentStatic>(piece.StaticId);
            if (equipment->Slot == GameConstants::PetEquipmentSlot) return equipment;
        }
    return nullptr;
}

std::int32_t PetClientUtils::GetPetDebuffLevel(const User::Data::PlayerProgressDto& progress,
                                               const Static::Statics& statics, Wire::DateTime serverTime) {
    const auto fullDebuffDelay = statics.Get<Static::Lair::PetCommonStatic>()->FullDebuffDelay;
    const std::array<Wire::DateTime, 3> timers = {progress.Pet.CleanUntil, progress.Pet.FeedUntil,
                                                  progress.Pet.JoyUntil};
    std::int32_t ranOut = 0;
    for (const auto until : timers) {
        // A timer that ends exactly at serverTime still counts as running.
        if (!(until < serverTime)) continue;
        // One long-neglected timer settles the result, whatever the others show. If the delay were
        // 24 hours, timers that ended 1 and 2 hours ago would give 2, but one that ended 25 hours
        // ago gives the maximum.
        if (until + fullDebuffDelay < serverTime) return GameConstants::PetSkillMaxDebuff;
        ++ranOut;
    }
    return ranOut;
}

std::optional<Config::SkillId> PetClientUtils::GetPetSkill(const User::Data::PlayerProgressDto& progress,
                                                           const Static::Statics& statics,
                                                           Wire::DateTime serverTime) {
    const auto pet = GetPetEquipment(progress, statics);
    if (!pet) return std::nullopt;
    const std::int32_t debuff = GetPetDebuffLevel(progress, statics, serverTime);
    if (!pet->PvePerk) return std::nullopt;
    const Config::SkillId perk = pet->PvePerk->Value()->StaticId;  // a perk missing from the registry throws
    // A level 5 perk with two timers run out becomes level 3 under the same static id.
    return Config::SkillId(perk.StaticId, perk.Level - debuff);
}

}  // namespace GameShared::Pet
