// The quest journal's lists, default selection, percentage and pin button, and the quest completion popups
// on the client's own screens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Progression/Quest/QuestScreens.h"
#include "Gameplay/Progression/UI/Popup/QuestCompletedPopups.h"
#include "Gameplay/Progression/UI/Popup/QuestsPopup.h"
#include "Gameplay/Progression/UI/QuestStubs.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace ProgressionUITests {
namespace {

using namespace Gameplay::Progression::UI::Popup;

std::vector<std::string> Ids(const std::vector<QuestPtr>& quests) {
    std::vector<std::string> ids;
    for (const auto& quest : quests) ids.push_back(quest ? quest->ID() : "<none>");
    return ids;
}

// Returns the concrete stub rather than the interface pointer, so a test can go on to set fields
// such as visible or missions directly. Whatever is not set here keeps the stub's defaults:
// visible, mission category Quest, reward not taken.
std::shared_ptr<QuestStub> Main(const std::string& id, bool completed = false, bool pinned = false) {
    auto quest = MakeQuest(id, MandatoryCategory::Main);
    quest->completed = completed;
    quest->pinned = pinned;
    return quest;
}

// Goes through Main and changes nothing but the mandatory category, so a main and a side quest in
// these tests differ in that one field.
std::shared_ptr<QuestStub> Side(const std::string& id, bool completed = false, bool pinned = false) {
    auto quest = Main(id, completed, pinned);
    quest->mandatory = MandatoryCategory::Secondary;
    return quest;
}

// Builds the journal's view model over the stub service. Some tests read the model alone, others
// show it and look at the widgets. A test that keeps its model pointer can drive the model while
// the view is on screen.
class QuestsPopupTest : public UITests::ShippedUIFixture {
protected:
    // With selected left null the view model picks the opening quest itself; a quest passed here
    // takes precedence over that choice.
    std::shared_ptr<QuestsPopupViewModel> Model(std::vector<QuestPtr> quests, QuestPtr selected = nullptr) {
        return std::make_shared<QuestsPopupViewModel>(
            QuestsPopupViewModel::Dependencies{service, std::move(quests), nullptr}, std::move(selected));
    }
    // Two frames run before the view is returned, so the tests look at it after it has been shown
    // and drawn.
    QuestsPopupView* Show(std::shared_ptr<QuestsPopupViewModel> model) {
        auto* view = shipped->ui->ViewShow<QuestsPopupView, QuestsPopupViewModel>(
            QuestsPopupViewModel::ViewId, std::move(model));
        Frames(2);
        return view;
    }

    // googletest builds a new fixture object for each test, so the recorded pin requests start out
    // empty every time.
    std::shared_ptr<QuestServiceStub> service = std::make_shared<QuestServiceStub>();
};

// Each rejected quest differs from an accepted main quest in a single field: visibility, mission
// category or mandatory category. A filter that dropped one of these checks would let exactly that
// quest into the main list.
TEST_F(QuestsPopupTest, TheListsHoldTheVisibleMainAndSideQuestsInTheirOrder) {
    auto hidden = Main("hidden");
    hidden->visible = false;
    auto mission = Main("mission");
    mission->missionCategory = GameShared::Config::MissionCategory::Mission;
    auto event = Main("event");
    event->mandatory = MandatoryCategory::Event;
    // The two kinds are interleaved on purpose: s1, m1, the three rejected ones, m2, s2. Each list
    // must pick out its own kind and still keep the given order.
    const auto model = Model({Side("s1"), Main("m1"), hidden, mission, event, Main("m2"), Side("s2")});
    EXPECT_EQ(Ids(model->MainQuests()), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(Ids(model->SideQuests()), (std::vector<std::string>{"s1", "s2"}));
}

// The order of preference is pinned main, pinned side, open main, open side, first main, first
// side, none. Each case puts the winner next to quests of a lower rank, often placed earlier in
// the list, so that position alone cannot explain the result.
TEST_F(QuestsPopupTest, WithoutAGivenQuestTheJournalOpensOnPinsFirstThenOpenQuestsThenTheFirst) {
    struct Case {
        const char* what;
        std::vector<QuestPtr> quests;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"a pinned open main quest wins over a pinned side quest",
         {Main("a", true), Main("b", false, true), Side("c", false, true)},
         "b"},
        {"a pinned side quest wins over an open main quest", {Main("a"), Side("c", false, true)}, "c"},
        {"without pins the first open main quest", {Main("a", true), Main("b"), Side("c")}, "b"},
        {"without pins or open main quests the first open side quest",
         {Main("a", true), Side("c", true), Side("d")},
         "d"},
        {"all completed: the first main quest", {Side("c", true), Main("a", true), Main("b", true)}, "a"},
        {"only completed side quests: the first of them", {Side("c", true), Side("d", true)}, "c"},
        {"no quests: none", {}, "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No view is shown here: the selection is already there once the model has been built.
        const auto model = Model(c.quests);
        EXPECT_EQ(Ids({model->Selected()}), (std::vector<std::string>{c.expected}));
    }
}

// The list also holds an open, pinned main quest, which the default order would choose first.
// Getting the given quest back therefore shows that the default was not applied. The event quest
// belongs to neither list because of its category, and the other one is completed.
TEST_F(QuestsPopupTest, AQuestFromTheHudIsSelectedEvenWhenCompletedOrInNeitherList) {
    auto event = Main("event");
    event->mandatory = MandatoryCategory::Event;
    const auto done = Main("done", true);
    for (const auto& given : std::vector<QuestPtr>{event, done}) {
        const auto model = Model({Main("open", false, true), done, event}, given);
        EXPECT_EQ(model->Selected(), given);
    }
}

TEST_F(QuestsPopupTest,
       ThePercentageCountsCompletedMainQuestsRoundingHalvesToEvenAndIsZeroWithoutMainQuests) {
    struct Case {
        int completed;
        int total;
        const char* text;
        float fill;
    };
    // The eighths land exactly on a half: 1/8 is 12.5 and gives 12, 3/8 is 37.5 and gives 38, 5/8
    // is 62.5 and gives 62. Rounding halves up would turn the first and last into 13 and 63. The
    // bar's fill is the unrounded fraction, 0.125 for 1 of 8.
    const Case cases[] = {
        {1, 2, "50%", 0.5f},   {1, 3, "33%", 1.0f / 3.0f}, {1, 8, "12%", 0.125f},
        {3, 8, "38%", 0.375f}, {5, 8, "62%", 0.625f},      {2, 2, "100%", 1.0f},
        {0, 3, "0%", 0.0f},    {0, 0, "0%", 0.0f},  // only side quests: nothing to divide by
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.completed) + " of " + std::to_string(c.total));
        // A side quest is present in every case and must not count: with it, 1 of 2 would become 1
        // of 3 and read 33% instead of 50%.
        std::vector<QuestPtr> quests = {Side("side")};
        // The first c.completed quests are the completed ones, so 3 of 8 means m0 to m2 are done
        // and m3 to m7 are open.
        for (int i = 0; i < c.total; ++i) quests.push_back(Main("m" + std::to_string(i), i < c.completed));
        auto* view = Show(Model(quests));
        EXPECT_EQ(view->percentProgressText->GetText(), c.text);
        ASSERT_FALSE(view->progressFillImages.empty());
        EXPECT_FLOAT_EQ(view->progressFillImages[0]->FillAmount(), c.fill);
        // All cases show a view under the same id, so this one is hidden and given a frame before
        // the next case brings its own model.
        shipped->ui->ViewHide(view);
        Frames(1);
    }
}

// Walks one shown view through an open quest, a completed one and no quest at all. No frame runs
// between a Select and its checks, so the view has to redraw within the call itself.
TEST_F(QuestsPopupTest, TheSelectedQuestShowsItsDetailsMissionsAndPinButtonOnlyWhileOpen) {
    auto open = Main("open");
    // One completed and one open mission; the drawer is expected to list both.
    open->missions = {Main("open.1", true), Main("open.2")};
    open->icon = std::make_shared<Engine::Addressables::Sprite>();
    open->icon->SetName("icon_quest_kill");
    auto done = Main("done", true);
    const auto model = Model({open, done}, open);
    auto* view = Show(model);
    ASSERT_TRUE(view->questDrawer->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->questDrawer->Target(), open);
    EXPECT_EQ(view->questDrawer->questNames[0]->Term(), "open/name");
    // This pointer is kept across the next selection, so the later checks look at the same icon
    // drawer and would notice a sprite left over from this quest.
    auto* icon = view->questDrawer->questIconDrawers.at(0).Get();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetSprite(), nullptr);
    EXPECT_EQ(icon->GetSprite()->Name(), "icon_quest_kill");
    EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->pinButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->missionsCollectionDrawer->Items().size(), 2u);
    // The completed quest stays in the main list; completion only affects its pin button.
    EXPECT_EQ(view->mainQuestsCollectionDrawer->Items().size(), 2u);

    // The second quest has neither an icon nor missions, so whatever the first quest put into the
    // drawers has to be cleared, not just overwritten.
    model->Select(done);
    EXPECT_EQ(view->questDrawer->Target(), done);
    EXPECT_FALSE(view->pinButton->GetGameObject()->ActiveSelf()) << "a completed quest cannot be pinned";
    EXPECT_EQ(icon->GetSprite(), nullptr) << "a quest without an icon keeps no earlier picture";
    EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->missionsCollectionDrawer->Items().empty());

    // The model still holds two main quests here, yet the percentage is switched off together with
    // the details: with nothing selected the view shows no progress.
    model->Select(nullptr);
    EXPECT_FALSE(view->questDrawer->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->percentProgressText->Enabled());
}

// The first quest is pinned and so is the one selected at opening. Ending on "b" can therefore
// only come from the press.
TEST_F(QuestsPopupTest, PressingAListItemSelectsItsQuest) {
    const auto model = Model({Main("a", false, true), Main("b")});
    auto* view = Show(model);
    const auto items = view->mainQuestsCollectionDrawer->Items();
    ASSERT_EQ(items.size(), 2u);
    // Items follow the order of the model's list, so index 1 is "b". The collection hands out a
    // more general item type, and the cast reaches the selector's buttons.
    auto* second = dynamic_cast<QuestUISelector*>(items[1]);
    ASSERT_NE(second, nullptr);
    second->_buttons[0]->Press();
    EXPECT_EQ(model->Selected()->ID(), "b");
    EXPECT_EQ(view->questDrawer->Target()->ID(), "b");
}

// The press travels from the button to the service stub, which records the request and writes the
// pin into the quest; the drawer then shows the state it finds on the quest.
TEST_F(QuestsPopupTest, ThePinButtonTogglesThePinThroughTheServiceRedrawsAndLogs) {
    auto a = Main("a");
    const auto model = Model({a}, a);
    auto* view = Show(model);
    EXPECT_TRUE(view->questDrawer->unPinnedStateObjects[0]->ActiveSelf());

    view->pinButton->Press();
    // The whole list is compared, so a single press that sent two requests would fail as well.
    EXPECT_EQ(service->pinRequests, (std::vector<std::pair<std::string, bool>>{{"a", true}}));
    EXPECT_TRUE(view->questDrawer->pinnedStateObjects[0]->ActiveSelf()) << "the journal redrew";
    EXPECT_TRUE(log->Contains("Pin quest: a pinned True"));

    // The stub stored the first press in the quest's pinned flag, so the same button now asks for
    // the opposite.
    view->pinButton->Press();
    EXPECT_EQ(service->pinRequests.back(), (std::pair<std::string, bool>{"a", false}));
    EXPECT_TRUE(view->questDrawer->unPinnedStateObjects[0]->ActiveSelf());
    EXPECT_TRUE(log->Contains("Pin quest: a pinned False"));
}

TEST_F(QuestsPopupTest, TheHelpButtonPlaysTheTourAtOnceAndAgainAfterItClosed) {
    // Only a main quest is given, which leaves the side list empty and makes the tour need its
    // placeholder.
    auto* view = Show(Model({Main("a")}));
    auto* tour = view->questsPopupTutorial.Get();
    ASSERT_NE(tour, nullptr);
    ASSERT_FALSE(tour->IsTutorialActive()) << "no tutorial manager: no first-time tour";
    ASSERT_NE(view->tutorialButton.Get(), nullptr);

    view->tutorialButton->Press();
    EXPECT_TRUE(tour->IsTutorialActive());
    EXPECT_TRUE(tour->steps[0].TutorialTooltip->GetGameObject()->ActiveSelf()) << "from its first step";
    EXPECT_TRUE(tour->_sideQuestFake->ActiveSelf()) << "no side quest: the placeholder stands in";

    // The tour is brought to its end and two frames pass before the second press, which checks
    // that a finished tour can be started again on the same view.
    tour->TestFinish();
    Frames(2);
    ASSERT_FALSE(tour->IsTutorialActive());
    view->tutorialButton->Press();
    EXPECT_TRUE(tour->IsTutorialActive());
}

// ---- the completion popups ----

class QuestCompletedPopupsTest : public UITests::ShippedUIFixture {
protected:
    // Returns null both when there is no such view and when it exists but is not visible, so a
    // null result is what these tests take as closed.
    template <class TView>
    TView* Shown(const std::string& id) {
        auto* view = shipped->ui->GetUiElement<TView>(id, false);
        return view != nullptr && view->IsVisible() ? view : nullptr;
    }
    // Shows the quest's mission popup, counting its redraw requests into redraws while counted lives.
    std::shared_ptr<MissionCompletedPopupViewModel> ShowMissions(const QuestPtr& quest, int& redraws,
                                                                 Engine::Subscription& counted) {
        // The subscription goes out through the caller's variable because a local one would end on
        // return, before the test has done anything to count. The counter is captured by
        // reference, so it has to outlive the subscription.
        auto model = std::make_shared<MissionCompletedPopupViewModel>(quest);
        // Subscribed before the view is shown, so a redraw request raised during showing is
        // counted too. The cases that expect zero cover that moment as well.
        counted = model->AddRefreshHandler([&redraws] { ++redraws; });
        shipped->ui->ViewShow<MissionCompletedPopupView, MissionCompletedPopupViewModel>(
            MissionCompletedPopupViewModel::ViewId, model);
        Frames(2);
        return model;
    }
};

TEST_F(QuestCompletedPopupsTest, TheQuestPopupShowsItsRewardOnceWhenCollectedAndCloses) {
    auto quest = Main("q", true);
    quest->Reward({{"currency_blooddrop", 5}, {"glory", 2}});
    std::vector<std::vector<Gameplay::Items::InventoryItemPair>> toasts;
    // Declared before it is assigned because the callback below uses it. The capture is by
    // reference, so the model does not own itself through its own callback.
    std::shared_ptr<QuestCompletedPopupViewModel> model;
    // The callback asks for the reward again from inside the first request. The single toast
    // expected below shows that the nested call is ignored; if it were handled, it would call back
    // here without end.
    model = std::make_shared<QuestCompletedPopupViewModel>(quest, [&](const auto& items) {
        toasts.push_back(items);
        model->ProcessGetReward();  // a second press while the first is handled
    });
    shipped->ui->ViewShow<QuestCompletedPopupView, QuestCompletedPopupViewModel>(
        QuestCompletedPopupViewModel::ViewId, model);
    Frames(2);
    auto* view = Shown<QuestCompletedPopupView>(QuestCompletedPopupViewModel::ViewId);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->questDrawer->Target(), quest);
    ASSERT_TRUE(view->questDrawer->collectRewardButtons[0]->IsInteractable());

    view->questDrawer->collectRewardButtons[0]->Press();
    // No frame has run since the press, so the reward callback comes within the press itself. Only
    // the closing is given frames to finish.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0],
              (std::vector<Gameplay::Items::InventoryItemPair>{{"currency_blooddrop", 5}, {"glory", 2}}));
    Frames(2);
    EXPECT_EQ(Shown<QuestCompletedPopupView>(QuestCompletedPopupViewModel::ViewId), nullptr);
}

// The stub's reward is never set here. The callback must still run once, with an empty list,
// rather than be skipped.
TEST_F(QuestCompletedPopupsTest, AQuestWithoutRewardShowsAnEmptyToastAndCloses) {
    std::vector<std::size_t> toastSizes;
    auto model = std::make_shared<QuestCompletedPopupViewModel>(
        Main("q", true), [&](const auto& items) { toastSizes.push_back(items.size()); });
    shipped->ui->ViewShow<QuestCompletedPopupView, QuestCompletedPopupViewModel>(
        QuestCompletedPopupViewModel::ViewId, model);
    Frames(2);
    // Calls the model directly instead of pressing a button, so closing has to follow from the
    // model's own request.
    model->ProcessGetReward();
    EXPECT_EQ(toastSizes, (std::vector<std::size_t>{0u}));
    Frames(2);
    EXPECT_EQ(Shown<QuestCompletedPopupView>(QuestCompletedPopupViewModel::ViewId), nullptr);
}

TEST_F(QuestCompletedPopupsTest, TheMissionPopupClosesOnceEveryCompletedMissionIsRewardedElseRedraws) {
    struct Case {
        const char* what;
        bool questRewardTaken;
        std::vector<std::pair<bool, bool>> missions;  // completed, reward taken
        bool closes;
        int redraws;
    };
    // Only completed missions count: in the first case the open one does not keep the popup up.
    // With no missions nothing is left to reward, so it closes. Once the quest's own reward is
    // taken, the request does nothing, neither closing nor redrawing, even though a mission is
    // still unrewarded.
    const std::vector<Case> cases = {
        {"every completed mission rewarded", false, {{true, true}, {false, false}}, true, 0},
        {"a completed mission still to reward", false, {{true, true}, {true, false}}, false, 1},
        {"the quest's own reward already taken", true, {{true, false}}, false, 0},
        {"no missions", false, {}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto quest = Main("q", true);
        quest->rewardTaken = c.questRewardTaken;
        for (std::size_t i = 0; i < c.missions.size(); ++i) {
            auto mission = Main("q." + std::to_string(i), c.missions[i].first);
            mission->rewardTaken = c.missions[i].second;
            quest->missions.push_back(mission);
        }
        int redraws = 0;
        // Declared after the counter and inside the loop, so it is destroyed before the counter
        // and no case counts the redraws of another.
        Engine::Subscription counted;
        auto model = ShowMissions(quest, redraws, counted);
        model->ProcessGetReward();
        Frames(2);
        auto* shown = Shown<MissionCompletedPopupView>(MissionCompletedPopupViewModel::ViewId);
        EXPECT_EQ(shown == nullptr, c.closes);
        EXPECT_EQ(redraws, c.redraws);
        // The second and third cases leave the popup open. It is hidden here so that the next case
        // does not find the old one under the same id.
        if (shown != nullptr) shipped->ui->ViewHide(shown);
        Frames(2);
    }
}

TEST_F(QuestCompletedPopupsTest,
       TheMissionPopupListsTheMissionsFindsTheFirstToCollectAndTheirButtonsCollect) {
    // Three completed missions, the first already rewarded, so the first one to collect is the
    // second in the list and not simply the first drawer.
    auto quest = Main("q", true);
    auto first = Main("q.1", true);
    first->rewardTaken = true;
    auto second = Main("q.2", true);
    auto third = Main("q.3", true);
    quest->missions = {first, second, third};
    int redraws = 0;
    Engine::Subscription counted;
    // The returned model is not needed, since the press below goes through the view. The
    // subscription stays in this test's variable and so keeps counting.
    ShowMissions(quest, redraws, counted);
    auto* view = Shown<MissionCompletedPopupView>(MissionCompletedPopupViewModel::ViewId);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->missionDrawer->Items().size(), 3u);
    ASSERT_NE(view->FirstUncollectedMission(), nullptr);
    EXPECT_EQ(view->FirstUncollectedMission()->Target(), second);

    // The second mission's collect button: two missions still to reward, so the popup stays and redraws.
    auto* drawer = view->FirstUncollectedMission();
    drawer->collectRewardButtons[0]->Press();
    EXPECT_EQ(redraws, 1);
    Frames(1);
    EXPECT_NE(Shown<MissionCompletedPopupView>(MissionCompletedPopupViewModel::ViewId), nullptr);
}

// The callbacks write to one list, which records both the order of the popups and when each notice
// came: when the popup appeared, not when it was queued.
TEST_F(QuestCompletedPopupsTest, TheQuestScreensQueueThePopupsOneAfterTheOther) {
    Gameplay::Progression::Quest::QuestScreens screens({shipped->ui, nullptr});
    auto mission = Main("mission", true);
    auto quest = Main("quest", true);
    std::vector<std::string> shown;
    screens.QueueMissionCompletedPopup(mission, [&] { shown.push_back("mission"); });
    // Queued at once, while the first popup has not been closed, so it has to wait its turn.
    screens.QueueQuestCompletedPopup(quest, [&] { shown.push_back("quest"); });
    Frames(3);
    EXPECT_EQ(shown, std::vector<std::string>{"mission"}) << "each notice when its own popup is on screen";
    auto* missionView = Shown<MissionCompletedPopupView>(MissionCompletedPopupViewModel::ViewId);
    ASSERT_NE(missionView, nullptr);
    EXPECT_EQ(missionView->Target()->Quest(), mission);
    EXPECT_EQ(Shown<QuestCompletedPopupView>(QuestCompletedPopupViewModel::ViewId), nullptr)
        << "queued behind";

    // Closing the first popup is what lets the second one come up; the frames leave time for one
    // to go and the other to be shown.
    missionView->closeButtons[0]->Press();
    Frames(10);
    auto* questView = Shown<QuestCompletedPopupView>(QuestCompletedPopupViewModel::ViewId);
    ASSERT_NE(questView, nullptr);
    EXPECT_EQ(questView->Target()->Quest(), quest);
    EXPECT_EQ(shown, (std::vector<std::string>{"mission", "quest"}));
}

TEST_F(QuestCompletedPopupsTest, TheToastNamesTheQuestShowsTheGivenRewardsAndClosesItselfWithoutBlocking) {
    auto quest = Main("q", true);
    quest->Reward({{"gold", 50}});  // the toast shows what it is given, not the quest's reward
    shipped->ui->ViewShow<QuestCompletedToastPopupView, QuestCompletedToastPopupViewModel>(
        QuestCompletedToastPopupViewModel::ViewId,
        std::make_shared<QuestCompletedToastPopupViewModel>(
            quest, std::vector<Gameplay::Items::InventoryItemPair>{{"currency_blooddrop", 5}}));
    // Frames of 0.1 s from here on, so the time on screen can be added up: this is the first tenth
    // of a second.
    Frames(1, 0.1f);
    auto* view = Shown<QuestCompletedToastPopupView>(QuestCompletedToastPopupViewModel::ViewId);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title->Term(), "q/name");
    // Exactly one entry, so the quest's own gold reward was not added to the given one.
    ASSERT_EQ(view->rewardsView->CurrencyItems().size(), 1u);
    EXPECT_EQ(view->rewardsView->CurrencyItems()[0]->Id(), "currency_blooddrop");
    EXPECT_EQ(view->rewardsView->CurrencyItems()[0]->Count(), 5);
    EXPECT_FALSE(shipped->ui->IsInputBlockedByUI());

    Frames(26, 0.1f);  // 2.7 s: the count is in whole seconds
    EXPECT_NE(Shown<QuestCompletedToastPopupView>(QuestCompletedToastPopupViewModel::ViewId), nullptr);
    // 33 frames in all make 3.3 s. The toast was still up at 2.7 s and has to be gone now without
    // a press.
    Frames(6, 0.1f);
    EXPECT_EQ(Shown<QuestCompletedToastPopupView>(QuestCompletedToastPopupViewModel::ViewId), nullptr);
}

// The constructor itself rejects a null quest, so no UI is needed and the test does without the
// fixture.
TEST(QuestCompletedToastTest, NeedsTheQuest) {
    EXPECT_THROW(QuestCompletedToastPopupViewModel(nullptr, {}), std::invalid_argument);
}

// Only the screen manager is required: the queue test above passes null for the second dependency
// and works.
TEST(QuestScreensTest, NeedsTheScreenManager) {
    EXPECT_THROW(Gameplay::Progression::Quest::QuestScreens({nullptr, nullptr}), std::invalid_argument);
}

}  // namespace
}  // namespace ProgressionUITests
