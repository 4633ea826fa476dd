/*
 * Carries the tunable values for local reminders: a channel name, a day schedule, repeat counts
 * and expiry lead times. Read turns a JSON node into an instance behind the base ModuleConfig
 * pointer, and the const accessors give readers a view of the public fields.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Notifications {

// The local notifications' module configuration (editor data).
class NotificationsModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    const std::string& ProgressionChannelName() const { return progressionChannelName; }
    const std::vector<std::int32_t>& ScheduleTimeInDays() const { return scheduleTimeInDays; }
    std::int32_t ShareBloodScheduleCount() const { return shareBloodScheduleCount; }
    std::int32_t DungeonScheduleCount() const { return dungeonScheduleCount; }
    std::int32_t DungeonExpiresMinutes() const { return dungeonExpiresMinutes; }
    std::int32_t EventExpiresMinutes() const { return eventExpiresMinutes; }

    // Reads "notifications_module.json" (the fields by their names).
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);

    std::string progressionChannelName = "progression";
    // Starts empty. The accessor returns a reference to this very member, so a caller that keeps
    // the reference must also keep the configuration object alive.
    std::vector<std::int32_t> scheduleTimeInDays;
    std::int32_t shareBloodScheduleCount = 0;
    std::int32_t dungeonScheduleCount = 0;
    std::int32_t dungeonExpiresMinutes = 30;
    std::int32_t eventExpiresMinutes = 30;
};

}  // namespace Gameplay::Notifications
