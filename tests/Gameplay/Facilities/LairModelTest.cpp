// The lair's model: derived levels and progress of zones and locations, availability through the blocking
// actors, the levels' states and the facility's level changes.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Gameplay/Facilities/LairFixture.h"
#include "Gameplay/Facilities/LairModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Statics.h"

namespace LairTests {
namespace {

using Gameplay::Facilities::LairFacility;
using Gameplay::Facilities::LairFacilityLevel;
using Gameplay::Facilities::LairLevel;
using Gameplay::Facilities::LairLocation;
using Gameplay::Facilities::LairZone;
using GameShared::Static::Lair::LairFacilityStatic;
using GameShared::Static::Lair::LairZoneStatic;
using LevelState = LairFacilityLevel::LevelState;

// Builds a small lair out of static records and owns all its parts. Zones, facilities and the
// location refer to each other by plain pointer or reference, so the order in which they are made
// and dropped matters.
class LairModelTest : public LairFixture {
protected:
    // Describes one zone briefly. In nested braces, {{0}, {}, 3} means one facility at level 0, no
    // blockers and three static levels; the static count is 5 when left out.
    struct ZoneShape {
        ZoneShape(std::vector<std::int32_t> levels, std::vector<std::string> blockers = {},
                  std::int32_t staticLevels = 5)
            : levels(std::move(levels)), blockers(std::move(blockers)), staticLevels(staticLevels) {}
        std::vector<std::int32_t> levels;  // one facility per entry, at that level
        std::vector<std::string> blockers;
        std::int32_t staticLevels;
    };

    // The lair is taken apart before the base fixture closes down, while the actors and the
    // player's state still exist.
    void TearDown() override {
        Reset();
        LairFixture::TearDown();
    }

    // A fresh player and no lair or actors, for the next case of a table.
    void Reset() {
        // Facilities listen to the player's level values, so they are disposed before anything
        // they use is dropped or replaced.
        for (auto& facility : facilities) facility->Dispose();
        facilities.clear();
        // The location lives on through all cases and holds plain zone pointers, so its list is
        // emptied before the zones are destroyed.
        location.SetZones({});
        zones.clear();
        actors->actors.clear();
        // Ids such as "z0f0" return in every case, and a new player keeps the levels of the
        // previous case from being found under them.
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
    }

    // One location "lair" with a zone "z<i>" for each shape, holding facilities "z<i>f<j>".
    LairLocation& Build(const std::vector<ZoneShape>& shapes, std::int32_t clientLevelMax = 5) {
        // Works from the outside in: a zone must exist before its facilities, which take a
        // reference to it, and each list is handed over once it is complete.
        std::vector<LairZone*> zoneList;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const std::string zoneId = "z" + std::to_string(i);
            // Each zone has its own allocation, so references to it stay valid when the vector
            // grows and moves its pointers.
            auto& zone = *zones.emplace_back(std::make_unique<LairZone>(
                std::make_shared<LairZoneStatic>(ZoneRecord(zoneId, "lair", shapes[i].blockers)), nullptr,
                location, actors));
            std::vector<LairFacility*> list;
            for (std::size_t j = 0; j < shapes[i].levels.size(); ++j) {
                const std::string id = zoneId + "f" + std::to_string(j);
                // The level is written before the facility is constructed, so the facility starts
                // at that level and has no change to announce.
                auto state = player->GetOrCreateLairFacility(id);
                state->Level.SetValue(shapes[i].levels[j]);
                list.push_back(facilities
                                   .emplace_back(std::make_unique<LairFacility>(
                                       std::make_shared<LairFacilityStatic>(
                                           FacilityRecord(id, zoneId, shapes[i].staticLevels), statics),
                                       zone, state, nullptr, clientLevelMax))
                                   .get());
            }
            zone.SetFacilities(std::move(list));
            zoneList.push_back(&zone);
        }
        location.SetZones(std::move(zoneList));
        return location;
    }

    LairZone& Zone(std::size_t i) { return *zones.at(i); }
    LairFacility& Facility(std::size_t zone, std::size_t index) { return *Zone(zone).Facilities().at(index); }
    // Level numbers start at 1 and the list at 0, so level 3 is read from index 2; a number
    // outside the list throws.
    static LairFacilityLevel& LevelOf(LairFacility& facility, std::int32_t number) {
        return *facility.Levels().at(static_cast<std::size_t>(number - 1));
    }

    GameShared::Static::Statics statics;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    // Members are destroyed in reverse order: facilities before the zones they refer to, and zones
    // before this location.
    LairLocation location{"lair"};
    std::vector<std::unique_ptr<LairZone>> zones;
    std::vector<std::unique_ptr<LairFacility>> facilities;
};

// A zone is as high as its lowest facility. The next level is one more, capped at the maximum, and
// progress is the share of facilities that have reached it: levels 2, 2 and 3 give level 2, next 3
// and one facility out of three.
TEST_F(LairModelTest, ZoneLevelIsTheLowestFacilityAndProgressCountsThoseAtTheNextLevel) {
    struct Case {
        std::vector<std::int32_t> levels;
        std::int32_t clientLevelMax;
        std::int32_t level, next;
        float progress;
    };
    // The cap applies to the next level but not to the level itself. A facility at 7 with a
    // maximum of 5 yields level 7 and next 5, and as 7 is at least 5, progress is full.
    const std::vector<Case> cases = {
        {{0, 0, 0}, 5, 0, 1, 0.0f},
        {{2, 2, 3}, 5, 2, 3, 1.0f / 3},
        {{3, 3, 3}, 5, 3, 4, 0.0f},
        {{4, 5, 5}, 5, 4, 5, 2.0f / 3},
        {{5, 5, 5}, 5, 5, 5, 1.0f},  // at LevelMax: the next level is
                                     // LevelMax itself
        {{3, 3}, 3, 3, 3, 1.0f},     // the client's maximum caps the zone below the static levels
        {{7}, 5, 7, 5, 1.0f},        // a level the server set above the maximum
    };
    for (const auto& c : cases) {
        Reset();
        Build({{c.levels}}, c.clientLevelMax);
        const std::string name =
            ::testing::PrintToString(c.levels) + " max " + std::to_string(c.clientLevelMax);
        EXPECT_EQ(Zone(0).Level(), c.level) << name;
        EXPECT_EQ(Zone(0).LevelNext(), c.next) << name;
        EXPECT_FLOAT_EQ(Zone(0).LevelProgress(), c.progress) << name;
    }
}

// A facility's maximum is the smaller of the client's limit and its static level count, and
// parents take the highest of their children. With a client limit of 4 and static counts 3 and 5,
// the facilities get 3 and 4 and the location gets 4.
TEST_F(LairModelTest, LevelMaxIsTheLowerOfClientAndStaticAndTheHighestAmongChildren) {
    struct Case {
        std::int32_t clientLevelMax;
        std::vector<std::int32_t> staticLevels;  // one zone per entry, one facility each
        std::vector<std::int32_t> facilityMax;
        std::int32_t locationMax;
    };
    const std::vector<Case> cases = {
        {5, {3, 5}, {3, 5}, 5},
        {4, {3, 5}, {3, 4}, 4},
        {2, {3, 5}, {2, 2}, 2},
        {9, {0, 1}, {0, 1}, 1},
    };
    for (const auto& c : cases) {
        Reset();
        std::vector<ZoneShape> shapes;
        // One facility at level 0 without blockers is enough, since the maximum does not depend on
        // the current level.
        for (auto levels : c.staticLevels) shapes.push_back({{0}, {}, levels});
        Build(shapes, c.clientLevelMax);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            EXPECT_EQ(Facility(i, 0).LevelMax(), c.facilityMax[i]) << c.clientLevelMax << " zone " << i;
            EXPECT_EQ(Zone(i).LevelMax(), c.facilityMax[i]) << c.clientLevelMax << " zone " << i;
        }
        EXPECT_EQ(location.LevelMax(), c.locationMax) << c.clientLevelMax;
        EXPECT_EQ(location.GetLevelMax(), c.locationMax);
    }
}

TEST_F(LairModelTest, LocationProgressCountsZonesAboveFullAndZonesAtItsLevelByTheirProgress) {
    // Zones at 1 (progress 0.5), 1 (progress 0) and 2: level 1, next 2.
    Build({{{1, 2}}, {{1, 1}}, {{2, 2}}});
    // The location takes the lowest zone level, here 1 from the first two zones. The third zone,
    // at level 2, adds a full 1 to the sum although its own progress is 0, so the result is 1.5 /
    // 3.
    EXPECT_EQ(location.Level(), 1);
    EXPECT_EQ(location.LevelNext(), 2);
    EXPECT_FLOAT_EQ(location.LevelProgress(), (0.5f + 0.0f + 1.0f) / 3.0f);

    // The zone above the location's level reaches its next level: it counts full, not by its own progress.
    Facility(1, 0).SetLevel(2);
    Facility(1, 1).SetLevel(2);
    Facility(2, 0).SetLevel(3);
    EXPECT_EQ(location.Level(), 1);
    // The last zone now holds levels 3 and 2, which is a progress of 0.5 by itself, but its level
    // 2 is above the location's 1 and it adds 1. The middle zone does so too, giving 2.5 / 3.
    EXPECT_FLOAT_EQ(location.LevelProgress(), (0.5f + 1.0f + 1.0f) / 3.0f);

    for (std::size_t zone = 0; zone < 3; ++zone)
        for (std::size_t f = 0; f < 2; ++f) Facility(zone, f).SetLevel(5);
    // At the top there is no level 6 to wait for: the next level stays at 5, which every zone has
    // reached, so progress is full.
    EXPECT_EQ(location.Level(), 5);
    EXPECT_EQ(location.LevelNext(), 5);
    EXPECT_FLOAT_EQ(location.LevelProgress(), 1.0f);
}

// Any doubt counts as blocked: an actor that is missing, or has no state yet, closes the zone just
// as a visible one does. With several blockers, a single one left is enough.
TEST_F(LairModelTest, AZoneIsAvailableWhenEveryBlockerIsHiddenOrDead) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::optional<StateNames>>> actors;  // id and state
        std::vector<std::string> blockers;
        bool available;
    };
    const std::vector<Case> cases = {
        {"no blockers", {}, {}, true},
        {"hidden", {{"rock", StateNames::Hidden}}, {"lair:rock"}, true},
        {"dead", {{"rock", StateNames::Dead}}, {"lair:rock"}, true},
        {"main", {{"rock", StateNames::Main}}, {"lair:rock"}, false},
        {"alert", {{"rock", StateNames::Alert}}, {"lair:rock"}, false},
        {"visible", {{"rock", StateNames::Visible}}, {"lair:rock"}, false},
        {"no state yet", {{"rock", std::nullopt}}, {"lair:rock"}, false},
        {"actor missing", {}, {"lair:rock"}, false},
        {"one of two left",
         {{"rock", StateNames::Dead}, {"tree", StateNames::Main}},
         {"lair:rock", "lair:tree"},
         false},
        {"both gone",
         {{"rock", StateNames::Dead}, {"tree", StateNames::Hidden}},
         {"lair:rock", "lair:tree"},
         true},
    };
    for (const auto& c : cases) {
        Reset();
        // Actors are registered under the bare id, while blocker entries carry a location in
        // front: "lair:rock" has to find "rock".
        for (const auto& [id, state] : c.actors) AddActor(id, state);
        Build({{{0, 0}, c.blockers}});
        EXPECT_EQ(Zone(0).IsAvailable(), c.available) << c.name;
        EXPECT_EQ(Facility(0, 1).IsAvailable(), c.available) << c.name;
        // Level 1 is the one to ask because it follows the zone level of 0; its own number cannot
        // close it, so the answer depends on the blockers alone.
        EXPECT_EQ(LevelOf(Facility(0, 0), 1).IsAvailable(), c.available) << c.name;
    }
}

// Without a manager no blocker can be shown to be gone, so the zone stays closed. A zone without
// blockers has nothing to look up and is open even then.
TEST_F(LairModelTest, AZoneWithBlockersAndNoActorManagerIsUnavailable) {
    auto zoneStatic = std::make_shared<LairZoneStatic>(ZoneRecord("z", "lair", {"lair:rock"}));
    const LairZone blocked(zoneStatic, nullptr, location, nullptr);
    EXPECT_FALSE(blocked.IsAvailable());
    const LairZone open(std::make_shared<LairZoneStatic>(ZoneRecord("z", "lair")), nullptr, location,
                        nullptr);
    EXPECT_TRUE(open.IsAvailable());
}

TEST_F(LairModelTest, BlockersKeepTheActorPartOfEachEntryAndMalformedEntriesFail) {
    Build({{{0}, {"lair:door", "crypt:gate:2", "a:b"}}});
    // Each entry is cut at its first colon, so "crypt:gate:2" keeps "gate:2". The location part is
    // dropped even when it names a location other than the zone's own.
    EXPECT_EQ(Zone(0).DestroyableActorBlockers(), (std::vector<std::string>{"door", "gate:2", "b"}));

    // These entries lack a colon, lack a location before it, or are empty. The constructor refuses
    // them, so a bad record fails at loading and not at the first availability check.
    for (const std::string entry : {"door", ":door", ""}) {
        auto zoneStatic = std::make_shared<LairZoneStatic>(ZoneRecord("bad", "lair", {entry}));
        try {
            LairZone zone(zoneStatic, nullptr, location, actors);
            ADD_FAILURE() << "'" << entry << "' was taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid destroyableActor: " + entry);
        }
    }
}

// Availability goes by the zone's level, not the facility's own: at zone level 2, level 3 is the
// open one for all three facilities.
TEST_F(LairModelTest, OnlyTheLevelRightAfterTheZoneLevelIsAvailable) {
    // Facilities at 2, 2 and 3: zone level 2.
    Build({{{2, 2, 3}}});
    for (std::size_t f = 0; f < 3; ++f) {
        for (std::int32_t number = 1; number <= 5; ++number)
            EXPECT_EQ(LevelOf(Facility(0, f), number).IsAvailable(), number == 3) << f << " level " << number;
    }
    EXPECT_EQ(LevelOf(Facility(0, 2), 3).State(), LevelState::Current) << "the third already has it";

    // Raising a lagging facility does not open level 4 until the other one follows.
    Facility(0, 0).SetLevel(3);
    // The facilities are now at 3, 2 and 3, which leaves the zone at 2, so level 4 is still two
    // steps away.
    EXPECT_FALSE(LevelOf(Facility(0, 0), 4).IsAvailable());
    EXPECT_TRUE(LevelOf(Facility(0, 1), 3).IsAvailable());
    Facility(0, 1).SetLevel(3);
    EXPECT_TRUE(LevelOf(Facility(0, 0), 4).IsAvailable());
    EXPECT_TRUE(LevelOf(Facility(0, 2), 4).IsAvailable());
}

// The client maximum hides levels but does not remove them: all five objects exist, and 3 to 5
// report themselves as invisible.
TEST_F(LairModelTest, LevelsAboveTheClientMaximumAreNeitherVisibleNorAvailable) {
    Build({{{2, 2}}}, 2);
    auto& facility = Facility(0, 0);
    ASSERT_EQ(facility.Levels().size(), 5u) << "one level per static level";
    for (std::int32_t number = 1; number <= 5; ++number)
        EXPECT_EQ(LevelOf(facility, number).IsVisible(), number <= 2) << number;
    EXPECT_FALSE(LevelOf(facility, 3).IsAvailable()) << "3 is the zone level + 1, but hidden";
}

TEST_F(LairModelTest, AFacilityWithoutAStateStartsAtZeroWithLevelOneOpen) {
    auto zoneStatic = std::make_shared<LairZoneStatic>(ZoneRecord("z", "lair"));
    LairZone zone(zoneStatic, nullptr, location, actors);
    // Confirms that the player has no record yet, so the state fetched below is newly created and
    // its level is the starting value.
    ASSERT_TRUE(player->LairFacilities().empty());
    LairFacility facility(std::make_shared<LairFacilityStatic>(FacilityRecord("new", "z", 3), statics), zone,
                          player->GetOrCreateLairFacility("new"), nullptr, 5);
    // The zone takes its level from this list, and the facility's levels depend on the zone's
    // level, so the list is set before any check.
    zone.SetFacilities({&facility});
    EXPECT_EQ(facility.Level(), 0);
    EXPECT_TRUE(LevelOf(facility, 1).IsAvailable());
    EXPECT_FALSE(LevelOf(facility, 2).IsAvailable());
    EXPECT_EQ(LevelOf(facility, 1).State(), LevelState::Next);
    // The player outlives this local facility, so the facility stops listening to its state before
    // it goes out of scope.
    facility.Dispose();
}

TEST_F(LairModelTest, EachLevelCarriesItsStaticNumberAndPrice) {
    Build({{{0}, {}, 3}});
    const auto& levels = Facility(0, 0).Levels();
    ASSERT_EQ(levels.size(), 3u);
    for (std::int32_t number = 1; number <= 3; ++number) {
        const auto& level = *levels[static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(level.Id(), number);
        EXPECT_EQ(level.Config().Level, number);
        // Addresses are compared, here and below, to prove that the links lead back to the same
        // objects and not to equal copies.
        EXPECT_EQ(&level.Facility(), &Facility(0, 0));
        EXPECT_EQ(level.Price(), (std::vector<Gameplay::Items::InventoryItemPair>{{Blood, PriceOf(number)}}));
    }
    EXPECT_EQ(Facility(0, 0).Id(), "z0f0");
    EXPECT_EQ(&Facility(0, 0).Zone(), &Zone(0));
    EXPECT_EQ(Zone(0).Id(), "z0");
    EXPECT_EQ(&Zone(0).Location(), &location);
}

// SetLevel writes to the player's state, and the facility reacts to that value changing: it
// updates its level states first and announces afterwards. A direct write to the state therefore
// takes the same path.
TEST_F(LairModelTest, LevelStatesFollowTheFacilityLevelAndChangesAreAnnouncedAfterThem) {
    Build({{{2}}});
    auto& facility = Facility(0, 0);
    // Reads the states at the moment of the call, so the subscriber below can record what a
    // listener sees during the announcement.
    auto states = [&] {
        std::vector<LevelState> list;
        for (const auto& level : facility.Levels()) list.push_back(level->State());
        return list;
    };
    using enum LevelState;
    EXPECT_EQ(states(), (std::vector<LevelState>{Previous, Current, Next, Next, Next}));

    std::vector<std::pair<std::int32_t, std::int32_t>> changes;
    std::vector<std::vector<LevelState>> statesSeen;
    auto subscription = facility.OnLevelChanged.Subscribe([&](std::int32_t previous, std::int32_t current) {
        changes.emplace_back(previous, current);
        statesSeen.push_back(states());
    });
    facility.SetLevel(4);
    EXPECT_EQ(player->GetOrCreateLairFacility("z0f0")->Level.Value(), 4) << "written to the player's state";
    // Setting the same level again must stay silent, which is why only two changes are expected
    // below.
    facility.SetLevel(4);
    // A progress load writes the player's state directly.
    player->GetOrCreateLairFacility("z0f0")->Level.SetValue(1);
    // Each pair holds the old and the new level; the direct write from 4 to 1 is announced like
    // any other change, downwards as well.
    ASSERT_EQ(changes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 4}, {4, 1}}));
    EXPECT_EQ(statesSeen[0], (std::vector<LevelState>{Previous, Previous, Previous, Current, Next}));
    EXPECT_EQ(statesSeen[1], (std::vector<LevelState>{Current, Next, Next, Next, Next}));

    facility.Dispose();
    // A disposed facility no longer follows the player's state, so its level states stay as they
    // were at level 1.
    facility.SetLevel(3);
    EXPECT_EQ(changes.size(), 2u) << "no announcement after Dispose";
    EXPECT_EQ(states(), (std::vector<LevelState>{Current, Next, Next, Next, Next}));
}

// The argument decides the state, not the facility's own level, which stays at 0 throughout. Level
// 3 is Next below 3, Current at 3 and Previous above it.
TEST_F(LairModelTest, SetStateOfALevelComparesWithTheGivenLevel) {
    Build({{{0}}});
    auto& level = LevelOf(Facility(0, 0), 3);
    const std::vector<std::pair<std::int32_t, LevelState>> cases = {{0, LevelState::Next},
                                                                    {2, LevelState::Next},
                                                                    {3, LevelState::Current},
                                                                    {4, LevelState::Previous},
                                                                    {9, LevelState::Previous}};
    for (const auto& [current, expected] : cases) {
        level.SetState(current);
        EXPECT_EQ(level.State(), expected) << current;
    }
}

// A step at or below the current level is full whatever progress is passed in. The step right
// after it shows that progress, and later ones show 0: at level 3 with 0.5, step 4 gets 0.5 and
// step 5 gets 0.
TEST(LairLevelTest, StepsUpToTheCurrentLevelAreFullAndOnlyTheNextOneShowsProgress) {
    struct Case {
        std::int32_t number, current;
        float progress;
        LairLevel::LevelState state;
        float shown;
    };
    using enum LairLevel::LevelState;
    const std::vector<Case> cases = {
        {1, 3, 0.5f, Previous, 1.0f}, {3, 3, 0.5f, Current, 1.0f}, {4, 3, 0.5f, Next, 0.5f},
        {5, 3, 0.5f, Next, 0.0f},     {1, 0, 0.25f, Next, 0.25f},  {0, 0, 0.25f, Current, 1.0f},
    };
    for (const auto& c : cases) {
        LairLevel step(c.number);
        step.SetState(c.current, c.progress);
        EXPECT_EQ(step.State, c.state) << c.number << " at " << c.current;
        EXPECT_FLOAT_EQ(step.Progress, c.shown) << c.number << " at " << c.current;
    }
}

TEST_F(LairModelTest, LevelPicturesComeFromTheFacilityLookAndMissingOnesAreLogged) {
    Gameplay::Facilities::Configs::LairFacilityVisualConfig look;
    look._id = "f";
    // Two pictures stand against three static levels, so the last level finds none. The levels
    // point into this vector, so it must not grow or go away while the facility is in use.
    look._levels = {{"f_1", nullptr}, {"f_2", nullptr}};
    auto zoneStatic = std::make_shared<LairZoneStatic>(ZoneRecord("z", "lair"));
    LairZone zone(zoneStatic, nullptr, location, actors);
    LairFacility facility(std::make_shared<LairFacilityStatic>(FacilityRecord("f", "z", 3), statics), zone,
                          player->GetOrCreateLairFacility("f"), &look, 5);
    EXPECT_EQ(facility.VisualConfig(), &look);
    EXPECT_EQ(facility.Levels()[0]->VisualConfig(), &look._levels[0]);
    EXPECT_EQ(facility.Levels()[1]->VisualConfig(), &look._levels[1]);
    EXPECT_EQ(facility.Levels()[2]->VisualConfig(), nullptr);
    // A missing picture is not fatal: the level is still built with a null look, and the error
    // names its number.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "LairFacilityLevelVisualConfig not found 3"));
    facility.Dispose();
}

}  // namespace
}  // namespace LairTests
