/*
 * Saves a battle in progress as JSON and restores it. Writing builds the tree from small helpers,
 * one per nested type, and reading mirrors them with helpers that refuse a value of the wrong type
 * or range by throwing. FromJson first bounds the raw text's size and nesting, then parses it
 * while counting team members, and passes the tree to FromJsonValue, which checks the fields and
 * assembles the state. LongestSavedBattleBytes works on unparsed text, measuring battles embedded
 * in a larger document. The keys in the writers and readers must stay in step.
 */
#include "Gameplay/Battle/BattleStateData.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Format.h"
#include "Gameplay/Battle/SavedBattleSize.h"
#include "Gameplay/Interfaces/SaveFormat.h"
#include "Network/GameShared/Static/Core/JsonNesting.h"

namespace Gameplay::Battle {

using NewBattle::Core::BattleCharacterStateSnapshot;
using NewBattle::Core::BattleModifierSnapshotData;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

std::string TimeText(BattleClock::time_point t) {
    return std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count());
}

// An empty optional is written as an explicit null. Field treats null and a missing key alike, so
// it comes back as empty.
template <class T>
json Optional(const std::optional<T>& value) {
    return value ? json(*value) : json(nullptr);
}

// Times are saved as whole milliseconds, so a finer part of the clock's value is lost on a round
// trip. ReadTime expects the same unit.
json TimeJson(BattleClock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}
json ModifiersJson(const std::vector<BattleModifierSnapshotData>& list) {
    json a = json::array();
    for (const auto& m : list) {
        json e = {{"StartRound", m.StartRound},
                  {"TurnsDuration", m.TurnsDuration},
                  {"RoundCreated", m.RoundCreated},
                  {"Amount", m.Amount},
                  {"Chance", m.Chance},
                  {"IsEquipment", m.IsEquipment}};
        // Unlike the values written through Optional, an unset change leaves its key out
        // altogether. OptionalOf reads either form as unset.
        if (m.AppliedChange) e["AppliedChange"] = *m.AppliedChange;
        a.push_back(std::move(e));
    }
    return a;
}

json SnapshotJson(const BattleCharacterStateSnapshot& s) {
    json j = {{"Health", s.Health},
              {"MaxHealth", s.MaxHealth},
              {"Defence", s.Defence},
              {"MaxDefence", s.MaxDefence},
              {"SkipNextStep", s.SkipNextStep},
              {"Speed", s.Speed},
              {"TempDefence", s.TempDefence},
              {"IgnoreNegativeEffects", Optional(s.IgnoreNegativeEffects)},
              {"DamageModifiers", ModifiersJson(s.DamageModifiers)},
              {"DefenceModifiers", ModifiersJson(s.DefenceModifiers)},
              {"SpeedModifiers", ModifiersJson(s.SpeedModifiers)},
              {"StunModifiers", ModifiersJson(s.StunModifiers)},
              {"TickDamageModifiers", ModifiersJson(s.TickDamageModifiers)},
              {"LostControlModifiers", ModifiersJson(s.LostControlModifiers)},
              {"NegativeEffectIgnoreModifiers", ModifiersJson(s.NegativeEffectIgnoreModifiers)}};
    if (s.BaseDamage) j["BaseDamage"] = *s.BaseDamage;
    return j;
}

json CharacterJson(const BattleCharacterStateData& c) {
    // The library makes an object of a braced list when its elements are all pairs that begin with
    // a string, which holds for the entries here.
    return {{"health", Optional(c.health)},
            {"defence", Optional(c.defence)},
            {"snapshot", c.snapshot ? SnapshotJson(*c.snapshot) : json(nullptr)},
            {"lastRoundUsedSkills", Optional(c.lastRoundUsedSkills)},
            {"lastRoundUsedEquipment", Optional(c.lastRoundUsedEquipment)},
            {"strategyRoundDamage", Optional(c.strategyRoundDamage)}};
}

json VectorJson(const GameShared::Config::SharedVector3& v) {
    return {{"X", v.X}, {"Y", v.Y}, {"Z", v.Z}};
}
json TeamJson(const std::vector<BattleCharacterStateData>& team) {
    // Starting from an explicit array makes an empty team come out as []; a default-constructed
    // json would come out as null.
    json a = json::array();
    for (const auto& c : team) a.push_back(CharacterJson(c));
    return a;
}

// ---- reading: every value checked for its type and range, so that a damaged save is refused whole ----

using Saving::FloatFromJson;
using Saving::Int32FromJson;
using Saving::UInt32FromJson;

[[noreturn]] void Refuse(const std::string& why) {
    throw std::invalid_argument("BattleStateData: " + why);
}

// The value at key; nullptr when it is missing or null.
const ordered_json* Field(const ordered_json& j, const char* key) {
    // The returned pointer refers into j, so it must not outlive that tree or a change to it.
    const auto it = j.find(key);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}

const ordered_json& Required(const ordered_json& j, const char* key) {
    // A key that is present but null is refused as missing too, since Field does not tell the two
    // apart.
    if (const auto* v = Field(j, key)) return *v;
    Refuse(std::string(key) + " is missing");
}

const ordered_json& AnObject(const ordered_json& j, const char* what) {
    if (!j.is_object()) Refuse(std::string(what) + " is not an object");
    // Handing back the same reference lets callers check and bind a value in one expression.
    return j;
}

const ordered_json* Array(const ordered_json& j, const char* key) {
    const auto* v = Field(j, key);
    // An absent or null list is accepted and gives nullptr; another type under the key is refused
    // and not read as an empty list.
    if (v && !v->is_array()) Refuse(std::string(key) + " is not an array");
    return v;
}

std::uint32_t RequiredUInt(const ordered_json& j, const char* key) {
    return UInt32FromJson(Required(j, key), key);
}

std::uint32_t UInt(const ordered_json& j, const char* key, std::uint32_t fallback) {
    const auto* v = Field(j, key);
    // The fallback stands in for an absent or null value. A present value that does not convert
    // goes to UInt32FromJson and is not replaced by the fallback.
    return v ? UInt32FromJson(*v, key) : fallback;
}

std::int32_t Int(const ordered_json& j, const char* key) {
    const auto* v = Field(j, key);
    return v ? Int32FromJson(*v, key) : 0;
}

float Float(const ordered_json& j, const char* key) {
    const auto* v = Field(j, key);
    return v ? FloatFromJson(*v) : 0.0f;
}

bool Bool(const ordered_json& j, const char* key) {
    const auto* v = Field(j, key);
    // Numbers are not taken for flags: 1 is refused, while an absent or null key reads as false.
    if (v && !v->is_boolean()) Refuse(std::string(key) + " is not a bool");
    return v && v->get<bool>();
}

std::string Text(const ordered_json& value, const char* key) {
    if (!value.is_string()) Refuse(std::string(key) + " is not a string");
    return value.get<std::string>();
}

// The reader is called with the value and its key, so the Saving converters and other functions of
// that shape can be passed directly.
template <class T, class Read>
std::optional<T> OptionalOf(const ordered_json& j, const char* key, Read read) {
    const auto* v = Field(j, key);
    return v ? std::optional<T>(read(*v, key)) : std::nullopt;
}

std::optional<std::vector<std::uint32_t>> OptionalUInts(const ordered_json& j, const char* key) {
    const auto* a = Array(j, key);
    // No list and an empty list stay distinct: null gives nullopt, [] gives a vector without
    // elements.
    if (!a) return std::nullopt;
    std::vector<std::uint32_t> list;
    list.reserve(a->size());
    for (const auto& e : *a) list.push_back(UInt32FromJson(e, key));
    return list;
}

// Milliseconds since the epoch that the clock can hold.
BattleClock::time_point ReadTime(const ordered_json& value, const char* key) {
    // The limit is the clock's longest duration in whole milliseconds. For a clock that ticks in
    // 64-bit nanoseconds it is 9223372036854, and one millisecond more would overflow in the
    // conversion below.
    constexpr auto Limit =
        std::chrono::duration_cast<std::chrono::milliseconds>(BattleClock::duration::max()).count();
    const std::int64_t ms = Saving::Int64FromJson(value, key);
    // The range check has to come before the duration_cast, because signed overflow there is
    // undefined behaviour and could not be detected afterwards.
    if (ms > Limit || ms < -Limit) Refuse(std::string(key) + " is out of range");
    return BattleClock::time_point(
        std::chrono::duration_cast<BattleClock::duration>(std::chrono::milliseconds(ms)));
}

std::vector<BattleModifierSnapshotData> ReadModifiers(const ordered_json& j, const char* key) {
    std::vector<BattleModifierSnapshotData> list;
    const auto* a = Array(j, key);
    if (!a) return list;
    list.reserve(a->size());
    for (const auto& element : *a) {
        const auto& e = AnObject(element, key);
        BattleModifierSnapshotData m;
        // The three round numbers must be present in a modifier, whereas a missing amount or
        // chance reads as 0 and a missing equipment flag as false.
        m.StartRound = RequiredUInt(e, "StartRound");
        m.TurnsDuration = RequiredUInt(e, "TurnsDuration");
        m.RoundCreated = RequiredUInt(e, "RoundCreated");
        m.Amount = Int(e, "Amount");
        m.Chance = Float(e, "Chance");
        m.IsEquipment = Bool(e, "IsEquipment");
        m.AppliedChange = OptionalOf<std::int32_t>(e, "AppliedChange", Int32FromJson);
        list.push_back(m);
    }
    return list;
}

BattleCharacterStateSnapshot ReadSnapshot(const ordered_json& j) {
    BattleCharacterStateSnapshot s;
    s.Health = RequiredUInt(j, "Health");
    s.MaxHealth = RequiredUInt(j, "MaxHealth");
    s.Defence = RequiredUInt(j, "Defence");
    s.MaxDefence = RequiredUInt(j, "MaxDefence");
    s.SkipNextStep = Bool(j, "SkipNextStep");
    s.Speed = Int(j, "Speed");
    s.TempDefence = Int(j, "TempDefence");
    // This flag has three states, so Bool cannot be used: it would turn an unset flag into false.
    if (const auto* v = Field(j, "IgnoreNegativeEffects")) {
        if (!v->is_boolean()) Refuse("IgnoreNegativeEffects is not a bool");
        s.IgnoreNegativeEffects = v->get<bool>();
    }
    s.DamageModifiers = ReadModifiers(j, "DamageModifiers");
    s.DefenceModifiers = ReadModifiers(j, "DefenceModifiers");
    s.SpeedModifiers = ReadModifiers(j, "SpeedModifiers");
    s.StunModifiers = ReadModifiers(j, "StunModifiers");
    s.TickDamageModifiers = ReadModifiers(j, "TickDamageModifiers");
    s.LostControlModifiers = ReadModifiers(j, "LostControlModifiers");
    s.NegativeEffectIgnoreModifiers = ReadModifiers(j, "NegativeEffectIgnoreModifiers");
    s.BaseDamage = OptionalOf<std::int32_t>(j, "BaseDamage", Int32FromJson);
    return s;
}

BattleCharacterStateData ReadCharacter(const ordered_json& j) {
    BattleCharacterStateData c;
    c.health = OptionalOf<std::uint32_t>(j, "health", UInt32FromJson);
    c.defence = OptionalOf<std::uint32_t>(j, "defence", UInt32FromJson);
    // A character without a snapshot is valid. The required fields of ReadSnapshot apply once the
    // key holds an object, so {} is refused but null is not.
    if (const auto* v = Field(j, "snapshot")) c.snapshot = ReadSnapshot(AnObject(*v, "snapshot"));
    c.lastRoundUsedSkills = OptionalUInts(j, "lastRoundUsedSkills");
    c.lastRoundUsedEquipment = OptionalUInts(j, "lastRoundUsedEquipment");
    c.strategyRoundDamage = OptionalOf<std::int32_t>(j, "strategyRoundDamage", Int32FromJson);
    return c;
}

GameShared::Config::SharedVector3 ReadVector(const ordered_json& value, const char* key) {
    const auto& j = AnObject(value, key);
    GameShared::Config::SharedVector3 v;
    // A missing axis reads as 0, so an empty object gives the origin.
    v.X = Float(j, "X");
    v.Y = Float(j, "Y");
    v.Z = Float(j, "Z");
    return v;
}

// A team holds no more fighters than the battle configuration has places for.
std::vector<BattleCharacterStateData> ReadTeam(const ordered_json& j, const char* key, std::size_t limit) {
    std::vector<BattleCharacterStateData> team;
    const auto* a = Array(j, key);
    if (!a) return team;
    // The size is compared before memory is reserved or a fighter is read. The check is needed
    // here as well as in ParseWithTeamLimits, because FromJsonValue can be given a tree that was
    // parsed in another way.
    if (a->size() > limit)
        Refuse(std::string(key) + " holds " + std::to_string(a->size()) + " fighters, more than the " +
               std::to_string(limit) + " places of the battle configuration");
    team.reserve(a->size());
    for (const auto& c : *a) team.push_back(ReadCharacter(AnObject(c, key)));
    return team;
}

}  // namespace

std::string BattleCharacterStateData::ToString() const {
    return "snapshot:" +
           Engine::Format("\n\t{0}: {1}", "Health", snapshot ? std::to_string(snapshot->Health) : "") +
           Engine::Format("\n\t{0}: {1}", "Defence", snapshot ? std::to_string(snapshot->Defence) : "");
}

std::string EventLocationBattleStateData::ToString() const {
    return "EventLocationBattleStateData:\n\tScenarioId: " + ScenarioId +
           Engine::Format("\n\t{0}: {1}", "CreatedAt", TimeText(CreatedAt));
}

std::string LocationBattleStateData::ToString() const {
    auto vector = [](const GameShared::Config::SharedVector3& v) {
        return Engine::Format("({0}, {1}, {2})", v.X, v.Y, v.Z);
    };
    return "LocationBattleStateData:" +
           Engine::Format("\n\t{0}: {1}", "PlayerPosition", vector(PlayerPosition)) +
           Engine::Format("\n\t{0}: {1}", "EnemyPosition", vector(EnemyPosition)) +
           Engine::Format("\n\t{0}: {1}", "PlayerYaw", PlayerYaw) +
           Engine::Format("\n\t{0}: {1}", "EnemyYaw", EnemyYaw) +
           Engine::Format("\n\t{0}",
                          EventLocationBattleStateData ? EventLocationBattleStateData->ToString() : "");
}

std::string DungeonBattleStateData::ToString() const {
    return "DungeonBattleStateData:" + Engine::Format("\n\t{0}: {1}", "CreatedAt", TimeText(CreatedAt)) +
           "\n\tDungeonStationId: " + DungeonStationId;
}

// This text is a summary: the teams, the round and skill counters and EquipmentSkillsUsed do not
// appear, so two different states can give the same text. ToJson carries those too.
std::string BattleStateData::ToString() const {
    return "BattleStateData:\nEnemyActorId: " + EnemyActorId +
           Engine::Format("\n{0}: {1}", "MedicKitsUsed", MedicKitsUsed) +
           Engine::Format("\n{0}", LocationBattleStateData ? LocationBattleStateData->ToString() : "") +
           Engine::Format("\n{0}", DungeonBattleStateData ? DungeonBattleStateData->ToString() : "") +
           Engine::Format("\n{0}: {1}", "StrategySelected", StrategySelected);
}

std::string BattleStateData::ToJson() const {
    // This json type keeps its keys sorted, so the saved text does not follow the order of this
    // list. The readers look fields up by name and do not depend on it. Both nested records start
    // as null and are replaced below when present.
    json j = {{"MedicKitsUsed", MedicKitsUsed},
              {"RoundIndex", RoundIndex},
              {"SkillIndex", SkillIndex},
              {"StrategyRoundIndex", StrategyRoundIndex},
              {"PlayerTeam", TeamJson(PlayerTeam)},
              {"EnemyTeam", TeamJson(EnemyTeam)},
              {"DungeonBattleStateData", nullptr},
              {"EquipmentSkillsUsed", EquipmentSkillsUsed},
              {"EnemyActorId", EnemyActorId},
              {"LocationBattleStateData", nullptr},
              {"StrategySelected", StrategySelected}};
    if (DungeonBattleStateData)
        j["DungeonBattleStateData"] = {{"CreatedAt", TimeJson(DungeonBattleStateData->CreatedAt)},
                                       {"DungeonStationId", DungeonBattleStateData->DungeonStationId},
                                       {"CurrentEnemyIndex", DungeonBattleStateData->CurrentEnemyIndex}};
    if (LocationBattleStateData) {
        const auto& l = *LocationBattleStateData;
        json e = nullptr;
        if (l.EventLocationBattleStateData)
            e = {{"ScenarioId", l.EventLocationBattleStateData->ScenarioId},
                 {"CreatedAt", TimeJson(l.EventLocationBattleStateData->CreatedAt)}};
        j["LocationBattleStateData"] = {{"PlayerPosition", VectorJson(l.PlayerPosition)},
                                        {"EnemyPosition", VectorJson(l.EnemyPosition)},
                                        {"PlayerYaw", l.PlayerYaw},
                                        {"EnemyYaw", l.EnemyYaw},
                                        {"EventLocationBattleStateData", e}};
    }
    // Two effects of the library matter here: dump throws when a string is not valid UTF-8, and it
    // writes a NaN or infinite float as null, which Float reads back as 0.
    return j.dump();
}

namespace {

// The index just past the string that opens at text[at] (a '"'), escapes included.
std::size_t StringEnd(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string. For the six characters "a\"b" starting at 0 the result is 6.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    // An unterminated string runs to the end of the text, so scanning callers still move forward
    // and stop.
    return text.size();
}

// The index just past the value that starts at text[at]: a string, or an object or array with what it
// nests, or a bare number or word.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    if (at >= text.size()) return at;
    if (text[at] == '"') return StringEnd(text, at);
    // A bare value ends before the next comma or closing bracket, so spaces behind it are counted:
    // for "12 ," the end is 3.
    if (text[at] != '{' && text[at] != '[') {
        std::size_t i = at;
        while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']') ++i;
        return i;
    }
    std::size_t depth = 0;
    for (std::size_t i = at; i < text.size();) {
        const char c = text[i];
        // Strings are jumped over before brackets are counted, so a bracket inside one changes
        // nothing. In {"a":"}"} the brace in the string is skipped and the result is 9.
        if (c == '"') {
            i = StringEnd(text, i);
            continue;
        }
        if (c == '{' || c == '[') ++depth;
        // The first character is an opening bracket, so depth is at least 1 before it is lowered,
        // and the return at 0 keeps the unsigned counter from wrapping. The two bracket kinds
        // share one counter and are not matched against each other.
        if ((c == '}' || c == ']') && --depth == 0) return i + 1;
        ++i;
    }
    return text.size();
}

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

// Finds the size in bytes of the largest value stored under the key, without building a tree. The
// result is 0 when the key does not occur; with several occurrences the sizes are compared, not
// added.
std::size_t LongestSavedBattleBytes(std::string_view text) {
    constexpr std::string_view Key = "\"battleStateData\"";
    std::size_t longest = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '"') {
            ++i;
            continue;
        }
        const std::size_t end = StringEnd(text, i);
        // Strings are stepped over as a whole, so the key's text quoted inside a longer string is
        // not mistaken for the key.
        if (text.substr(i, end - i) != Key) {
            i = end;
            continue;
        }
        std::size_t at = end;
        while (at < text.size() && IsJsonSpace(text[at])) ++at;
        // Without a colon behind it the match is a string value and not a key, so the scan goes on
        // after it.
        if (at >= text.size() || text[at] != ':') {
            i = end;
            continue;
        }
        ++at;
        while (at < text.size() && IsJsonSpace(text[at])) ++at;
        // Spaces after the colon are not counted: {"battleStateData": {"a":1}} gives 7. ValueEnd
        // may return its own start, for instance at a comma, which is why the scan position below
        // moves at least one character past it.
        const std::size_t valueEnd = ValueEnd(text, at);
        longest = std::max(longest, valueEnd - at);
        // The value's own text is skipped whole: a battle holds no battle.
        i = std::max(valueEnd, at + 1);
    }
    return longest;
}

// Parses text while holding the team arrays to their limits. The callback follows the nesting on a
// stack and throws std::length_error at the first surplus element, so the rest of an oversized
// team is never built.
nlohmann::ordered_json ParseWithTeamLimits(std::string_view text, const BattleTeamLimits& limits) {
    // One entry per open object or array; an array counts its elements against its limit.
    struct Open {
        bool array;
        std::size_t count;
        std::size_t limit;
    };
    struct Guard {
        std::vector<Open> open;
        // The last key read. The parser reports a key before its value, so when an array opens
        // directly inside an object this is that array's name.
        std::string key;
    };
    // The parser keeps its callback in a std::function, which may be copied. The shared pointer
    // lets the copies and countElement work on the same stack.
    auto guard = std::make_shared<Guard>();
    const auto countElement = [guard] {
        // Just the direct elements of an array count. Members of an object and the outermost value
        // return here.
        if (guard->open.empty() || !guard->open.back().array) return;
        auto& list = guard->open.back();
        // The count is raised before it is compared: with a limit of 3 the third element passes
        // and the fourth throws.
        if (++list.count > list.limit)
            throw std::length_error(guard->key + " holds more than " + std::to_string(list.limit) +
                                    " fighters, the places of the battle configuration");
    };
    using Event = nlohmann::ordered_json::parse_event_t;
    return ordered_json::parse(text, [guard, countElement, limits](int, Event event, ordered_json& parsed) {
        switch (event) {
            case Event::key:
                if (parsed.is_string()) guard->key = parsed.get_ref<const std::string&>();
                break;
            case Event::object_start:
                // The object is counted in its enclosing array before its own entry is pushed; in
                // the other order countElement would look at the object itself. Array starts
                // follow the same rule.
                countElement();
                guard->open.push_back({false, 0, 0});
                break;
            case Event::array_start: {
                // Inside an array the last key is left over from elsewhere, so the name is trusted
                // just for a direct member of an object. The match does not depend on depth, so a
                // team inside a larger document is limited too.
                const bool member = !guard->open.empty() && !guard->open.back().array;
                countElement();
                // An array under another name gets the largest size_t as its limit, which in
                // practice never triggers the throw.
                std::size_t limit = std::numeric_limits<std::size_t>::max();
                if (member && guard->key == "PlayerTeam") limit = limits.PlayerTeam;
                if (member && guard->key == "EnemyTeam") limit = limits.EnemyTeam;
                guard->open.push_back({true, 0, limit});
                break;
            }
            case Event::object_end:
            case Event::array_end:
                if (!guard->open.empty()) guard->open.pop_back();
                break;
            case Event::value:
                countElement();
                break;
        }
        // Returning true tells the parser to keep the value; false would drop it from the result.
        return true;
    });
}

BattleStateData BattleStateData::FromJson(std::string_view text, const BattleTeamLimits& limits) {
    // Size and nesting are judged on the raw text, ahead of the parse, so text beyond either bound
    // never reaches the parser. A text of exactly MaxSavedBattleBytes is accepted.
    if (text.size() > MaxSavedBattleBytes)
        Refuse(std::to_string(text.size()) + " bytes long, more than " + std::to_string(MaxSavedBattleBytes));
    if (GameShared::Static::Core::Json::NestsTooDeep(text))
        Refuse("nested deeper than " + std::to_string(GameShared::Static::Core::Json::MaxNestingDepth) +
               " levels");
    ordered_json j;
    // Failures of the parse are turned into the std::invalid_argument that Refuse throws, so
    // callers need not know the parser's types. A syntax error is reported by its byte position,
    // without quoting the save.
    try {
        j = ParseWithTeamLimits(text, limits);
    } catch (const nlohmann::json::parse_error& error) {
        Refuse("not JSON (at byte " + std::to_string(error.byte) + ")");
    } catch (const std::length_error& error) {
        Refuse(error.what());
    }
    // The limits are passed on although the parse has applied them, since FromJsonValue is an
    // entry point of its own and checks the teams itself.
    return FromJsonValue(j, limits);
}

BattleStateData BattleStateData::FromJsonValue(const nlohmann::ordered_json& value,
                                               const BattleTeamLimits& limits) {
    const auto& j = AnObject(value, "the record");
    // The location is read first because the constructor of BattleStateData takes it. The Battle::
    // prefix is needed: inside this class the plain name means the member, not the type.
    std::optional<Battle::LocationBattleStateData> location;
    if (const auto* v = Field(j, "LocationBattleStateData")) {
        const auto& l = AnObject(*v, "LocationBattleStateData");
        std::optional<Battle::EventLocationBattleStateData> event;
        if (const auto* e = Field(l, "EventLocationBattleStateData")) {
            const auto& part = AnObject(*e, "EventLocationBattleStateData");
            // An event battle needs both its scenario and its time; either one missing refuses the
            // whole record, while a null event part just leaves the optional empty.
            event.emplace(Text(Required(part, "ScenarioId"), "ScenarioId"),
                          ReadTime(Required(part, "CreatedAt"), "CreatedAt"));
        }
        location.emplace(ReadVector(Required(l, "PlayerPosition"), "PlayerPosition"),
                         ReadVector(Required(l, "EnemyPosition"), "EnemyPosition"), Float(l, "PlayerYaw"),
                         Float(l, "EnemyYaw"), std::move(event));
    }
    const auto* enemy = Field(j, "EnemyActorId");
    // The state is assembled in a local and returned after the last check, so a refusal halfway
    // leaves no partly filled state with the caller.
    BattleStateData data(enemy ? Text(*enemy, "EnemyActorId") : std::string(), std::move(location),
                         UInt(j, "StrategySelected", 0));
    data.MedicKitsUsed = UInt(j, "MedicKitsUsed", 0);
    // A missing round reads as 1, unlike the neighbouring counters, which fall back to 0.
    data.RoundIndex = UInt(j, "RoundIndex", 1);
    data.SkillIndex = UInt(j, "SkillIndex", 0);
    data.StrategyRoundIndex = UInt(j, "StrategyRoundIndex", 0);
    data.PlayerTeam = ReadTeam(j, "PlayerTeam", limits.PlayerTeam);
    data.EnemyTeam = ReadTeam(j, "EnemyTeam", limits.EnemyTeam);
    data.EquipmentSkillsUsed = Bool(j, "EquipmentSkillsUsed");
    if (const auto* v = Field(j, "DungeonBattleStateData")) {
        const auto& d = AnObject(*v, "DungeonBattleStateData");
        data.DungeonBattleStateData.emplace(ReadTime(Required(d, "CreatedAt"), "CreatedAt"),
                                            Text(Required(d, "DungeonStationId"), "DungeonStationId"));
        // The index is not among the values given to emplace, so it is set afterwards; a missing
        // one reads as 0.
        data.DungeonBattleStateData->CurrentEnemyIndex = Int(d, "CurrentEnemyIndex");
    }
    return data;
}

}  // namespace Gameplay::Battle
