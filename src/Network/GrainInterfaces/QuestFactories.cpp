/*
 * Turns quest configuration records into typed condition and action objects. Both Create methods
 * switch on the record's type, read the parameters by position through the QuestParameters
 * helpers, and return a new object that the caller shares. Conversion errors from those helpers
 * pass straight through, so a malformed record yields an exception and no half-built object. A
 * type without a case falls out of the switch and is reported by name, or by number if the name
 * table does not reach it.
 */
#include <stdexcept>
#include <string>
#include <string_view>

#include "Network/GameShared/Config/QuestActionConfig.h"
#include "Network/GameShared/Config/QuestConditionConfig.h"
#include "Network/GrainInterfaces/QuestActionFactory.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"
#include "Network/GrainInterfaces/QuestParameters.h"

namespace GrainInterfaces {

namespace {

using GameShared::Config::ActionType;
using GameShared::Config::ConditionType;
using namespace QuestParameters;

// Indexed by the enum's numeric value, so the order must follow the enum: position 0 is
// InteractWithActor and position 15 is CompleteAnyQuest. The names serve the error message alone,
// and an entry here does not mean that Create has a case for it; ScenarioIsActive has none.
constexpr std::string_view ConditionTypeNames[] = {"InteractWithActor",
                                                   "KillVictim",
                                                   "KillEnemy",
                                                   "CollectLocationItems",
                                                   "WinPvp",
                                                   "MakeUnions",
                                                   "ScenarioIsActive",
                                                   "CompleteOtherQuests",
                                                   "InteractWithActors",
                                                   "ClientVariable",
                                                   "FightInPvp",
                                                   "MakeOrRequestUnions",
                                                   "UseSkill",
                                                   "BuildFacilities",
                                                   "GlobalVariable",
                                                   "CompleteAnyQuest"};
// Follows the same position rule. SetGlobalVariable is listed at position 4 so that the error can
// name it, although QuestActionFactory::Create has no case for it.
constexpr std::string_view ActionTypeNames[] = {"CompleteLocation", "SetActorEnabled", "SetActorInteracted",
                                                "SetActorExist", "SetGlobalVariable"};

// The member's name, or its number when the value has none.
template <std::size_t N>
std::string NameOf(unsigned value, const std::string_view (&names)[N]) {
    // The table's size comes from the array type, so adding a name needs no change here. With the
    // five action names, value 4 gives "SetGlobalVariable" and value 5 gives "5". The parameter is
    // unsigned, so a negative enum value becomes a large number and fails the bound instead of
    // indexing before the table.
    return value < N ? std::string(names[value]) : std::to_string(value);
}

// Sum of the amounts of (name, amount) pairs; a last unpaired name is ignored.
std::int32_t SumOfPairedAmounts(const Parameters& parameters) {
    // Unsigned arithmetic makes overflow defined: 2147483647 plus 1 wraps and comes back as
    // -2147483648, where a signed sum would be undefined behaviour.
    std::uint32_t sum = 0;  // wraps like the server's unchecked sum
    // Starts at 1 and steps by 2 to visit the amounts. For ("a", 2, "b", 3) it adds 2 and 3 and
    // returns 5; for ("a", 2, "b") it stops after 2. The names are not read, so a nil name raises
    // no error. Required sits in the condition, so an absent list throws before the first step,
    // while an empty one gives 0.
    for (std::size_t i = 1; i < Required(parameters).size(); i += 2)
        sum += static_cast<std::uint32_t>(Int(parameters, i));
    return static_cast<std::int32_t>(sum);
}

// Reads (facility id, level) pairs in list order: ("a", 3, "b", 5) becomes two entries. Repeated
// ids are kept as separate entries.
std::vector<BuildFacilityLevel> FacilityLevels(const Parameters& parameters) {
    std::vector<BuildFacilityLevel> levels;
    // Required must come first, because the loop below uses parameters.size() without checking for
    // an absent list. Half the size is exactly the number of full pairs.
    levels.reserve(Required(parameters).size() / 2);
    // Testing i + 1 keeps the level's index inside the list and drops a last unpaired id. Writing
    // it as i < size() - 1 would wrap around for an empty list, since the size is unsigned.
    for (std::size_t i = 0; i + 1 < parameters.size(); i += 2)
        levels.push_back({Text(parameters, i), Int(parameters, i + 1)});
    return levels;
}

}  // namespace

// Parameters beyond those a type reads are ignored, while a missing one throws std::out_of_range.
// The list conditions take the whole record instead, so an extra entry there becomes an extra
// target.
std::shared_ptr<IQuestCondition> QuestConditionFactory::Create(
    std::string_view, const GameShared::Config::QuestConditionConfig& config) {
    // A reference, not a copy. The helpers copy what they need, so the condition does not depend
    // on the configuration staying alive.
    const auto& p = config.Parameters;
    switch (config.ConditionType) {
        case ConditionType::InteractWithActor:
            return std::make_shared<InteractWithActorQuestCondition>(Text(p, 0));
        case ConditionType::KillVictim:
            return std::make_shared<BiteVictimsQuestCondition>(Int(p, 0));
        case ConditionType::KillEnemy:
            return std::make_shared<KillEnemiesQuestCondition>(Int(p, 0));
        case ConditionType::CollectLocationItems:
            // Numbers in the list are accepted and become decimal text, so an actor id written as
            // 17 is stored as "17". A nil entry throws, unlike the nil id that InteractWithActor
            // accepts.
            return std::make_shared<CollectLocationItemsQuestCondition>(Texts(p));
        case ConditionType::WinPvp:
            return std::make_shared<WinPvPQuestCondition>(Int(p, 0));
        case ConditionType::MakeUnions:
            return std::make_shared<MakeUnionsQuestCondition>(Int(p, 0));
        case ConditionType::CompleteOtherQuests:
            return std::make_shared<CompleteQuestsCondition>(Texts(p));
        case ConditionType::InteractWithActors:
            return std::make_shared<InteractWithActorsQuestCondition>(Texts(p));
        case ConditionType::ClientVariable:
            // Reduces the name and amount pairs to one number, so ("a", 2, "b", 3) makes a target
            // of 5.
            return std::make_shared<ClientVariableCondition>(SumOfPairedAmounts(p));
        case ConditionType::FightInPvp:
            return std::make_shared<FightInPvPQuestCondition>(Int(p, 0));
        case ConditionType::MakeOrRequestUnions:
            return std::make_shared<MakeOrRequestUnionsQuestCondition>(Int(p, 0));
        case ConditionType::UseSkill:
            // The order is actor, skill, level. C++ does not fix the order in which these
            // arguments are evaluated, so with several bad parameters it is not certain which
            // error is reported.
            return std::make_shared<UseSkillOnLocationCondition>(Text(p, 0), Text(p, 1), Int(p, 2));
        case ConditionType::BuildFacilities:
            return std::make_shared<BuildFacilitiesQuestCondition>(FacilityLevels(p));
        case ConditionType::GlobalVariable:
            // The target sits at index 1. A record with a single parameter throws
            // std::out_of_range, even if that parameter is a valid number.
            return std::make_shared<GlobalVariableCondition>(Int(p, 1));
        case ConditionType::CompleteAnyQuest:
            return std::make_shared<CompleteAnyQuestCondition>(Texts(p));
        default:
            // Leaves the switch for the shared throw below. Named types without a case and numbers
            // outside the enum both arrive here.
            break;
    }
    // Throws instead of returning null, so a caller that gets a pointer back can use it without a
    // null check.
    throw std::invalid_argument("Unexpected quest condition type " +
                                NameOf(static_cast<unsigned>(config.ConditionType), ConditionTypeNames));
}

// Each actor action reads the actor id from parameter 0 and a status word from parameter 1, then
// stores the word as an enum value.
std::shared_ptr<IQuestAction> QuestActionFactory::Create(
    const GameShared::Config::QuestActionConfig& config) {
    using GameShared::Config::EnableStatus;
    using GameShared::Location::Data::ExistStatus;
    using GameShared::Location::Data::InteractedStatus;
    const auto& p = config.Parameters;
    switch (config.ActionType) {
        case ActionType::CompleteLocation:
            // Does not touch the parameters, so this type also works for a record whose parameter
            // list is absent.
            return std::make_shared<CompleteLocationAction>();
        // The braces give the case its own scope; without them the later case labels would jump
        // past the initialised locals, which C++ rejects.
        case ActionType::SetActorEnabled: {
            // Read into a local before the status, so a bad actor id is reported ahead of a
            // missing status word.
            auto actorId = Text(p, 0);
            // A two-way choice with Disabled as the fallback: "Enabled" gives Enabled, while
            // "enabled", "Disabled", a number or nil gives Disabled. A missing second parameter
            // throws instead of falling back.
            const auto status = IsExactly(p, 1, "Enabled") ? EnableStatus::Enabled : EnableStatus::Disabled;
            return std::make_shared<SetActorEnabledAction>(std::move(actorId), status);
        }
        case ActionType::SetActorInteracted: {
            auto actorId = Text(p, 0);
            // The match is case-sensitive, and everything other than "Interacted" counts as
            // NotInteracted, including nil.
            const auto status = IsExactly(p, 1, "Interacted") ? InteractedStatus::Interacted
                                                              : InteractedStatus::NotInteracted;
            return std::make_shared<SetActorInteractedAction>(std::move(actorId), status);
        }
        case ActionType::SetActorExist: {
            auto actorId = Text(p, 0);
            // The fallback here is Destroyed, so a word such as "Exists" selects it just as
            // "Destroyed" does. Keep this in mind when adding a third status word.
            const auto status = IsExactly(p, 1, "Exist") ? ExistStatus::Exist : ExistStatus::Destroyed;
            return std::make_shared<SetActorExistAction>(std::move(actorId), status);
        }
        default:
            break;
    }
    // Value 4 ends the message with "SetGlobalVariable"; a value past the table ends it with its
    // digits.
    throw std::invalid_argument("Unexpected quest action type " +
                                NameOf(static_cast<unsigned>(config.ActionType), ActionTypeNames));
}

}  // namespace GrainInterfaces
