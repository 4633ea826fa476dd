/*
 * Runs dialog conditions, actions and prices by hand against one DialogContext, without playing a
 * graph. The fixture puts a real DialogManager on top of the in-memory DialogWorld and gives the
 * context that manager, a quest stub and a player look, so a test changes a source and then asks
 * the condition. Variable values reach the manager through SetGlobalVariableLocally or through the
 * refresh handler that the world has captured by the end of SetUp. Actions write into a
 * DialogManagerActionsData and prices into a container, and the tests read both back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Location/Dialog/Actions/DialogAction.h"
#include "Gameplay/Location/Dialog/Conditions/DialogCondition.h"
#include "Gameplay/Location/Dialog/DialogDoubles.h"
#include "Gameplay/Location/Dialog/DialogManager.h"
#include "Gameplay/Location/Dialog/Price/DialogPrice.h"
#include "Gameplay/Player/IPlayerInfo.h"
#include "Gameplay/Progression/Quest/ILocationQuest.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Progression/UI/QuestStubs.h"

namespace DialogTests {
namespace {

using GameShared::User::Data::RivuruvClan;
using GameShared::User::Data::RivuruvGender;
using GameShared::User::Data::RivuruvSect;

// Plain fields that a test may change between two checks. The context gets a pointer to the
// fixture's one instance, so a change counts from the next IsTrue on.
class Look final : public Gameplay::Player::IPlayerCustomizationInfo {
public:
    int clan = 0;
    // With 1 here the tests expect the female condition to hold and the male one to fail.
    int entity = 0;
    // Counts sects from 1, 0 for none.
    int sectId = 1;
    int ClanId() const override { return clan; }
    int EntityId() const override { return entity; }
    std::vector<GameShared::User::Data::CustomizationData> GetCustomizationData() const override {
        return {};
    }
    // As the player's look answers: no sect reads as the first one.
    GameShared::User::Data::RivuruvSect RivuruvSect() const override {
        // Both 0 and 1 end up as enum value 0, while 3 gives 2. A condition that must tell "no
        // sect" from the first sect therefore cannot rely on this value alone and needs SectId
        // too.
        return static_cast<GameShared::User::Data::RivuruvSect>(sectId > 0 ? sectId - 1 : 0);
    }
    int SectId() const override { return sectId; }
};

class DialogConditionsTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The manager shares the world with the fixture, so what a test sets on world is what the
        // manager sees. The popup screens are not kept, as no test here looks at them.
        manager = std::make_shared<DialogManager>(
            DialogManager::Dependencies{world, std::make_shared<PopupScreens>()});
        manager->Initialize();
        // Local variables are looked up under this id; the refresh in the first test uses the same
        // one.
        context.LocationId = "location1";
        context.Services.dialogManager = manager;
        // The look is asked for on each call, not here, so clearing hasLook later turns the answer
        // into null without building the context again.
        context.Services.customization = [this]() -> const Gameplay::Player::IPlayerCustomizationInfo* {
            return hasLook ? &look : nullptr;
        };
        context.Services.quests = quests;
    }
    void TearDown() override {
        // The manager is shut down before the base TearDown, while the engine fixture it was
        // started under is still up.
        manager->Dispose();
        manager.reset();
        EngineFixture::TearDown();
    }

    std::shared_ptr<DialogWorld> world = std::make_shared<DialogWorld>();
    std::shared_ptr<DialogManager> manager;
    std::shared_ptr<ProgressionUITests::QuestServiceStub> quests =
        std::make_shared<ProgressionUITests::QuestServiceStub>();
    Look look;
    bool hasLook = true;
    DialogContext context;
};

// Holds when the variable's current value equals value; global chooses the global variables
// instead of those of the context's location.
std::shared_ptr<DialogCondition> Variable(bool global, const std::string& id, int value) {
    auto condition = std::make_shared<VariableDialogCondition>();
    condition->isGlobal = global;
    condition->id = id;
    condition->value = value;
    return condition;
}

// Builds an and/or condition over the given members; T needs a conditions list and must derive
// from DialogCondition to fit into the case table.
template <class T>
std::shared_ptr<T> Members(std::vector<std::shared_ptr<DialogCondition>> members) {
    auto condition = std::make_shared<T>();
    condition->conditions = std::move(members);
    return condition;
}

// All rows run against one prepared state: global g is 2, local door is 1 in location1, the clan
// is Vipery and the entity 1. Only the sect changes from row to row.
TEST_F(DialogConditionsTest, EachConditionReadsItsSource) {
    manager->SetGlobalVariableLocally("g", 2);
    GameShared::Location::Data::LocationProgressDto record;
    GameShared::Location::Data::ClientVariable door;
    door.Id = "door";
    door.Int = 1;
    record.Variables.push_back(door);
    // Calls the manager's own handler, as a location refresh would. After it door is 1 as a local
    // of location1, and still unset as a global.
    world->refresh("location1", record);
    look.clan = static_cast<int>(RivuruvClan::Vipery);
    look.entity = 1;

    auto clan = std::make_shared<ClanCondition>();
    clan->clan = RivuruvClan::Vipery;
    auto otherClan = std::make_shared<ClanCondition>();
    otherClan->clan = RivuruvClan::Ghoul;
    auto female = std::make_shared<GenderCondition>();
    female->gender = RivuruvGender::Female;
    auto male = std::make_shared<GenderCondition>();
    male->gender = RivuruvGender::Male;
    auto lyssa = std::make_shared<SectCondition>();
    lyssa->sect = RivuruvSect::Lyssa;
    auto pluto = std::make_shared<SectCondition>();
    pluto->sect = RivuruvSect::Pluto;

    struct Case {
        const char* name;
        std::shared_ptr<DialogCondition> condition;
        bool expected;
        // Undoes the minus one in Look, so a row that gives no sectId belongs to Lyssa.
        int sectId = static_cast<int>(RivuruvSect::Lyssa) + 1;
    };
    // In the "and" row door = 1 holds but g is 2, not 1, so the result is false; the "or" row has
    // the same members in the other order, and door alone makes it true. The last two rows ask for
    // Pluto with sectId 1 and 0, which look the same through RivuruvSect.
    const std::vector<Case> cases = {
        {"an empty and is true", Members<AndDialogCondition>({}), true},
        {"an empty or is false", Members<OrDialogCondition>({}), false},
        {"and with a false member",
         Members<AndDialogCondition>({Variable(false, "door", 1), Variable(true, "g", 1)}), false},
        {"or with a true member",
         Members<OrDialogCondition>({Variable(true, "g", 1), Variable(false, "door", 1)}), true},
        {"a never-set local is 0", Variable(false, "never", 0), true},
        {"a never-set global is 0", Variable(true, "never", 0), true},
        {"a never-set variable is not 1", Variable(false, "never", 1), false},
        {"a global value", Variable(true, "g", 2), true},
        {"a local of another location is not read", Variable(true, "door", 1), false},
        {"the clan", clan, true},
        {"another clan", otherClan, false},
        {"the gender", female, true},
        {"another gender", male, false},
        {"the sect", lyssa, true},
        {"another sect", pluto, false},
        {"the first sect", pluto, true, 1},
        {"no sect is not the first one", pluto, false, 0},
    };
    for (const auto& c : cases) {
        look.sectId = c.sectId;
        EXPECT_EQ(c.condition->IsTrue(context), c.expected) << c.name;
    }

    // Without a look even the player's own sect is false.
    look.sectId = static_cast<int>(RivuruvSect::Lyssa) + 1;
    // The last row left sectId at 0, so the sect had to be put back first; now a false can come
    // only from the missing look.
    hasLook = false;
    EXPECT_FALSE(clan->IsTrue(context));
    EXPECT_FALSE(female->IsTrue(context));
    EXPECT_FALSE(lyssa->IsTrue(context));
    // The current value stands first and the wanted one second: door is 1 and the condition asks
    // for 5.
    EXPECT_EQ(Variable(false, "door", 5)->GetDebugInfo(context), "Variable condition: door (1 = 5)");
    EXPECT_EQ(clan->GetDebugInfo(context), "Clan condition: Vipery)");
}

// The condition holds when the quest's state equals the completed flag, so both known quests are
// asked for both values. The missing quest is asked with false, which would match if an unknown
// quest counted as not completed; it must still give false.
TEST_F(DialogConditionsTest, AQuestConditionComparesTheCompletionAndAnUnknownQuestIsFalseWithALogLine) {
    for (const auto& [id, completed] :
         std::vector<std::pair<const char*, bool>>{{"done", true}, {"open", false}}) {
        auto quest = std::make_shared<ProgressionUITests::QuestStub>(id);
        quest->completed = completed;
        quests->quests.push_back(quest);
    }
    struct Case {
        const char* id;
        bool completed;
        bool expected;
    };
    for (const auto& c : std::vector<Case>{{"done", true, true},
                                           {"done", false, false},
                                           {"open", false, true},
                                           {"open", true, false},
                                           {"missing", false, false}}) {
        QuestCompletedDialogCondition condition;
        condition.id = c.id;
        condition.completed = c.completed;
        EXPECT_EQ(condition.IsTrue(context), c.expected) << c.id << " " << c.completed;
    }
    // The result alone looks like any other false, so the log line is what tells an unknown quest
    // apart.
    EXPECT_TRUE(log->Contains("QuestCompletedDialogCondition unknown quest missing"));
}

TEST_F(DialogConditionsTest, ActionsRecordVariablesAndTravelInOrderAndPricesAddBlood) {
    DialogManagerActionsData data;
    ChangeVariableDialogAction change;
    // Writes a twice with b in between, to show that changes are kept as three records in order
    // and not merged by id.
    change.changeVariablesData = {
        {false, "a", 1, nullptr}, {true, "b", 2, nullptr}, {false, "a", 3, nullptr}};
    LoadLocationAction first;
    first.locationToLoad = "crypt";
    LoadLocationAction second;
    second.locationToLoad = "forest";
    DebugLogDialogAction note;
    note.message = "dialog note";
    // The order counts: first runs before second, so forest must replace crypt as the target.
    for (DialogAction* action : std::vector<DialogAction*>{&change, &first, &second, &note})
        (void)action->Execute(context, data);
    // An assert, because the next lines index the list and must not run on a shorter one.
    ASSERT_EQ(data.VariablesData().size(), 3u);
    EXPECT_EQ(data.VariablesData()[2].VariableId, "a");
    EXPECT_EQ(data.VariablesData()[2].Value, 3);
    EXPECT_TRUE(data.VariablesData()[1].IsGlobal);
    EXPECT_EQ(data.LocationToLoad(), "forest");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "dialog note"));
    // Recording stores nothing.
    EXPECT_FALSE(manager->TryGetVariable("location1", false, "a"));

    // Each AddPrice appends its own entry: 4 and then 0 give two pairs, not one sum, and the zero
    // is not dropped.
    DialogOptionPriceContainer prices;
    DialogBloodPrice(4).AddPrice(context, prices);
    DialogBloodPrice(0).AddPrice(context, prices);
    EXPECT_EQ(prices.PriceItems(),
              (std::vector<Gameplay::Items::InventoryItemPair>{{BloodItemId, 4}, {BloodItemId, 0}}));
    EXPECT_EQ(change.GetDebugInfo(context), "Changes variables: [a => 1, b => 2, a => 3]");
    EXPECT_EQ(second.GetDebugInfo(context), "Moves to location: [forest]");
}

}  // namespace
}  // namespace DialogTests
