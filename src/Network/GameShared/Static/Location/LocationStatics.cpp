/*
 * Builds enemies, scenarios, locations and quests from their configuration records. Links to other
 * records become references through Statics::CreateRef, which are resolved when read. A location
 * is filled in two stages: its constructor checks and sorts the actors, then AfterInitialize
 * gathers what the conditions of its quests listen to, which needs the quests to exist. An absent
 * required list or an unknown actor type throws out of the constructor, so no partly filled object
 * remains.
 */
#include <stdexcept>
#include <string>

#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Location/LocationScenarioStatic.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Network/GameShared/Static/Location/QuestStatic.h"
#include "Network/GameShared/Static/StaticErrors.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GrainInterfaces/IQuestActionFactory.h"
#include "Network/GrainInterfaces/IQuestConditionFactory.h"

namespace GameShared::Static::Location {

using ::GameShared::Config::ActorType;

namespace {

// Passes the list through so that the check can sit inside an expression; the result refers to the
// argument and lives no longer than it. An empty list is accepted, only a nil one throws.
template <class T>
const Wire::List<T>& Required(const Wire::List<T>& list, const char* what) {
    if (list.IsNil()) throw NullReferenceException(std::string(what) + " is absent");
    return list;
}

// Skills is const and must be complete in the initializer list, hence a function that returns the
// finished vector. Duplicate ids give duplicate references.
std::vector<EnemyStatic::SkillRef> MakeSkillRefs(const Wire::List<::GameShared::Config::SkillId>& ids,
                                                 const Statics& statics) {
    std::vector<EnemyStatic::SkillRef> refs;
    refs.reserve(Required(ids, "Enemy skill ids").size());
    for (const auto& id : ids) refs.push_back(statics.CreateRef<Core::SkillStatic>(id));
    return refs;
}

}  // namespace

EnemyStatic::EnemyStatic(const ::GameShared::Config::EnemyConfig& config, const Statics& statics)
    : StaticObject(config.StaticId),
      Visual(config.Visual),
      MaxHealth(config.MaxHealth),
      MaxShield(config.MaxShield),
      Skills(MakeSkillRefs(config.SkillsIds, statics)),
      Reward(config.Reward),
      LocalizationKey(config.LocalizationKey),
      AdditionalEnemiesIds(config.AdditionalEnemiesIds),
      AlliesIds(config.AlliesIds) {}

LocationScenarioStatic::LocationScenarioStatic(const ::GameShared::Config::LocationScenarioConfig& config,
                                               const Statics& statics)
    : StaticObject(config.StaticId),
      Location(statics.CreateRef<LocationStatic>(config.LocationId)),
      LocationToUnlock(statics.CreateRef<LocationStatic>(config.LocationIdToUnlock)),
      SpawnActors(config.EnableActors),
      DespawnActors(config.DisableActors),
      CompleteReward(config.CompleteReward),
      Enabled(config.Enabled),
      Group(config.Group),
      FromDungeon(config.FromDungeon) {}

LocationStatic::LocationStatic(const ::GameShared::Config::LocationConfig& config, const Statics& statics)
    : StaticObject(config.StaticId),
      TimeForScenario(config.TimeForScenario),
      DestroyOnComplete(config.DestroyOnComplete),
      Version(config.Version),
      GloryFragments(config.GloryFragments) {
    // A first pass counts each kind so that every list is allocated once. Three victims and one
    // enemy give 3, 1, 0, 0, 0.
    std::size_t counts[5] = {};
    for (const auto& actor : Required(config.Data.Actors, "Location actors")) {
        const auto type = static_cast<unsigned>(actor.ActorType);
        // Must come before the count is raised, since the type is the array index. As the value is
        // unsigned, a negative type turns into a huge one and is rejected too.
        if (type > static_cast<unsigned>(ActorType::ActionPoint))
            throw std::out_of_range("Actor type " + std::to_string(type) + " of actor " + actor.GameId +
                                    " in location " + config.StaticId + " is out of range");
        ++counts[type];
    }
    // The slots are read in the order victim, enemy, item, interactive object, action point. They
    // only size the lists; LoadActors chooses the list by the enumerator's name.
    Victims.reserve(counts[0]);
    Enemies.reserve(counts[1]);
    LocationItems.reserve(counts[2]);
    InteractiveObjects.reserve(counts[3]);
    ActionPoints.reserve(counts[4]);
    LoadActors(config, statics);
}

// Appends without clearing, so a second call on the same location would add its actors again. It
// repeats the list and type checks because it is public and can be called without the
// constructor's counting pass.
void LocationStatic::LoadActors(const ::GameShared::Config::LocationConfig& config, const Statics& statics) {
    for (const auto& actor : Required(config.Data.Actors, "Location actors")) {
        switch (actor.ActorType) {
            case ActorType::Victim:
                Victims.emplace_back(actor, statics);
                break;
            case ActorType::Enemy:
                Enemies.emplace_back(actor, statics);
                break;
            case ActorType::LocationItem:
                LocationItems.emplace_back(actor, statics);
                break;
            case ActorType::InteractiveObject:
                InteractiveObjects.emplace_back(actor, statics);
                break;
            case ActorType::ActionPoint:
                ActionPoints.emplace_back(actor, statics);
                break;
            default:
                throw std::out_of_range("Actor type " +
                                        std::to_string(static_cast<unsigned>(actor.ActorType)) +
                                        " is out of range");
        }
    }
}

// Takes the quests of all locations and picks its own by id. The pointers must not be null.
void LocationStatic::AfterInitialize(const std::vector<const QuestStatic*>& quests) {
    std::vector<std::string> names;
    auto listen = GrainInterfaces::QuestChangedType::None;
    for (const QuestStatic* quest : quests) {
        // The condition test must precede the calls below, as a quest without a condition holds
        // nullptr.
        if (quest->LocationId != StaticId || !quest->QuestCondition) continue;
        listen = listen | quest->QuestCondition->QuestChangedType();
        // A condition without a variable adds nothing; two conditions naming the same variable
        // leave the name in the list twice.
        if (auto name = quest->QuestCondition->GlobalVariableListen()) names.push_back(std::move(*name));
    }
    // Flags are added to those already set, while the names replace the earlier list, so flags set
    // beforehand survive this call and names do not.
    _questChangedListen = _questChangedListen | listen;
    _globalVariablesListen = std::move(names);
}

bool LocationStatic::HasActor(std::string_view actorId) const {
    // The actor type is spelled out because a span parameter cannot be deduced from a vector. The
    // order of the lists does not affect the answer.
    return HasActorInCollection<VictimOnMap>(Victims, actorId) ||
           HasActorInCollection<LocationItemOnMap>(LocationItems, actorId) ||
           HasActorInCollection<EnemyOnMap>(Enemies, actorId) ||
           HasActorInCollection<InteractiveObjectOnMap>(InteractiveObjects, actorId) ||
           HasActorInCollection<ActionPointOnMap>(ActionPoints, actorId);
}

QuestStatic::QuestStatic(const ::GameShared::Config::QuestConfig& config, const Statics& statics,
                         ::GrainInterfaces::IQuestActionFactory& actionFactory,
                         ::GrainInterfaces::IQuestConditionFactory& conditionFactory)
    : StaticObject(config.StaticId),
      Visual(config.Visual),
      Name(config.Name),
      Description(config.Description),
      IsVisible(config.IsVisible),
      LocationId(config.LocationId),
      ScenarioId(config.ScenarioId),
      MandatoryCategory(config.MandatoryCategory),
      MissionCategory(config.MissionCategory),
      Reward(config.Reward),
      ActorsHighlight(config.ActorsHighlight) {
    // StaticId belongs to the base and is already set here, so the factory can be told which quest
    // the condition is for.
    if (config.QuestCondition) QuestCondition = conditionFactory.Create(StaticId, *config.QuestCondition);
    QuestsBeforeStart.reserve(config.QuestsBeforeStart.size());
    for (const auto& id : config.QuestsBeforeStart)
        QuestsBeforeStart.push_back(statics.CreateRef<QuestStatic>(id));
    // Actions keep the record's order; if the factory throws, the quest is not created.
    CompleteActions.reserve(config.CompleteActions.size());
    for (const auto& action : config.CompleteActions) CompleteActions.push_back(actionFactory.Create(action));
}

}  // namespace GameShared::Static::Location
