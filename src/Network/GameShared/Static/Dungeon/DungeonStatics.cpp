/*
 * Builds the dungeon scenarios and events from their config records and answers the questions
 * asked of them later. Scenario entries turn ids into references through Statics, while events
 * need only their own config. Both take some values from their first record, so a list without one
 * makes construction throw. Replies sum their weights once when built, and GetEntry draws against
 * that sum.
 */
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "Network/GameShared/Static/Dungeon/DungeonEventStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonStationStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Location/LocationScenarioStatic.h"
#include "Network/GameShared/Static/StaticErrors.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Static/WeightedChoice.h"

namespace GameShared::Static::Dungeon {

namespace {

// The first record of a list that must have one: nil is a null reference, empty an index error.
template <class T>
const T& First(const Wire::List<T>& list, const char* what) {
    if (list.IsNil()) throw NullReferenceException(std::string(what) + " are absent");
    if (list.empty()) throw std::out_of_range(std::string(what) + " are empty: index 0 is out of range");
    // The reference points into the config's list, so callers copy what they need from it during
    // construction.
    return list.front();
}

// Builds one TStatic per config, in the same order. The extra arguments go to each constructor as
// const references, which lets scenario entries receive Statics and replies receive nothing.
template <class TStatic, class TConfig, class... Args>
std::vector<TStatic> MakeAll(const Wire::List<TConfig>& configs, const Args&... args) {
    std::vector<TStatic> made;
    made.reserve(configs.size());
    for (const auto& config : configs) made.emplace_back(config, args...);
    return made;
}

// Only the text is lowered, so the needle must already be in lower case: "victim" matches
// "OldVictim", but "Victim" would match nothing.
bool ContainsIgnoringCase(std::string_view text, std::string_view lowerNeedle) {
    const auto it =
        std::search(text.begin(), text.end(), lowerNeedle.begin(), lowerNeedle.end(), [](char a, char b) {
            // std::tolower is undefined for negative values other than EOF, which a plain char can
            // give for bytes outside ASCII, hence the cast.
            return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
        });
    return it != text.end();
}

}  // namespace

// HasEnemiesList has to come from the config, because the Enemies vector looks the same for a nil
// list and an empty one.
DungeonScenarioEntryStatic::DungeonScenarioEntryStatic(
    const ::GameShared::Config::DungeonScenarioEntryConfig& config, const Statics& statics)
    : Station(statics.CreateRef<DungeonStationStatic>(config.StationId)),
      HasEnemiesList(!config.Enemies.IsNil()),
      Role(config.Role),
      Reward(config.Reward),
      Icon(config.Icon) {
    Enemies.reserve(config.Enemies.size());
    for (const auto& id : config.Enemies) Enemies.push_back(statics.CreateRef<Location::EnemyStatic>(id));
    // A nil id leaves the optional empty, so readers can tell that the entry has no location
    // scenario.
    if (!config.LocationScenarioId.IsNil())
        LocationScenario = statics.CreateRef<Location::LocationScenarioStatic>(config.LocationScenarioId);
}

bool DungeonScenarioEntryStatic::IsVictim() const {
    return !Icon.IsNil() && ContainsIgnoringCase(Icon, "victim");
}

// Members are built in declaration order, so Entries comes first. An empty list passes through
// MakeAll with nothing made, and First then throws.
DungeonScenarioStatic::DungeonScenarioStatic(const ::GameShared::Config::DungeonScenarioConfig& config,
                                             const Statics& statics)
    : StaticObject(config.StaticId),
      Entries(MakeAll<DungeonScenarioEntryStatic>(config.Entries, statics)),
      Enabled(First(config.Entries, "Dungeon scenario entries").Enabled) {}

// A linear search in config order. The reference points into Entries and lasts as long as this
// scenario.
const DungeonScenarioEntryStatic& DungeonScenarioStatic::GetFinishEntry() const {
    for (const auto& entry : Entries)
        if (entry.Role == ::GameShared::Config::DungeonEntryRole::Finish) return entry;
    throw std::runtime_error("Must be validated in config update stage");
}

// A missing weight becomes 1, but a given 0 stays 0, which keeps the outcome from winning a draw
// against others.
DungeonEventEntryStatic::DungeonEventEntryStatic(const ::GameShared::Config::DungeonEventEntryConfig& config)
    : Weight(config.Weight.value_or(DefaultWeight)),
      Damage(config.Damage),
      Heal(config.Heal),
      TimeChange(config.TimeChange),
      ClientAction(config.ClientAction) {
    // Price and Reward mark absence by being nil rather than by an optional, so each is tested and
    // converted here.
    if (!config.Price.IsNil()) Price = ::GameShared::Config::PriceConfig(config.Price);
    if (!config.Reward.IsNil()) Reward = ::GameShared::Config::RewardConfig(config.Reward);
}

DungeonEventReplyStatic::DungeonEventReplyStatic(const ::GameShared::Config::DungeonEventReplyConfig& config)
    : ReplyId(config.ReplyId),
      CheckGlobalVariable(config.CheckGlobalVariable),
      SetGlobalVariable(config.SetGlobalVariable) {
    // Absent slots are skipped and the rest close up: with Entry2 missing, Entry3 sits at position
    // 1. The index from GetEntry therefore counts positions in Entries, not config slots.
    for (const auto* entry : {&config.Entry1, &config.Entry2, &config.Entry3})
        if (entry->has_value()) Entries.emplace_back(**entry);
    // The sum is unsigned because signed overflow is undefined. Weights 2147483647 and 1 give
    // -2147483648 after the cast back, a total that GetEntry's draw refuses.
    std::uint32_t total = 0;  // wraps like the server's unchecked sum
    for (const auto& entry : Entries) total += static_cast<std::uint32_t>(entry.Weight);
    _totalWeight = static_cast<std::int32_t>(total);
}

const DungeonEventEntryStatic& DungeonEventReplyStatic::GetEntry(Engine::RandomSource& random,
                                                                 int& index) const {
    index = 0;
    // A single outcome wins whatever its weight, even 0, and the random source is not advanced.
    if (Entries.size() == 1) return Entries.front();
    const auto winner = DrawWeighted(
        Entries.size(), _totalWeight, [&](std::size_t i) { return Entries[i].Weight; }, random);
    index = static_cast<int>(winner);
    return Entries[winner];
}

// DialogId must stay declared before OneTime: its call to First rejects an absent or empty list
// before front() is used on the next line.
DungeonEventStatic::DungeonEventStatic(const ::GameShared::Config::DungeonEventConfig& config)
    : StaticObject(config.StaticId),
      DialogId(First(config.Replies, "Dungeon event replies").DialogId),
      OneTime(config.Replies.front().OneTime),
      Replies(MakeAll<DungeonEventReplyStatic>(config.Replies)) {}

}  // namespace GameShared::Static::Dungeon
