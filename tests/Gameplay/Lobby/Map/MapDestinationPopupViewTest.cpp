// The destination popup on the client's own screens: which blocks show, where bosses go, the progress and
// the price, and the buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Lobby/Map/MapDestinationDouble.h"
#include "Gameplay/Lobby/Map/MapDestinationPopupEnvironmentDouble.h"
#include "Gameplay/Lobby/Map/MapItem.h"
#include "Gameplay/Lobby/Map/UI/MapDestinationPopup.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace GameplayTests {
namespace {

using Gameplay::Configuration::Actors::ActorConfigType;
using Gameplay::Lobby::Map::MapItem;
using Gameplay::Lobby::Map::UI::MapDestinationPopupView;
using Gameplay::Lobby::Map::UI::MapDestinationPopupViewModel;

// A null reference counts as hidden, so an expectation of false also passes when the view has no
// such group, while an expectation of true fails in that case.
bool Shown(const Engine::Ref<Engine::GameObject>& group) {
    return group.Get() != nullptr && group->ActiveSelf();
}

// The destination and the environment are doubles that the popup reads through its view model. A
// test fills them first and calls Show() afterwards, and what the view then displays is compared
// with what was filled in.
class MapDestinationPopupViewTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        destination = std::make_shared<MapDestinationDouble>("marsh");
        destination->icon.clear();
        env = std::make_shared<MapDestinationPopupEnvironmentDouble>();
    }
    // Builds a new view model over the same two doubles at each call, so one test can open the
    // popup several times with different data. The two frames let the UI run before the caller
    // looks at the view.
    MapDestinationPopupView* Show() {
        model = std::make_shared<MapDestinationPopupViewModel>(destination, env);
        auto* view = shipped->ui->ViewShow<MapDestinationPopupView, MapDestinationPopupViewModel>(
            MapDestinationPopupViewModel::ViewId, model);
        Frames(2);
        return view;
    }
    // Closes through the model of the latest Show(), so it must not be called before one: model is
    // still null then.
    void Close() {
        model->ProcessClickClose();
        Frames(2);
    }

    std::shared_ptr<MapDestinationDouble> destination;
    std::shared_ptr<MapDestinationPopupEnvironmentDouble> env;
    std::shared_ptr<MapDestinationPopupViewModel> model;
};

// The three cases share one fixture, so whatever a case adds has to be cleared or overwritten by
// the next.
TEST_F(MapDestinationPopupViewTest, EachBlockShowsExactlyWhenItHasSomethingAndBlueprintsNever) {
    struct Case {
        const char* name;
        int enemies;
        int victims;
        bool flags;
        bool sideQuest;
    };
    const Case cases[] = {
        {"empty", 0, 0, false, false}, {"full", 2, 1, true, true}, {"victims only", 0, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, "victims only" would inherit the two enemies of "full" and its enemies
        // block would show.
        env->actors.clear();
        // The flag i == 1 makes the second enemy a boss, so "full" has one regular enemy and one
        // boss.
        for (int i = 0; i < c.enemies; ++i)
            env->actors[ActorConfigType::Enemy].push_back(
                std::make_shared<MapItem>(ItemConfig("hunter"), i == 1));
        for (int i = 0; i < c.victims; ++i)
            env->actors[ActorConfigType::Victim].push_back(
                std::make_shared<MapItem>(ItemConfig("peasant"), false));
        // A location item is present even in the "empty" case, so the hidden blueprints block
        // cannot be explained by a lack of data.
        env->actors[ActorConfigType::LocationItem] = {std::make_shared<MapItem>(ItemConfig("note"), false)};
        destination->drawSects = destination->drawClans = destination->drawBuildings = c.flags;
        env->quests.clear();
        if (c.sideQuest) {
            Gameplay::Location::LocationQuestInfo side;
            side.ID = "side";
            side.IsVisible = side.IsQuest = side.IsSide = true;
            env->quests.push_back(side);
        }
        auto* view = Show();
        // The checks below dereference the view, so the test has to stop here when there is none.
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->enemiesGroup), c.enemies > 0);
        EXPECT_EQ(Shown(view->victimsGroup), c.victims > 0);
        EXPECT_FALSE(Shown(view->blueprintsGroup)) << "even with location items";
        EXPECT_EQ(Shown(view->alliancesGroup), c.flags);
        EXPECT_EQ(Shown(view->battlesGroup), c.flags);
        EXPECT_EQ(Shown(view->buildingsGroup), c.flags);
        EXPECT_EQ(Shown(view->sideQuestsGroup), c.sideQuest);
        EXPECT_EQ(view->title->Term(), "sub_name");
        // No case adds a main quest, so this also covers a share of zero quests: it must read as
        // 0%, and the side quest of "full" must not change it.
        EXPECT_EQ(view->percentProgressText->GetText(), "0%");
        EXPECT_FLOAT_EQ(view->progressFillImages.front()->FillAmount(), 0.0f);
        Close();
    }
}

// The items are told apart by the transform they hang under. One placed in neither container
// enters neither list and shows up as a missing name, and the order of the regular enemies counts
// as well.
TEST_F(MapDestinationPopupViewTest, BossesAndRegularEnemiesGoToTheirOwnContainers) {
    env->actors[ActorConfigType::Enemy] = {std::make_shared<MapItem>(ItemConfig("hunter"), false),
                                           std::make_shared<MapItem>(ItemConfig("boss"), true),
                                           std::make_shared<MapItem>(ItemConfig("ghoul"), false)};
    auto* view = Show();
    std::vector<std::string> bosses;
    std::vector<std::string> regular;
    for (auto* child : view->enemies->Items()) {
        const auto item = child->Target().As<MapItem>();
        auto* parent = child->GetTransform()->Parent();
        if (parent == view->enemies->bossContainer.Get()) bosses.push_back(item->ToString());
        if (parent == view->enemies->regularEnemiesContainer.Get()) regular.push_back(item->ToString());
    }
    EXPECT_EQ(bosses, (std::vector<std::string>{"boss"}));
    EXPECT_EQ(regular, (std::vector<std::string>{"hunter", "ghoul"}));
}

// Quests 0 and 1 of four are completed, so the share is 2 / 4: "50%" as text and 0.5 as fill.
TEST_F(MapDestinationPopupViewTest, TheProgressShowsTheShareOfCompletedMainQuests) {
    for (int i = 0; i < 4; ++i) {
        Gameplay::Location::LocationQuestInfo quest;
        quest.ID = "main" + std::to_string(i);
        quest.IsVisible = quest.IsQuest = quest.IsMain = true;
        quest.Completed = i < 2;
        env->quests.push_back(quest);
    }
    auto* view = Show();
    EXPECT_EQ(view->percentProgressText->GetText(), "50%");
    EXPECT_FLOAT_EQ(view->progressFillImages.front()->FillAmount(), 0.5f);
}

// The purchase takes two callbacks: pressing the button leaves one in env->confirm, and running
// that one puts another into destination->purchases. The test runs both by hand to stand at each
// stage.
TEST_F(MapDestinationPopupViewTest, ThePurchaseGroupShowsThePriceUntilTheDetailsAreBought) {
    destination->fullInfoAvailable = false;
    destination->purchaseFullInfoAvailable = true;
    destination->fullInfoPrice = {Gameplay::Items::InventoryItemPair("currency_blooddrop", 30)};
    auto* view = Show();
    EXPECT_TRUE(Shown(view->infoPurchaseGroup));
    EXPECT_TRUE(Shown(view->currencyGroup));
    // The price of 30 is displayed as a deduction, with a minus sign.
    EXPECT_EQ(view->infoPurchasePriceText->GetText(), "-30");
    ASSERT_TRUE(view->infoPurchaseButton->Press());
    ASSERT_TRUE(env->confirm);
    env->confirm();
    ASSERT_EQ(destination->purchases.size(), 1u);
    // The flags change before the stored callback runs, so that anything it reads from the
    // destination already describes bought details.
    destination->fullInfoAvailable = true;
    destination->purchaseFullInfoAvailable = false;
    destination->purchases.front()();
    Frames(1);
    EXPECT_FALSE(Shown(view->infoPurchaseGroup));
    EXPECT_FALSE(Shown(view->currencyGroup));
}

// The view pointer is still used after the popup has closed, so the test relies on closing to hide
// the view and not to destroy it at once.
TEST_F(MapDestinationPopupViewTest, TheVisitButtonTravelsAndClosesThePopup) {
    auto* view = Show();
    ASSERT_TRUE(view->visitButton->Press());
    Frames(2);
    EXPECT_EQ(destination->visits, 1);
    EXPECT_FALSE(view->IsVisible());
}

}  // namespace
}  // namespace GameplayTests
