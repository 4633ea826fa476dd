/*
 * Describes a piece of equipment at one level, as its key combines id and level. Statics and
 * SkillStatic are only declared, which is enough for a reference and a template argument.
 */
#pragma once

#include <optional>
#include <string>

#include "Network/GameShared/Config/EquipmentConfig.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/Static/StaticRef.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Core {

class SkillStatic;

class EquipmentStatic : public StaticObject<::GameShared::Config::IdLevel> {
public:
    EquipmentStatic(const ::GameShared::Config::EquipmentConfig& config, const Statics& statics);

    // The skill added in battles against computer opponents, resolved when read.
    std::optional<StaticRef<::GameShared::Config::SkillId, SkillStatic>> PvePerk;
    std::string Slot;
};

}  // namespace GameShared::Static::Core
