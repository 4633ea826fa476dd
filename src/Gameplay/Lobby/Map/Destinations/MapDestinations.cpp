/*
 * Works out, for each kind of map point, whether it is hidden, locked, available or complete, and
 * what opening it does. Every GetState tests the enable flag first and then asks the environment
 * afresh, so answers follow the player's progress without notifications. Story locations form a
 * chain through their predecessors, and the two group kinds add a choice of the current
 * sub-location. Event locations follow a server scenario and can sell full information, while the
 * dungeon kinds go to the dungeon service instead of the destination popup.
 */
#include "Gameplay/Lobby/Map/Destinations/MapDestinations.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Gameplay/Location/LocationData/LocationScenario.h"
#include "Gameplay/Location/TemporaryLocationState.h"

namespace Gameplay::Lobby::Map::Destinations {

namespace {

// Below this squared length a saved position counts as the zero vector.
constexpr float ZeroPositionSqr = 9.99999944e-11f;

}  // namespace

// ---- story locations ----

LocationDestination::LocationDestination(std::shared_ptr<const LocationDestinationConfig> config,
                                         std::shared_ptr<IMapDestinationsEnvironment> environment)
    : BaseMapDestination(std::move(config), std::move(environment)) {}

// Lets TryOpen open a finished location when the record allows it; otherwise a COMPLETE location
// gets the information popup.
bool LocationDestination::IsOpenAvailable() const {
    const auto state = State();
    if (CompleteAvailable())
        return state == DestinationState::AVAILABLE || state == DestinationState::COMPLETE;
    return state == DestinationState::AVAILABLE;
}

// The enable flag outranks completion, so a finished but disabled location shows as LOCKED. The
// predecessor is asked for IsComplete, not for its state, so a disabled one that was finished
// still unlocks the next. With A complete, B after A is AVAILABLE and C after B is LOCKED.
DestinationState LocationDestination::GetState() const {
    if (!_isEnabledMapDestination) return DestinationState::LOCKED;
    if (IsComplete()) return DestinationState::COMPLETE;
    // The story is a chain: a location opens once the one before it (maybe in an earlier act) is done.
    if (!_previousDestination || _previousDestination->IsComplete())
        return _storyAct ? DestinationState::AVAILABLE : DestinationState::LOCKED;
    return DestinationState::LOCKED;
}

// ---- groups ----

LocationsGroupDestination::LocationsGroupDestination(
    std::shared_ptr<const LocationsGroupDestinationConfig> config,
    std::shared_ptr<IMapDestinationsEnvironment> environment)
    : LocationDestination(config, std::move(environment)), _groupConfig(std::move(config)) {}

// The sub-location the player stands in wins, even a completed one. The returned reference points
// into the shared configuration and lives as long as this destination holds it.
const SubLocationConfig& LocationsGroupDestination::GetCurrentLocationData() const {
    const auto& locations = _groupConfig->locations;
    if (locations.empty()) throw std::out_of_range("The location group " + Id() + " has no location");
    const auto current = Env().PlayerCurrentLocationId();
    for (const auto& location : locations)
        if (location.locationId == current) return location;
    // Moves forward past completed locations, or to a later one where the player has a saved
    // position. For A, B, C with only A complete: the pass over A keeps A, the pass over B takes
    // B, and the pass over C takes C only if it has a nonzero saved position. If B is complete
    // too, C is taken without looking at its position. With all complete the last one remains.
    const SubLocationConfig* candidate = &locations.front();
    for (const auto& location : locations) {
        if (IsLocationCompleted(candidate->locationId)) {
            candidate = &location;
            continue;
        }
        const auto position = Env().SavedPlayerPosition(location.locationId);
        if (position && position->SqrMagnitude() >= ZeroPositionSqr) candidate = &location;
    }
    return *candidate;
}

bool LocationsGroupDestination::IsCurrentLocationVisited() const {
    return Env().IsVisitedLocation(GetCurrentLocationData().locationId);
}

// Locations are in play order, so only the last one decides. The empty test keeps back() from
// being called on an empty vector, and such a group is never complete.
bool LocationsGroupDestination::IsCompleted() const {
    const auto& locations = _groupConfig->locations;
    return !locations.empty() && IsLocationCompleted(locations.back().locationId);
}

// ---- variable groups ----

LocationsVariableGroupDestination::LocationsVariableGroupDestination(
    std::shared_ptr<const LocationsVariableGroupDestinationConfig> config,
    std::shared_ptr<IMapDestinationsEnvironment> environment)
    : LocationDestination(config, std::move(environment)), _variableConfig(std::move(config)) {}

// The first matching entry wins, so earlier entries hide later ones that match as well. The choice
// is made anew on each call and changes as soon as a dialog changes the variable.
const SubLocationConfig& LocationsVariableGroupDestination::GetCurrentLocationData() const {
    for (const auto& entry : _variableConfig->locations)
        if (Env().CompareGlobalVariable(entry.variableId, entry.variableValue)) return entry.subLocation;
    return _variableConfig->defaultLocation;
}

bool LocationsVariableGroupDestination::IsCurrentLocationVisited() const {
    return Env().IsVisitedLocation(GetCurrentLocationData().locationId);
}

// Unlike the ordered group, this judges the sub-location chosen right now, so the answer may
// return to false when a variable selects another one.
bool LocationsVariableGroupDestination::IsCompleted() const {
    return IsLocationCompleted(GetCurrentLocationData().locationId);
}

// ---- tutorial dungeon ----

TutorialDungeonDestination::TutorialDungeonDestination(
    std::shared_ptr<const TutorialDungeonDestinationConfig> config,
    std::shared_ptr<IMapDestinationsEnvironment> environment)
    : LocationDestination(std::move(config), std::move(environment)) {}

// Skips the destination popup and goes straight on; Visit also does the visited mark that the base
// version sets here.
Tasks::Task<void> TutorialDungeonDestination::ShowDestination() {
    co_await Visit();
}

// Opens the dungeon screen instead of travelling to a location. If the refresh throws, the
// location is not marked as visited.
Tasks::Task<void> TutorialDungeonDestination::Visit() {
    const auto self = weak_from_this().lock();
    const std::string location = LocationSceneKey();
    co_await Env().RefreshLocationProgressAsync(location);
    Env().AddVisitedLocation(location);
    // Asked only after the refresh, because availability may have changed during the wait.
    if (Env().IsDungeonAvailable()) Env().ShowDungeon(DungeonOpenType::MapPointButton);
}

// ---- event locations ----

EventLocationDestination::EventLocationDestination(
    std::shared_ptr<const EventLocationDestinationConfig> config,
    std::shared_ptr<IMapDestinationsEnvironment> environment)
    : BaseMapDestination(std::move(config), std::move(environment)),
      _locationScenarioExpireSoon(Env().LocationScenarioExpireSoon()),
      _fullInfoPrice(Env().PriceForScenarioFullInfo()) {}

std::shared_ptr<EventLocationDestination::LocationScenario> EventLocationDestination::GetLocationScenario()
    const {
    return Env().GetLocationScenario(LocationSceneKey());
}

// The environment announces a single next scenario for the whole map; it concerns this point only
// when the ids match.
std::optional<NextScenario> EventLocationDestination::GetNextLocationScenario() const {
    auto next = Env().NextLocationScenario();
    if (next && next->LocationStaticId == LocationSceneKey()) return next;
    return std::nullopt;
}

// Gives the time left until the announced start and the full length of the wait. On false both
// outputs are zero.
bool EventLocationDestination::TryGetTimeForUnlock(TimeSpan& time, TimeSpan& totalTime) const {
    time = TimeSpan::zero();
    totalTime = TimeSpan::zero();
    const auto next = GetNextLocationScenario();
    if (!next) return false;
    time = next->StartTime - Env().ServerNow();
    totalTime = _locationScenarioExpireSoon;
    // With an active scenario the wait is its whole duration less the expire-soon span; without
    // one it is that span alone. For a span of 1 day and an active scenario of 7 days the total is
    // 6 days, otherwise 1 day.
    if (const auto active = Env().GetActiveLocationScenario())
        totalTime = active->TotalTime() - _locationScenarioExpireSoon;
    return true;
}

bool EventLocationDestination::IsWaitForUnlock() const {
    TimeSpan time{};
    TimeSpan total{};
    return State() == DestinationState::LOCKED && TryGetTimeForUnlock(time, total);
}

// The order matters: a disabled point is LOCKED even while event locations are still hidden, and
// completion is tested before expiry, so a finished scenario stays COMPLETE after its time runs
// out.
DestinationState EventLocationDestination::GetState() const {
    if (!_isEnabledMapDestination) return DestinationState::LOCKED;
    if (!Env().IsEventLocationsUnlocked()) return DestinationState::HIDDEN;
    const auto scenario = GetLocationScenario();
    if (!scenario) return DestinationState::LOCKED;
    if (IsLocationCompleted(LocationSceneKey())) return DestinationState::COMPLETE;
    if (scenario->IsExpired()) return DestinationState::LOCKED;
    return DestinationState::AVAILABLE;
}

// Without a scenario this and IsPurchaseFullInfoAvailable are both false, so one is not the
// negation of the other.
bool EventLocationDestination::IsFullInfoAvailable() const {
    const auto scenario = GetLocationScenario();
    return scenario && scenario->FullInfoBought;
}

bool EventLocationDestination::IsPurchaseFullInfoAvailable() const {
    const auto scenario = GetLocationScenario();
    return scenario && !scenario->FullInfoBought;
}

void EventLocationDestination::PurchaseFullInfo(std::function<void()> onComplete) {
    // The caller does not wait for the purchase; onComplete is its only signal that the work has
    // ended.
    PurchaseFullInfoAsync(std::move(onComplete)).Forget();
}

Tasks::Task<void> EventLocationDestination::PurchaseFullInfoAsync(std::function<void()> onComplete) {
    const auto self = weak_from_this().lock();
    const auto scenario = GetLocationScenario();
    std::exception_ptr refusal;
    if (scenario) {
        // Only the purchase call is inside the try, so a failure in a later step is not shown as a
        // refusal by the server.
        try {
            co_await Env().BuyScenarioFullInfoAsync(scenario->LocationId);
        } catch (...) {
            refusal = std::current_exception();
        }
        if (refusal) {
            // Nothing was paid: the price stays in the inventory and the scenario as it was.
            Env().ShowError(refusal);
        } else {
            // The server took the price; the local inventory follows only now.
            Env().RemoveItems(_fullInfoPrice);
            // FullInfoBought is not set locally; the reload fetches the scenarios again, and it is
            // awaited so that onComplete runs after it.
            co_await Env().RequestScenarioLocationsAsync();
        }
    }
    // Also runs after a refusal or when there was no scenario, and carries no result, so the
    // receiver has to read IsFullInfoAvailable. Calling an empty std::function would throw.
    if (onComplete) onComplete();
}

// ---- temporary locations ----

TemporaryLocationDestination::TemporaryLocationDestination(
    std::shared_ptr<const TemporaryLocationDestinationConfig> config,
    std::shared_ptr<IMapDestinationsEnvironment> environment)
    : BaseMapDestination(std::move(config), std::move(environment)),
      _temporaryLocationState(Env().GetTemporaryLocationState(LocationSceneKey())) {}

DestinationState TemporaryLocationDestination::GetState() const {
    if (!_isEnabledMapDestination) return DestinationState::LOCKED;
    // A location without a window is not a temporary one: nothing to open.
    if (!_temporaryLocationState) return DestinationState::LOCKED;
    // The window object was looked up once in the constructor, but its state is asked for on each
    // call.
    return _temporaryLocationState->GetState();
}

// ---- dungeon ----

bool DungeonDestination::IsVisited() const {
    // The dungeon record has no location to look up among the visited ones, so being unlocked
    // stands in for it.
    return !Env().IsDungeonLocked();
}

bool DungeonDestination::IsOpenAvailable() const {
    return Env().IsDungeonAvailable();
}

DestinationState DungeonDestination::GetState() const {
    if (!_isEnabledMapDestination) return DestinationState::LOCKED;
    // Tested before availability, so a dungeon that is available during its tutorial still stays
    // off the map.
    if (Env().IsDungeonLocked() || Env().IsDungeonTutorial()) return DestinationState::HIDDEN;
    if (Env().IsDungeonAvailable()) return DestinationState::AVAILABLE;
    return DestinationState::LOCKED;
}

// Replaces the progress refresh and the popup with the dungeon screen. Nothing is awaited, so the
// cancellation token has no use here.
Tasks::Task<void> DungeonDestination::OpenInternal(Tasks::CancellationToken) {
    if (Env().IsDungeonAvailable()) Env().ShowDungeon(DungeonOpenType::MapPointButton);
    co_return;
}

}  // namespace Gameplay::Lobby::Map::Destinations
