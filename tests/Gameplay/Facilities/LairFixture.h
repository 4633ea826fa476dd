#pragma once
// Small lairs for tests: static zone and facility records, a look configuration that covers them and
// actors that block zones.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Gameplay/Items/ItemID.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"

namespace LairTests {

using Core::Gameplay::States::StateNames;

inline constexpr const char* Blood = Gameplay::Items::ItemID::CurrencyBlood;

// The price of a level in the records below, unless a record is given another: ten drops per level number.
inline std::int32_t PriceOf(std::int32_t level) {
    return 10 * level;
}

inline GameShared::Config::LairZoneConfig ZoneRecord(const std::string& id, const std::string& location,
                                                     std::vector<std::string> blockers = {}) {
    Wire::List<Wire::Text> entries = Wire::List<Wire::Text>::Empty();
    for (auto& blocker : blockers) entries.push_back(std::move(blocker));
    return {id, {GameShared::Config::LairZoneLevelConfig{id, 1, {}, std::move(entries), location, 0.0f}}};
}

// Levels 1..levels, each priced PriceOf(level) blood (or pricePerLevel times its number).
inline GameShared::Config::LairFacilityConfig FacilityRecord(const std::string& id, const std::string& zone,
                                                             std::int32_t levels,
                                                             std::int32_t pricePerLevel = 10) {
    using namespace GameShared::Config;
    LairFacilityConfig record{id, zone, Wire::List<LairFacilityLevelConfig>::Empty()};
    for (std::int32_t level = 1; level <= levels; ++level)
        record.Levels.push_back(LairFacilityLevelConfig{
            id,
            level,
            zone,
            PriceConfig({ItemPair(Blood, static_cast<std::uint32_t>(pricePerLevel * level))}),
            0.0f,
            {}});
    return record;
}

// One zone entry per zone record and one facility entry (with `levels` level pictures) per facility
// record, with icons; level colour presets for levels 1..levels.
inline std::shared_ptr<Gameplay::Facilities::Configs::FacilitiesModuleConfig> LookFor(
    const GameShared::Config::SharedConfigRoot& root, std::size_t levels) {
    using namespace Gameplay::Facilities::Configs;
    auto config = std::make_shared<FacilitiesModuleConfig>();
    for (const auto& zone : root.LairZones) {
        LairZoneVisualConfig entry;
        entry._id = zone.StaticId;
        entry._name = "facility/zone_" + zone.StaticId;
        entry._icon = std::make_shared<Engine::Addressables::Sprite>();
        for (const auto& facility : root.LairFacilities) {
            if (facility.ZoneId != zone.StaticId) continue;
            LairFacilityVisualConfig look;
            look._id = facility.StaticId;
            look._name = "facility/" + facility.StaticId;
            look._icon = std::make_shared<Engine::Addressables::Sprite>();
            for (std::size_t i = 1; i <= levels; ++i)
                look._levels.push_back({facility.StaticId + "_" + std::to_string(i), nullptr});
            entry._facilities.push_back(std::move(look));
        }
        config->_zones.push_back(std::move(entry));
    }
    for (std::size_t i = 1; i <= levels; ++i)
        config->_levelColorPresets.push_back(std::make_shared<Utils::ValueChangers::ColorsPreset>());
    return config;
}

// Actors standing for the destroyable blockers of the zones.
class LairFixture : public CoreTests::EngineFixture {
protected:
    // An actor of that id, in that state (none when the state is absent).
    CoreTests::ActorDoubles::FakeActor& AddActor(const std::string& id, std::optional<StateNames> state) {
        auto* object = Engine::GameObject::Create(id);
        auto* actor = object->AddComponent<CoreTests::ActorDoubles::FakeActor>(id);
        if (state) actor->states.SetState(*state);
        actors->actors.push_back(actor);
        return *actor;
    }

    std::shared_ptr<CoreTests::ActorDoubles::FakeActorManager> actors =
        std::make_shared<CoreTests::ActorDoubles::FakeActorManager>();
};

}  // namespace LairTests
