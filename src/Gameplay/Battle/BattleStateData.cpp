#include "Gameplay/Battle/BattleStateData.h"

#include <nlohmann/json.hpp>

#include "Engine/Format.h"

namespace Gameplay::Battle {

using NewBattle::Core::BattleCharacterStateSnapshot;
using NewBattle::Core::BattleModifierSnapshotData;
using nlohmann::json;

namespace {

std::string TimeText(BattleClock::time_point t) {
    return std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count());
}

template <class T>
json Optional(const std::optional<T>& value) {
    return value ? json(*value) : json(nullptr);
}

template <class T>
std::optional<T> ReadOptional(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    return it->get<T>();
}

json TimeJson(BattleClock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}
BattleClock::time_point ReadTime(const json& j) {
    return BattleClock::time_point(
        std::chrono::duration_cast<BattleClock::duration>(std::chrono::milliseconds(j.get<std::int64_t>())));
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
        if (m.AppliedChange) e["AppliedChange"] = *m.AppliedChange;
        a.push_back(std::move(e));
    }
    return a;
}

std::vector<BattleModifierSnapshotData> ReadModifiers(const json& j, const char* key) {
    std::vector<BattleModifierSnapshotData> list;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return list;
    for (const auto& e : *it) {
        BattleModifierSnapshotData m;
        m.StartRound = e.at("StartRound").get<std::uint32_t>();
        m.TurnsDuration = e.at("TurnsDuration").get<std::uint32_t>();
        m.RoundCreated = e.at("RoundCreated").get<std::uint32_t>();
        m.Amount = e.value("Amount", 0);
        m.Chance = e.value("Chance", 0.0f);
        m.IsEquipment = e.value("IsEquipment", false);
        m.AppliedChange = ReadOptional<std::int32_t>(e, "AppliedChange");
        list.push_back(m);
    }
    return list;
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

BattleCharacterStateSnapshot ReadSnapshot(const json& j) {
    BattleCharacterStateSnapshot s;
    s.Health = j.at("Health").get<std::uint32_t>();
    s.MaxHealth = j.at("MaxHealth").get<std::uint32_t>();
    s.Defence = j.at("Defence").get<std::uint32_t>();
    s.MaxDefence = j.at("MaxDefence").get<std::uint32_t>();
    s.SkipNextStep = j.value("SkipNextStep", false);
    s.Speed = j.value("Speed", 0);
    s.TempDefence = j.value("TempDefence", 0);
    s.IgnoreNegativeEffects = ReadOptional<bool>(j, "IgnoreNegativeEffects");
    s.DamageModifiers = ReadModifiers(j, "DamageModifiers");
    s.DefenceModifiers = ReadModifiers(j, "DefenceModifiers");
    s.SpeedModifiers = ReadModifiers(j, "SpeedModifiers");
    s.StunModifiers = ReadModifiers(j, "StunModifiers");
    s.TickDamageModifiers = ReadModifiers(j, "TickDamageModifiers");
    s.LostControlModifiers = ReadModifiers(j, "LostControlModifiers");
    s.NegativeEffectIgnoreModifiers = ReadModifiers(j, "NegativeEffectIgnoreModifiers");
    s.BaseDamage = ReadOptional<std::int32_t>(j, "BaseDamage");
    return s;
}

json CharacterJson(const BattleCharacterStateData& c) {
    return {{"health", Optional(c.health)},
            {"defence", Optional(c.defence)},
            {"snapshot", c.snapshot ? SnapshotJson(*c.snapshot) : json(nullptr)},
            {"lastRoundUsedSkills", Optional(c.lastRoundUsedSkills)},
            {"lastRoundUsedEquipment", Optional(c.lastRoundUsedEquipment)},
            {"strategyRoundDamage", Optional(c.strategyRoundDamage)}};
}

BattleCharacterStateData ReadCharacter(const json& j) {
    BattleCharacterStateData c;
    c.health = ReadOptional<std::uint32_t>(j, "health");
    c.defence = ReadOptional<std::uint32_t>(j, "defence");
    if (auto it = j.find("snapshot"); it != j.end() && !it->is_null()) c.snapshot = ReadSnapshot(*it);
    c.lastRoundUsedSkills = ReadOptional<std::vector<std::uint32_t>>(j, "lastRoundUsedSkills");
    c.lastRoundUsedEquipment = ReadOptional<std::vector<std::uint32_t>>(j, "lastRoundUsedEquipment");
    c.strategyRoundDamage = ReadOptional<std::int32_t>(j, "strategyRoundDamage");
    return c;
}

json VectorJson(const GameShared::Config::SharedVector3& v) {
    return {{"X", v.X}, {"Y", v.Y}, {"Z", v.Z}};
}
GameShared::Config::SharedVector3 ReadVector(const json& j) {
    GameShared::Config::SharedVector3 v;
    v.X = j.value("X", 0.0f);
    v.Y = j.value("Y", 0.0f);
    v.Z = j.value("Z", 0.0f);
    return v;
}

json TeamJson(const std::vector<BattleCharacterStateData>& team) {
    json a = json::array();
    for (const auto& c : team) a.push_back(CharacterJson(c));
    return a;
}

std::vector<BattleCharacterStateData> ReadTeam(const json& j, const char* key) {
    std::vector<BattleCharacterStateData> team;
    if (auto it = j.find(key); it != j.end() && !it->is_null())
        for (const auto& c : *it) team.push_back(ReadCharacter(c));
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

std::string BattleStateData::ToString() const {
    return "BattleStateData:\nEnemyActorId: " + EnemyActorId +
           Engine::Format("\n{0}: {1}", "MedicKitsUsed", MedicKitsUsed) +
           Engine::Format("\n{0}", LocationBattleStateData ? LocationBattleStateData->ToString() : "") +
           Engine::Format("\n{0}", DungeonBattleStateData ? DungeonBattleStateData->ToString() : "") +
           Engine::Format("\n{0}: {1}", "StrategySelected", StrategySelected);
}

std::string BattleStateData::ToJson() const {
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
    return j.dump();
}

BattleStateData BattleStateData::FromJson(std::string_view text) {
    try {
        const json j = json::parse(text);
        std::optional<Battle::LocationBattleStateData> location;
        if (auto it = j.find("LocationBattleStateData"); it != j.end() && !it->is_null()) {
            const auto& l = *it;
            std::optional<Battle::EventLocationBattleStateData> event;
            if (auto e = l.find("EventLocationBattleStateData"); e != l.end() && !e->is_null())
                event.emplace(e->at("ScenarioId").get<std::string>(), ReadTime(e->at("CreatedAt")));
            location.emplace(ReadVector(l.at("PlayerPosition")), ReadVector(l.at("EnemyPosition")),
                             l.value("PlayerYaw", 0.0f), l.value("EnemyYaw", 0.0f), std::move(event));
        }
        BattleStateData data(j.value("EnemyActorId", std::string()), std::move(location),
                             j.value("StrategySelected", 0u));
        data.MedicKitsUsed = j.value("MedicKitsUsed", 0u);
        data.RoundIndex = j.value("RoundIndex", 1u);
        data.SkillIndex = j.value("SkillIndex", 0u);
        data.StrategyRoundIndex = j.value("StrategyRoundIndex", 0u);
        data.PlayerTeam = ReadTeam(j, "PlayerTeam");
        data.EnemyTeam = ReadTeam(j, "EnemyTeam");
        data.EquipmentSkillsUsed = j.value("EquipmentSkillsUsed", false);
        if (auto it = j.find("DungeonBattleStateData"); it != j.end() && !it->is_null()) {
            data.DungeonBattleStateData.emplace(ReadTime(it->at("CreatedAt")),
                                                it->at("DungeonStationId").get<std::string>());
            data.DungeonBattleStateData->CurrentEnemyIndex = it->value("CurrentEnemyIndex", 0);
        }
        return data;
    } catch (const json::exception& e) {
        throw std::invalid_argument(std::string("BattleStateData: not a battle state record: ") + e.what());
    }
}

}  // namespace Gameplay::Battle
