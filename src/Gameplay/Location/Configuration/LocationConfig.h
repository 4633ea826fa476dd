#pragma once

#include <cstdint>
#include <string>

namespace Gameplay::Location::Configuration {

// The description of one location in the location module configuration (editor data). The location
// world subsystem fills in the rest of its fields.
class LocationConfig {
public:
    enum class LocationAccessType : std::int32_t { Base = 0, Event = 1, Temporary = 2, Destroyable = 3 };

    const std::string& Id() const { return id; }
    LocationAccessType LocationType() const { return locationType; }

    // The server's location static id.
    std::string id;
    LocationAccessType locationType = LocationAccessType::Base;
};

}  // namespace Gameplay::Location::Configuration
