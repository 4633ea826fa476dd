/*
 * Runs the location gameplay actions (battle start, obstacle price, interaction report, skill use,
 * impacts, movement switch) against an environment double. The double answers from plain fields
 * and records the requests it gets, callbacks included, so a test sets the answers, executes an
 * action and then plays the popup's or battle's reply by calling the stored callback. How an
 * interaction ended is read from the fake interactable, through the interactions executed on it
 * and its cancel requests. Table tests that swap in a new environment per case must do so before
 * they build the action, since it takes the environment in its constructor. Some tasks finish
 * inside Execute and others need a frame, hence the Frames calls before a result is read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/GameplaySystem/Actions/LocationGameplayActions.h"
#include "Core/Gameplay/Impact/IImpactable.h"
#include "Core/Gameplay/InteractionSystem/InteractionDoubles.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Network/GameShared/Config/SkillConfig.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Tasks/Cancellation.h"
#include "Tasks/TaskCompletionSource.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::GameplaySystem::Actions;
using ActorDoubles::FakeActorConfiguration;
using Core::Gameplay::ActorSystem::Actor;
using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Core::Gameplay::InteractionSystem::InteractionNames;
using Core::Gameplay::InteractionSystem::InteractionType;
using Core::Gameplay::States::StateNames;
using Gameplay::Configuration::Actors::ActorInteractionPriceConfigContainer;
using Gameplay::Configuration::Actors::LocationActorConfigurationContainer;
using Gameplay::Configuration::Actors::LocationActorDtoContainer;
using Gameplay::Items::InventoryItemPair;
using Gameplay::NewBattle::Core::BattleResult;
using Gameplay::NewBattle::Core::BattleResultType;
using Gameplay::NewBattle::Core::Strategies::BattleStrategyData;
using GameShared::Config::SkillId;
using InteractionDoubles::FakeInteractable;
using InteractionDoubles::FakeInteractor;
using Stats = Core::Gameplay::Fields::ICharacterStatsValue::Stats;

// Records what the actions ask of the play session; the answers are the test's.
class RecordingEnvironment final : public ILocationActionsEnvironment {
public:
    // Keeps just the sizes of the two stat lists, as the tests compare team sizes and not their
    // content. The position stays a shared pointer so its identity can be checked, and onEnded
    // lets a test end the battle when it likes.
    struct BattleStart {
        std::size_t enemies = 0;
        std::size_t allies = 0;
        std::vector<InventoryItemPair> rewards;
        std::shared_ptr<Core::Gameplay::Fields::IBattlePositionValue> position;
        std::string actorId;
        BattleEndedHandler onEnded;
    };
    struct Command {
        std::string name;
        std::string locationId;
        std::string actorId;
        bool operator==(const Command&) const = default;
    };

    // Health is unsigned and the minimum is signed; the battle gate test covers what that means at
    // the ends of both ranges.
    std::uint32_t PlayerCurrentHealth() override { return health; }
    std::int32_t MinHealthForBattle() override { return minHealth; }
    void StartRegularBattle(Stats enemiesStats, Stats alliesStats, std::vector<InventoryItemPair> rewards,
                            std::shared_ptr<Core::Gameplay::Fields::IBattlePositionValue> battlePosition,
                            std::string actorId, BattleEndedHandler onEnded) override {
        // The values must follow the order of BattleStart's fields. Both counts have the same
        // type, so swapping enemies and allies here would still compile.
        battles.push_back({enemiesStats.size(), alliesStats.size(), std::move(rewards),
                           std::move(battlePosition), std::move(actorId), std::move(onEnded)});
    }
    bool IsLoseSplashVisible() override { return loseSplashVisible; }
    void ShowRestoreHealthPopup() override { ++restorePopups; }

    bool HasSkill(const SkillId&) override { return hasSkill; }
    std::vector<StrategyPtr> Strategies() override { return strategies; }
    bool AutoConfirmUseSkillForObstacles() override { return autoSkill; }
    bool AutoConfirmUseBloodForObstacles() override { return autoBlood; }
    // Writes the field that the getter above reads, so a remembered choice already holds for the
    // next obstacle run on this environment.
    void SetAutoConfirmUseBloodForObstacles(bool value) override { autoBlood = value; }
    // The list is ignored and canPay alone decides, so earlier payments never make a later price
    // unaffordable.
    bool InventoryContainsItems(const std::vector<InventoryItemPair>&) override { return canPay; }
    void InventoryRemoveItems(const std::vector<InventoryItemPair>& items) override { paid.push_back(items); }
    void ShowSkillRequiredPopup(const SkillId& skillId, bool hasSkillShown,
                                std::function<void(bool)> onConfirm) override {
        // Does not answer the popup. The action stays pending until the test calls onSkillConfirm,
        // and a later popup would replace that callback.
        skillPopups.push_back({skillId, hasSkillShown});
        onSkillConfirm = std::move(onConfirm);
    }
    void ShowConfirmPopup(const std::string& title, const std::string& body, const std::string& remember,
                          const std::string& confirm, const std::vector<InventoryItemPair>& price,
                          std::function<void()> onClose, std::function<void(bool)> onConfirm) override {
        // Kept in parameter order, so the obstacle test can compare the four texts as one list.
        confirmTexts = {title, body, remember, confirm};
        confirmPrice = price;
        ++confirmPopups;
        // Closing and confirming arrive through separate callbacks. The bool passed to
        // onConfirmYes is the remember toggle, so calling it with false still means yes.
        onConfirmClose = std::move(onClose);
        onConfirmYes = std::move(onConfirm);
    }
    void ShowNoCurrencyDialog(std::function<void()> onYes) override {
        ++noCurrencyDialogs;
        onNoCurrencyYes = std::move(onYes);
    }
    void ShowStore(const std::string& buttonId, const std::string& windowId) override {
        stores.emplace_back(buttonId, windowId);
    }

    void SetActorState(Core::Gameplay::ActorSystem::IActor& actor, StateNames state) override {
        // Notes the request without changing the actor, so later steps of an action still see the
        // actor as it was.
        states.emplace_back(actor.Id(), state);
        calls.push_back("state");
    }
    GameShared::Config::SharedVector3 PlayerPosition() override { return {1.0f, 2.0f, 3.0f}; }
    Tasks::Task<void> SetLocationPlayerPositionAsync(std::string locationId,
                                                     GameShared::Config::SharedVector3 position) override {
        // Recorded before any failure or wait, so a refused or still pending position counts as
        // asked for.
        calls.push_back("position " + locationId);
        positions.push_back(position);
        // Thrown inside a coroutine, so the action meets the exception when it awaits the returned
        // task.
        if (positionFails)
            throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotFound, "position");
        // Pending until the test completes positionAnswer. Tests that want the command to follow
        // complete it in advance; the cancellation test does so late, which gives it a gap in
        // which to cancel.
        co_await positionAnswer.Task();
    }
    Tasks::Task<void> SendInteractionCommandAsync(LocationInteractionCommand command, std::string locationId,
                                                  std::string actorId) override {
        // Indexed by the numeric value of the command, so the names must keep the order of
        // LocationInteractionCommand. A new enumerator needs a name here too, or the index runs
        // past the end.
        static const char* const names[] = {"UseActionPoint", "TakeLocationItem", "BiteLocationVictim",
                                            "UseInteractiveObject", "DestroyActor"};
        commands.push_back({names[static_cast<int>(command)], std::move(locationId), std::move(actorId)});
        // Both records are made before a possible refusal, so a refused command still appears in
        // calls ahead of the replay that follows it.
        calls.push_back("command");
        if (commandFails) throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotFound, "refused");
        co_return;
    }
    Tasks::Task<void> UseSkillOnLocationAsync(std::string locationId, SkillId skillId,
                                              std::string actorId) override {
        skillUses.push_back({std::move(locationId), std::move(skillId), std::move(actorId)});
        co_return;
    }
    void ReplayLocation(bool clearProgress, bool useCheckpoint) override {
        replays.emplace_back(clearProgress, useCheckpoint);
        calls.push_back("replay");
    }
    void SetPlayerControllerEnable(Engine::Transform* player, bool value) override {
        controllerSwitches.emplace_back(player, value);
    }

    // Answers
    std::uint32_t health = 100;
    // With health at 100 and this minimum of 20, the battle gate is open by default, so tests
    // about other things need not set either.
    std::int32_t minHealth = 20;
    bool loseSplashVisible = false;
    bool hasSkill = false;
    bool autoSkill = false;
    bool autoBlood = false;
    bool canPay = true;
    bool positionFails = false;
    bool commandFails = false;
    // One answer shared by the position requests of this environment: once completed, it lets
    // later requests through as well.
    Tasks::TaskCompletionSource<void> positionAnswer;
    std::vector<StrategyPtr> strategies;

    // Records
    std::vector<BattleStart> battles;
    int restorePopups = 0;
    std::vector<std::pair<SkillId, bool>> skillPopups;
    std::function<void(bool)> onSkillConfirm;
    std::vector<std::string> confirmTexts;
    std::vector<InventoryItemPair> confirmPrice;
    int confirmPopups = 0;
    std::function<void()> onConfirmClose;
    std::function<void(bool)> onConfirmYes;
    int noCurrencyDialogs = 0;
    std::function<void()> onNoCurrencyYes;
    std::vector<std::pair<std::string, std::string>> stores;
    std::vector<std::vector<InventoryItemPair>> paid;
    std::vector<std::pair<std::string, StateNames>> states;
    std::vector<GameShared::Config::SharedVector3> positions;
    std::vector<Command> commands;
    struct SkillUse {
        std::string locationId;
        SkillId skillId;
        std::string actorId;
    };
    std::vector<SkillUse> skillUses;
    std::vector<std::pair<bool, bool>> replays;
    std::vector<std::pair<Engine::Transform*, bool>> controllerSwitches;
    // Holds the order across methods for state, position, command and replay. Battles, popups and
    // payments have lists of their own and leave no entry here.
    std::vector<std::string> calls;
};

class FixedStats final : public Core::Gameplay::Fields::ICharacterStatsValue {
public:
    // Two enemies against one ally: with unequal sizes, teams swapped on the way to
    // StartRegularBattle would show up.
    Stats enemiesStats() const override { return Stats(2); }
    Stats alliesStats() const override { return Stats(1); }
};

// Both a component and an impactable, so it can be put on the interactor's object, where
// ImpactAction finds it.
class RecordingImpactable final : public Engine::Component, public Core::Gameplay::Impact::IImpactable {
public:
    Core::Gameplay::ObservationSystem::IViewPoint* ViewPoint() override { return nullptr; }
    Engine::GameObject* ImpactableObject() const override { return GetGameObject(); }
    bool TakeImpact(Core::Gameplay::PropertyNames property, std::int32_t value,
                    Core::Gameplay::ImpactType type, bool sendHealthUpdateCommand) override {
        // Turns the argument order (property, value, type) into that of ImpactSetting (property,
        // type, value), so the list compares directly with the settings given to the action.
        impacts.push_back({property, type, value});
        sends.push_back(sendHealthUpdateCommand);
        return true;
    }
    void OnAdd(Core::Gameplay::Impact::IImpactor*) override {}
    void OnRemove(Core::Gameplay::Impact::IImpactor*) override {}

    std::vector<Core::Gameplay::Impact::ImpactSetting> impacts;
    std::vector<bool> sends;
};

// The tests vary the result type alone; none of their checks depends on the other values.
BattleResult ResultOf(BattleResultType type) {
    return BattleResult(Gameplay::NewBattle::Core::BattleType::PvE, "battle", 10, type, 0, 3, {}, {});
}

std::shared_ptr<BattleStrategyData> Deck(GameShared::Config::DeckType type, std::vector<SkillId> skills) {
    std::vector<BattleStrategyData::SkillPtr> data;
    // Carries both id and level over for each skill, because the skill test tells the level held
    // in the deck from the level sent.
    for (const auto& id : skills) {
        GameShared::Config::SkillConfig config;
        config.StaticId = id.StaticId;
        config.Level = id.Level;
        data.push_back(std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
            std::make_shared<GameShared::Static::Core::SkillStatic>(config), nullptr));
    }
    return std::make_shared<BattleStrategyData>("deck", std::move(data), type);
}

class LocationGameplayActionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* enemyObject = Engine::GameObject::Create("Enemy");
        enemy = enemyObject->AddComponent<Actor>();
        enemy->SetConfiguration(std::make_shared<FakeActorConfiguration>("location1_enemy", "ghoul"));
        auto location = std::make_shared<Gameplay::Location::Configuration::LocationConfig>();
        location->id = "location1";
        // This container is where the actions get the location id, location1; the actor id comes
        // from the configuration set above. The expected requests name both.
        enemy->ConfigContainer().AddConfigContainer(
            std::make_shared<LocationActorConfigurationContainer>(location));
        // Shares an object with the actor on purpose: the battle tests set no actor on their
        // action, and the id it reports is that of the actor on the interactable's object.
        interactable = enemyObject->AddComponent<FakeInteractable>();
        interactor = Engine::GameObject::Create("Player")->AddComponent<FakeInteractor>();
    }

    InteractEventArgs Args() { return InteractEventArgs(interactor, interactable); }

    // Runs the action's task to its end (a few frames at most).
    template <class TAction>
    void Run(TAction& action, Tasks::CancellationToken token = {}) {
        auto task = action.Execute(Args(), token);
        // A task that finished inside Execute skips the loop; a pending one gets up to five
        // frames, so a task that never ends fails the check below instead of hanging.
        for (int i = 0; i < 5 && !task.IsCompleted(); ++i) Frames(1);
        ASSERT_TRUE(task.IsCompleted());
        // Rethrows what a failed task holds. Tests that expect a failure therefore call Execute
        // directly instead of Run.
        task.Result();
    }

    // Replaced per case by most table tests, which resets the records and answers in one go. The
    // interactable below lives on through the cases, so those tests clear its records by hand.
    std::shared_ptr<RecordingEnvironment> environment = std::make_shared<RecordingEnvironment>();
    Actor* enemy = nullptr;
    FakeInteractable* interactable = nullptr;
    FakeInteractor* interactor = nullptr;
};

// ---- BattleAction

std::unique_ptr<BattleAction> MakeBattle(const std::shared_ptr<RecordingEnvironment>& environment) {
    // Sets everything these battle tests need on the action. It is handed out by pointer so that a
    // test can destroy the action while its battle is still running.
    auto action = std::make_unique<BattleAction>(environment);
    action->_characterStats = std::make_shared<FixedStats>();
    action->_rewards = std::make_shared<Core::Gameplay::Fields::ItemsValue>(
        std::vector<InventoryItemPair>{{"gold", 40}, {"blood", 2}});
    action->_battlePosition = std::make_shared<Core::Gameplay::Fields::PredefinedBattlePositionValue>();
    return action;
}

// The rule behind the rows: a battle starts when health is above the minimum. Otherwise the
// interaction gets Break, and the restore popup is shown unless the lose splash is on screen. At
// zero health with the gate shut, neither happens.
TEST_F(LocationGameplayActionsTest, TheBattleGateLetsOnlyHealthAboveTheMinimumFight) {
    struct Case {
        const char* name;
        std::uint32_t health;
        std::int32_t minHealth;
        bool loseSplash;
        bool battle;
        int popups;
        bool breaks;
    };
    constexpr auto maxHealth = std::numeric_limits<std::uint32_t>::max();
    constexpr auto maxMinimum = std::numeric_limits<std::int32_t>::max();
    for (const Case& c : {
             Case{"equal to the minimum", 20, 20, false, false, 1, true},
             Case{"one above", 21, 20, false, true, 0, false},
             Case{"below, lose splash on screen", 5, 20, true, false, 0, true},
             Case{"zero health", 0, 20, false, false, 0, false},
             Case{"zero health, negative minimum", 0, -1, false, true, 0, false},
             Case{"health past the signed range", maxHealth, maxMinimum, false, true, 0, false},
             Case{"signed range's end is no more than it", static_cast<std::uint32_t>(maxMinimum), maxMinimum,
                  false, false, 1, true},
         }) {
        SCOPED_TRACE(c.name);
        environment = std::make_shared<RecordingEnvironment>();
        environment->health = c.health;
        environment->minHealth = c.minHealth;
        environment->loseSplashVisible = c.loseSplash;
        interactable->executed.clear();
        auto action = MakeBattle(environment);
        Run(*action);
        EXPECT_EQ(environment->battles.size(), c.battle ? 1u : 0u);
        EXPECT_EQ(environment->restorePopups, c.popups);
        if (c.breaks) {
            ASSERT_EQ(interactable->executed.size(), 1u);
            EXPECT_EQ(interactable->executed[0].first, InteractionNames::Break);
            EXPECT_EQ(interactable->executed[0].second, interactor);
        } else {
            EXPECT_TRUE(interactable->executed.empty());
        }
    }
}

TEST_F(LocationGameplayActionsTest, ABattleStartsWithTheActorsTeamsAndRewardsAndItsEndRunsWinOrLose) {
    auto action = MakeBattle(environment);
    Run(*action);
    ASSERT_EQ(environment->battles.size(), 1u);
    // A reference into the vector: another battle could move the entries and leave it dangling, so
    // none is started while it is in use.
    const auto& start = environment->battles[0];
    EXPECT_EQ(start.actorId, "location1_enemy");
    EXPECT_EQ(start.enemies, 2u);
    EXPECT_EQ(start.allies, 1u);
    EXPECT_EQ(start.rewards, (std::vector<InventoryItemPair>{{"gold", 40}, {"blood", 2}}));
    // Compares pointers: the action hands on its own position object and not a copy.
    EXPECT_EQ(start.position, action->_battlePosition);
    EXPECT_TRUE(interactable->executed.empty()) << "the action completes before the battle ends";

    // Calls the same handler twice, first with a win and then with a loss. Each call executes the
    // interaction of that name on the interactable, with the interactor that started the battle.
    start.onEnded(ResultOf(BattleResultType::Win));
    start.onEnded(ResultOf(BattleResultType::Lose));
    using Executed =
        std::vector<std::pair<InteractionNames, Core::Gameplay::InteractionSystem::IInteractor*>>;
    EXPECT_EQ(interactable->executed,
              (Executed{{InteractionNames::Win, interactor}, {InteractionNames::Lose, interactor}}));
}

TEST_F(LocationGameplayActionsTest, ABattleEndReachesTheLatestRunsSidesAndNothingThatIsGone) {
    auto action = MakeBattle(environment);
    Run(*action);
    // A second enemy runs the same authored action: the first battle's end goes to the latest sides.
    auto* other = Engine::GameObject::Create("Other");
    other->AddComponent<Actor>()->SetConfiguration(
        std::make_shared<FakeActorConfiguration>("other", "ghoul"));
    auto* otherPoint = other->AddComponent<FakeInteractable>();
    // Executed by hand because Run always passes the fixture's own interactable.
    auto second = action->Execute(InteractEventArgs(interactor, otherPoint), {});
    ASSERT_TRUE(second.IsCompleted());
    ASSERT_EQ(environment->battles.size(), 2u);
    EXPECT_EQ(environment->battles[1].actorId, "other");
    // The handler looks up the sides when the battle ends and not when it starts. The second run
    // has replaced them by then, so this win of the first battle lands on the other interactable.
    environment->battles[0].onEnded(ResultOf(BattleResultType::Win));
    EXPECT_TRUE(interactable->executed.empty());
    ASSERT_EQ(otherPoint->executed.size(), 1u);

    // The interactable left the scene while the battle ran.
    Engine::Object::Destroy(other);
    // Gives the destruction a frame to take effect before the battle ends.
    Frames(1);
    // The point here is that the call returns. otherPoint must not be read any more, since its
    // object is gone.
    environment->battles[1].onEnded(ResultOf(BattleResultType::Win));

    // The action itself is gone (its actor's object was destroyed): the battle's end does nothing.
    auto handler = environment->battles[1].onEnded;
    // The handler outlives the action, so it has to notice by itself that the action is gone and
    // do nothing.
    action.reset();
    handler(ResultOf(BattleResultType::Lose));
    EXPECT_TRUE(interactable->executed.empty());
}

TEST_F(LocationGameplayActionsTest, ABattleActionNeedsItsEnvironmentAndItsStats) {
    // A missing environment is refused in the constructor, whereas missing stats, below, show up
    // as a faulted task once the action is executed.
    EXPECT_THROW(BattleAction(nullptr), std::invalid_argument);
    BattleAction action(environment);
    auto task = action.Execute(Args(), {});
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(environment->battles.empty());
}

// ---- ConfirmActionActivationAction

struct ObstacleCase {
    const char* name;
    // Skill and price are separately optional because a price record can name either or both.
    std::optional<SkillId> skill = std::nullopt;
    std::optional<std::vector<GameShared::Config::ItemPair>> price = std::nullopt;
    bool hasSkill = false;
    bool autoSkill = false;
    bool autoBlood = false;
    bool canPay = true;
    std::optional<bool> skillAnswer = std::nullopt;    // the skill popup's answer, when it is shown
    std::optional<bool> confirmAnswer = std::nullopt;  // the blood popup: confirm (true) or close (false)
    // From here on the fields are expected outcomes; those above are the obstacle, the
    // environment's answers and the player's replies. A row names just what differs from an
    // obstacle that lets the interaction go on free of charge.
    bool cancelled = false;
    bool charged = false;
    bool noCurrency = false;
};

// The path the rows trace: a skill alone needs a yes and the skill itself, though auto-confirm
// spares the question. A price in the record decides instead of the skill. Whether it can be paid
// is settled before asking, so the unaffordable row expects no confirm popup, just the no-currency
// dialog and a cancel. An empty price list neither asks, charges nor cancels.
TEST_F(LocationGameplayActionsTest, AnObstaclesPriceIsAskedPaidOrRefused) {
    const SkillId skill("claw", 1);
    const std::vector<GameShared::Config::ItemPair> blood{{"blood", 3}};
    for (const ObstacleCase& c : {
             ObstacleCase{.name = "skill refused", .skill = skill, .skillAnswer = false, .cancelled = true},
             ObstacleCase{.name = "skill confirmed but missing",
             .skill = skill,
             .skillAnswer = true,
             .cancelled = true},
             ObstacleCase{
                 .name = "skill held and confirmed", .skill = skill, .hasSkill = true, .skillAnswer = true},
             ObstacleCase{
                 .name = "skill held, asked never", .skill = skill, .hasSkill = true, .autoSkill = true},
             ObstacleCase{.name = "price decides over a missing skill",
             .skill = skill,
             .price = blood,
             .autoSkill = true,
             .autoBlood = true,
             .charged = true},
             ObstacleCase{.name = "price confirmed", .price = blood, .confirmAnswer = true, .charged = true},
             ObstacleCase{
                 .name = "price popup closed", .price = blood, .confirmAnswer = false, .cancelled = true},
             ObstacleCase{.name = "price unaffordable",
             .price = blood,
             .canPay = false,
             .cancelled = true,
             .noCurrency = true},
             ObstacleCase{.name = "empty price list", .price = std::vector<GameShared::Config::ItemPair>{}},
         }) {
        SCOPED_TRACE(c.name);
        environment = std::make_shared<RecordingEnvironment>();
        environment->hasSkill = c.hasSkill;
        environment->autoSkill = c.autoSkill;
        environment->autoBlood = c.autoBlood;
        environment->canPay = c.canPay;
        interactable->cancelRequests = 0;
        // A new actor per case, since a price container added to the fixture's enemy would still
        // be there for the next row.
        auto* object = Engine::GameObject::Create("Obstacle");
        auto* obstacle = object->AddComponent<Actor>();
        std::optional<GameShared::Config::PriceConfig> price;
        // Keeps a missing price apart from an empty list: the first stays nullopt, the second
        // becomes a price without items.
        if (c.price) price = GameShared::Config::PriceConfig(*c.price);
        obstacle->ConfigContainer().AddConfigContainer(
            std::make_shared<ActorInteractionPriceConfigContainer>(c.skill, price));
        ConfirmActionActivationAction action(environment);
        action.m_actor = obstacle;

        // Not done through Run, because the task may be waiting for a popup that the test must
        // answer first.
        auto task = action.Execute(Args(), {});
        if (c.skillAnswer) {
            ASSERT_EQ(environment->skillPopups.size(), 1u);
            // The second value tells the popup whether the player holds the skill, so it has to
            // match the environment's answer and not the player's reply.
            EXPECT_EQ(environment->skillPopups[0], std::make_pair(*c.skill, c.hasSkill));
            environment->onSkillConfirm(*c.skillAnswer);
            // The callback only gives the answer; the frame lets the waiting action pick it up and
            // finish.
            Frames(1);
        } else {
            EXPECT_TRUE(environment->skillPopups.empty());
        }
        if (c.confirmAnswer) {
            ASSERT_EQ(environment->confirmPopups, 1);
            EXPECT_EQ(environment->confirmTexts,
                      (std::vector<std::string>{"game/dialog_break_obstacle_blood_title",
                                                "game/dialog_break_obstacle_blood_subtitle",
                                                "game/dialog_break_obstacle_blood_remember",
                                                "game/dialog_break_obstacle_blood_confirm"}));
            EXPECT_EQ(environment->confirmPrice, (std::vector<InventoryItemPair>{{"blood", 3}}));
            if (*c.confirmAnswer)
                environment->onConfirmYes(false);
            else
                environment->onConfirmClose();
            Frames(1);
        } else {
            EXPECT_EQ(environment->confirmPopups, 0);
        }
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
        EXPECT_EQ(interactable->cancelRequests, c.cancelled ? 1 : 0);
        EXPECT_EQ(environment->paid.size(), c.charged ? 1u : 0u);
        EXPECT_EQ(environment->noCurrencyDialogs, c.noCurrency ? 1 : 0);
        // A row may start with autoBlood on, so what counts as wrong is a change from off to on.
        // The confirming row answers with the toggle off.
        EXPECT_FALSE(environment->autoBlood && !c.autoBlood) << "only the remember toggle sets it";
        if (c.noCurrency) {
            // The task has already completed with a cancel by now; the dialog's yes still works
            // afterwards and opens the store.
            environment->onNoCurrencyYes();
            EXPECT_EQ(environment->stores,
                      (std::vector<std::pair<std::string, std::string>>{{"Activate", "BreakObstacle"}}));
        }
        Engine::Object::Destroy(object);
    }
}

TEST_F(LocationGameplayActionsTest,
       AnObstacleWithoutAPriceRecordGoesOnAndTheRememberToggleSkipsTheNextPopup) {
    ConfirmActionActivationAction plain(environment);
    plain.m_actor = enemy;
    // The enemy has no price container yet, so the action runs through without a question.
    Run(plain);
    EXPECT_EQ(interactable->cancelRequests, 0);
    EXPECT_EQ(environment->confirmPopups, 0);

    // Same action and same actor, now with a price of 2 blood and no skill. The container is
    // looked up on execution, so the action need not be rebuilt.
    enemy->ConfigContainer().AddConfigContainer(std::make_shared<ActorInteractionPriceConfigContainer>(
        std::nullopt, GameShared::Config::PriceConfig({{"blood", 2}})));
    auto first = plain.Execute(Args(), {});
    ASSERT_EQ(environment->confirmPopups, 1);
    // True is the remember toggle: the action answers it by switching on autoBlood in the
    // environment.
    environment->onConfirmYes(true);
    Frames(1);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(environment->autoBlood);
    Run(plain);
    EXPECT_EQ(environment->confirmPopups, 1) << "the second obstacle is paid without asking";
    // One popup but two payments: remembering the choice skips the question and not the price.
    EXPECT_EQ(environment->paid.size(), 2u);
    EXPECT_EQ(interactable->cancelRequests, 0);
}

TEST_F(LocationGameplayActionsTest, AnObstaclePopupLeftOpenEndsAsARefusalWhenTheInteractionIsCancelled) {
    enemy->ConfigContainer().AddConfigContainer(
        std::make_shared<ActorInteractionPriceConfigContainer>(SkillId("claw", 1), std::nullopt));
    ConfirmActionActivationAction action(environment);
    action.m_actor = enemy;
    // onSkillConfirm is never called in this test, so cancelling through the token is the one way
    // for the task to end.
    Tasks::CancellationTokenSource source;
    auto task = action.Execute(Args(), source.Token());
    // Shows that the task really waits for the popup and does not run out by itself after a frame
    // or two.
    Frames(2);
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    Frames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(interactable->cancelRequests, 1);
}

// ---- SendInteractionCommandAction

TEST_F(LocationGameplayActionsTest, AnInteractionIsReportedAfterThePositionWithTheCommandOfItsKind) {
    struct Case {
        InteractionType type;
        const char* command;
    };
    // Animal and Leaves share one command, while the other kinds listed have one of their own.
    for (const Case& c :
         {Case{InteractionType::General, "UseActionPoint"}, Case{InteractionType::Item, "TakeLocationItem"},
          Case{InteractionType::Victim, "BiteLocationVictim"},
          Case{InteractionType::Animal, "UseInteractiveObject"},
          Case{InteractionType::Leaves, "UseInteractiveObject"},
          Case{InteractionType::Destroyable, "DestroyActor"}}) {
        SCOPED_TRACE(c.command);
        environment = std::make_shared<RecordingEnvironment>();
        // Answered in advance, so the position request does not hold the action up and the command
        // follows.
        environment->positionAnswer.TrySetResult();
        // The kind that selects the command is read from the interactable in the arguments; the
        // actor supplies the ids.
        interactable->type = c.type;
        SendInteractionCommandAction action(environment);
        action._actor = enemy;
        Run(action);
        // The position must come first, and the command goes out only once it has been answered.
        EXPECT_EQ(environment->calls, (std::vector<std::string>{"position location1", "command"}));
        EXPECT_EQ(environment->positions[0], GameShared::Config::SharedVector3(1.0f, 2.0f, 3.0f));
        ASSERT_EQ(environment->commands.size(), 1u);
        EXPECT_EQ(environment->commands[0],
                  (RecordingEnvironment::Command{c.command, "location1", "location1_enemy"}));
    }
}

TEST_F(LocationGameplayActionsTest, AnInteractionReportMarksTheActorOrReplaysTheLocationOnARefusal) {
    GameShared::Location::Data::LocationEntityDto entity;
    // Holds the mark that shows whether the actor was interacted with. The test keeps its own
    // pointer, so it sees what the action changes through the actor.
    auto dto = std::make_shared<LocationActorDtoContainer>(
        entity, Gameplay::Configuration::Actors::ActorConfigType::Enemy);
    enemy->ConfigContainer().AddConfigContainer(dto);
    environment->positionAnswer.TrySetResult();
    interactable->type = InteractionType::Victim;
    SendInteractionCommandAction action(environment);
    action._actor = enemy;
    // Adds the switch to Hidden, which is why state leads the list of calls below, ahead of the
    // position.
    action._changeState = true;

    environment->commandFails = true;
    auto refused = action.Execute(Args(), {});
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_THROW(refused.Result(), GameShared::ExceptionWithCode);
    // The actor was hidden before anything was sent, so at the refusal that has already happened.
    // The replay follows, and the exception still reaches the caller through the task.
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"state", "position location1", "command", "replay"}));
    EXPECT_EQ(environment->states[0], std::make_pair(std::string("location1_enemy"), StateNames::Hidden));
    // The pair is clearProgress and useCheckpoint: the location is replayed from its checkpoint
    // with progress kept.
    EXPECT_EQ(environment->replays, (std::vector<std::pair<bool, bool>>{{false, true}}));
    EXPECT_EQ(dto->Interacted, GameShared::Location::Data::InteractedStatus::NotInteracted);

    environment->commandFails = false;
    Run(action);
    // The mark is set only when the command succeeds; after the refusal above it was still
    // NotInteracted.
    EXPECT_EQ(dto->Interacted, GameShared::Location::Data::InteractedStatus::Interacted);
    // Still the one replay from the refused run: a success adds none.
    EXPECT_EQ(environment->replays.size(), 1u);
}

TEST_F(LocationGameplayActionsTest, AnInteractionReportStopsAfterThePositionOnCancelBattleKindOrRefusal) {
    SendInteractionCommandAction action(environment);
    action._actor = enemy;

    // Cancelled while the position was on its way.
    Tasks::CancellationTokenSource source;
    // positionAnswer is not completed yet, so the action is held at the position request.
    auto cancelled = action.Execute(Args(), source.Token());
    // Must come before the answer. The other way round, the action could send its command before
    // it sees the cancellation.
    source.Cancel();
    environment->positionAnswer.TrySetResult();
    Frames(2);
    ASSERT_TRUE(cancelled.IsCompleted());
    // Must not throw: a cancelled report ends quietly, without a command.
    cancelled.Result();
    EXPECT_TRUE(environment->commands.empty());

    // A battle point has no interaction command.
    interactable->type = InteractionType::Battle;
    // The position was answered above and stays answered, so this run is not held up by it.
    auto battle = action.Execute(Args(), {});
    Frames(1);
    ASSERT_TRUE(battle.IsCompleted());
    EXPECT_THROW(battle.Result(), std::out_of_range);
    // One request from the cancelled run and one from this run: the lack of a command comes to
    // light only after the position has been sent.
    EXPECT_EQ(environment->positions.size(), 2u);
    EXPECT_TRUE(environment->commands.empty());

    // The position itself refused: no replay.
    interactable->type = InteractionType::General;
    // The double throws before it reaches its wait, so this run fails inside Execute and needs no
    // frame.
    environment->positionFails = true;
    auto refused = action.Execute(Args(), {});
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_THROW(refused.Result(), GameShared::ExceptionWithCode);
    EXPECT_TRUE(environment->replays.empty());
    EXPECT_TRUE(environment->commands.empty());
}

// ---- UseSkillAction

TEST_F(LocationGameplayActionsTest, ALocationSkillIsUsedAtLevelOneOnlyFromTheFirstPveDeck) {
    using GameShared::Config::DeckType;
    struct Case {
        const char* name;
        std::vector<ILocationActionsEnvironment::StrategyPtr> decks;
        bool used;
    };
    for (const Case& c : {
             // The PvP deck stands first, so the first PvE deck is not simply the first in the
             // list. Level 3 is there to differ from the level that gets sent.
             Case{"held at level 3",
                  {Deck(DeckType::Pvp, {}), Deck(DeckType::Pve, {SkillId("mist", 3)})},
                  true},
             Case{"only in a PvP deck", {Deck(DeckType::Pvp, {SkillId("mist", 1)})}, false},
             Case{"only in the second PvE deck",
                  {Deck(DeckType::Pve, {SkillId("fang", 1)}), Deck(DeckType::Pve, {SkillId("mist", 1)})},
                  false},
             Case{"no decks", {}, false},
         }) {
        SCOPED_TRACE(c.name);
        environment = std::make_shared<RecordingEnvironment>();
        environment->strategies = c.decks;
        interactable->cancelRequests = 0;
        // The failing cases compare the whole list of error lines, so lines from an earlier case
        // would spoil it.
        log->Clear();
        UseSkillAction action(environment);
        action._skillId = "mist";
        action._actor = enemy;
        Run(action);
        if (c.used) {
            ASSERT_EQ(environment->skillUses.size(), 1u);
            EXPECT_EQ(environment->skillUses[0].locationId, "location1");
            // The deck holds mist at level 3, yet level 1 is sent: the level comes from the action
            // and not from the deck.
            EXPECT_EQ(environment->skillUses[0].skillId, SkillId("mist", 1));
            EXPECT_EQ(environment->skillUses[0].actorId, "location1_enemy");
            EXPECT_TRUE(log->Contains("Use skill mist action!"));
            EXPECT_EQ(interactable->cancelRequests, 0);
        } else {
            EXPECT_TRUE(environment->skillUses.empty());
            // Without the skill the action logs an error and asks the interactable to cancel, but
            // its task ends normally; an exception would already have surfaced in Run.
            EXPECT_EQ(log->Lines(Engine::LogType::Error),
                      std::vector<std::string>{"Player doesn't have skill: mist"});
            EXPECT_EQ(interactable->cancelRequests, 1);
        }
    }
}

// ---- ImpactAction, SetPlayerControllerEnableAction

TEST_F(LocationGameplayActionsTest, ImpactsReachTheInteractorsImpactableInOrder) {
    using Core::Gameplay::ImpactType;
    using Core::Gameplay::PropertyNames;
    // The two differ in type and value, so a changed order or mixed-up fields would show in the
    // comparison.
    const std::vector<Core::Gameplay::Impact::ImpactSetting> impacts{
        {PropertyNames::Health, ImpactType::Sun, -5}, {PropertyNames::Health, ImpactType::Common, -1}};
    ImpactAction action;
    action.m_impactValue = std::make_shared<Core::Gameplay::Fields::ImpactValue>(impacts);
    action.m_sendHealthUpdateCommand = true;
    Run(action);  // no impactable on the interactor: nothing to do
    // Added to the interactor's object and not to the interactable's: the impact lands on whoever
    // interacts.
    auto* impactable = interactor->GetGameObject()->AddComponent<RecordingImpactable>();
    Run(action);
    EXPECT_EQ(impactable->impacts, impacts);
    // The flag travels with each impact, so two impacts give two entries.
    EXPECT_EQ(impactable->sends, (std::vector<bool>{true, true}));
}

TEST_F(LocationGameplayActionsTest, ThePlayersMovementIsSwitchedOnTheInteractorsTransform) {
    // One environment collects both runs, so the list below also proves the order: off first, then
    // on.
    for (bool value : {false, true}) {
        SetPlayerControllerEnableAction action(environment);
        action._isMoveAvailabe = value;
        Run(action);
    }
    using Switches = std::vector<std::pair<Engine::Transform*, bool>>;
    EXPECT_EQ(environment->controllerSwitches,
              (Switches{{interactor->GetTransform(), false}, {interactor->GetTransform(), true}}));
}

}  // namespace
}  // namespace CoreTests
