/*
 * Builds a small lair in memory and a manager double over it, so that screen tests can run against
 * real model objects without the real service. The lair's constructor makes the visuals first,
 * then zones, then facilities, and links them upwards: facilities into their zone, zones into the
 * location. The double looks objects up in that lair, writes each request to a call log and opens
 * the next popup through the screen functions. It holds only a pointer to the lair, so the lair
 * has to outlive both the double and the popups shown from it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Engine/Addressables/Addressables.h"
#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Gameplay/Facilities/IFacilitiesManager.h"
#include "Gameplay/Facilities/LairFixture.h"
#include "Gameplay/Facilities/LairModel.h"
#include "Gameplay/Facilities/UI/LairScreens.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Config/LairFacilityConfig.h"
#include "Network/GameShared/Config/LairZoneConfig.h"
#include "Network/GameShared/Static/Statics.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace LairUITests {

using namespace Gameplay::Facilities;

// A lair built straight from the model's constructors: one location whose zones hold facilities with
// levels 1 to `levels`, each priced 100 blood per level number, shown up to `clientLevelMax`. A zone with
// blockers has no actor manager, so it stays blocked. Zone "<id>" has the name "facility/<id>" and the icon
// "<id>_icon"; facility "<id>" the same, and its level n the level colours and, with levelPictures, the
// picture "<id>_<n>" (which the shipped assets do not hold).
class SmallLair {
public:
    // The level is the one the player already has when the lair is built; 0 means that not even
    // level 1 has been bought.
    struct FacilityShape {
        std::string id;
        std::int32_t level;
    };
    // The order of the facilities matters: model and visuals are paired by index, and the cards
    // appear in the same order.
    struct ZoneShape {
        std::string id;
        std::vector<FacilityShape> facilities;
        bool blocked = false;
    };

    // Each facility gets `levels` levels in its record, while clientLevelMax limits how many are
    // listed: with 5 and 3, the popup lists levels 1, 2 and 3.
    explicit SmallLair(std::vector<ZoneShape> zones, std::int32_t levels = 5, std::int32_t clientLevelMax = 5,
                       bool levelPictures = false)
        : location("location6"), _levelPictures(levelPictures) {
        // Has to exist before ZoneVisual runs, since that puts this same pointer into every level
        // entry.
        levelColors = std::make_shared<Utils::ValueChangers::ColorsPreset>(
            std::vector<Utils::ValueChangers::ColorPresetConfig>{{"background", {0.2f, 0.1f, 0.0f, 1.0f}},
                                                                 {"frame", {0.9f, 0.8f, 0.1f, 1.0f}}});
        // All visuals are finished before the first zone is made. Zones and facilities receive
        // addresses of elements in these vectors, and a later push_back could move the elements
        // and leave those addresses dangling.
        for (const ZoneShape& zone : zones) visuals._zones.push_back(ZoneVisual(zone, levels));
        std::vector<LairZone*> locationZones;
        for (std::size_t z = 0; z < zones.size(); ++z) {
            const ZoneShape& shape = zones[z];
            // A blocked "crypt" gets the single blocker "location6:gate_crypt"; an open zone gets
            // an empty list.
            auto zoneStatic =
                std::make_shared<GameShared::Static::Lair::LairZoneStatic>(LairTests::ZoneRecord(
                    shape.id, location.Id(),
                    shape.blocked ? std::vector<std::string>{location.Id() + ":gate_" + shape.id}
                                  : std::vector<std::string>{}));
            // Zones are held through unique_ptr, so the reference given to each facility and the
            // raw pointer given to the location stay valid when the vector grows. The last
            // argument is the absent actor manager.
            auto& zone = this->zones.emplace_back(
                std::make_unique<LairZone>(zoneStatic, &visuals._zones[z], location, nullptr));
            std::vector<LairFacility*> zoneFacilities;
            for (std::size_t f = 0; f < shape.facilities.size(); ++f) {
                const FacilityShape& facility = shape.facilities[f];
                const auto config = LairTests::FacilityRecord(facility.id, shape.id, levels, 100);
                // The level is written to the player's own state before the facility is built on
                // it, so the facility starts at that level.
                auto state = player.GetOrCreateLairFacility(facility.id);
                state->Level.SetValue(facility.level);
                this->facilities.push_back(std::make_unique<LairFacility>(
                    std::make_shared<GameShared::Static::Lair::LairFacilityStatic>(config, statics), *zone,
                    state, &visuals._zones[z]._facilities[f], clientLevelMax));
                zoneFacilities.push_back(this->facilities.back().get());
            }
            // Children are handed over only once complete: a zone gets its whole facility list
            // here, and the location gets its zones after the loop.
            zone->SetFacilities(std::move(zoneFacilities));
            locationZones.push_back(zone.get());
        }
        location.SetZones(std::move(locationZones));
    }
    // Facilities are disposed while the player state, zones and location they were built on are
    // still alive.
    ~SmallLair() {
        for (auto& facility : facilities) facility->Dispose();
    }

    // An unknown id throws instead of returning null, so a mistyped id in a test stops it at once.
    LairZone& Zone(const std::string& id) {
        for (auto& zone : zones)
            if (zone->Id() == id) return *zone;
        throw std::out_of_range("no zone " + id);
    }
    LairFacility& Facility(const std::string& id) {
        for (auto& facility : facilities)
            if (facility->Id() == id) return *facility;
        throw std::out_of_range("no facility " + id);
    }

    // Members are destroyed in reverse order, so facilities go first, then zones, then the
    // location, the player and the visuals they point into. Keep this order when adding fields.
    std::shared_ptr<Utils::ValueChangers::ColorsPreset> levelColors;
    Configs::FacilitiesModuleConfig visuals;
    GameShared::Static::Statics statics;
    Gameplay::Player::PlayerInfo player;
    LairLocation location;
    std::vector<std::unique_ptr<LairZone>> zones;
    std::vector<std::unique_ptr<LairFacility>> facilities;

private:
    // The sprite carries nothing but a name, which is what the tests compare to tell which icon a
    // card drew.
    static std::shared_ptr<Engine::Addressables::Sprite> Icon(const std::string& name) {
        auto sprite = std::make_shared<Engine::Addressables::Sprite>();
        sprite->SetName(name);
        return sprite;
    }

    bool _levelPictures;

    // Reads levelColors and _levelPictures, so the constructor can call it only after both are
    // set.
    Configs::LairZoneVisualConfig ZoneVisual(const ZoneShape& zone, std::int32_t levels) const {
        Configs::LairZoneVisualConfig visual;
        visual._id = zone.id;
        visual._name = "facility/" + zone.id;
        visual._icon = Icon(zone.id + "_icon");
        for (const FacilityShape& facility : zone.facilities) {
            Configs::LairFacilityVisualConfig entry;
            entry._id = facility.id;
            entry._name = "facility/" + facility.id;
            entry._icon = Icon(facility.id + "_icon");
            // Entries are added in level order from 1, so level n sits at index n - 1. With
            // pictures on, level 2 of "altar" names "altar_2".
            for (std::int32_t n = 1; n <= levels; ++n)
                entry._levels.push_back(
                    {_levelPictures ? facility.id + "_" + std::to_string(n) : std::string(), levelColors});
            visual._facilities.push_back(std::move(entry));
        }
        return visual;
    }
};

// The facilities manager as the screens see it: it records what they ask and opens the next screens
// through the screen functions, as the service does; a blocked zone is refused (no screen, false).
class FacilitiesManagerDouble final : public IFacilitiesManager {
public:
    explicit FacilitiesManagerDouble(SmallLair& lair) : _lair(&lair) {}

    bool IsAvailable() const override { return available; }
    void Initialize() override {}
    // An id other than the lair's own location gives null, whereas GetZone and GetFacility throw
    // for an unknown id.
    LairLocation* GetLocation(const std::string& id) const override {
        return id == _lair->location.Id() ? &_lair->location : nullptr;
    }
    LairZone* GetZone(const std::string& id) const override { return &_lair->Zone(id); }
    LairFacility* GetFacility(const std::string& id) const override { return &_lair->Facility(id); }
    // The request is logged before the UI manager is looked up, so it is counted even when there
    // is no UI to show a popup on.
    void OpenBuildingLocation(LairLocation& location) override {
        calls.push_back("location " + location.Id());
        if (auto ui = Core::App::UIManager()) Gameplay::Facilities::UI::ShowLairPopup(*ui, *this, location);
    }
    // The result tells the calling screen whether to move on. A blocked zone logs two entries,
    // such as "zone crypt" and then "blocked", and opens nothing.
    bool OpenBuildingZone(LairZone& zone) override {
        calls.push_back("zone " + zone.Id());
        if (!zone.IsAvailable()) return Blocked();
        if (auto ui = Core::App::UIManager()) Gameplay::Facilities::UI::ShowLairZonePopup(*ui, *this, zone);
        return true;
    }
    bool OpenBuildingFacility(LairFacility& facility) override {
        calls.push_back("facility " + facility.Id());
        if (!facility.IsAvailable()) return Blocked();
        if (auto ui = Core::App::UIManager())
            Gameplay::Facilities::UI::ShowLairFacilityPopup(*ui, *this, facility);
        return true;
    }
    // Only records the request, for example "upgrade altar 3". The facility's level stays as it
    // was, and a test that wants the upgrade to land sets the level itself.
    void UpgradeFacility(LairFacility& facility, LairFacilityLevel& level) override {
        calls.push_back("upgrade " + facility.Id() + " " + std::to_string(level.Id()));
    }
    void Dispose() override {}

    bool available = true;
    std::vector<std::string> calls;

private:
    bool Blocked() {
        calls.push_back("blocked");
        return false;
    }

    SmallLair* _lair;
};

}  // namespace LairUITests
