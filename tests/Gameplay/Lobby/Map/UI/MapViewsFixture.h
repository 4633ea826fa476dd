/*
 * Puts the shipped map popup on top of in-memory doubles, so a test can set the state of the map
 * and then check what the popup asked of it. MapViewsFixture owns a MapServiceDouble and a
 * ViewsEnvironmentDouble; Open wraps the environment in a view model, and the popup's model
 * reaches the map through the environment's MapService(). Tests fill in the public fields before
 * or between calls and read the calls vectors afterwards. The map and the environment each keep
 * their own log, so the order between entries of the two logs can't be read from them. SetUp must
 * run before a pinned point is requested, because it gives the map the pointer to itself that such
 * points receive.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinations.h"
#include "Gameplay/Lobby/Map/IMapProgressAnimations.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Map/MapDestinationDouble.h"
#include "Gameplay/Lobby/Map/MapDestinationsEnvironmentDouble.h"
#include "Gameplay/Lobby/Map/MapLocations/MapLocations.h"
#include "Gameplay/Lobby/Map/StoryAct.h"
#include "Gameplay/Lobby/Map/UI/IMapViewsEnvironment.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/uGUIManager/UIManager.h"

namespace MapUITests {

using Gameplay::Lobby::Map::DestinationState;
using Gameplay::Lobby::Map::PinnedLocationType;
using Gameplay::Lobby::Map::StoryAct;
namespace Locations = Gameplay::Lobby::Map::MapLocations;

// Passes that nobody spends here.
class NoPasses final : public Locations::IMapPassEnvironment {
public:
    Product PassProduct(Locations::MapPassKind) override { return nullptr; }
    std::int32_t PassCount(Locations::MapPassKind) override { return 0; }
    // The callback is dropped without being run, here and in ShowPurchasePopup, so nothing a
    // caller puts behind using or buying a pass happens in these tests.
    void ShowUsePopup(const Product&, std::function<void()>) override {}
    bool TryShowCustomTriggerStarterPack(const std::string&) override { return false; }
    void ShowPurchasePopup(const Product&, const std::string&, const std::string&,
                           std::function<void()>) override {}
    // The co_return makes this a coroutine, so the caller gets a real task that finishes without
    // spending anything.
    Tasks::Task<void> SpendPassAsync(Locations::MapPassKind) override { co_return; }
};

// Real destinations over an environment in memory; the points below answer the state the test sets.
inline std::shared_ptr<Gameplay::Lobby::Map::Destinations::EventLocationDestination> EventDestination(
    const std::shared_ptr<GameplayTests::MapDestinationsEnvironmentDouble>& environment,
    const std::string& id) {
    auto config = std::make_shared<Gameplay::Lobby::Map::Destinations::EventLocationDestinationConfig>();
    config->id = id;
    // The name and the scene key both derive from the id: "event" gives the name "event_name" and
    // the scene key "event".
    config->name = id + "_name";
    config->locationSceneKey = id;
    return std::make_shared<Gameplay::Lobby::Map::Destinations::EventLocationDestination>(config,
                                                                                          environment);
}

// Unlike the event destination, the id is fixed, so two destinations made here differ in their
// environment but not in their id.
inline std::shared_ptr<Gameplay::Lobby::Map::Destinations::DungeonDestination> DungeonDestination(
    const std::shared_ptr<GameplayTests::MapDestinationsEnvironmentDouble>& environment) {
    auto config = std::make_shared<Gameplay::Lobby::Map::Destinations::DungeonDestinationConfig>();
    config->id = "dungeons";
    config->name = "dungeons_name";
    return std::make_shared<Gameplay::Lobby::Map::Destinations::DungeonDestination>(config, environment);
}

// An event point whose state the test sets.
class EventPoint final : public Locations::EventMapLocation {
public:
    // Each point gets a fresh environment and fresh passes, so two points in one test share no
    // state. A point made without an argument is LOCKED.
    explicit EventPoint(
        Gameplay::Lobby::Map::DestinationState state_ = Gameplay::Lobby::Map::DestinationState::LOCKED)
        : EventMapLocation(MapUITests::EventDestination(
                               std::make_shared<GameplayTests::MapDestinationsEnvironmentDouble>(), "event"),
                           std::make_shared<NoPasses>()),
          state(state_) {}
    // Inside this class the method name hides the type DestinationState, which is why the type is
    // written with its full namespace here and in the constructor.
    Gameplay::Lobby::Map::DestinationState DestinationState() const override { return state; }
    // Read anew on each call, so a test can change it after the point has been handed to the map.
    // Nothing announces the change; the reader has to ask again.
    Gameplay::Lobby::Map::DestinationState state;
};

// The dungeons point, likewise.
class DungeonsPoint final : public Locations::DungeonsMapLocation {
public:
    // Builds its own environment just as EventPoint does, but over the dungeon destination with
    // its fixed id.
    explicit DungeonsPoint(
        Gameplay::Lobby::Map::DestinationState state_ = Gameplay::Lobby::Map::DestinationState::LOCKED)
        : DungeonsMapLocation(MapUITests::DungeonDestination(
                                  std::make_shared<GameplayTests::MapDestinationsEnvironmentDouble>()),
                              std::make_shared<NoPasses>()),
          state(state_) {}
    Gameplay::Lobby::Map::DestinationState DestinationState() const override { return state; }
    Gameplay::Lobby::Map::DestinationState state;
};

// The map model the test sets up; it logs the calls the popup makes, in order.
class MapServiceDouble final : public Gameplay::Lobby::Map::IMapService {
public:
    std::vector<std::shared_ptr<Gameplay::Lobby::Map::IMapDestination>> destinations;
    std::optional<std::int32_t> lastShownStage;
    std::shared_ptr<StoryAct> act;
    EventLocations events;
    std::shared_ptr<Locations::DungeonsMapLocation> dungeons;
    // A type that is missing here counts as LOCKED, and asking about it adds no entry.
    std::map<PinnedLocationType, DestinationState> pinnedStatus;
    // A type that is missing here counts as not blocked. The lookup uses operator[], so asking
    // also adds a false entry.
    std::map<PinnedLocationType, bool> blockedByLevel;
    // Filled on first request by GetPinnedMapLocation. A test may store its own point beforehand
    // and gets that one back.
    std::map<PinnedLocationType, std::shared_ptr<Locations::PinnedMapLocation>> pinned;
    // The stage the progress animation plays (not forced); none: it plays nothing.
    std::optional<std::int32_t> progressStage;
    // While set, the map tutorials wait for it.
    std::shared_ptr<Tasks::TaskCompletionSource<void>> tutorialsHeld;
    std::vector<std::string> calls;

    void Dispose() override {}
    const std::vector<std::shared_ptr<Gameplay::Lobby::Map::IMapDestination>>& Destinations() const override {
        return destinations;
    }
    std::optional<std::int32_t> LastShownAnimationStage() const override { return lastShownStage; }
    void Initialize() override {}
    // Answers null even for an id that is present in destinations; the same goes for the lookup by
    // location id.
    std::shared_ptr<Gameplay::Lobby::Map::IMapDestination> MapDestinationById(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<Gameplay::Lobby::Map::IMapDestination> MapDestinationByLocationId(
        const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<StoryAct> GetCurrentStoryAct() override { return act; }
    Tasks::Task<EventLocations> GetCurrentEventLocations() override {
        calls.push_back("events");
        // A member is not moved from by co_return, so a later call still finds the same events.
        co_return events;
    }
    std::shared_ptr<Locations::PinnedMapLocation> GetPinnedMapLocation(PinnedLocationType type) override;
    std::shared_ptr<Locations::DungeonsMapLocation> GetDungeonsMapLocation() override { return dungeons; }
    bool IsPinnedLocationBlockedByLevel(PinnedLocationType type) override { return blockedByLevel[type]; }
    DestinationState GetPinnedLocationStatus(PinnedLocationType type) override {
        auto found = pinnedStatus.find(type);
        return found == pinnedStatus.end() ? DestinationState::LOCKED : found->second;
    }
    void TryOpenPinnedLocation(PinnedLocationType type) override {
        // The type is logged by its numeric value: a type with the value 2 gives "open pinned 2".
        calls.push_back("open pinned " + std::to_string(static_cast<int>(type)));
    }
    Tasks::Task<void> TryShowMapTutorials(bool force, Tasks::CancellationToken) override {
        // Logged before the wait, so a test can see that the tutorials were requested while they
        // are still held.
        calls.push_back(force ? "tutorials forced" : "tutorials");
        // The local copy keeps the completion source alive during the wait, even if the test
        // resets tutorialsHeld meanwhile. The cancellation token is ignored, so the wait ends
        // through the source and not through cancelling.
        if (auto held = tutorialsHeld) co_await held->Task();
    }
    Tasks::Task<void> TryShowLocationProgressAnimation(
        Gameplay::Lobby::Map::IMapProgressAnimations& animations, Tasks::CancellationToken) override {
        calls.push_back("progress");
        // Calls logged while the stage plays land between "progress" and "progress done"; without
        // a stage the two entries follow each other directly. The animations are held by reference
        // across the await, so they must live until it ends.
        if (progressStage) co_await animations.ShowStage(*progressStage, false, true);
        calls.push_back("progress done");
    }
    std::string GetLocationNameById(const std::string&) override { return {}; }

    std::shared_ptr<MapServiceDouble> Self() { return _self.lock(); }
    void SetSelf(const std::shared_ptr<MapServiceDouble>& self) { _self = self; }

private:
    // Weak, so the map doesn't keep itself alive. Self() gives null until SetSelf has been called.
    std::weak_ptr<MapServiceDouble> _self;
};

// Hands the popup what the test stored. The player and the dungeon service are null until a test
// sets them.
class ViewsEnvironmentDouble final : public Gameplay::Lobby::Map::UI::IMapViewsEnvironment {
public:
    std::shared_ptr<MapServiceDouble> map;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    std::shared_ptr<Gameplay::Dungeons::DungeonService> dungeonService;
    Wire::TimeSpan expireSoon{};
    bool locationAutocomplete = false;
    std::vector<std::string> calls;

    std::shared_ptr<Gameplay::Lobby::Map::IMapService> MapService() override { return map; }
    std::shared_ptr<Gameplay::Player::PlayerInfo> PlayerInfo() override { return player; }
    std::shared_ptr<Gameplay::Dungeons::DungeonService> DungeonService() override { return dungeonService; }
    Wire::TimeSpan LocationScenarioExpireSoon() override { return expireSoon; }
    bool CheckLocationAutocomplete() override {
        // The question is logged whatever the answer, so a test can tell "asked and refused" from
        // "never asked".
        calls.push_back("autocomplete");
        return locationAutocomplete;
    }
    void TryShowShareBloodPopup() override { calls.push_back("share blood"); }
    void TryShowThanksForPlaying() override { calls.push_back("thanks"); }
    void ShowInfoPopup(const std::string& title, const std::string& text,
                       const std::string& button) override {
        // The parts are joined by single spaces: title "A", text "B" and button "C" give "info A B
        // C".
        calls.push_back("info " + title + " " + text + " " + button);
    }
};

inline std::shared_ptr<Locations::PinnedMapLocation> MapServiceDouble::GetPinnedMapLocation(
    PinnedLocationType type) {
    // A reference into the map, so the point created below is stored and repeated requests for one
    // type return the same object. The point is given a strong pointer to this map, which makes a
    // cycle for the fixture to break.
    auto& location = pinned[type];
    if (!location) location = std::make_shared<Locations::PinnedMapLocation>(type, Self());
    return location;
}

using Destination = GameplayTests::MapDestinationDouble;

// An act of six slots in those states, each slot with its own destination.
struct Act {
    // The destinations are kept by their concrete type next to the act, so a test can still change
    // a slot's state after the act is built.
    std::shared_ptr<StoryAct> act;
    std::array<std::shared_ptr<Destination>, 6> destinations;
};

inline Act MakeAct(const std::array<DestinationState, 6>& states, std::string title = "act/one") {
    Act made;
    StoryAct::Slots slots;
    for (std::size_t i = 0; i < states.size(); ++i) {
        // Ids count from one while slots count from zero: for i = 2 the destination is "location3"
        // and the story location gets index 2.
        made.destinations[i] = std::make_shared<Destination>("location" + std::to_string(i + 1));
        made.destinations[i]->state = states[i];
        slots[i] =
            std::make_shared<Locations::StoryMapLocation>(static_cast<std::int32_t>(i), made.destinations[i]);
    }
    made.act = std::make_shared<StoryAct>(0, "act1", std::move(title), std::move(slots), nullptr);
    return made;
}

// The shipped map window over a map double.
class MapViewsFixture : public UITests::ShippedUIFixture {
protected:
    using MapPopupView = Gameplay::Lobby::Map::UI::MapPopupView;
    using MapPopupViewModel = Gameplay::Lobby::Map::UI::MapPopupViewModel;

    void SetUp() override {
        ShippedUIFixture::SetUp();
        // Has to come before the first GetPinnedMapLocation, or the point would be built with a
        // null map.
        map->SetSelf(map);
        environment->map = map;
    }

    void TearDown() override {
        // The pinned points hold the map (as the real service's do): break the cycle.
        map->pinned.clear();
        ShippedUIFixture::TearDown();
    }

    MapPopupView* Open(std::shared_ptr<MapPopupViewModel> model = nullptr) {
        // A test that needs a prepared model passes its own; otherwise each call makes a new one
        // over the shared environment.
        if (!model) model = std::make_shared<MapPopupViewModel>(environment);
        // Kept so the test can inspect the model behind the popup. The next Open replaces it.
        lastModel = model;
        return shipped->ui->ViewShow<MapPopupView, MapPopupViewModel>(MapPopupViewModel::ViewId, model);
    }

    // Created with the fixture object, which GoogleTest builds anew for each test, so state and
    // logs don't carry over from one test to the next.
    std::shared_ptr<MapServiceDouble> map = std::make_shared<MapServiceDouble>();
    std::shared_ptr<ViewsEnvironmentDouble> environment = std::make_shared<ViewsEnvironmentDouble>();
    std::shared_ptr<MapPopupViewModel> lastModel;
};

}  // namespace MapUITests
