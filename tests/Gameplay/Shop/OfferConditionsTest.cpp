// The offer conditions: one table over every kind (what fires it, what its Check says, its thresholds),
// the factory's parameter forms and unsupported kinds, and the end of every subscription on Dispose.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Gameplay/Interfaces/BoosterWindowClosedMessage.h"
#include "Gameplay/Interfaces/CustomizationMessages.h"
#include "Gameplay/Interfaces/EquipmentUpgradeMessages.h"
#include "Gameplay/Interfaces/PowerMessages.h"
#include "Gameplay/Interfaces/UnionMessages.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Shop/Offers/IOfferConditionsEnvironment.h"
#include "Gameplay/Shop/Offers/OfferConditions.h"
#include "Gameplay/Shop/OffersConditionFactory.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"

namespace ShopTests {
namespace {

using Kind = ::Core::Purchases::OffersConditionType;
using Gameplay::Shop::Offers::OfferBattle;
using Gameplay::Shop::Offers::OfferBattleFighter;
using Gameplay::Shop::Offers::OfferBattleKind;
using UnionStatus = GameShared::Union::Data::UnionUpdateStatus;

// The game around the conditions, every source an event or a value the test sets.
class ConditionsEnvironment final : public Gameplay::Shop::Offers::IOfferConditionsEnvironment {
public:
    // The starting values lie on the quiet side of the thresholds used below, so a condition that
    // fires was made to by the test's own change. Health is unsigned while a configured threshold
    // may be negative: turned into an unsigned number, -5 would be 4294967291 and health 0 would
    // count as below it, which the table expects not to happen.
    Utils::ObservableVars::Observable<std::uint32_t> health{"health", 100};
    Utils::ObservableVars::Observable<std::int32_t> level{"level", 1};
    std::shared_ptr<Gameplay::Inventory::InventoryItemModel> blood =
        std::make_shared<Gameplay::Inventory::InventoryItemModel>("currency_blooddrop", 100);
    Engine::Event<> questCompleted;
    std::map<std::string, bool> quests{{"q1", false}};  // known, not completed
    std::string location = "location1";
    std::set<std::string> completeLocations;
    bool locationEvents = true;
    Engine::Event<> battleStarted;
    Engine::Event<OfferBattleKind> battleEnded;
    Engine::Event<const std::string&> triggerCompleted;
    // Empty until StartBattle. Invoking battleEnded does not clear it, so a condition that goes
    // quiet after a battle does so because of the event.
    std::optional<OfferBattle> battle;
    // Handed out by raw pointer in PlayerBattleFighter, so this environment must outlive a
    // condition that holds the fighter.
    Utils::ObservableVars::Observable<std::uint32_t> fighterHealth{"fighter", 100};
    bool fighterAlive = true;
    bool dungeonTutorial = false;
    std::int32_t medicKits = 2;
    Engine::Event<std::int32_t> medicKitsChanged;
    Engine::Event<> impact;
    bool inCustomization = false;
    // Handlers on the bus are not part of Listeners(); the dispose test covers them by sending
    // messages instead.
    Core::MessageSystem::MessageBus bus;

    Utils::ObservableVars::Observable<std::uint32_t>& CurrentHealth() override { return health; }
    Utils::ObservableVars::Observable<std::int32_t>& Level() override { return level; }
    std::shared_ptr<Gameplay::Inventory::InventoryItemModel> BloodItem() override { return blood; }
    Engine::Subscription OnQuestCompleted(Handler handler) override {
        return questCompleted.Subscribe(std::move(handler));
    }
    // An unknown id gives an empty function, which the caller has to test before calling. For a
    // known id the function reads the map on each call, so a quest completed later is seen. It
    // captures this and must not outlive the environment.
    std::function<bool()> FindQuest(const std::string& questId) override {
        if (!quests.contains(questId)) return {};
        return [this, questId] { return quests[questId]; };
    }
    std::string CurrentLocationId() override { return location; }
    bool IsCompleteLocation(const std::string& id) override { return completeLocations.contains(id); }
    bool HasLocationEvents() override { return locationEvents; }
    Engine::Subscription OnBattleStarted(Handler handler) override {
        return battleStarted.Subscribe(std::move(handler));
    }
    Engine::Subscription OnBattleEnded(std::function<void(OfferBattleKind)> handler) override {
        return battleEnded.Subscribe(std::move(handler));
    }
    Engine::Subscription OnTriggerCompleted(std::function<void(const std::string&)> handler) override {
        return triggerCompleted.Subscribe(std::move(handler));
    }
    std::optional<OfferBattle> CurrentBattle() override { return battle; }
    // There is a fighter just while a battle is set, whatever its kind. Whether he is alive is
    // asked through a function, so a change of fighterAlive after the battle began is still seen.
    std::optional<OfferBattleFighter> PlayerBattleFighter() override {
        if (!battle) return std::nullopt;
        return OfferBattleFighter{&fighterHealth, [this] { return fighterAlive; }, nullptr};
    }
    bool IsDungeonTutorial() override { return dungeonTutorial; }
    std::int32_t MedicKitsAmount() override { return medicKits; }
    Engine::Subscription OnMedicKitsChanged(std::function<void(std::int32_t)> handler) override {
        return medicKitsChanged.Subscribe(std::move(handler));
    }
    Engine::Subscription OnPlayerImpact(Handler handler) override {
        return impact.Subscribe(std::move(handler));
    }
    bool IsOnShowColorCustomization() override { return inCustomization; }
    Core::MessageSystem::IMessageBus* MessageBus() override { return &bus; }

    // Starts a battle of that kind against that enemy.
    void StartBattle(OfferBattleKind kind, const std::string& id = "enemy") {
        // Set before the event, because handlers ask for the battle and its fighter while the
        // event runs. A direct battleStarted.Invoke() would show them the previous battle or none.
        battle = OfferBattle{kind, id};
        battleStarted.Invoke();
    }
    // How many handlers the sources hold now.
    std::size_t Listeners() const {
        // Summed by hand: a new event source has to be added here, or a subscription left on it
        // goes unnoticed. Health, fighter health and blood are counted on the event that carries
        // the old and new value, which lets a condition tell a fall from a rise; level is counted
        // on its plain change event.
        return health.OnValueChangedOldNew.Count() + level.OnValueChanged.Count() +
               blood->OnCountChangedOldNew.Count() + questCompleted.Count() + battleStarted.Count() +
               battleEnded.Count() + triggerCompleted.Count() + fighterHealth.OnValueChangedOldNew.Count() +
               medicKitsChanged.Count() + impact.Count();
    }
};

// Leaving out the parameters gives an empty list, which suits the kinds that need none and serves
// as the missing parameter in the conversion test.
GameShared::Static::Core::OffersConditionClientConfig Config(Kind kind,
                                                             std::vector<Wire::Value> parameters = {}) {
    GameShared::Static::Core::OffersConditionClientConfig config;
    config.ConditionType = kind;
    config.Parameters = std::move(parameters);
    return config;
}

class OfferConditionsTest : public CoreTests::EngineFixture {
protected:
    // Must stay declared above the factory: members are initialised in this order, and the factory
    // is built from env.
    std::shared_ptr<ConditionsEnvironment> env = std::make_shared<ConditionsEnvironment>();
    Gameplay::Shop::OffersConditionFactory factory{env};
};

// One row of the table. The condition is made first, then act changes the environment, then the
// two results are compared.
struct Case {
    const char* name;
    Kind kind;
    std::vector<Wire::Value> parameters;
    std::function<void(ConditionsEnvironment&)> act;
    // The exact number of OnComplete calls during act, so firing twice fails a row just as not
    // firing does.
    int fired;
    // What Check() says after act. It does not follow from the count: blood can be low without a
    // firing (0, true), and a held failure can be wiped out by a later success (1, false).
    bool holds;
};

TEST_F(OfferConditionsTest, EachKindFiresOnItsSituationAndChecksWhatItWatches) {
    using Env = ConditionsEnvironment;
    // The rows come in groups by kind. Next to a row that fires there are usually rows that miss
    // by one detail, such as the exact threshold, another id or the wrong battle kind, and these
    // pin down where the condition stops.
    const Case cases[] = {
        // 0: the quest looked up at creation.
        {"quest completed",
         Kind::QuestIsCompleted,
         {"q1"},
         [](Env& e) {
             // The quest is marked before the event, because the handler asks for the quest's
             // state when the event comes. The next row sends the event alone and expects silence,
             // as q1 is still open.
             e.quests["q1"] = true;
             e.questCompleted.Invoke();
         },
         1,
         true},
        {"another quest completed",
         Kind::QuestIsCompleted,
         {"q1"},
         [](Env& e) { e.questCompleted.Invoke(); },
         0,
         false},
        {"unknown quest",
         Kind::QuestIsCompleted,
         {"missing"},
         [](Env& e) {
             e.quests["missing"] = true;  // known only after the creation
             // FindQuest gave an empty function when the condition was made, and the new entry
             // does not change that: neither the event nor Check sees it.
             e.questCompleted.Invoke();
         },
         0,
         false},
        // 1: strict, against the unsigned health.
        {"health falls below",
         Kind::PlayerHealthInLocationIsLess,
         {50},
         [](Env& e) { e.health.SetValue(40); },
         1,
         true},
        {"health falls to the threshold",
         Kind::PlayerHealthInLocationIsLess,
         {50},
         [](Env& e) { e.health.SetValue(50); },
         0,
         false},
        {"health rises below",
         Kind::PlayerHealthInLocationIsLess,
         {50},
         [](Env& e) {
             // 100 to 10 is a fall below 50 and fires. 10 to 20 is a rise, so it does not fire
             // although 20 is below 50 too. Check looks at the value alone and holds.
             e.health.SetValue(10);
             e.health.SetValue(20);
         },
         1,
         true},
        {"health threshold 0",
         Kind::PlayerHealthInLocationIsLess,
         {0},
         [](Env& e) { e.health.SetValue(0); },
         0,
         false},
        {"health threshold below 0",
         Kind::PlayerHealthInLocationIsLess,
         {-5},
         [](Env& e) { e.health.SetValue(0); },
         0,
         false},
        // 2: only in a PvE or Dungeon battle, with the fighter held from start to end.
        {"battle health falls",
         Kind::PlayerHealthInBattleIsLess,
         {50},
         [](Env& e) {
             // The battle must start before the health changes, since the condition takes up the
             // fighter at the start. Then 100 to 30 passes the threshold of 50.
             e.StartBattle(OfferBattleKind::PvE);
             e.fighterHealth.SetValue(30);
         },
         1,
         true},
        {"dungeon battle health falls",
         Kind::PlayerHealthInBattleIsLess,
         {50},
         [](Env& e) {
             e.StartBattle(OfferBattleKind::Dungeon);
             e.fighterHealth.SetValue(30);
         },
         1,
         true},
        {"pvp battle health falls",
         Kind::PlayerHealthInBattleIsLess,
         {50},
         [](Env& e) {
             // The environment offers a fighter in PvP as well, so the silence here comes from the
             // condition's own look at the battle kind.
             e.StartBattle(OfferBattleKind::PvP);
             e.fighterHealth.SetValue(30);
         },
         0,
         false},
        {"battle health threshold 0",
         Kind::PlayerHealthInBattleIsLess,
         {0},
         [](Env& e) {
             // The comparison is strict: 0 is not less than 0, so a threshold of 0 cannot be met.
             e.StartBattle(OfferBattleKind::PvE);
             e.fighterHealth.SetValue(0);
         },
         0,
         false},
        {"dead fighter",
         Kind::PlayerHealthInBattleIsLess,
         {50},
         [](Env& e) {
             e.StartBattle(OfferBattleKind::PvE);
             // Set before the health falls, because a living fighter is needed at the moment of
             // the change. Check asks for one too and stays false although 30 is below 50.
             e.fighterAlive = false;
             e.fighterHealth.SetValue(30);
         },
         0,
         false},
        {"battle over",
         Kind::PlayerHealthInBattleIsLess,
         {50},
         [](Env& e) {
             e.StartBattle(OfferBattleKind::PvE);
             // The end of the battle makes the condition let go of the fighter, so the fall to 30
             // is not heard and Check has nothing to compare, even though the environment still
             // has a battle set.
             e.battleEnded.Invoke(OfferBattleKind::PvE);
             e.fighterHealth.SetValue(30);
         },
         0,
         false},
        // 3 and 21: only asked.
        {"on the location", Kind::PlayerOnLocation, {"location1"}, [](Env&) {}, 0, true},
        {"on another location", Kind::PlayerOnLocation, {"location2"}, [](Env&) {}, 0, false},
        {"location completed",
         Kind::LocationCompleted,
         {"location2"},
         [](Env& e) { e.completeLocations.insert("location2"); },
         0,
         true},
        {"location not completed", Kind::LocationCompleted, {"location2"}, [](Env&) {}, 0, false},
        // 4: the popup's show message while it shows.
        {"customization shown",
         Kind::PlayerInCustomization,
         {},
         [](Env& e) {
             // The flag goes first: the message counts just while the customization is showing, as
             // the next row proves by sending the message alone.
             e.inCustomization = true;
             e.bus.SendMessage(Gameplay::Customization::ColorCustomizationOnShowMessage{});
         },
         1,
         true},
        {"customization message outside it",
         Kind::PlayerInCustomization,
         {},
         [](Env& e) { e.bus.SendMessage(Gameplay::Customization::ColorCustomizationOnShowMessage{}); },
         0,
         false},
        // 5 and 6: at a battle's start.
        {"battle with the enemy",
         Kind::BattleWithEnemy,
         {"boss"},
         [](Env& e) { e.StartBattle(OfferBattleKind::PvE, "boss"); },
         1,
         true},
        {"pvp with the enemy id",
         Kind::BattleWithEnemy,
         {"boss"},
         [](Env& e) { e.StartBattle(OfferBattleKind::PvP, "boss"); },
         0,
         false},
        {"battle with another enemy",
         Kind::BattleWithEnemy,
         {"boss"},
         [](Env& e) { e.StartBattle(OfferBattleKind::Dungeon, "minion"); },
         0,
         false},
        {"tutorial dungeon battle",
         Kind::BattleInTutorialDungeon,
         {},
         [](Env& e) {
             // Set before the start, as the condition asks about the tutorial while the start
             // event runs.
             e.dungeonTutorial = true;
             e.StartBattle(OfferBattleKind::Dungeon);
         },
         1,
         true},
        {"other dungeon battle",
         Kind::BattleInTutorialDungeon,
         {},
         [](Env& e) { e.StartBattle(OfferBattleKind::Dungeon); },
         0,
         false},
        // 7: blood that went down while the player lives.
        {"blood falls below", Kind::PlayerBloodIsLess, {30}, [](Env& e) { e.blood->SetCount(20); }, 1, true},
        {"blood rises below",
         Kind::PlayerBloodIsLess,
         {30},
         [](Env& e) {
             // Health 0 means dead, so the fall of blood from 100 to 10 is passed over. Health 50
             // brings the player back, but 10 to 20 is a rise and does not fire either. Check
             // compares the count alone: 20 is below 30, so it holds.
             e.health.SetValue(0);
             e.blood->SetCount(10);
             e.health.SetValue(50);
             e.blood->SetCount(20);
         },
         0,
         true},
        {"blood falls while dead",
         Kind::PlayerBloodIsLess,
         {30},
         [](Env& e) {
             // Life matters for firing and not for Check: 10 is below 30, so it holds for a dead
             // player too.
             e.health.SetValue(0);
             e.blood->SetCount(10);
         },
         0,
         true},
        // 8: no medic kit left.
        {"last medic kit used",
         Kind::PlayerMedicKitsIsLessOne,
         {},
         [](Env& e) {
             // The stored amount and the event's argument are set to the same number by hand, so
             // that both ways of learning the count agree.
             e.medicKits = 0;
             e.medicKitsChanged.Invoke(0);
         },
         1,
         true},
        {"medic kit used, one left",
         Kind::PlayerMedicKitsIsLessOne,
         {},
         [](Env& e) {
             // One kit left is not less than one, so the change is heard and passed over.
             e.medicKits = 1;
             e.medicKitsChanged.Invoke(1);
         },
         0,
         false},
        // 10: exactly the level.
        {"level reached", Kind::PlayerLevel, {5}, [](Env& e) { e.level.SetValue(5); }, 1, true},
        {"level passed", Kind::PlayerLevel, {5}, [](Env& e) { e.level.SetValue(6); }, 0, false},
        // 11: any finished battle but PvP, whatever its flag.
        {"battle finished",
         Kind::BattleFinished,
         {true},
         [](Env& e) { e.battleEnded.Invoke(OfferBattleKind::PvE); },
         1,
         true},
        {"lost flag, battle finished",
         Kind::BattleFinished,
         {false},
         [](Env& e) { e.battleEnded.Invoke(OfferBattleKind::Dungeon); },
         1,
         true},
        {"pvp finished",
         Kind::BattleFinished,
         {true},
         [](Env& e) { e.battleEnded.Invoke(OfferBattleKind::PvP); },
         0,
         false},
        // 12, 13, 14, 17, 18: the bus messages, kept.
        {"power upgraded",
         Kind::PowerUpgraded,
         {},
         [](Env& e) { e.bus.SendMessage(Gameplay::Player::Power::PowerUpgradeWindowClosedMessage{}); },
         1,
         true},
        {"union approved",
         Kind::UnionAccepted,
         {},
         [](Env& e) {
             // Check still says true after the message has been delivered: the condition remembers
             // it, as nothing in the environment could be asked later.
             e.bus.SendMessage(Gameplay::Unions::Messages::UnionUpdatedMessage({}, UnionStatus::Approved));
         },
         1,
         true},
        {"union incoming or deleted",
         Kind::UnionAccepted,
         {},
         [](Env& e) {
             // Both statuses are sent to the same condition, and neither the count nor the
             // remembered state may change.
             e.bus.SendMessage(Gameplay::Unions::Messages::UnionUpdatedMessage({}, UnionStatus::Incoming));
             e.bus.SendMessage(Gameplay::Unions::Messages::UnionUpdatedMessage({}, UnionStatus::Deleted));
         },
         0,
         false},
        {"union asked for",
         Kind::UnionAccepted,
         {},
         [](Env& e) { e.bus.SendMessage(Gameplay::Unions::Messages::UnionOutgoingMessage{}); },
         1,
         true},
        {"union accepted",
         Kind::UnionAccepted,
         {},
         [](Env& e) { e.bus.SendMessage(Gameplay::Unions::Messages::UnionAcceptedMessage{}); },
         1,
         true},
        {"equipment upgrade failed",
         Kind::EquipmentUpgradeFailed,
         {},
         [](Env& e) {
             e.bus.SendMessage(Gameplay::Equipment::Messages::EquipmentUpgradeFailedMessage(2, 2));
         },
         1,
         true},
        {"failure then success",
         Kind::EquipmentUpgradeFailed,
         {},
         [](Env& e) {
             // The failure fires and is remembered. The success that follows does not fire, but it
             // clears the memory, so the count is 1 and Check is false.
             e.bus.SendMessage(Gameplay::Equipment::Messages::EquipmentUpgradeFailedMessage(2, 2));
             e.bus.SendMessage(Gameplay::Equipment::Messages::EquipmentUpgradeSuccessMessage(2, 3));
         },
         1,
         false},
        {"success to the level",
         Kind::EquipmentUpgradeSuccess,
         {3},
         [](Env& e) {
             e.bus.SendMessage(Gameplay::Equipment::Messages::EquipmentUpgradeSuccessMessage(2, 3));
         },
         1,
         true},
        {"success to the level, then a failure",
         Kind::EquipmentUpgradeSuccess,
         {3},
         [](Env& e) {
             // The mirror of the failure case: reaching level 3 fires once, and the failed attempt
             // afterwards takes the held success away without firing.
             e.bus.SendMessage(Gameplay::Equipment::Messages::EquipmentUpgradeSuccessMessage(2, 3));
             e.bus.SendMessage(Gameplay::Equipment::Messages::EquipmentUpgradeFailedMessage(3, 3));
         },
         1,
         false},
        {"success to another level",
         Kind::EquipmentUpgradeSuccess,
         {3},
         [](Env& e) {
             // The parameter is compared with the second number of the message. Here 3 is the
             // first number and 4 the second, so a condition for 3 stays silent.
             e.bus.SendMessage(Gameplay::Equipment::Messages::EquipmentUpgradeSuccessMessage(3, 4));
         },
         0,
         false},
        {"booster opened",
         Kind::BoosterOpened,
         {},
         [](Env& e) { e.bus.SendMessage(Gameplay::Lobby::Skills::Messages::BoosterWindowClosedMessage{}); },
         1,
         true},
        // 16: any impact, kept.
        {"environment damage",
         Kind::LocationEnvironmentDamage,
         {},
         [](Env& e) { e.impact.Invoke(); },
         1,
         true},
        // 20: the last completed interaction.
        {"interaction with the actor",
         Kind::InteractWithActor,
         {"npc"},
         [](Env& e) { e.triggerCompleted.Invoke("npc"); },
         1,
         true},
        {"then with another actor",
         Kind::InteractWithActor,
         {"npc"},
         [](Env& e) {
             // The first interaction matches and fires. The second replaces it as the last one, so
             // Check turns false while the count stays at 1.
             e.triggerCompleted.Invoke("npc");
             e.triggerCompleted.Invoke("guard");
         },
         1,
         false},
        // 19: never by itself.
        {"custom trigger", Kind::CustomTrigger, {}, [](Env& e) { e.impact.Invoke(); }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh environment for each row, so that health, quests, a running battle or remembered
        // handlers of one row cannot change the next.
        env = std::make_shared<ConditionsEnvironment>();
        // The fixture's own factory still holds the environment it was built with, so each row
        // needs one made for the new environment.
        Gameplay::Shop::OffersConditionFactory made(env);
        auto condition = made.Create(Config(c.kind, c.parameters));
        // Counted from after the creation: what happens while the condition is being made is not
        // part of the number.
        int fired = 0;
        auto subscription = condition->OnComplete.Subscribe([&] { ++fired; });
        c.act(*env);
        EXPECT_EQ(fired, c.fired);
        EXPECT_EQ(condition->Check(), c.holds);
        // These two kinds have no event behind them and answer through Check alone, so they must
        // not call themselves triggers. CustomTrigger does count as one, although nothing in the
        // environment fires it.
        const bool askedOnly = c.kind == Kind::PlayerOnLocation || c.kind == Kind::LocationCompleted;
        EXPECT_EQ(condition->IsTrigger(), !askedOnly);
        condition->Dispose();
    }
    // The whole table must pass without an error in the log. That includes the unknown quest,
    // which gives a silent condition and is not treated as a wrong configuration.
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty()) << testing::PrintToString(log->Lines());
}

TEST_F(OfferConditionsTest, UnsupportedKindsAreLoggedAndNeverHold) {
    // One kind that has a name and two numbers that have none. A parameter is given, so the
    // refusal cannot be put down to a missing one.
    for (const auto kind : {Kind::ReturnToGame, static_cast<Kind>(9), static_cast<Kind>(40)}) {
        auto condition = factory.Create(Config(kind, {1}));
        EXPECT_FALSE(condition->Check());
        EXPECT_FALSE(condition->IsTrigger());
        EXPECT_NE(std::dynamic_pointer_cast<Gameplay::Shop::Offers::UnavailableCondition>(condition),
                  nullptr);
    }
    // Compares the full list of errors, so each creation must log exactly one line, in this order.
    // A kind without a name is written as its number.
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"Offers condition type not supported ReturnToGame",
                                        "Offers condition type not supported 9",
                                        "Offers condition type not supported 40"}));
}

TEST_F(OfferConditionsTest, ParametersConvertFromTheirConfiguredForms) {
    struct Form {
        Wire::Value parameter;
        // Whether the parameter yields level 5. False covers more than failed conversions: 4.5 and
        // 5.5 do convert, but to 4 and 6, as shown further down.
        bool usable;
    };
    // The level 5 as the configuration may hold it.
    const Form forms[] = {{std::uint8_t{5}, true},
                          {std::int64_t{5}, true},
                          {5.0, true},
                          {4.5, false},
                          {5.5, false},
                          {"5", true},
                          {"five", false},
                          {true, false}};
    for (const auto& form : forms) {
        SCOPED_TRACE(testing::PrintToString(form.usable));
        // Back to 1 before each creation, so that the step to 5 is a real change every time and
        // not a repeat of the level left by the previous form.
        env->level.SetValue(1);
        auto condition = factory.Create(Config(Kind::PlayerLevel, {form.parameter}));
        env->level.SetValue(5);
        EXPECT_EQ(condition->Check(), form.usable);
        condition->Dispose();
    }
    // Half to even: 4.5 is 4, 5.5 is 6.
    env->level.SetValue(4);
    // The level is already 4 when the condition is made, and no change follows. It holds all the
    // same, because Check compares the current level.
    EXPECT_TRUE(factory.Create(Config(Kind::PlayerLevel, {4.5}))->Check());
    env->level.SetValue(6);
    // 5.5 lies halfway between 5 and 6 and goes to the even 6. Plain rounding up would give 6 here
    // too, but would turn 4.5 into 5, so the two checks are needed together.
    EXPECT_TRUE(factory.Create(Config(Kind::PlayerLevel, {5.5}))->Check());

    // A flag from a number or text; a missing or unconvertible parameter makes no condition.
    auto finished = factory.Create(Config(Kind::BattleFinished, {std::uint8_t{0}}));
    // The number 0 becomes a false flag, and the condition completes nevertheless: the flag is
    // stored but does not decide whether a finished battle counts.
    env->battleEnded.Invoke(OfferBattleKind::PvE);
    EXPECT_TRUE(finished->Check());
    EXPECT_FALSE(std::dynamic_pointer_cast<Gameplay::Shop::Offers::BattleFinishedCondition>(
                     factory.Create(Config(Kind::BattleFinished, {"false"})))
                     ->Win());
    // Emptied so that the error looked for below can come from the missing parameter alone.
    log->Clear();
    auto missing = factory.Create(Config(Kind::PlayerLevel));
    EXPECT_FALSE(missing->Check());
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "Offers condition PlayerLevel has no usable parameter"));
    // An array cannot become a quest id. Create still returns an object, the same
    // UnavailableCondition as for an unsupported kind, so the result can be used without a null
    // test.
    auto text = factory.Create(Config(Kind::QuestIsCompleted, {Wire::ValueArray{}}));
    EXPECT_NE(std::dynamic_pointer_cast<Gameplay::Shop::Offers::UnavailableCondition>(text), nullptr);
}

TEST_F(OfferConditionsTest, DisposeEndsEverySubscriptionOfEveryKind) {
    std::vector<std::shared_ptr<Gameplay::Shop::IOfferCondition>> conditions;
    // The kinds that listen to something. PlayerOnLocation, LocationCompleted and CustomTrigger
    // are left out, since they hold no source of the environment. A new kind that subscribes
    // belongs here, with parameters that the events below would satisfy.
    const std::vector<std::pair<Kind, std::vector<Wire::Value>>> configs = {
        {Kind::QuestIsCompleted, {"q1"}},
        {Kind::PlayerHealthInLocationIsLess, {50}},
        {Kind::PlayerHealthInBattleIsLess, {50}},
        {Kind::PlayerInCustomization, {}},
        {Kind::BattleWithEnemy, {"boss"}},
        {Kind::BattleInTutorialDungeon, {}},
        {Kind::PlayerBloodIsLess, {30}},
        {Kind::PlayerMedicKitsIsLessOne, {}},
        {Kind::PlayerLevel, {5}},
        {Kind::BattleFinished, {true}},
        {Kind::PowerUpgraded, {}},
        {Kind::UnionAccepted, {}},
        {Kind::EquipmentUpgradeFailed, {}},
        {Kind::LocationEnvironmentDamage, {}},
        {Kind::EquipmentUpgradeSuccess, {3}},
        {Kind::BoosterOpened, {}},
        {Kind::InteractWithActor, {"npc"}},
    };
    env->quests["q1"] = false;
    for (const auto& [kind, parameters] : configs)
        conditions.push_back(factory.Create(Config(kind, parameters)));
    // A battle runs: the battle-health condition holds its fighter.
    env->StartBattle(OfferBattleKind::PvE, "boss");
    // Proves that there was something to release; otherwise the zero after Dispose would say
    // nothing.
    EXPECT_GT(env->Listeners(), 0u);
    // The counting handlers are added after the battle has started, because that start already
    // completes the condition for "boss" and would spoil the count.
    int fired = 0;
    std::vector<Engine::Subscription> subscriptions;
    for (const auto& condition : conditions)
        subscriptions.push_back(condition->OnComplete.Subscribe([&] { ++fired; }));
    for (const auto& condition : conditions) condition->Dispose();
    // Covers the events and observables, including the fighter's health taken up at the battle
    // start. Subscriptions on the message bus are not in this number, which is why the messages
    // below are sent as well.
    EXPECT_EQ(env->Listeners(), 0u);

    // Nothing reaches them any more.
    env->quests["q1"] = true;
    env->questCompleted.Invoke();
    // The values meet the configured conditions, so a handler still attached would fire: health 10
    // is below 50, blood 1 is below 30, and the level becomes exactly 5.
    env->health.SetValue(10);
    env->fighterHealth.SetValue(10);
    env->blood->SetCount(1);
    env->level.SetValue(5);
    env->medicKits = 0;
    env->medicKitsChanged.Invoke(0);
    // Invoked directly, as the PvE battle with "boss" is still set and would satisfy
    // BattleWithEnemy again.
    env->battleStarted.Invoke();
    env->battleEnded.Invoke(OfferBattleKind::PvE);
    env->impact.Invoke();
    env->triggerCompleted.Invoke("npc");
    env->inCustomization = true;
    env->bus.SendMessage(Gameplay::Customization::ColorCustomizationOnShowMessage{});
    env->bus.SendMessage(Gameplay::Player::Power::PowerUpgradeWindowClosedMessage{});
    env->bus.SendMessage(Gameplay::Unions::Messages::UnionAcceptedMessage{});
    env->bus.SendMessage(Gameplay::Equipment::Messages::EquipmentUpgradeFailedMessage(1, 1));
    // The second number is 3, the configured level; any other would be ignored by a live condition
    // too and prove nothing.
    env->bus.SendMessage(Gameplay::Equipment::Messages::EquipmentUpgradeSuccessMessage(2, 3));
    env->bus.SendMessage(Gameplay::Lobby::Skills::Messages::BoosterWindowClosedMessage{});
    EXPECT_EQ(fired, 0);
}

TEST_F(OfferConditionsTest, TheCustomTriggerFiresOnlyWhenInvoked) {
    auto condition = factory.Create(Config(Kind::CustomTrigger));
    int fired = 0;
    auto subscription = condition->OnComplete.Subscribe([&] { ++fired; });
    // Firing by hand is not part of IOfferCondition, so the condition is cast to its own type
    // first.
    std::dynamic_pointer_cast<Gameplay::Shop::Offers::CustomTriggerCondition>(condition)->InvokeOnComplete();
    EXPECT_EQ(fired, 1);
    // Firing leaves no trace: unlike the conditions that remember a message, this one does not
    // hold afterwards.
    EXPECT_FALSE(condition->Check());
}

}  // namespace
}  // namespace ShopTests
