/*
 * Turns the list of account records into one line of JSON and back. Writing builds an ordered tree
 * from small helpers that feed Info, then dumps it. Reading first checks the raw text for size,
 * battle length and nesting, then parses it, then walks the tree record by record through Find,
 * Object and the Read helpers. A missing or null key leaves a field at its default, while a value
 * of the wrong type throws std::invalid_argument. One error refuses the whole text, which
 * SavingManager then sets aside.
 */
#include "Gameplay/Saving/SaveJson.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Gameplay/Battle/SavedBattleSize.h"
#include "Gameplay/Interfaces/SaveFormat.h"
#include "Network/GameShared/Static/Core/JsonNesting.h"

namespace Gameplay::Saving {

namespace {

using nlohmann::ordered_json;
using namespace Data;

// ---- writing ----

ordered_json Text(const std::optional<std::string>& text) {
    return text ? ordered_json(*text) : ordered_json(nullptr);
}

ordered_json Date(const DateTimeValue& value) {
    return FormatIsoDateTime(value);
}

ordered_json Strings(const std::vector<std::string>& list) {
    ordered_json array = ordered_json::array();
    for (const auto& text : list) array.push_back(text);
    return array;
}

// A braced list of pairs that each begin with a string becomes a JSON object, and ordered_json
// keeps the keys in the order listed. The writers below rely on the same rule.
ordered_json Vector(const Engine::Vector3& v) {
    return {{"x", FloatToJson(v.x)}, {"y", FloatToJson(v.y)}, {"z", FloatToJson(v.z)}};
}

ordered_json Location(const LocationSaveData& l) {
    // Each optional level starts as null and is replaced only when its part exists, so effects
    // without fog come out as {"fog":null} and not as null. ReadLocation makes the same
    // distinction.
    ordered_json effects = nullptr;
    if (l.effects) {
        ordered_json fog = nullptr;
        if (l.effects->fog) {
            ordered_json color = nullptr;
            if (const auto& c = l.effects->fog->color)
                color = {{"r", FloatToJson(c->r)}, {"g", FloatToJson(c->g)}, {"b", FloatToJson(c->b)}};
            fog = {{"color", color}, {"density", FloatToJson(l.effects->fog->density)}};
        }
        effects = {{"fog", fog}};
    }
    ordered_json actor = nullptr;
    if (const auto& a = l.playerSaveData)
        actor = {{"id", a->id},
                 {"position", Vector(a->position.ToVector3())},
                 {"rotationY", FloatToJson(a->rotationY)},
                 {"state", a->state}};
    return {{"locationId", l.locationId},
            {"scenarioId", l.scenarioId},
            {"createdAt", Date(l.createdAt)},
            {"effects", effects},
            {"cameraTargetPitch", FloatToJson(l.cameraTargetPitch)},
            {"cameraTargetYaw", FloatToJson(l.cameraTargetYaw)},
            {"playerSaveData", actor}};
}

ordered_json Quests(const std::optional<QuestsSaveData>& quests) {
    // Null means no quest data at all; quest data without pins is an object with an empty list.
    if (!quests) return nullptr;
    ordered_json pairs = ordered_json::array();
    for (const auto& p : quests->PinnedQuestsOnLocations)
        pairs.push_back({{"LocationId", p.LocationId},
                         {"ScenarioId", p.ScenarioId},
                         {"ScenarioCreatedTime",
                          p.ScenarioCreatedTime ? Date(*p.ScenarioCreatedTime) : ordered_json(nullptr)},
                         {"QuestIds", Strings(p.QuestIds)}});
    return {{"PinnedQuestsOnLocations", pairs}};
}

ordered_json Info(const PlayerInfoData& d) {
    ordered_json locations = ordered_json::array();
    for (const auto& l : d.locationsSaveData) locations.push_back(l ? Location(*l) : ordered_json(nullptr));
    // Null and an empty array differ here: no list is set, or a list is set that holds no tags.
    // ReadInfo brings both back as they were.
    ordered_json tags = nullptr;
    if (d.rivuruvSenseDeactivatedTags) {
        tags = ordered_json::array();
        // The number is stored and not the name, so renumbering TagNames would change the meaning
        // of saves already written.
        for (auto tag : *d.rivuruvSenseDeactivatedTags) tags.push_back(static_cast<std::int32_t>(tag));
    }
    ordered_json amulets = ordered_json::array();
    for (const auto& a : d.amuletStates)
        amulets.push_back(a ? ordered_json{{"CurrencyId", a->CurrencyId},
                                           {"State", static_cast<std::int32_t>(a->State)},
                                           {"EndTime", Date(a->EndTime)}}
                            : ordered_json(nullptr));
    ordered_json skills = ordered_json::array();
    for (const auto& s : d.equipmentSkillStates)
        skills.push_back(s ? ordered_json{{"EquipmentStaticId", s->EquipmentStaticId},
                                          {"ActiveBuffEndTime", Date(s->ActiveBuffEndTime)},
                                          {"CooldownEndTime", Date(s->CooldownEndTime)}}
                           : ordered_json(nullptr));
    // The keys must match those ReadInfo looks up, since it ignores a key it does not know without
    // an error. The battle state gives its JSON as text, which is parsed again so that it nests as
    // an object and not as a quoted string; ReadInfo accepts only an object there.
    return {{"version", d.version},
            {"currentLocation", Text(d.currentLocation)},
            {"visitedLocations", Strings(d.visitedLocations)},
            {"lastLocationCompleted", Text(d.lastLocationCompleted)},
            {"locationsSaveData", locations},
            {"customizationStep", d.customizationStep},
            {"lastLoginDate", Date(d.lastLoginDate)},
            {"loginCount", d.loginCount},
            {"lastSessionDate", Date(d.lastSessionDate)},
            {"sessionNumber", d.sessionNumber},
            {"rateUsShownCounter", d.rateUsShownCounter},
            {"shareBloodVIPOfferCount", d.shareBloodVIPOfferCount},
            {"rivuruvSenseVIPOfferCount", d.rivuruvSenseVIPOfferCount},
            {"rivuruvSenseDeactivatedTags", tags},
            {"initiatedOriginalPurchase", Text(d.initiatedOriginalPurchase)},
            {"initiatedRecipePurchase", Text(d.initiatedRecipePurchase)},
            {"autoConfirmUseRivuruvSense", d.autoConfirmUseRivuruvSense},
            {"autoConfirmUseBloodInDialogs", d.autoConfirmUseBloodInDialogs},
            {"autoConfirmUseBloodForObstacles", d.autoConfirmUseBloodForObstacles},
            {"autoConfirmUseSkillForObstacles", d.autoConfirmUseSkillForObstacles},
            {"autoConfirmLairUpgradesObstacles", d.autoConfirmLairUpgradesObstacles},
            {"battleStateData",
             d.battleStateData ? ordered_json::parse(d.battleStateData->ToJson()) : ordered_json(nullptr)},
            {"questsSaveData", Quests(d.questsSaveData)},
            {"amuletStates", amulets},
            {"equipmentSkillStates", skills}};
}

// ---- reading ----

const ordered_json* Find(const ordered_json& object, const char* key) {
    // Missing and null both give nullptr, so a caller treats them alike. The pointer leads into
    // the object itself and is valid only while the parsed tree stays alive and unchanged.
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The library's find gives nothing on a value that is not an object, so without this check a
// number or an array would read as an object with all its keys missing. The value is returned so
// that the check can sit inside the first read of a group.
const ordered_json& Object(const ordered_json& value, const char* what) {
    if (!value.is_object()) throw std::invalid_argument(std::string(what) + " is not an object");
    return value;
}

// The target keeps what it held when the key is missing or null. The other Read helpers that fill
// a target do the same, except ReadText.
void ReadInt(const ordered_json& object, const char* key, std::int32_t& into) {
    if (auto* v = Find(object, key)) into = Int32FromJson(*v, key);
}

void ReadBool(const ordered_json& object, const char* key, bool& into) {
    if (auto* v = Find(object, key)) {
        if (!v->is_boolean()) throw std::invalid_argument(std::string(key) + " is not a bool");
        into = v->get<bool>();
    }
}

std::string String(const ordered_json& value, const char* key) {
    if (!value.is_string()) throw std::invalid_argument(std::string(key) + " is not a string");
    return value.get<std::string>();
}

void ReadString(const ordered_json& object, const char* key, std::string& into) {
    if (auto* v = Find(object, key)) into = String(*v, key);
}

// A missing or null key clears the text here, whatever it held before.
void ReadText(const ordered_json& object, const char* key, std::optional<std::string>& into) {
    auto* v = Find(object, key);
    into = v ? std::optional<std::string>(String(*v, key)) : std::nullopt;
}

void ReadFloat(const ordered_json& object, const char* key, float& into) {
    if (auto* v = Find(object, key)) into = FloatFromJson(*v);
}

void ReadDate(const ordered_json& object, const char* key, DateTimeValue& into) {
    if (auto* v = Find(object, key)) into = ParseIsoDateTime(String(*v, key));
}

// Gives nullptr for a missing or null list, which the callers take as nothing to read.
const ordered_json* Array(const ordered_json& object, const char* key) {
    auto* v = Find(object, key);
    if (v && !v->is_array()) throw std::invalid_argument(std::string(key) + " is not an array");
    return v;
}

// Only the list itself may be missing: its elements go straight to String, so a null among them is
// an error.
std::vector<std::string> ReadStrings(const ordered_json& object, const char* key) {
    std::vector<std::string> list;
    if (auto* a = Array(object, key))
        for (const auto& e : *a) list.push_back(String(e, key));
    return list;
}

std::shared_ptr<LocationSaveData> ReadLocation(const ordered_json& value) {
    const auto& j = Object(value, "locationsSaveData element");
    auto l = std::make_shared<LocationSaveData>();
    ReadString(j, "locationId", l->locationId);
    ReadString(j, "scenarioId", l->scenarioId);
    ReadDate(j, "createdAt", l->createdAt);
    if (auto* e = Find(j, "effects")) {
        // A part that is present is created even when it is empty, so {"effects":{}} gives effects
        // without fog, while null gives no effects.
        l->effects.emplace();
        if (auto* f = Find(Object(*e, "effects"), "fog")) {
            auto& fog = l->effects->fog.emplace();
            if (auto* c = Find(Object(*f, "fog"), "color")) {
                auto& color = fog.color.emplace();
                // The type is checked once, in the first read of the group, and the reads after it
                // use the value directly. The actor, its position and the list elements in
                // ReadInfo follow the same pattern, so the checked read has to stay first.
                ReadFloat(Object(*c, "color"), "r", color.r);
                ReadFloat(*c, "g", color.g);
                ReadFloat(*c, "b", color.b);
            }
            ReadFloat(*f, "density", fog.density);
        }
    }
    ReadFloat(j, "cameraTargetPitch", l->cameraTargetPitch);
    ReadFloat(j, "cameraTargetYaw", l->cameraTargetYaw);
    if (auto* a = Find(j, "playerSaveData")) {
        auto& actor = l->playerSaveData.emplace();
        ReadString(Object(*a, "playerSaveData"), "id", actor.id);
        if (auto* p = Find(*a, "position")) {
            ReadFloat(Object(*p, "position"), "x", actor.position.x);
            ReadFloat(*p, "y", actor.position.y);
            ReadFloat(*p, "z", actor.position.z);
        }
        ReadFloat(*a, "rotationY", actor.rotationY);
        ReadInt(*a, "state", actor.state);
    }
    return l;
}

// The limits are passed on to the battle state alone. Data without a version key stays at version
// 0, which tells it from data made with CurrentSaveVersion.
std::shared_ptr<PlayerInfoData> ReadInfo(const ordered_json& value, const Battle::BattleTeamLimits& limits) {
    const auto& j = Object(value, "playerInfoData");
    auto d = std::make_shared<PlayerInfoData>();
    ReadInt(j, "version", d->version);
    ReadText(j, "currentLocation", d->currentLocation);
    d->visitedLocations = ReadStrings(j, "visitedLocations");
    ReadText(j, "lastLocationCompleted", d->lastLocationCompleted);
    if (auto* a = Array(j, "locationsSaveData"))
        for (const auto& e : *a) d->locationsSaveData.push_back(ReadLocation(e));
    ReadInt(j, "customizationStep", d->customizationStep);
    ReadDate(j, "lastLoginDate", d->lastLoginDate);
    ReadInt(j, "loginCount", d->loginCount);
    ReadDate(j, "lastSessionDate", d->lastSessionDate);
    ReadInt(j, "sessionNumber", d->sessionNumber);
    ReadInt(j, "rateUsShownCounter", d->rateUsShownCounter);
    ReadInt(j, "shareBloodVIPOfferCount", d->shareBloodVIPOfferCount);
    ReadInt(j, "rivuruvSenseVIPOfferCount", d->rivuruvSenseVIPOfferCount);
    if (auto* a = Array(j, "rivuruvSenseDeactivatedTags")) {
        auto& tags = d->rivuruvSenseDeactivatedTags.emplace();
        for (const auto& e : *a)
            tags.push_back(static_cast<Core::Gameplay::TagNames>(Int32FromJson(e, "tag")));
    }
    ReadText(j, "initiatedOriginalPurchase", d->initiatedOriginalPurchase);
    ReadText(j, "initiatedRecipePurchase", d->initiatedRecipePurchase);
    ReadBool(j, "autoConfirmUseRivuruvSense", d->autoConfirmUseRivuruvSense);
    ReadBool(j, "autoConfirmUseBloodInDialogs", d->autoConfirmUseBloodInDialogs);
    ReadBool(j, "autoConfirmUseBloodForObstacles", d->autoConfirmUseBloodForObstacles);
    ReadBool(j, "autoConfirmUseSkillForObstacles", d->autoConfirmUseSkillForObstacles);
    ReadBool(j, "autoConfirmLairUpgradesObstacles", d->autoConfirmLairUpgradesObstacles);
    // The battle state is built from the parsed value, with the same limits that ReadSaveText gave
    // the parser.
    if (auto* b = Find(j, "battleStateData"))
        d->battleStateData = std::make_shared<Battle::BattleStateData>(
            Battle::BattleStateData::FromJsonValue(Object(*b, "battleStateData"), limits));
    if (auto* q = Find(j, "questsSaveData")) {
        auto& quests = d->questsSaveData.emplace();
        if (auto* a = Array(Object(*q, "questsSaveData"), "PinnedQuestsOnLocations"))
            for (const auto& e : *a) {
                LocationQuestsPair pair;
                ReadString(Object(e, "PinnedQuestsOnLocations element"), "LocationId", pair.LocationId);
                ReadString(e, "ScenarioId", pair.ScenarioId);
                // The time is optional, so it is parsed here; ReadDate needs an existing value to
                // fill.
                if (auto* t = Find(e, "ScenarioCreatedTime"))
                    pair.ScenarioCreatedTime = ParseIsoDateTime(String(*t, "ScenarioCreatedTime"));
                pair.QuestIds = ReadStrings(e, "QuestIds");
                quests.PinnedQuestsOnLocations.push_back(std::move(pair));
            }
    }
    if (auto* a = Array(j, "amuletStates"))
        for (const auto& e : *a) {
            auto state = std::make_shared<AmuletSaveData>();
            ReadString(Object(e, "amuletStates element"), "CurrencyId", state->CurrencyId);
            // ReadInt fills a std::int32_t and not an enumeration. Starting from the default
            // state's number means that a missing State key keeps that default.
            std::int32_t kind = static_cast<std::int32_t>(state->State);
            ReadInt(e, "State", kind);
            state->State = static_cast<AmuletState>(kind);
            ReadDate(e, "EndTime", state->EndTime);
            d->amuletStates.push_back(std::move(state));
        }
    if (auto* a = Array(j, "equipmentSkillStates"))
        for (const auto& e : *a) {
            auto state = std::make_shared<EquipmentSkillSaveData>();
            ReadString(Object(e, "equipmentSkillStates element"), "EquipmentStaticId",
                       state->EquipmentStaticId);
            ReadDate(e, "ActiveBuffEndTime", state->ActiveBuffEndTime);
            ReadDate(e, "CooldownEndTime", state->CooldownEndTime);
            d->equipmentSkillStates.push_back(std::move(state));
        }
    return d;
}

}  // namespace

std::string WriteSaveText(const SaveList& records) {
    ordered_json array = ordered_json::array();
    for (const auto& record : records) {
        if (!record) {
            array.push_back(nullptr);
            continue;
        }
        array.push_back({{"playerGuid", record->playerGuid},
                         {"playerInfoData",
                          record->playerInfoData ? Info(*record->playerInfoData) : ordered_json(nullptr)}});
    }
    // Without arguments dump adds no line breaks or indentation. It throws for a string that is
    // not valid UTF-8; callers store only the returned text, so the stored save then stays as it
    // was.
    return array.dump();
}

SaveList ReadSaveText(std::string_view text, const Battle::BattleTeamLimits& limits) {
    SaveList records;
    // A store with no save gives an empty text, so this is a normal start and not a parse error.
    if (text.empty()) return records;
    // The checks on the raw text come before parsing, so that a text too long or too deep is
    // refused before a tree is built from it. The size goes first: it needs no scan and bounds the
    // scans that follow.
    if (text.size() > Battle::MaxSaveTextBytes)
        throw std::invalid_argument("the save is " + std::to_string(text.size()) + " bytes long, more than " +
                                    std::to_string(Battle::MaxSaveTextBytes));
    if (const auto battle = Battle::LongestSavedBattleBytes(text); battle > Battle::MaxSavedBattleBytes)
        throw std::invalid_argument("the save's battle is " + std::to_string(battle) +
                                    " bytes long, more than " + std::to_string(Battle::MaxSavedBattleBytes));
    if (GameShared::Static::Core::Json::NestsTooDeep(text))
        throw std::invalid_argument("the save nests deeper than " +
                                    std::to_string(GameShared::Static::Core::Json::MaxNestingDepth) +
                                    " levels");
    ordered_json array;
    try {
        array = Battle::ParseWithTeamLimits(text, limits);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's message quotes the text around the fault, which may be long.
        throw std::invalid_argument("the save is not JSON (at byte " + std::to_string(error.byte) + ")");
    } catch (const std::length_error& error) {
        // std::length_error is not a std::invalid_argument, so it is changed into one here, the
        // type callers are promised for a bad text.
        throw std::invalid_argument(std::string("the save's battle: ") + error.what());
    }
    // A loop over a JSON null runs zero times, so without this check the text "null" would pass
    // for an empty list.
    if (!array.is_array()) throw std::invalid_argument("the save is not an array");
    try {
        // A bad element ends the whole read and the records built so far are dropped, so a caller
        // gets either the full list or an exception.
        for (const auto& element : array) {
            const auto& j = Object(element, "record");
            // The new record already owns data of version 0, so one whose playerInfoData is
            // missing or null still ends up with a data object and not a null pointer.
            auto record = std::make_shared<PlayerSaveData>();
            ReadString(j, "playerGuid", record->playerGuid);
            if (auto* d = Find(j, "playerInfoData")) record->playerInfoData = ReadInfo(*d, limits);
            records.push_back(std::move(record));
        }
    } catch (const nlohmann::json::exception& error) {
        // Not a parse error: these messages name types and keys only.
        throw std::invalid_argument(std::string("the save has a value of the wrong type: ") + error.what());
    }
    return records;
}

}  // namespace Gameplay::Saving
