/*
 * Models quest conditions as objects whose targets are fixed at construction, with one factory
 * that picks the class from a configuration record. Create converts the record's parameters first,
 * so a constructed condition holds typed values and does no parsing later. TargetCount then comes
 * from a stored number, from the length of a list, or is a fixed 1. The shared base answers the
 * two listening methods, and the subclasses supply the targets. IQuestCondition has no
 * TargetCount, so a holder of that interface must cast down to LocationQuestCondition or a
 * concrete class to read progress data.
 */
#pragma once
// The client's quest conditions: small objects that hold a quest's targets (which actors, how many,
// which quests) for the quest features to show progress and mark actors.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Network/GameShared/Wire/Nullable.h"
#include "Network/GrainInterfaces/IQuestConditionFactory.h"

namespace GrainInterfaces {

// Base of the client's conditions; none of them listens to player changes.
class LocationQuestCondition : public IQuestCondition {
public:
    // The return type is written with its namespace because this method has the same name as the
    // enum and hides it inside the class. In the body the plain name still works: a name before ::
    // is looked up among types and namespaces, so the function is passed over.
    GrainInterfaces::QuestChangedType QuestChangedType() const override { return QuestChangedType::None; }
    // No class here overrides this, so even GlobalVariableCondition reports no variable to listen
    // to; it carries its target number and nothing else.
    std::optional<std::string> GlobalVariableListen() const override { return std::nullopt; }
    // How many steps complete the condition.
    virtual std::int32_t TargetCount() const = 0;
};

// A lair facility to build up to a level.
struct BuildFacilityLevel {
    // Can be nil: the factory reads it with Text, which passes a nil parameter through instead of
    // throwing.
    Wire::Text Id;
    // Taken from the record as it stands, with no check against zero or negative levels.
    std::int32_t Level{};
    // Compares Id and then Level, so two entries are equal when both members match.
    friend bool operator==(const BuildFacilityLevel&, const BuildFacilityLevel&) = default;
};

// Holds no state, so one instance can build conditions for many records. The condition classes are
// nested here to keep them under the factory's name, and each is public so that features can cast
// to it and read its targets.
class QuestConditionFactory final : public IQuestConditionFactory {
public:
    // Throws for a condition type the client does not make ("Unexpected quest condition type {0}")
    // and for parameters that do not fit the type. The quest id is not used.
    std::shared_ptr<IQuestCondition> Create(std::string_view questId,
                                            const GameShared::Config::QuestConditionConfig& config) override;

    // Base for goals that are a plain number. The subclasses add no data, so the concrete type is
    // what tells biting five victims from winning five fights.
    class TargetCondition : public LocationQuestCondition {
    public:
        // The number is stored unchecked: a configured 0 or -1 comes back from TargetCount
        // unchanged, so code that divides by the target has to allow for it.
        explicit TargetCondition(std::int32_t target) : Target(target) {}
        std::int32_t TargetCount() const override { return Target; }
        const std::int32_t Target;
    };

    // Base for goals over a list of actors, where the list itself defines the number of steps.
    class ActorsCondition : public LocationQuestCondition {
    public:
        // Takes the vector by value and moves it into the member, so a temporary from the factory
        // is handed over without copying the strings.
        explicit ActorsCondition(std::vector<std::string> actorIds) : ActorIds(std::move(actorIds)) {}
        // Derived from the list, so the count and the ids cannot disagree. Three ids give 3, an
        // empty list gives 0, and an id listed twice counts twice because nothing removes
        // duplicates.
        std::int32_t TargetCount() const override { return static_cast<std::int32_t>(ActorIds.size()); }
        const std::vector<std::string> ActorIds;
    };

    // The single-actor form: one id and a fixed target of one step, separate from
    // InteractWithActorsQuestCondition, which counts its list.
    class InteractWithActorQuestCondition final : public LocationQuestCondition {
    public:
        // A nil id is accepted and kept, so readers must handle nil before comparing it with an
        // actor's id.
        explicit InteractWithActorQuestCondition(Wire::Text actorId) : ActorId(std::move(actorId)) {}
        std::int32_t TargetCount() const override { return 1; }
        const Wire::Text ActorId;
    };

    class InteractWithActorsQuestCondition final : public ActorsCondition {
        using ActorsCondition::ActorsCondition;
    };
    class CollectLocationItemsQuestCondition final : public ActorsCondition {
        using ActorsCondition::ActorsCondition;
    };

    // The factory makes this class for ConditionType::KillVictim; the two names differ, so search
    // for both when changing the behaviour.
    class BiteVictimsQuestCondition final : public TargetCondition {
        using TargetCondition::TargetCondition;
    };
    class KillEnemiesQuestCondition final : public TargetCondition {
        using TargetCondition::TargetCondition;
    };
    class WinPvPQuestCondition final : public TargetCondition {
        using TargetCondition::TargetCondition;
    };
    class FightInPvPQuestCondition final : public TargetCondition {
        using TargetCondition::TargetCondition;
    };
    class MakeUnionsQuestCondition final : public TargetCondition {
        using TargetCondition::TargetCondition;
    };
    class MakeOrRequestUnionsQuestCondition final : public TargetCondition {
        using TargetCondition::TargetCondition;
    };
    // Its target is the sum of the amounts in the record. The variable names that stand beside
    // those amounts are not kept.
    class ClientVariableCondition final : public TargetCondition {
        using TargetCondition::TargetCondition;
    };
    // Its target is the record's second parameter; the first one is neither read nor stored.
    class GlobalVariableCondition final : public TargetCondition {
        using TargetCondition::TargetCondition;
    };

    // Needs the whole list: with four quest ids the target is 4. CompleteAnyQuestCondition holds
    // the same kind of list but has a target of 1.
    class CompleteQuestsCondition final : public LocationQuestCondition {
    public:
        explicit CompleteQuestsCondition(std::vector<std::string> questIds) : QuestIds(std::move(questIds)) {}
        std::int32_t TargetCount() const override { return static_cast<std::int32_t>(QuestIds.size()); }
        const std::vector<std::string> QuestIds;
    };

    // Any one of the quests completes it.
    class CompleteAnyQuestCondition final : public LocationQuestCondition {
    public:
        explicit CompleteAnyQuestCondition(std::vector<std::string> questIds)
            : QuestIds(std::move(questIds)) {}
        // Stays 1 however many ids are listed, and also when the list is empty, so the target
        // alone does not show that there is a quest to complete.
        std::int32_t TargetCount() const override { return 1; }
        const std::vector<std::string> QuestIds;
    };

    // One use of a skill on an actor completes it. Both ids can be nil, while the level must have
    // been a 32-bit integer in the record.
    class UseSkillOnLocationCondition final : public LocationQuestCondition {
    public:
        UseSkillOnLocationCondition(Wire::Text actorId, Wire::Text skillStaticId, std::int32_t minLevel)
            : ActorId(std::move(actorId)), SkillStaticId(std::move(skillStaticId)), MinLevel(minLevel) {}
        std::int32_t TargetCount() const override { return 1; }
        const Wire::Text ActorId;
        const Wire::Text SkillStaticId;
        const std::int32_t MinLevel;
    };

    // One step per facility entry, not per level: entries for levels 3 and 5 make a target of 2,
    // not 8.
    class BuildFacilitiesQuestCondition final : public LocationQuestCondition {
    public:
        explicit BuildFacilitiesQuestCondition(std::vector<BuildFacilityLevel> facilityLevels)
            : FacilityLevels(std::move(facilityLevels)) {}
        std::int32_t TargetCount() const override { return static_cast<std::int32_t>(FacilityLevels.size()); }
        const std::vector<BuildFacilityLevel> FacilityLevels;
    };
};

}  // namespace GrainInterfaces
