/*
 * Counts the player's activities, each as a base count plus counts by location.
 * ActivityPointsModel creates an entry the first time its id is asked for and passes every call on
 * to it. Each change of an entry ends in RefreshCount, which recomputes the total and sets it on
 * totalCount; the model listens there and raises its own OnValueChanged. Code that changes the
 * counts directly must call RefreshCount too, or total and listeners fall behind.
 */
#include "Gameplay/Player/ActivityPointsModel.h"

#include <algorithm>
#include <limits>

#include "Engine/Format.h"

namespace Gameplay::ActivityPoints {

namespace {

// Counters saturate at the 32-bit ends instead of wrapping.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::string ActivityName(ActivityId id) {
    switch (id) {
        case ActivityId::BattleWon:
            return "BattleWon";
        case ActivityId::VictimKill:
            return "VictimKill";
        case ActivityId::BattleLost:
            return "BattleLost";
    }
    // An id without a name above is shown as its number.
    return std::to_string(static_cast<std::int32_t>(id));
}

ActivityEntry::ActivityEntry(ActivityId activity, std::int32_t base)
    : id(activity),
      totalCount(ActivityName(activity), base),
      baseCount(base),
      countByLocation(std::make_shared<std::map<std::string, std::int32_t>>()) {}

void ActivityEntry::SetBaseCount(std::int32_t count) {
    baseCount = count;
    RefreshCount();
}

void ActivityEntry::AddBaseCount(std::int32_t count) {
    // Widened to 64 bits before adding, since a 32-bit sum could overflow before Saturated sees
    // it.
    baseCount = Saturated(static_cast<std::int64_t>(baseCount) + count);
    RefreshCount();
}

void ActivityEntry::SetLocationCount(const std::string& location, std::int32_t count) {
    (*countByLocation)[location] = count;
    RefreshCount();
}

void ActivityEntry::AddLocationCount(const std::string& location, std::int32_t count) {
    // A location not seen before starts at 0 here.
    auto& held = (*countByLocation)[location];
    held = Saturated(static_cast<std::int64_t>(held) + count);
    RefreshCount();
}

std::int32_t ActivityEntry::GetCountByLocation(const std::string& location) const {
    // Looked up with find, so that asking about an unknown location does not add it.
    auto it = countByLocation->find(location);
    return it == countByLocation->end() ? 0 : it->second;
}

void ActivityEntry::SetData(const ActivityEntry& data) {
    baseCount = data.baseCount;
    countByLocation = data.countByLocation;
    RefreshCount();
}

void ActivityEntry::RefreshCount() {
    // Base 5 with locations 3 and 2 gives 10. The sum is clamped only at the end, so a negative
    // count can still bring a sum above the limit back into range.
    std::int64_t total = baseCount;
    for (const auto& [location, count] : *countByLocation) total += count;
    totalCount.SetValue(Saturated(total));
}

std::string ActivityEntry::ToString() const {
    return Engine::Format("{0}, {1}", ActivityName(id), totalCount.Value());
}

std::shared_ptr<ActivityEntry> ActivityPointsModel::GetEntry(ActivityId activityId) {
    auto& held = entries[activityId];
    // Entry and subscription are made together and once per id, so one change is not announced
    // twice. Even a mere query leaves an entry behind.
    if (!held.entry) {
        held.entry = std::make_shared<ActivityEntry>(activityId);
        held.subscription = held.entry->totalCount.OnValueChanged.Subscribe(
            [this](const std::int32_t&) { OnValueChanged.Invoke(); });
    }
    return held.entry;
}

std::shared_ptr<ActivityEntry> ActivityPointsModel::SetEntry(ActivityId activityId, std::int32_t count,
                                                             const std::string& location) {
    auto entry = GetEntry(activityId);
    // An empty location means the base count. Setting 5 without a location and then adding 3 to a
    // location gives a total of 8.
    if (location.empty())
        entry->SetBaseCount(count);
    else
        entry->SetLocationCount(location, count);
    return entry;
}

std::shared_ptr<ActivityEntry> ActivityPointsModel::AddEntry(ActivityId activityId, std::int32_t count,
                                                             const std::string& location) {
    auto entry = GetEntry(activityId);
    if (location.empty())
        entry->AddBaseCount(count);
    else
        entry->AddLocationCount(location, count);
    return entry;
}

void ActivityPointsModel::Clear() {
    // Entries handed out earlier live on with their holders, but the next GetEntry makes a new
    // one. OnValueChanged is not raised here.
    entries.clear();
}

}  // namespace Gameplay::ActivityPoints
