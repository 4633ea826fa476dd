#pragma once

#include "Network/GameShared/Config/EquipmentConfig.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Core {

class EquipmentStatic : public StaticObject<::GameShared::Config::IdLevel> {
public:
    EquipmentStatic(const ::GameShared::Config::EquipmentConfig& config, const Statics& /*statics*/)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::EquipmentConfig& Config() const { return _config; }

private:
    ::GameShared::Config::EquipmentConfig _config;
};

}  // namespace GameShared::Static::Core
