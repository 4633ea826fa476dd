/*
 * Checks that the quest factories turn a type and a loosely typed parameter list into the right
 * condition or action object, and that unfit input fails with a definite exception. The table
 * tests build each object through two small helpers, then downcast it to read the fields of its
 * concrete class. The last tests hand the same factories to Statics, once with the packed
 * configuration from the checkout and once with a single quest whose type is refused. A
 * default-constructed Params is an absent list and differs from Params::Empty(): for a kill target
 * the first gives a null error, the second an index error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Network/GameShared/Config/QuestActionConfig.h"
#include "Network/GameShared/Config/QuestConditionConfig.h"
#include "Network/GameShared/Static/ExceptionText.h"
#include "Network/GameShared/Static/StaticErrors.h"
#include "Network/GrainInterfaces/QuestActionFactory.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"

namespace {

using namespace GrainInterfaces;
using GameShared::Config::ActionType;
using GameShared::Config::ConditionType;
using GameShared::Config::QuestActionConfig;
using GameShared::Config::QuestConditionConfig;
using GameShared::Static::InvalidCastException;
using GameShared::Static::NullReferenceException;
using Params = Wire::List<Wire::Value>;
using F = QuestConditionFactory;
using Strings = std::vector<std::string>;

// The factory is gone when this returns, so the condition handed back must stand on its own. The
// quest id is fixed because no check made through this helper looks at it.
std::shared_ptr<IQuestCondition> Condition(ConditionType type, Params parameters) {
    QuestConditionFactory factory;
    return factory.Create("quest", QuestConditionConfig{type, std::move(parameters)});
}

// Works like the condition helper, but Create takes no quest id here. A refused type or an unfit
// parameter leaves as an exception for the calling test to inspect.
std::shared_ptr<IQuestAction> Action(ActionType type, Params parameters) {
    QuestActionFactory factory;
    return factory.Create(QuestActionConfig{type, std::move(parameters)});
}

// Gives the condition as its concrete class T. The reference points into the object the shared_ptr
// owns, so it must not outlive that pointer.
template <class T>
const T& As(const std::shared_ptr<IQuestCondition>& condition) {
    // The cast gives null for an empty pointer as well as for another class. Throwing then makes
    // the test fail at once instead of reading fields through a null pointer.
    const auto* typed = dynamic_cast<const T*>(condition.get());
    if (!typed) throw std::logic_error("condition of another class");
    return *typed;
}

// Integers in the wire widths the decoder gives them.
const Wire::Value Three = std::uint8_t{3};

// Each row pairs a type and its raw parameters with the expected target count, and with a check of
// the one concrete class that type must produce.
TEST(QuestConditionFactoryTest, MakesEachKindWithItsTargets) {
    struct Case {
        const char* name;
        ConditionType type;
        Params parameters;
        // Signed, since a target is taken as it stands: the union row passes -2 and expects -2,
        // with no clamping to zero.
        std::int32_t targetCount;
        std::function<void(const std::shared_ptr<IQuestCondition>&)> check;
    };
    // The count comes about in different ways. Number targets are used directly, lists count their
    // entries (q1, q2, q3 give 3), and "any quest" needs just 1 for the same three ids. Client
    // variables add up the amounts of their name and amount pairs: 2 + 3 = 5, while a trailing
    // name without an amount adds nothing.
    const std::vector<Case> cases = {
        {"interact with one actor",
         ConditionType::InteractWithActor,
         {"gate"},
         1,
         [](auto& c) { EXPECT_EQ(As<F::InteractWithActorQuestCondition>(c).ActorId, "gate"); }},
        {"bite victims",
         ConditionType::KillVictim,
         {Three},
         3,
         [](auto& c) { EXPECT_EQ(As<F::BiteVictimsQuestCondition>(c).Target, 3); }},
        {"kill enemies",
         ConditionType::KillEnemy,
         {Three},
         3,
         [](auto& c) { EXPECT_EQ(As<F::KillEnemiesQuestCondition>(c).Target, 3); }},
        {"collect items turns numbers into text",
         ConditionType::CollectLocationItems,
         {"skull_1", std::uint8_t{7}},
         2,
         [](auto& c) {
             // The number 7 becomes the text "7" in this list, whereas a number given as the
             // single actor id of InteractWithActor is a cast error in the failure test below.
             EXPECT_EQ(As<F::CollectLocationItemsQuestCondition>(c).ActorIds, (Strings{"skull_1", "7"}));
         }},
        {"win pvp",
         ConditionType::WinPvp,
         {std::uint16_t{300}},
         300,
         [](auto& c) { EXPECT_EQ(As<F::WinPvPQuestCondition>(c).Target, 300); }},
        {"make unions",
         ConditionType::MakeUnions,
         {std::int8_t{-2}},
         -2,
         [](auto& c) { EXPECT_EQ(As<F::MakeUnionsQuestCondition>(c).Target, -2); }},
        {"complete other quests",
         ConditionType::CompleteOtherQuests,
         {"q1", "q2", "q3"},
         3,
         [](auto& c) {
             EXPECT_EQ(As<F::CompleteQuestsCondition>(c).QuestIds, (Strings{"q1", "q2", "q3"}));
         }},
        {"complete any quest",
         ConditionType::CompleteAnyQuest,
         {"q1", "q2", "q3"},
         1,
         [](auto& c) {
             // All three ids are kept although the target count is 1, so completing one of them
             // can be matched against the whole list.
             EXPECT_EQ(As<F::CompleteAnyQuestCondition>(c).QuestIds, (Strings{"q1", "q2", "q3"}));
         }},
        {"interact with actors",
         ConditionType::InteractWithActors,
         {"a", "b"},
         2,
         [](auto& c) {
             EXPECT_EQ(As<F::InteractWithActorsQuestCondition>(c).ActorIds, (Strings{"a", "b"}));
         }},
        {"client variable sums paired amounts",
         ConditionType::ClientVariable,
         {"night_owl", 2, "moon", 3},
         5,
         [](auto& c) { EXPECT_EQ(As<F::ClientVariableCondition>(c).Target, 5); }},
        {"client variable ignores an unpaired name",
         ConditionType::ClientVariable,
         {"night_owl", 2, "moon"},
         2,
         [](auto& c) { EXPECT_EQ(As<F::ClientVariableCondition>(c).Target, 2); }},
        {"client variable with a lone name",
         ConditionType::ClientVariable,
         {"night_owl"},
         0,
         [](auto& c) { EXPECT_EQ(As<F::ClientVariableCondition>(c).Target, 0); }},
        {"client variable without parameters", ConditionType::ClientVariable, Params::Empty(), 0,
         [](auto& c) { EXPECT_EQ(As<F::ClientVariableCondition>(c).Target, 0); }},
        {"fight in pvp",
         ConditionType::FightInPvp,
         {std::uint32_t{70000}},
         70000,
         [](auto& c) { EXPECT_EQ(As<F::FightInPvPQuestCondition>(c).Target, 70000); }},
        {"make or request unions",
         ConditionType::MakeOrRequestUnions,
         {std::int64_t{4}},
         4,
         [](auto& c) { EXPECT_EQ(As<F::MakeOrRequestUnionsQuestCondition>(c).Target, 4); }},
        {"use skill",
         ConditionType::UseSkill,
         {"altar", "fang", 2},
         1,
         [](auto& c) {
             // The parameters are read by position: actor, skill, minimum level. The level is not
             // the target, which is why the row expects a count of 1 next to a level of 2.
             const auto& skill = As<F::UseSkillOnLocationCondition>(c);
             EXPECT_EQ(skill.ActorId, "altar");
             EXPECT_EQ(skill.SkillStaticId, "fang");
             EXPECT_EQ(skill.MinLevel, 2);
         }},
        {"use skill on no particular actor",
         ConditionType::UseSkill,
         {Wire::Value(), "fang", 1},
         1,
         [](auto& c) { EXPECT_TRUE(As<F::UseSkillOnLocationCondition>(c).ActorId.IsNil()); }},
        {"build facilities from pairs",
         ConditionType::BuildFacilities,
         {"crypt_altar", 2, "blood_well"},
         1,
         [](auto& c) {
             // Three parameters make one full pair, so "blood_well" without a level is dropped and
             // the count is 1 rather than 2.
             EXPECT_EQ(As<F::BuildFacilitiesQuestCondition>(c).FacilityLevels,
                       (std::vector<BuildFacilityLevel>{{"crypt_altar", 2}}));
         }},
        {"global variable keeps only the target",
         ConditionType::GlobalVariable,
         {"door_opened", 1},
         1,
         [](auto& c) { EXPECT_EQ(As<F::GlobalVariableCondition>(c).Target, 1); }},
    };
    for (const auto& c : cases) {
        // Adds the row's name to any failure below, including one raised inside its check
        // function, where the source position alone would not show which row was running.
        SCOPED_TRACE(c.name);
        const auto condition = Condition(c.type, c.parameters);
        // A fatal assertion, because the lines after it dereference the pointer. It ends the whole
        // test, so later rows do not run.
        ASSERT_NE(condition, nullptr);
        EXPECT_EQ(condition->QuestChangedType(), QuestChangedType::None);
        EXPECT_EQ(condition->GlobalVariableListen(), std::nullopt);
        // Reading the count through LocationQuestCondition also proves that the concrete class
        // derives from it.
        EXPECT_EQ(As<LocationQuestCondition>(condition).TargetCount(), c.targetCount);
        c.check(condition);
    }
}

// E is the expected exception class. EXPECT_THROW also accepts classes derived from E, and reports
// both a missing exception and one of another type.
template <class E>
void ExpectThrows(const char* name, const std::function<void()>& f) {
    SCOPED_TRACE(name);
    EXPECT_THROW(f(), E);
}

// Three kinds of failure are kept apart: a list that is too short, a value of the wrong type or
// range, and a nil value or an absent list where something is required.
TEST(QuestConditionFactoryTest, ParametersThatDoNotFitFail) {
    // Default-constructed on purpose: this is no list at all, not a list without entries.
    // ClientVariable shows the difference, as Params::Empty() gives it a target of 0 while this
    // one throws.
    const Params absent;
    const struct {
        const char* name;
        ConditionType type;
        Params parameters;
        // A number stands in for the exception class because a template argument cannot be picked
        // from table data at run time; the loop maps it back. The cast rows include 1 << 31 =
        // 2147483648, one more than a signed 32-bit target can hold.
        int error;  // 0 index, 1 cast, 2 null
    } cases[] = {
        {"kill enemy without a target", ConditionType::KillEnemy, Params::Empty(), 0},
        {"use skill without its level", ConditionType::UseSkill, {"altar", "fang"}, 0},
        {"global variable without its target", ConditionType::GlobalVariable, {"door_opened"}, 0},
        {"text as a target", ConditionType::KillEnemy, {"three"}, 1},
        {"real as a target", ConditionType::KillVictim, {2.0}, 1},
        {"target past 32 bits", ConditionType::WinPvp, {std::int64_t{1} << 31}, 1},
        {"number as an actor id", ConditionType::InteractWithActor, {std::uint8_t{5}}, 1},
        {"number as a facility id", ConditionType::BuildFacilities, {std::uint8_t{5}, 1}, 1},
        {"text as a client variable amount", ConditionType::ClientVariable, {"a", "b"}, 1},
        {"absent quest id in a list", ConditionType::CompleteOtherQuests, {"q1", Wire::Value()}, 2},
        {"absent item id in a list", ConditionType::CollectLocationItems, {Wire::Value()}, 2},
        {"absent parameter list", ConditionType::CompleteAnyQuest, absent, 2},
        {"absent parameter list for a target", ConditionType::KillEnemy, absent, 2},
        {"absent parameter list for client variables", ConditionType::ClientVariable, absent, 2},
    };
    for (const auto& c : cases) {
        // Captures the row by reference, which is fine because the call happens within the same
        // pass of the loop.
        const auto make = [&] { (void)Condition(c.type, c.parameters); };
        if (c.error == 0) ExpectThrows<std::out_of_range>(c.name, make);
        if (c.error == 1) ExpectThrows<InvalidCastException>(c.name, make);
        if (c.error == 2) ExpectThrows<NullReferenceException>(c.name, make);
    }
}

using StaticsTestSupport::MessageOf;

// A type with a known name is reported by that name, and a value outside the enum by its number.
// The empty braces pass an absent list, yet the type error is the one expected, so the type has to
// be refused before the parameters are required.
TEST(QuestFactoriesTest, TypesWithoutAnObjectFailNamingTheType) {
    EXPECT_EQ(MessageOf([] { (void)Condition(ConditionType::ScenarioIsActive, {"s"}); }),
              "Unexpected quest condition type ScenarioIsActive");
    EXPECT_EQ(MessageOf([] { (void)Condition(static_cast<ConditionType>(16), {}); }),
              "Unexpected quest condition type 16");
    EXPECT_EQ(MessageOf([] {
                  (void)Action(ActionType::SetGlobalVariable, {"v", 1});
              }),
              "Unexpected quest action type SetGlobalVariable");
    EXPECT_EQ(MessageOf([] { (void)Action(static_cast<ActionType>(5), {}); }),
              "Unexpected quest action type 5");
}

// Only the exact spelling selects the first status. Other case, a trailing space, nil or a number
// falls back to the second status without an error, so "enabled" yields Disabled and "Exist "
// yields Destroyed.
TEST(QuestActionFactoryTest, StatusesAreTheFirstValueOnlyForItsExactName) {
    using GameShared::Config::EnableStatus;
    using GameShared::Location::Data::ExistStatus;
    using GameShared::Location::Data::InteractedStatus;
    using A = QuestActionFactory;
    struct Case {
        ActionType type;
        Params parameters;
        // Kept as int so that three unrelated enums fit in one table.
        int status;  // the status as its number
    };
    const Case cases[] = {
        {ActionType::SetActorEnabled, {"gate", "Enabled"}, static_cast<int>(EnableStatus::Enabled)},
        {ActionType::SetActorEnabled, {"gate", "enabled"}, static_cast<int>(EnableStatus::Disabled)},
        {ActionType::SetActorEnabled, {"gate", Wire::Value()}, static_cast<int>(EnableStatus::Disabled)},
        {ActionType::SetActorInteracted,
         {"gate", "Interacted"},
         static_cast<int>(InteractedStatus::Interacted)},
        {ActionType::SetActorInteracted, {"gate", 1}, static_cast<int>(InteractedStatus::NotInteracted)},
        {ActionType::SetActorExist, {"gate", "Exist"}, static_cast<int>(ExistStatus::Exist)},
        {ActionType::SetActorExist, {"gate", 0}, static_cast<int>(ExistStatus::Destroyed)},
        {ActionType::SetActorExist, {"gate", "Exist "}, static_cast<int>(ExistStatus::Destroyed)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto action = Action(c.type, c.parameters);
        // Starting values that remain if none of the casts below matches; the actor id check then
        // fails, since nothing has set it to "gate".
        int status = -1;
        std::string actorId;
        // The comma joins both assignments into the single statement that the if governs, so
        // status and id are taken from the same object.
        if (const auto* a = dynamic_cast<const A::SetActorEnabledAction*>(action.get()))
            status = static_cast<int>(a->EnableStatus), actorId = a->ActorId;
        if (const auto* a = dynamic_cast<const A::SetActorInteractedAction*>(action.get()))
            status = static_cast<int>(a->InteractedStatus), actorId = a->ActorId;
        if (const auto* a = dynamic_cast<const A::SetActorExistAction*>(action.get()))
            status = static_cast<int>(a->ExistStatus), actorId = a->ActorId;
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(actorId, "gate");
        // Numbers from different enums may coincide, so for this type the class is checked as
        // well.
        if (c.type == ActionType::SetActorEnabled)
            EXPECT_NE(dynamic_cast<const A::SetActorEnabledAction*>(action.get()), nullptr);
        if (c.type == ActionType::SetActorExist)
            EXPECT_NE(dynamic_cast<const A::SetActorExistAction*>(action.get()), nullptr);
    }
}

TEST(QuestActionFactoryTest, CompleteLocationReadsNothingAndActorActionsNeedTwoParameters) {
    // The list is absent here, and reading it would throw, so getting an object back shows that
    // the parameters are left alone. The temporary shared_ptr lives until the end of the full
    // expression, which covers the comparison.
    EXPECT_NE(dynamic_cast<const QuestActionFactory::CompleteLocationAction*>(
                  Action(ActionType::CompleteLocation, Params()).get()),
              nullptr);
    EXPECT_THROW((void)Action(ActionType::SetActorEnabled, {"gate"}), std::out_of_range);
    EXPECT_THROW((void)Action(ActionType::SetActorExist, Params()), NullReferenceException);
    // The id must be text even when the status is valid. The second parameter is more lenient: a
    // number there just selects the fallback status.
    EXPECT_THROW((void)Action(ActionType::SetActorInteracted, {std::uint8_t{4}, "Interacted"}),
                 InvalidCastException);
}

// The mocks take what the real factories refuse, such as ScenarioIsActive, an undefined 99 and an
// absent list, and still return an object of the mock class.
TEST(QuestFactoriesTest, MockFactoriesAcceptAnyTypeAndListenToNothing) {
    MockQuestConditionFactory conditions;
    MockQuestActionFactory actions;
    for (const auto type :
         {ConditionType::ScenarioIsActive, ConditionType::KillEnemy, static_cast<ConditionType>(99)}) {
        const auto condition = conditions.Create("q", QuestConditionConfig{type, Params()});
        ASSERT_NE(dynamic_cast<const MockQuestCondition*>(condition.get()), nullptr);
        EXPECT_EQ(condition->QuestChangedType(), QuestChangedType::None);
        EXPECT_EQ(condition->GlobalVariableListen(), std::nullopt);
    }
    for (const auto type :
         {ActionType::SetGlobalVariable, ActionType::SetActorExist, static_cast<ActionType>(99)})
        EXPECT_NE(
            dynamic_cast<const MockQuestAction*>(actions.Create(QuestActionConfig{type, Params()}).get()),
            nullptr);
}

TEST(QuestFactoriesTest, OneFactoryServesManyCalls) {
    QuestConditionFactory factory;
    const auto first = factory.Create("q1", QuestConditionConfig{ConditionType::KillEnemy, {1}});
    const auto second = factory.Create("q2", QuestConditionConfig{ConditionType::KillEnemy, {2}});
    // Compares the pointers: two calls for the same type must give two objects, so that the target
    // of the second cannot overwrite that of the first.
    EXPECT_NE(first, second);
    EXPECT_EQ(As<F::KillEnemiesQuestCondition>(first).Target, 1);
    EXPECT_EQ(As<F::KillEnemiesQuestCondition>(second).Target, 2);
}

}  // namespace

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Location/QuestStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/ConfigRootJson.h"

namespace {

using GameShared::Static::Statics;
using GameShared::Static::Location::QuestStatic;

// Runs the real quest data through the factories, so a quest type or parameter in the
// configuration that they cannot handle fails here.
TEST(QuestFactoriesTest, TheCheckedInWorldBuildsWithTheClientFactories) {
    const auto path = ConfigRootJson::FindInCheckout("assets/config/config_root.json").parent_path() /
                      "config_root.msgpack.lz4";
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    GameShared::Config::SharedConfigRoot root;
    ASSERT_TRUE(GameShared::Config::SharedConfigRootResult(true, bytes, 0).TryParseConfig(root));
    // Without quests the loop below would check nothing and the test would pass.
    ASSERT_FALSE(root.Quests.empty());

    Statics statics;
    statics.Initialize(root, std::make_shared<QuestActionFactory>(),
                       std::make_shared<QuestConditionFactory>());
    for (const auto& config : root.Quests) {
        const auto quest = statics.Get<QuestStatic>(config.StaticId);
        // A condition must exist exactly when the configuration has one; both a lost and an
        // invented condition fail.
        EXPECT_EQ(quest->QuestCondition != nullptr, config.QuestCondition.has_value()) << config.StaticId;
        if (quest->QuestCondition)
            EXPECT_NE(dynamic_cast<const LocationQuestCondition*>(quest->QuestCondition.get()), nullptr);
        ASSERT_EQ(quest->CompleteActions.size(), config.CompleteActions.size()) << config.StaticId;
        for (const auto& action : quest->CompleteActions)
            EXPECT_NE(dynamic_cast<const LocationAction*>(action.get()), nullptr) << config.StaticId;
    }
}

// The factory's exception must come out of Initialize with its text unchanged, the same message as
// when the factory is called directly.
TEST(QuestFactoriesTest, AQuestTheClientCannotMakeFailsTheRegistry) {
    GameShared::Config::SharedConfigRoot root;
    GameShared::Config::QuestConfig quest;
    quest.StaticId = "q1";
    quest.QuestCondition = QuestConditionConfig{ConditionType::ScenarioIsActive, {"night"}};
    root.Quests.push_back(quest);
    Statics statics;
    EXPECT_EQ(MessageOf([&] {
                  statics.Initialize(root, std::make_shared<QuestActionFactory>(),
                                     std::make_shared<QuestConditionFactory>());
              }),
              "Unexpected quest condition type ScenarioIsActive");
}

}  // namespace
