#pragma once

#include "Gameplay/Facilities/IFacilitiesManager.h"

namespace Gameplay::Facilities {

// Registered by the gameplay initializer. Until the lair is built from the static data it holds no
// location, zone or facility and opens nothing.
class FacilitiesManager : public IFacilitiesManager {
public:
    bool IsAvailable() const override { return false; }
    void Initialize() override {}
    LairLocation* GetLocation(const std::string&) const override { return nullptr; }
    LairZone* GetZone(const std::string&) const override { return nullptr; }
    LairFacility* GetFacility(const std::string&) const override { return nullptr; }
    void OpenBuildingLocation(LairLocation&) override {}
    bool OpenBuildingZone(LairZone&) override { return false; }
    bool OpenBuildingFacility(LairFacility&) override { return false; }
    void UpgradeFacility(LairFacility&, LairFacilityLevel&) override {}
    void Dispose() override {}
};

}  // namespace Gameplay::Facilities
