#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Engine/Event.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::ActivityPoints {

enum class ActivityId : std::int32_t {
    BattleWon = 0,
    VictimKill = 1,
    BattleLost = 8,
};

// "BattleWon", "VictimKill", "BattleLost"; the number for another value.
std::string ActivityName(ActivityId id);

// One activity's counters: a base count and a count per location; the total is their sum.
class ActivityEntry {
public:
    explicit ActivityEntry(ActivityId id, std::int32_t baseCount = 0);

    const ActivityId id;
    // base + every location count; an equal total raises nothing.
    Utils::ObservableVars::Observable<std::int32_t> totalCount;

    void SetBaseCount(std::int32_t count);
    void AddBaseCount(std::int32_t count);
    void SetLocationCount(const std::string& location, std::int32_t count);
    void AddLocationCount(const std::string& location, std::int32_t count);
    // 0 for a location without a count.
    std::int32_t GetCountByLocation(const std::string& location) const;
    // Takes the other entry's base count and shares its very location counts from then on.
    void SetData(const ActivityEntry& data);
    // Counts and the total saturate at the 32-bit ends instead of wrapping.
    void RefreshCount();

    // "{name}, {total}"
    std::string ToString() const;

private:
    std::int32_t baseCount = 0;
    std::shared_ptr<std::map<std::string, std::int32_t>> countByLocation;
};

// The player's activity counters. Clear drops the entries: entries taken before stop raising
// OnValueChanged and must be taken again. Main thread.
class ActivityPointsModel {
public:
    // Some total changed.
    Engine::Event<> OnValueChanged;

    // Created with all counts 0 when missing.
    std::shared_ptr<ActivityEntry> GetEntry(ActivityId activityId);
    // An empty location sets (adds to) the base count, any other the location's count.
    std::shared_ptr<ActivityEntry> SetEntry(ActivityId activityId, std::int32_t count,
                                            const std::string& location);
    std::shared_ptr<ActivityEntry> AddEntry(ActivityId activityId, std::int32_t count,
                                            const std::string& location);
    void Clear();

private:
    struct Held {
        std::shared_ptr<ActivityEntry> entry;
        Engine::Subscription subscription;
    };
    std::map<ActivityId, Held> entries;
};

}  // namespace Gameplay::ActivityPoints
