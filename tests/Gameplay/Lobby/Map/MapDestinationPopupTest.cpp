/*
 * Checks the view model of the destination popup against doubles for the destination and its
 * surroundings. A test sets their fields first and then calls Open, because the model collects its
 * lists while it is being built. Clicks then lead from the model to the destination or to the
 * environment, where they are counted or noted. The purchase runs in stages, since both the
 * confirmation and the completion are callbacks that the test itself sets off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Debug.h"
#include "Gameplay/Lobby/Map/MapDestinationDouble.h"
#include "Gameplay/Lobby/Map/MapDestinationPopupEnvironmentDouble.h"
#include "Gameplay/Lobby/Map/MapItem.h"
#include "Gameplay/Lobby/Map/UI/MapDestinationPopup.h"

namespace GameplayTests {
namespace {

using Gameplay::Configuration::Actors::ActorConfigType;
using Gameplay::Items::InventoryItemPair;
using Gameplay::Lobby::Map::MapItem;
using Gameplay::Lobby::Map::MapItemConfig;
using Gameplay::Lobby::Map::UI::MapDestinationPopupView;
using Gameplay::Lobby::Map::UI::MapDestinationPopupViewModel;
using Gameplay::Location::LocationQuestInfo;

// Main and side exclude each other here, so a quest that is neither needs IsSide cleared
// afterwards. The four flags are positional: visible, quest, main, completed.
LocationQuestInfo Quest(const std::string& id, bool visible, bool quest, bool main, bool completed) {
    LocationQuestInfo info;
    info.ID = id;
    info.IsVisible = visible;
    info.IsQuest = quest;
    info.IsMain = main;
    info.IsSide = !main;
    info.Completed = completed;
    return info;
}

class MapDestinationPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "marsh" becomes the scene key of the destination, and this is the location name that
        // turns up in the noted queries.
        destination = std::make_shared<MapDestinationDouble>("marsh");
        env = std::make_shared<MapDestinationPopupEnvironmentDouble>();
        env->actors[ActorConfigType::Enemy] = {std::make_shared<MapItem>(ItemConfig("hunter"), false),
                                               std::make_shared<MapItem>(ItemConfig("boss"), true)};
        env->actors[ActorConfigType::Victim] = {std::make_shared<MapItem>(ItemConfig("peasant"), false)};
        env->actors[ActorConfigType::LocationItem] = {std::make_shared<MapItem>(ItemConfig("note"), false)};
    }
    // Building the model already sends the queries to the environment, so these stand in `calls`
    // when this returns. Tests that look at clicks clear the list first.
    std::shared_ptr<MapDestinationPopupViewModel> Open() {
        return std::make_shared<MapDestinationPopupViewModel>(destination, env);
    }
    // Joins the marks of the three lists in a fixed order: enemies, victims, blueprints. With the
    // actors from SetUp that is 2 + 1 + 1 = 4 values.
    std::vector<bool> Unknowns(const MapDestinationPopupViewModel& model) {
        std::vector<bool> marks;
        // Loops over pointers to the model's own lists, so no list is copied.
        for (const auto* list : {&model.Enemies(), &model.Victims(), &model.Blueprints()})
            for (const auto& item : *list) marks.push_back(item->IsUnknown());
        return marks;
    }

    std::shared_ptr<MapDestinationDouble> destination;
    std::shared_ptr<MapDestinationPopupEnvironmentDouble> env;
};

TEST_F(MapDestinationPopupTest, TheListsAreThoseOfTheDestinationsLocationAtOpening) {
    // Two entries must drop out of both lists: "hidden" is not visible, and "mission" is not a
    // quest although it is visible and main. Completed quests such as m2 and s2 stay in.
    env->quests = {Quest("m1", true, true, true, false),      Quest("s1", true, true, false, false),
                   Quest("hidden", false, true, true, false), Quest("mission", true, false, true, false),
                   Quest("m2", true, true, true, true),       Quest("s2", true, true, false, true),
                   Quest("event", true, true, false, false)};
    env->quests.back().IsSide = false;  // an event quest is neither main nor side
    const auto model = Open();
    // Compares the whole log, so each of the three actor kinds is asked for once, the quests come
    // last and no further request is made.
    EXPECT_EQ(env->calls, (std::vector<std::string>{"actors marsh 3", "actors marsh 2", "actors marsh 1",
                                                    "quests marsh"}));
    ASSERT_EQ(model->Enemies().size(), 2u);
    EXPECT_EQ(model->Victims().size(), 1u);
    EXPECT_EQ(model->Blueprints().size(), 1u);
    std::vector<std::string> main;
    for (const auto& quest : model->MainQuests()) main.push_back(quest.ID);
    std::vector<std::string> side;
    for (const auto& quest : model->SideQuests()) side.push_back(quest.ID);
    EXPECT_EQ(main, (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(side, (std::vector<std::string>{"s1", "s2"}));
}

TEST_F(MapDestinationPopupTest, SectsClansAndBuildingsFollowTheDestinationsFlags) {
    struct Case {
        bool sects;
        bool clans;
        bool buildings;
    };
    // The last case turns on the sects alone, which shows that the flags work separately.
    for (const auto& c : {Case{false, false, false}, Case{true, true, true}, Case{true, false, false}}) {
        // The destination is shared by all cases, so all three flags are set again in each.
        destination->drawSects = c.sects;
        destination->drawClans = c.clans;
        destination->drawBuildings = c.buildings;
        const auto model = Open();
        std::vector<std::string> sects;
        for (const auto& item : model->Sects()) {
            sects.push_back(item->Config()->id);
            EXPECT_FALSE(item->IsUnique());
        }
        const std::vector<std::string> expected =
            c.sects ? std::vector<std::string>{"sect_a", "sect_b"} : std::vector<std::string>{};
        EXPECT_EQ(sects, expected);
        EXPECT_EQ(model->Clans().size(), c.clans ? 1u : 0u);
        EXPECT_EQ(model->Buildings(), c.buildings);
    }
}

TEST_F(MapDestinationPopupTest, ProgressIsTheShareOfCompletedMainQuestsRoundedHalfToEven) {
    struct Case {
        int completed;
        int total;
        float progress;
        const char* text;
    };
    // 1/8 is 12.5 percent and 3/8 is 37.5 percent, both exactly halfway. Rounding half to even
    // gives 12 and 38, where rounding half up would give 13 and 38, so the first of the two tells
    // the rules apart. Without main quests the progress is 0 and no division by zero shows
    // through.
    const Case cases[] = {{0, 0, 0.0f, "0%"},    {2, 4, 0.5f, "50%"},  {1, 8, 0.125f, "12%"},
                          {3, 8, 0.375f, "38%"}, {4, 4, 1.0f, "100%"}, {1, 3, 1.0f / 3.0f, "33%"}};
    for (const auto& c : cases) {
        env->quests.clear();
        // The first `completed` quests are marked as done: for 3 of 8 these are q0, q1 and q2.
        for (int i = 0; i < c.total; ++i)
            env->quests.push_back(Quest("q" + std::to_string(i), true, true, true, i < c.completed));
        // A completed side quest is present in each case and must not count. If it did, 0 of 0
        // would become 1 of 1 and show 100%, and 2 of 4 would become 3 of 5 and show 60%.
        env->quests.push_back(Quest("side", true, true, false, true));
        const auto model = Open();
        EXPECT_FLOAT_EQ(model->Progress(), c.progress) << c.completed << "/" << c.total;
        EXPECT_EQ(MapDestinationPopupView::PercentText(model->Progress()), c.text)
            << c.completed << "/" << c.total;
    }
}

TEST_F(MapDestinationPopupTest, VisitLeavesTheLobbyInTheLocationThePlayerStandsInElseTravels) {
    struct Case {
        std::string standing;
        int visits;
        std::vector<std::string> calls;
    };
    // Only standing in "marsh", the scene key of the destination, avoids the travel. An empty
    // location counts as being elsewhere, just like "crypt".
    for (const auto& c : {Case{"marsh", 0, {"no lobby screen"}}, Case{"", 1, {}}, Case{"crypt", 1, {}}}) {
        destination->visits = 0;
        env->currentLocation = c.standing;
        const auto model = Open();
        // Drops the queries made during opening, so that just the effect of the click is compared.
        env->calls.clear();
        int closes = 0;
        // No view is attached here, so the closing is recognised by its log message. The handler
        // refers to `closes`, which must outlive the subscription; being declared later, the
        // subscription is destroyed first.
        auto logged = Engine::Debug::OnMessageReceived.Subscribe(
            [&](const std::string& message, const std::string&, Engine::LogType) {
                if (message.find("ProcessClickClose") != std::string::npos) ++closes;
            });
        model->ProcessClickVisit();
        EXPECT_EQ(destination->visits, c.visits) << c.standing;
        EXPECT_EQ(env->calls, c.calls) << c.standing;
        EXPECT_EQ(closes, 1) << c.standing << ": the popup closes in both cases";
    }
}

TEST_F(MapDestinationPopupTest, UnboughtDetailsHideTheIdentitiesUntilThePurchaseCompletes) {
    // Set before Open, because the marks are checked right after the model has been built.
    destination->fullInfoAvailable = false;
    destination->purchaseFullInfoAvailable = true;
    destination->fullInfoPrice = {InventoryItemPair("currency_blooddrop", 30)};
    const auto model = Open();
    EXPECT_EQ(Unknowns(*model), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(model->Price(), destination->fullInfoPrice);
    EXPECT_TRUE(model->FreeActionAvailable());
    EXPECT_TRUE(model->ConfirmTransition());

    int refreshes = 0;
    int priceRefreshes = 0;
    auto onRefresh = model->AddRefreshHandler([&] { ++refreshes; });
    auto onPrice = model->OnRefreshPrice.Subscribe([&] { ++priceRefreshes; });
    // The price counts as held by default, so the click leads to the confirmation and not to the
    // shop.
    model->ProcessClickPurchase();
    EXPECT_EQ(env->calls.back(), "confirm");
    EXPECT_TRUE(destination->purchases.empty()) << "nothing is bought before the confirmation";
    // Plays the player's consent. Only this passes the purchase on to the destination, which
    // stores the completion callback.
    env->confirm();
    ASSERT_EQ(destination->purchases.size(), 1u);

    // The server accepted: the destination now reports the details.
    destination->fullInfoAvailable = true;
    // Both flags are changed before the callback runs, because the model asks the destination
    // again when the purchase completes; in the other order it would still find the details
    // withheld.
    destination->purchaseFullInfoAvailable = false;
    destination->purchases.front()();
    // The items built at opening have lost their marks, although the popup was not opened again.
    EXPECT_EQ(Unknowns(*model), (std::vector<bool>{false, false, false, false}));
    // One refresh of each kind for one purchase; the click and the confirmation must not add any.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(priceRefreshes, 1);
    EXPECT_EQ(model->Enemies().size(), 2u) << "the lists are not rebuilt";
}

TEST_F(MapDestinationPopupTest, ThePurchaseButtonDoesNothingUnlessOfferedAndOffersTheShopWithoutThePrice) {
    struct Case {
        bool offered;
        bool holds;
        std::vector<std::string> calls;
    };
    // An offer that is not open does nothing even if the price is held. With an open offer the
    // held price decides between the confirmation and the shop.
    for (const auto& c :
         {Case{false, true, {}}, Case{true, false, {"blood shop"}}, Case{true, true, {"confirm"}}}) {
        destination->purchaseFullInfoAvailable = c.offered;
        env->holds = c.holds;
        const auto model = Open();
        env->calls.clear();
        // Depends on the offer only: in the second case it is true although the price is not held.
        EXPECT_EQ(model->TryStartPaidAction(), c.offered);
        model->ProcessClickPurchase();
        EXPECT_EQ(env->calls, c.calls);
        // Also holds in the confirming case, because the test never runs the stored confirmation.
        EXPECT_TRUE(destination->purchases.empty());
    }
}

TEST_F(MapDestinationPopupTest, BoughtDetailsShowTheIdentities) {
    destination->fullInfoAvailable = true;
    // The model is a temporary that lives to the end of this statement, long enough for its marks
    // to be copied out.
    EXPECT_EQ(Unknowns(*Open()), (std::vector<bool>{false, false, false, false}));
}

TEST_F(MapDestinationPopupTest, DisposeDropsTheDestination) {
    const auto model = Open();
    model->Dispose();
    EXPECT_EQ(model->Destination(), nullptr);
    // The remaining reference is the fixture's own, so the disposed model no longer keeps the
    // destination alive.
    EXPECT_EQ(destination.use_count(), 1);
    // A click that arrives after disposal finds no destination and must be tolerated.
    EXPECT_NO_THROW(model->ProcessClickVisit());
    EXPECT_FALSE(model->TryStartPaidAction());
}

}  // namespace
}  // namespace GameplayTests
