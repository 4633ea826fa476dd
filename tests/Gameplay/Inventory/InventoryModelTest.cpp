/*
 * Pins down how the inventory model stores counts, raises events and refuses bad requests. Items
 * come into being when an id is first named, and changes go through the model to the item, whose
 * events are traced as lines of text so that their order can be compared. Further tests cover
 * batches that stop halfway, limits of the int range, throwing subscribers and the storage that
 * knows the valid ids. The last one covers the progression and ad-reward models that the inventory
 * also holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Items/ItemVisualsDouble.h"

namespace GameplayTests {
namespace {

using Gameplay::Inventory::InventoryItemModel;
using Gameplay::Inventory::InventoryModel;
using Gameplay::Items::InventoryItemPair;
using Gameplay::Items::ItemType;

// Records every event of one item and of the inventory, in the order raised.
struct EventTrace {
    // The callbacks capture this, so a trace must stay where it was built and must not be copied
    // or moved.
    explicit EventTrace(InventoryModel& inventory) {
        subscriptions.push_back(
            inventory.OnInventoryUpdated.Subscribe([this] { lines.push_back("inventory"); }));
    }
    // Writes "a 5" for the plain event and "a 0->5" for the one with the old count, so one list
    // shows both kinds. Items that are not watched appear only through the inventory line.
    void Watch(InventoryItemModel& item) {
        subscriptions.push_back(item.OnCountChanged.Subscribe(
            [this, id = item.Id()](int count) { lines.push_back(id + " " + std::to_string(count)); }));
        subscriptions.push_back(
            item.OnCountChangedOldNew.Subscribe([this, id = item.Id()](int old, int count) {
                lines.push_back(id + " " + std::to_string(old) + "->" + std::to_string(count));
            }));
    }
    std::vector<std::string> lines;
    std::vector<Engine::Subscription> subscriptions;
};

class InventoryModelTest : public ::testing::Test {
protected:
    // Some tests cause errors on purpose. The default sink is off so that these do not fill the
    // output, while the capturing sink below collects them.
    void SetUp() override { Engine::Debug::SetDefaultSinkEnabled(false); }
    void TearDown() override {
        // The current storage is global. Left in place, it would make later tests fail on ids it
        // does not know, such as "a".
        Gameplay::Items::IInventoryItemVisualStorage::SetCurrent(nullptr);
        Engine::Debug::SetDefaultSinkEnabled(true);
    }
    // Reading a count this way creates a missing item at 0, so check the size of the item list
    // before calling it.
    int CountOf(const std::string& id) { return inventory.GetItemOrCreate(id)->Count(); }

    InventoryModel inventory;
    Engine::CapturingLogSink log;
};

TEST_F(InventoryModelTest, NamingAnIdCreatesItSilentlyAndItStaysListedAtZero) {
    EventTrace trace(inventory);
    // A query is enough to create the item. It holds 0, which satisfies a request for 0.
    EXPECT_TRUE(inventory.ContainsItem(Gameplay::Items::ItemID::Booster, 0));
    ASSERT_EQ(inventory.Items().size(), 1u);
    EXPECT_EQ(inventory.Items()[0]->Id(), "shop_booster");

    inventory.AddItem("a", 3);
    const auto before = inventory.Items();
    inventory.RemoveItem("a", 3);
    EXPECT_EQ(CountOf("a"), 0);
    EXPECT_EQ(inventory.Items().size(), 2u) << "an item at 0 is still held";
    EXPECT_EQ(inventory.Items(), before) << "no new array without a new item";
    // The two lines come from adding and removing "a". Creating the booster through the query
    // raised nothing.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"inventory", "inventory"}));
}

TEST_F(InventoryModelTest, OneChangeRaisesTheItemEventsThenTheInventoryEventAndEqualCountsRaiseNothing) {
    // Made before the trace so that its own events can be watched from its first change.
    auto item = inventory.GetItemOrCreate("a");
    EventTrace trace(inventory);
    trace.Watch(*item);

    inventory.SetItem("a", 5);
    inventory.SetItem("a", 5);
    // A negative amount is a plain addition here: 5 - 7 gives -2. RemoveItem, in contrast, refuses
    // to take more than is held.
    inventory.AddItem("a", -7);  // lowered without a check
    // The inventory subscribed when it made the item, so it hears of a change first.
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"inventory", "a 5", "a 0->5", "inventory", "a -2", "a 5->-2"}));

    trace.lines.clear();
    // The pairs are applied one by one, not as one change. "a" goes from -2 to -1, "b" is new and
    // unwatched and so gives just an inventory line, and adding 0 leaves the count equal and
    // raises nothing.
    inventory.AddItems({{"a", 1}, {"b", 2}, {"a", 0}});
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"inventory", "a -1", "a -2->-1", "inventory"}));
}

// There is no rollback. "a" drops from 3 to 2 before "b" is found to hold 2 where 5 are asked, and
// "a" stays at 2. A caller that needs all or nothing has to check the whole price beforehand.
TEST_F(InventoryModelTest, RemoveItemsStopsAtTheFirstShortPairAndKeepsWhatCameBefore) {
    inventory.SetItem("a", 3);
    inventory.SetItem("b", 2);
    try {
        inventory.RemoveItems({{"a", 1}, {"b", 5}});
        FAIL() << "expected a refusal";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "RemoveItem: no sufficient quantity 5 on the item b");
    }
    EXPECT_EQ(CountOf("a"), 2);
    EXPECT_EQ(CountOf("b"), 2);
}

// Each pair is compared with the full count held. With 3 of "a", two pairs of 2 both pass although
// they need 4 together, so a price should name an id once. An empty price is always met, and an id
// never seen counts as 0.
TEST_F(InventoryModelTest, ContainsTestsEachPairByItself) {
    inventory.SetItem("a", 3);
    struct Case {
        std::vector<InventoryItemPair> price;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{}, true},
        {{{"a", 2}, {"a", 2}}, true},  // not added up
        {{{"a", 3}}, true},
        {{{"a", 4}}, false},
        {{{"a", 1}, {"never", 1}}, false},
        {{{"never", 0}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(inventory.ContainsItems(c.price), c.expected) << c.price.size();
}

TEST_F(InventoryModelTest, CountsSaturateInsteadOfWrapping) {
    inventory.SetItem("a", 2147483000);
    // The true sum is 2147484000, which is 353 above the largest int, so the count stops at
    // 2147483647.
    inventory.AddItem("a", 1000);
    EXPECT_EQ(CountOf("a"), 2147483647);
    inventory.SetItem("b", -2147483000);
    inventory.AddItem("b", -1000);
    // Written as a subtraction because 2147483648 alone does not fit in an int.
    EXPECT_EQ(CountOf("b"), -2147483647 - 1);
}

// The count is stored before the events are raised, so a failing subscriber cannot undo it. The
// exception ends the remaining item callbacks and goes to the log instead of the caller.
TEST_F(InventoryModelTest, AThrowingSubscriberIsLoggedAndSkipsTheLaterEventsButTheCountStays) {
    auto item = inventory.GetItemOrCreate("a");
    int oldNewCalls = 0;
    auto thrower = item->OnCountChanged.Subscribe([](int) { throw std::runtime_error("boom"); });
    auto late = item->OnCountChangedOldNew.Subscribe([&](int, int) { ++oldNewCalls; });

    EXPECT_NO_THROW(inventory.AddItem("a", 4));
    EXPECT_EQ(item->Count(), 4);
    EXPECT_EQ(oldNewCalls, 0);
    const auto errors = log.Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Whatever the log adds after the first line is left open.
    EXPECT_EQ(errors[0].rfind("InventoryItemModel a callbacks catch exception boom\n", 0), 0u) << errors[0];
}

// With a storage set, a new item takes its type from there, so an unknown id fails while the item
// is being made. The list must then still hold just the known item.
TEST_F(InventoryModelTest, AnIdTheItemStoragesDoNotKnowIsRefusedAndNotStored) {
    auto storage = std::make_shared<ItemsTests::KnownItemVisuals>();
    storage->Add("coffin_rare", "items/coffin_rare", "", ItemType::Lootbox);
    Gameplay::Items::IInventoryItemVisualStorage::SetCurrent(storage);
    EXPECT_EQ(inventory.GetItemOrCreate("coffin_rare")->Type(), ItemType::Lootbox);
    try {
        inventory.AddItem("nonsense", 1);
        FAIL() << "expected the storage lookup to fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Asset with id: 'nonsense' not found.");
    }
    ASSERT_EQ(inventory.Items().size(), 1u);
    EXPECT_EQ(inventory.Items()[0]->Id(), "coffin_rare");
}

TEST_F(InventoryModelTest, ModelsWithProgressionAreReplacedByEachRefresh) {
    auto& progression = inventory.ItemsWithProgressionModel();
    // An id without a record still gets a model, with both values at 0.
    auto fresh = progression.GetItemWithProgression("x");
    EXPECT_EQ(fresh->LastPeriodItemBuy.Value(), 0);
    EXPECT_EQ(fresh->ItemBuyInPeriod.Value(), 0);

    GameShared::User::Data::ItemWithPriceProgressionDto record;
    record.ItemId = "x";
    record.LastPeriodItemBuy = 5;
    record.ItemBuyInPeriod = 2;
    progression.Initialize({record});
    auto refreshed = progression.GetItemWithProgression("x");
    // A refresh makes new model objects, so code that keeps one across Initialize has to fetch it
    // again to see the new values.
    EXPECT_NE(refreshed, fresh);
    EXPECT_EQ(refreshed->LastPeriodItemBuy.Value(), 5);
    EXPECT_EQ(refreshed->ItemBuyInPeriod.Value(), 2);
    // One id may occur once per refresh; a duplicate is refused instead of letting one record win.
    EXPECT_THROW(progression.Initialize({record, record}), std::invalid_argument);

    GameShared::User::Data::AdRewardItemDto ad;
    ad.ItemId = "ad";
    ad.LastPeriodItemGet = 9;
    inventory.RewardsForAdModel().Initialize({ad});
    EXPECT_EQ(inventory.RewardsForAdModel().GetItem("ad")->LastPeriodBuy.Value(), 9);
    EXPECT_EQ(inventory.RewardsForAdModel().GetItem("other")->LastPeriodBuy.Value(), 0);
}

}  // namespace
}  // namespace GameplayTests
