/*
 * Runs an EquipmentManager against a test environment and compares the local pieces and worn set,
 * the log, and the ordered list of calls that the environment recorded. A test fills the
 * environment's record, from which the manager starts, and MakeEquipment then builds it.
 * serverRecord is the separate answer that a later "progress" fetch brings, so a test makes the
 * two differ to show what a synchronisation changes. Tasks go through Run when only the state
 * matters, and through Finish when the test goes on to read Result. The recorded calls, events and
 * log lines add up during a test, so they are cleared before a check that concerns a single step.
 */
#include <gtest/gtest.h>

#include <map>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Equipment/EquipmentFixture.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"

namespace EquipmentTests {
namespace {

// gtest constructs a new fixture object for every test, so only loops and later steps inside one
// test have to reset what they share.
class EquipmentManagerTest : public EquipmentFixture {};

TEST_F(EquipmentManagerTest, TheInventoryAndTheWornSetMirrorTheRecordAndDressThePlayer) {
    // Owned takes the server's id, the piece and its level, and the last list is the deck by id.
    // Deck {3, 1} wears the boots and the jacket, while the pants with id 2 are owned but off.
    Fill(*equipmentEnvironment->record, {Owned(1, Jacket, 2), Owned(2, Pants, 1), Owned(3, Boots, 1)},
         {3, 1});
    MakeEquipment();

    const auto inventory = equipment->EquipmentInventory();
    // ASSERT ends the test on a wrong size, because the following lines index into the list.
    ASSERT_EQ(inventory.size(), 3u);
    EXPECT_EQ(inventory[0]->Id(), 1u);
    EXPECT_EQ(inventory[0]->Level.Value(), 2);
    // The skill id carries the level of the piece, so a jacket at level 2 gives level 2 of the
    // skill.
    EXPECT_EQ(inventory[0]->EquipmentSkill()->Id(), GameShared::Config::SkillId("fang", 2));
    EXPECT_EQ(inventory[0]->Icon(), std::string(Jacket) + "_icon") << "from the category's default view";
    ASSERT_NE(inventory[0]->Category(), nullptr);
    EXPECT_EQ(inventory[0]->Category()->Id(), "body");
    // Worn in inventory order, whatever the deck's order.
    EXPECT_EQ(Worn(), (std::vector<std::string>{std::string(Jacket) + ":2", std::string(Boots) + ":1"}));
    EXPECT_EQ(equipment->ActiveEquipmentByCategory("feet"), Find(Boots));
    EXPECT_EQ(equipment->ActiveEquipmentByCategory("legs"), nullptr);
    EXPECT_EQ(look->equipment, equipment->ActiveEquipmentLevels()) << "the look follows every change";
    EXPECT_GE(updatedCount, 1);
    EXPECT_TRUE(equipmentEnvironment->calls.empty()) << "the feet wear their piece already";
    // Owning a piece is enough here: the legs wear nothing, yet the pants in the inventory make
    // this true.
    EXPECT_TRUE(equipment->HasEquipmentForCategory("legs"));
    EXPECT_FALSE(equipment->HasEquipmentForCategory("tail"));
    EXPECT_TRUE(equipment->HasEquipment(Pants));
}

// The feet may not be left bare once boots are owned, but with no boots in the inventory there is
// nothing to put on and so no deck to send.
TEST_F(EquipmentManagerTest, AnEmptyRecordLeavesNothingWornAndSendsNothing) {
    MakeEquipment();
    EXPECT_TRUE(equipment->EquipmentInventory().empty());
    EXPECT_TRUE(equipment->ActiveEquipment().empty());
    EXPECT_TRUE(equipmentEnvironment->calls.empty());
}

TEST_F(EquipmentManagerTest, ANonRemovableCategoryPutsOnItsFirstOwnedPiece) {
    // The deck is empty, so both categories start bare. The feet take id 5, the first pair in the
    // record, and not id 6; the jacket stays off because the body may be left empty.
    Fill(*equipmentEnvironment->record, {Owned(4, Jacket, 1), Owned(5, Boots, 2), Owned(6, Boots, 1)}, {});
    MakeEquipment();
    EXPECT_EQ(Worn(), std::vector<std::string>{std::string(Boots) + ":2"});
    // The automatic choice does not stay local: it goes to the server as a deck that holds just id
    // 5.
    EXPECT_EQ(equipmentEnvironment->calls, std::vector<std::string>{"deck 5"});
    EXPECT_EQ(events, std::vector<std::string>{std::string("on ") + Boots});
}

TEST_F(EquipmentManagerTest, APieceLeftOutOfTheServersDeckIsNoLongerWornAndNotSentAgain) {
    Fill(*equipmentEnvironment->record, {Owned(1, Jacket, 1), Owned(2, Pants, 1)}, {1, 2});
    MakeEquipment();
    ASSERT_EQ(equipment->ActiveEquipment().size(), 2u);

    // The server dropped the jacket from the worn set.
    Fill(equipmentEnvironment->serverRecord, {Owned(1, Jacket, 1), Owned(2, Pants, 1)}, {2});
    // Synchronising takes the worn set from the fetched record, so a held piece that is missing
    // from the new deck loses its IsActive flag.
    Run(equipment->SynchronizeEquipment());
    EXPECT_FALSE(Find(Jacket)->IsActive.Value());
    EXPECT_EQ(equipment->ActiveEquipmentByCategory("body"), nullptr);
    EXPECT_EQ(Worn(), std::vector<std::string>{std::string(Pants) + ":1"});

    // Taking off the trousers sends an empty set, not the jacket.
    equipmentEnvironment->calls.clear();
    // Deck {2} minus the pants leaves no ids, hence "deck " with nothing after it. A manager that
    // still counted the jacket would send "deck 1" and put it back on at the server.
    Run(equipment->ChangeEquipmentStatus(Find(Pants), false));
    EXPECT_EQ(equipmentEnvironment->calls, std::vector<std::string>{"deck "});
}

TEST_F(EquipmentManagerTest, APieceTheServerNeverListsWaitsWithoutMakingSynchronisationsRepeat) {
    MakeEquipment();
    // A piece made from a reward item has no server id yet. It gets one only when a fetched record
    // lists a matching piece.
    auto reward = equipment->TryGetEquipmentFromItem(std::string(Pants) + ":1");
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->HasId());
    equipment->GiveRewardEquipment(reward);
    EXPECT_EQ(equipment->EquipmentInventory().size(), 1u);

    // The server's record does not know it: one fetch, then the piece waits.
    Run(equipment->UpdateEquipmentIds());
    // Starting on an empty record sent nothing, so this single call belongs to UpdateEquipmentIds.
    EXPECT_EQ(equipmentEnvironment->calls, std::vector<std::string>{"progress"});
    EXPECT_EQ(equipment->ParkedEquipment(), std::vector<Piece>{reward});
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning,
                              std::string("EquipmentManager: the server lists no ") + Pants +
                                  "; it waits without an id for the next synchronisation"));
    // A parked piece no longer counts as a reason to fetch. Without that, each call would ask the
    // server again for as long as the record does not list the piece.
    Run(equipment->UpdateEquipmentIds());
    EXPECT_EQ(equipmentEnvironment->calls.size(), 1u) << "no second fetch for the waiting piece";

    // A later synchronisation that lists it gives it its id.
    Fill(equipmentEnvironment->serverRecord, {Owned(9, Pants, 1)}, {});
    // An explicit synchronisation considers parked pieces too. Id 9 goes to the reward object that
    // is already held instead of creating a second pair of pants, so the inventory stays at one
    // piece.
    Run(equipment->SynchronizeEquipment());
    EXPECT_TRUE(reward->HasId());
    EXPECT_EQ(reward->Id(), 9u);
    EXPECT_TRUE(equipment->ParkedEquipment().empty());
    EXPECT_EQ(equipment->EquipmentInventory().size(), 1u);
}

TEST_F(EquipmentManagerTest, ASynchronisationGivesIdsToTheFirstWaitingPieceAndKeepsLocalLevels) {
    Fill(*equipmentEnvironment->record, {Owned(1, Jacket, 1)}, {});
    MakeEquipment();
    // Two equal pieces wait at the same time, so the match by piece and level is ambiguous and the
    // order of giving has to settle it.
    auto first = equipment->TryGetEquipmentFromItem(std::string(Pants) + ":1");
    auto second = equipment->TryGetEquipmentFromItem(std::string(Pants) + ":1");
    equipment->GiveRewardEquipment(first);
    equipment->GiveRewardEquipment(second);

    // The server lists one pair of pants for two that wait, and a jacket at level 3 where the
    // local one is at level 1, so both the matching and the treatment of levels can be seen.
    Fill(equipmentEnvironment->serverRecord, {Owned(1, Jacket, 3), Owned(7, Pants, 1)}, {});
    Run(equipment->SynchronizeEquipment());
    EXPECT_EQ(first->Id(), 7u);
    EXPECT_FALSE(second->HasId());
    EXPECT_EQ(Find(Jacket)->Level.Value(), 1) << "a held piece keeps its level";
    // One jacket and two pairs of pants: id 7 went to a waiting piece and added no fourth entry,
    // and the piece left without an id was not dropped.
    EXPECT_EQ(equipment->EquipmentInventory().size(), 3u);
}

TEST_F(EquipmentManagerTest, PuttingOnReplacesTheSlotsPieceAndSendsTheWholeSet) {
    Fill(*equipmentEnvironment->record, {Owned(1, Jacket, 1), Owned(2, Jacket, 2), Owned(3, Pants, 1)},
         {1, 3});
    MakeEquipment();
    events.clear();
    const int updatesBefore = updatedCount;

    // The second argument of Find picks among pieces of the same kind, so 1 is the jacket with id
    // 2. The task is kept in a variable so that the next checks can look at the state before Run
    // completes it.
    auto change = equipment->ChangeEquipmentStatus(Find(Jacket, 1), true);
    // The local model changes before the server answers.
    EXPECT_EQ(events, (std::vector<std::string>{std::string("off ") + Jacket, std::string("on ") + Jacket}));
    EXPECT_FALSE(Find(Jacket, 0)->IsActive.Value());
    EXPECT_TRUE(Find(Jacket, 1)->IsActive.Value());
    Run(std::move(change));
    // The deck was 1,3. The body swaps 1 for 2 and the untouched pants go along, which gives 2,3:
    // the request carries the complete set, not the difference.
    EXPECT_EQ(equipmentEnvironment->calls, std::vector<std::string>{"deck 2,3"});
    EXPECT_EQ(equipment->ActiveEquipmentByCategory("body"), Find(Jacket, 1));
    // Two pieces changed state, but listeners are told once, after the swap as a whole.
    EXPECT_EQ(updatedCount, updatesBefore + 1);
    EXPECT_EQ(look->equipment, (std::vector<IdLevel>{IdLevel(Jacket, 2), IdLevel(Pants, 1)}));
}

TEST_F(EquipmentManagerTest, ChangesThatMayNotHappenSendNothing) {
    Fill(*equipmentEnvironment->record, {Owned(1, Jacket, 1), Owned(5, Boots, 1)}, {1, 5});
    MakeEquipment();
    // Both cases start from a worn piece and must leave it worn, which is why the loop can expect
    // IsActive to be true whichever way the change was asked.
    struct Case {
        const char* name;
        const char* piece;
        bool active;
        const char* error;  // the error line, none for a silent refusal
    };
    const Case cases[] = {
        {"putting on a worn piece", Jacket, true, "Equipment 1 already True"},
        {"taking off the only piece of a non-removable category", Boots, false, nullptr},
    };
    for (const auto& c : cases) {
        // The three recorders are emptied for each case, so that a line or call from the case
        // before cannot satisfy or spoil the checks.
        log->Clear();
        equipmentEnvironment->calls.clear();
        events.clear();
        Run(equipment->ChangeEquipmentStatus(Find(c.piece), c.active));
        EXPECT_TRUE(equipmentEnvironment->calls.empty()) << c.name;
        EXPECT_TRUE(events.empty()) << c.name;
        EXPECT_TRUE(Find(c.piece)->IsActive.Value()) << c.name;
        if (c.error)
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.error)) << c.name;
        else
            EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << c.name;
    }
    // The body may be left empty, so this first removal goes through. The second one finds the
    // jacket already off and logs the opposite wording, "already False".
    Run(equipment->ChangeEquipmentStatus(Find(Jacket), false));
    log->Clear();
    Run(equipment->ChangeEquipmentStatus(Find(Jacket), false));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Equipment 1 already False"));
}

TEST_F(EquipmentManagerTest, ARefusedWornSetIsLoggedAndTheModelFollowsTheServer) {
    Fill(*equipmentEnvironment->record, {Owned(1, Jacket, 1), Owned(3, Pants, 1)}, {1});
    // The server keeps the jacket alone, so the fetch that follows the refusal has a definite set
    // to return to.
    Fill(equipmentEnvironment->serverRecord, {Owned(1, Jacket, 1), Owned(3, Pants, 1)}, {1});
    MakeEquipment();
    equipmentEnvironment->refuse = true;
    const int updatesBefore = updatedCount;

    Run(equipment->ChangeEquipmentStatus(Find(Pants), true));
    // The deck with the pants goes out first, and its refusal triggers the fetch. The pants that
    // were put on locally come off again because the fetched deck is {1}.
    EXPECT_EQ(equipmentEnvironment->calls, (std::vector<std::string>{"deck 1,3", "progress"}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "EquipmentManager: the worn set was not accepted"));
    EXPECT_FALSE(Find(Pants)->IsActive.Value()) << "the server's set again";
    EXPECT_EQ(Worn(), std::vector<std::string>{std::string(Jacket) + ":1"});
    // Only growth is checked, since the local change and the return to the server's set may each
    // count as an update.
    EXPECT_GT(updatedCount, updatesBefore);
}

TEST_F(EquipmentManagerTest, TheUpgradeTakesTheServersLevelAndThePriceWhateverTheOutcome) {
    struct Case {
        const char* name;
        std::int32_t serverLevel;
        bool fuse;
        std::int32_t goldLeft, bloodLeft, draftsLeft, fusesLeft;
    };
    // From level 2 the price is entry 1 (20 gold, 2 blood) and one draft; a fuse adds one fuse item.
    const Case cases[] = {
        {"a success with the fuse", 3, true, 80, 3, 4, 1},
        {"a failure without the fuse", 2, false, 80, 3, 4, 2},
        {"a loss of a level", 1, true, 80, 3, 4, 1},
    };
    for (const auto& c : cases) {
        Fill(*equipmentEnvironment->record, {Owned(7, Jacket, 2)}, {7});
        auto& inventory = player->Inventory();
        // SetItem replaces the count instead of adding to it, so each case starts from the same
        // amounts whatever the one before it paid.
        inventory.SetItem("gold", 100);
        inventory.SetItem("blood", 5);
        inventory.SetItem("currency_perk_draft", 5);
        inventory.SetItem("currency_equipment_fuse", 2);
        MakeEquipment();
        equipmentEnvironment->calls.clear();
        equipmentEnvironment->upgradedLevel = c.serverLevel;

        // The task yields the level that the server answered with, so it goes through Finish and
        // its result is read afterwards.
        auto upgrade = equipment->TryUpgradeEquipment(Find(Jacket), false, c.fuse);
        Finish(upgrade);
        EXPECT_EQ(upgrade.Result(), c.serverLevel) << c.name;
        EXPECT_EQ(equipmentEnvironment->calls,
                  std::vector<std::string>{std::string("upgrade 7") + (c.fuse ? " fuse" : "")})
            << c.name;
        // The local level follows the answer downwards as well: in the last case 2 becomes 1, and
        // the worn set and the look must show that too.
        EXPECT_EQ(Find(Jacket)->Level.Value(), c.serverLevel) << c.name;
        EXPECT_EQ(Worn(), std::vector<std::string>{std::string(Jacket) + ":" + std::to_string(c.serverLevel)})
            << c.name;
        EXPECT_EQ(look->equipment, equipment->ActiveEquipmentLevels()) << c.name;
        // Gold goes from 100 to 80, blood from 5 to 3 and drafts from 5 to 4 in every case, even
        // when the level stays or drops. Fuses go from 2 to 1 only when one was used.
        EXPECT_EQ(inventory.GetItemOrCreate("gold")->Count(), c.goldLeft) << c.name;
        EXPECT_EQ(inventory.GetItemOrCreate("blood")->Count(), c.bloodLeft) << c.name;
        EXPECT_EQ(inventory.GetItemOrCreate("currency_perk_draft")->Count(), c.draftsLeft) << c.name;
        EXPECT_EQ(inventory.GetItemOrCreate("currency_equipment_fuse")->Count(), c.fusesLeft) << c.name;
        // The next case builds another manager on the same record and player, so this one is
        // disposed and released before they are filled again.
        equipment->Dispose();
        equipment.reset();
    }
}

TEST_F(EquipmentManagerTest, ARefusedUpgradeResynchronisesTakesNothingAndReachesTheCaller) {
    Fill(*equipmentEnvironment->record, {Owned(7, Jacket, 2)}, {});
    // The server's record equals the local one, so the fetch after the refusal leaves the jacket
    // at level 2.
    Fill(equipmentEnvironment->serverRecord, {Owned(7, Jacket, 2)}, {});
    player->Inventory().SetItem("gold", 100);
    player->Inventory().SetItem("currency_perk_draft", 1);
    MakeEquipment();
    equipmentEnvironment->refuse = true;

    auto upgrade = equipment->TryUpgradeEquipment(Find(Jacket), false, false);
    Finish(upgrade);
    // The refusal is logged and answered with a fetch, but it is not swallowed. It surfaces at
    // Result and not in Finish, so a caller that never reads the result would not see the
    // exception.
    EXPECT_THROW(upgrade.Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(equipmentEnvironment->calls, (std::vector<std::string>{"upgrade 7", "progress"}));
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, std::string("EquipmentManager: the upgrade of ") + Jacket));
    // A refused request costs nothing, unlike an accepted one that fails to raise the level, which
    // still takes the price.
    EXPECT_EQ(player->Inventory().GetItemOrCreate("gold")->Count(), 100);
    EXPECT_EQ(player->Inventory().GetItemOrCreate("currency_perk_draft")->Count(), 1);
    EXPECT_EQ(Find(Jacket)->Level.Value(), 2);
}

TEST_F(EquipmentManagerTest, PricesAndChancesByLevel) {
    MakeEquipment();
    using Pair = Gameplay::Items::InventoryItemPair;
    // Flattens the pairs to "id count;" in their given order, so that one string comparison checks
    // ids, counts and order together.
    const auto text = [](const std::vector<Pair>& pairs) {
        std::string out;
        for (const auto& pair : pairs) out += pair.Id() + " " + std::to_string(pair.Count()) + ";";
        return out;
    };
    struct Case {
        std::int32_t level;
        const char* price;
        bool logged;
    };
    // Level n uses price entry n - 1 plus one draft, so level 1 reads entry 0 with 10 gold and
    // level 3 reads entry 2 with 40. Levels 0 and 4 lie outside the priced range and are logged as
    // errors, not thrown.
    const Case cases[] = {
        {0, "", true},
        {1, "gold 10;currency_perk_draft 1;", false},
        {2, "gold 20;blood 2;currency_perk_draft 1;", false},
        {3, "gold 40;currency_perk_draft 1;", false},
        {4, "", true},
    };
    for (const auto& c : cases) {
        log->Clear();
        EXPECT_EQ(text(equipment->GetUpgradePriceByLevel(c.level)), c.price) << c.level;
        EXPECT_EQ(log->Contains(Engine::LogType::Error,
                                "GetUpgradePriceByLevel for incorrect level " + std::to_string(c.level)),
                  c.logged)
            << c.level;
    }
    // Indexed by the level itself.
    EXPECT_FLOAT_EQ(equipment->GetUpgradeChanceByLevel(2), 0.5f);
    // Unlike the price, a chance outside the range throws, so a caller has to stay below the end
    // of the list.
    EXPECT_THROW(equipment->GetUpgradeChanceByLevel(4), std::out_of_range);
    // Each distinct price item once, in order of first occurrence, then the fuse.
    std::vector<std::string> currencies;
    // Level 1 brings gold and the draft, and blood first appears at level 2. It therefore comes
    // last here, although the price of level 2 names it before the draft.
    for (const auto& item : equipment->UpgradeEquipmentCurrency()) currencies.push_back(item->Id());
    EXPECT_EQ(currencies, (std::vector<std::string>{"gold", "currency_perk_draft", "blood"}));
    EXPECT_EQ(equipment->FuseEquipmentCurrency()->Id(), "currency_equipment_fuse");
    EXPECT_EQ(text({equipment->FuseEquipmentPrice()}), "currency_equipment_fuse 1;");
}

TEST_F(EquipmentManagerTest, ALevelWithoutASkillOrTheLastRecordIsTheLastLevel) {
    Fill(*equipmentEnvironment->record, {Owned(1, Jacket, 2), Owned(2, Boots, 1)}, {2});
    MakeEquipment();
    struct Case {
        const char* piece;
        std::int32_t level;
        bool maxLevel;
    };
    const Case cases[] = {
        {Jacket, 2, false},
        {Jacket, 3, true},  // level 3 has no skill, even with a level-4 record
        {Boots, 1, false},
        {Boots, 2, true},  // the last record
    };
    for (const auto& c : cases) {
        auto piece = Find(c.piece);
        // Setting the level directly shows that IsMaxLevel and Static are worked out from the
        // current level and not fixed when the piece is created.
        piece->Level.SetValue(c.level);
        EXPECT_EQ(piece->IsMaxLevel(), c.maxLevel) << c.piece << " " << c.level;
        EXPECT_EQ(piece->Static().StaticId, IdLevel(c.piece, c.level));
        equipmentScreens->shown.clear();
        // At the last level the request shows no screen, so the list of shown screens is empty
        // exactly when IsMaxLevel is true.
        equipment->TryOpenEquipmentUpgradePopup(piece);
        EXPECT_EQ(equipmentScreens->shown.empty(), c.maxLevel) << c.piece << " " << c.level;
    }
}

TEST_F(EquipmentManagerTest, CategoriesJoinTheirVisualsAndAnUnknownOneIsLocked) {
    MakeEquipment();
    // The client configuration has a tail category without a matching visual one. That is logged
    // during the start and does not stop it.
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "EquipmentManager Categories config not found for tail"));
    EXPECT_EQ(equipment->GetEquipmentCategory("tail"), nullptr);
    ASSERT_NE(equipment->GetEquipmentCategory("feet"), nullptr);
    EXPECT_EQ(equipment->GetEquipmentCategory("feet")->DefaultView()->Id, "feet_default");
    // The tail stays in this list although looking it up gives null, so code that walks Categories
    // must expect a null from GetEquipmentCategory.
    EXPECT_EQ(equipment->Categories().size(), 4u) << "the client configuration's list as it is";

    log->Clear();
    // An unknown category counts as locked: the caller gets false and the log gets the reason, but
    // nothing is thrown.
    EXPECT_FALSE(equipment->IsAvailableEquipment("wings"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Equipment category config wings not found"));
    EXPECT_TRUE(equipment->IsAvailableEquipment("body"));
    EXPECT_EQ(equipment->GetEquipmentConfig("nothing"), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Equipment config nothing not found"));
}

TEST_F(EquipmentManagerTest, ACategoryOpensAtItsLevel) {
    clientConfig.Categories[0]->Unlock.Level = 5;
    MakeEquipment();
    // The level is read at each question and not once at the start, so the same manager changes
    // its answer. The bound is inclusive: 4 is still locked and 5 opens the category.
    player->SetLevel(4);
    EXPECT_FALSE(equipment->IsAvailableEquipment("body"));
    player->SetLevel(5);
    EXPECT_TRUE(equipment->IsAvailableEquipment("body"));
}

TEST_F(EquipmentManagerTest, TwoVisualConfigsOfOnePieceFailTheStart) {
    // A visual config is looked up by the piece's id, so one id may have only one of them. This
    // twin repeats the id of the jacket.
    auto twin = std::make_shared<Gameplay::Equipment::Configuration::EquipmentVisualConfig>();
    twin->Id = Jacket;
    module->Categories[1]->AddEquipment(twin);
    // Built by hand instead of through MakeEquipment, because the test needs the task that
    // Initialize returns. The constructor raises nothing here; the failure is held in the task and
    // comes out at Result.
    EquipmentManager::Dependencies dependencies;
    dependencies.playerInfo = player;
    dependencies.staticConfigs = statics;
    dependencies.clientConfig = clientConfig;
    dependencies.moduleConfig = module;
    dependencies.screens = equipmentScreens;
    dependencies.environment = equipmentEnvironment;
    equipment = std::make_shared<EquipmentManager>(std::move(dependencies));
    auto start = equipment->Initialize();
    Finish(start);
    EXPECT_THROW(start.Result(), std::invalid_argument);
}

TEST_F(EquipmentManagerTest, RewardItemsAreRecognisedByTheirLevelledId) {
    MakeEquipment();
    auto piece = equipment->TryGetEquipmentFromItem(std::string(Boots) + ":2");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->CurrentIdLevel(), IdLevel(Boots, 2));
    // A piece without a server id throws when asked for it, so code that may meet a fresh reward
    // has to check HasId first.
    EXPECT_THROW(piece->Id(), std::logic_error);
    // None of these names a levelled piece: a currency, a level past the last record of the boots,
    // and a piece id without a level.
    for (const char* item : {"gold", "equip_ghoul_boots_a:3", "equip_ghoul_boots_a"})
        EXPECT_EQ(equipment->TryGetEquipmentFromItem(item), nullptr) << item;

    const int updatesBefore = updatedCount;
    // The very object made from the item enters the inventory, so a caller can keep its pointer
    // and see the id arrive on it later.
    equipment->GiveRewardEquipment(piece);
    EXPECT_EQ(equipment->EquipmentInventory(), std::vector<Piece>{piece});
    EXPECT_EQ(updatedCount, updatesBefore + 1);
}

#if RV_DEVELOPER_COMMANDS
TEST_F(EquipmentManagerTest, TheDeveloperLocationGrantAddsOnlyWhatIsMissing) {
    Fill(*equipmentEnvironment->record, {Owned(1, Jacket, 1)}, {});
    MakeEquipment();
    // The ids are handed out in order, one for each add: 20 to the pants and 21 to the boots. The
    // jacket is owned already and causes no call.
    equipmentEnvironment->addedIds = {20, 21};
    Run(equipment->CheatAddLocationEquipment("location1"));
    EXPECT_EQ(equipmentEnvironment->calls,
              (std::vector<std::string>{std::string("cheat add ") + Pants + ":1",
                                        std::string("cheat add ") + Boots + ":1"}));
    EXPECT_EQ(Find(Pants)->Id(), 20u);
    EXPECT_EQ(Find(Boots)->Id(), 21u);

    // Without an id from the server nothing is added.
    equipmentEnvironment->calls.clear();
    // Both prepared ids are used up, so this add gets none. The request still goes out even though
    // pants are owned, because only the grant by location skips owned pieces.
    Run(equipment->CheatAddEquipment(IdLevel(Pants, 1)));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Added equipment ID is null"));
    EXPECT_EQ(equipment->EquipmentInventory().size(), 3u);

    Run(equipment->CheatRemoveEquipment(20));
    EXPECT_EQ(Find(Pants), nullptr);
    // A location that grants no equipment makes no call, so the list below holds just the earlier
    // add and the removal.
    Run(equipment->CheatAddLocationEquipment("elsewhere"));
    EXPECT_EQ(equipmentEnvironment->calls,
              (std::vector<std::string>{std::string("cheat add ") + Pants + ":1", "cheat remove 20"}));
}

TEST_F(EquipmentManagerTest, TheClanGrantAddsTheClansPieces) {
    MakeEquipment();
    // The clan's items map an item id to a count. Gold is not a levelled piece id, so it is passed
    // over and only the pants are added.
    equipmentEnvironment->clanGlasses = {{std::string(Pants) + ":1", 1}, {"gold", 5}};
    equipmentEnvironment->addedIds = {30};
    Run(equipment->CheatAddLocationEquipment("location2_00"));
    EXPECT_EQ(equipmentEnvironment->calls,
              std::vector<std::string>{std::string("cheat add ") + Pants + ":1"});
    EXPECT_EQ(Find(Pants)->Id(), 30u);
}
#endif

TEST_F(EquipmentManagerTest, ScreensOpenWithWhatTheyShow) {
    Fill(*equipmentEnvironment->record, {Owned(1, Pants, 1)}, {});
    MakeEquipment();
    // The reward has no id when the popup is asked for, and this is what makes opening it fetch
    // the record first.
    auto reward = equipment->TryGetEquipmentFromItem(std::string(Jacket) + ":1");
    equipment->GiveRewardEquipment(reward);
    Fill(equipmentEnvironment->serverRecord, {Owned(1, Pants, 1), Owned(2, Jacket, 1)}, {});

    // The ids are brought up to date under the loading overlay (up while the record is fetched) before the
    // screen opens.
    auto open = equipment->OpenEquipmentPopupView("wings");
    // The fetch and the overlay both begin as soon as the task is created. Hiding the overlay and
    // showing the screen wait until Run carries it on.
    EXPECT_EQ(equipmentEnvironment->calls, (std::vector<std::string>{"progress", "loading shown"}));
    EXPECT_TRUE(equipmentScreens->shown.empty());
    Run(std::move(open));
    EXPECT_EQ(equipmentEnvironment->calls.back(), "loading hidden");
    EXPECT_EQ(reward->Id(), 2u);
    equipment->OpenEquipmentInfoPopup(reward, true);
    equipment->OpenEquipmentDatabasePopup();
    const std::string j = Jacket, p = Pants, b = Boots;
    // The database lists every record by level, owned or not: four for the jacket, one for the
    // pants and two for the boots, though the player holds just one jacket and one pair of pants.
    EXPECT_EQ(equipmentScreens->shown,
              (std::vector<std::string>{"equipment wings", "info " + j + " interactable",
                                        "database " + j + ":1 " + j + ":2 " + j + ":3 " + j + ":4 " + p +
                                            ":1 " + b + ":1 " + b + ":2"}));
}

}  // namespace
}  // namespace EquipmentTests
