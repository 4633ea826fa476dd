#pragma once

#include <string>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Gameplay::Facilities {

class LairLocation;
class LairZone;
class LairFacility;
class LairFacilityLevel;

// The lair: its model, its screens and the facility upgrades. A gameplay service made by the services
// factory (its Initialize runs at once); implemented by `FacilitiesManager`. Main thread. The model's
// objects stay valid until Dispose.
class IFacilitiesManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // The current location allows lair building.
    virtual bool IsAvailable() const = 0;
    virtual void Initialize() = 0;
    // The first element with that id, or nullptr.
    virtual LairLocation* GetLocation(const std::string& id) const = 0;
    virtual LairZone* GetZone(const std::string& id) const = 0;
    virtual LairFacility* GetFacility(const std::string& id) const = 0;
    // Shows the lair popup of the location.
    virtual void OpenBuildingLocation(LairLocation& location) = 0;
    // Shows the zone's (facility's) popup when its zone is available and returns true; otherwise shows the
    // blocked-building information and returns false.
    virtual bool OpenBuildingZone(LairZone& zone) = 0;
    virtual bool OpenBuildingFacility(LairFacility& facility) = 0;
    // Starts the upgrade without waiting for it.
    virtual void UpgradeFacility(LairFacility& facility, LairFacilityLevel& level) = 0;
};

}  // namespace Gameplay::Facilities
