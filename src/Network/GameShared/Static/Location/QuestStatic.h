#pragma once

#include <string>

#include "Network/GameShared/Config/QuestConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static {
class Statics;
}

namespace GrainInterfaces {
class IQuestActionFactory;
class IQuestConditionFactory;
}  // namespace GrainInterfaces

namespace GameShared::Static::Location {

class QuestStatic : public StaticObject<std::string> {
public:
    QuestStatic(const ::GameShared::Config::QuestConfig& config, const Statics& /*statics*/,
                ::GrainInterfaces::IQuestActionFactory& /*actionFactory*/,
                ::GrainInterfaces::IQuestConditionFactory& /*conditionFactory*/)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::QuestConfig& Config() const { return _config; }

private:
    ::GameShared::Config::QuestConfig _config;
};

}  // namespace GameShared::Static::Location
