// The location's complete and incomplete popups: their contents, the answer they report and the reward
// counter of event locations.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/Location/UI/LocationCompletePopups.h"
#include "Gameplay/Location/UI/LocationHudDoubles.h"
#include "Gameplay/Location/UI/LocationUIService.h"
#include "Gameplay/LocationWorld/AppLocationEnvironment.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/UITimer.h"

namespace LocationPopupsTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Location::LocationQuestInfo;
using Gameplay::Location::TemporaryLocationState;
using Gameplay::Location::LocationData::LocationScenario;
using namespace Gameplay::Location::UI;
using Ms = std::chrono::milliseconds;

// Makes a visible main quest, since the popups list main quests and tell complete from incomplete
// by them. The condition kind keeps its default unless `collect` is set, so a plain mission is not
// taken for a collect one.
LocationQuestInfo Mission(const std::string& id, bool collect = false, bool completed = false) {
    LocationQuestInfo mission;
    mission.ID = id;
    mission.IsVisible = true;
    mission.IsQuest = true;
    mission.IsMain = true;
    mission.Completed = completed;
    if (collect) mission.ConditionType = CollectLocationItemsConditionType;
    return mission;
}

// Reduces a mission list to its ids in order, so that one comparison checks both which missions
// are present and how they are sorted.
std::vector<std::string> Ids(const std::vector<LocationQuestInfo>& missions) {
    std::vector<std::string> ids;
    for (const auto& mission : missions) ids.push_back(mission.ID);
    return ids;
}

// The expected orders are those of a front-to-back pass that moves each collect mission to the
// head. With collect missions at 2, 4 and 5, the head becomes 2, then 4, then 5, which gives 5, 4,
// 2, and the rest follow in their old order as 1, 3.
TEST(LocationPopupContentsTest, CollectMissionsComeFirstTheLaterOnesBeforeTheEarlier) {
    struct Case {
        const char* what;
        std::vector<LocationQuestInfo> missions;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"collect at 2, 4 and 5 of five",
         {Mission("1"), Mission("2", true), Mission("3"), Mission("4", true), Mission("5", true)},
         {"5", "4", "2", "1", "3"}},
        {"a collect mission at the front stays behind the later ones",
         {Mission("1", true), Mission("2"), Mission("3", true)},
         {"3", "1", "2"}},
        {"no collect mission", {Mission("1"), Mission("2")}, {"1", "2"}},
        {"one", {Mission("1", true)}, {"1"}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        // The cases are const and ReorderMissions sorts in place, so it works on a copy.
        auto missions = c.missions;
        LocationPopupContents::ReorderMissions(missions);
        EXPECT_EQ(Ids(missions), c.expected) << c.what;
    }
}

// Builds a quest of the given condition kind with one nested mission for each entry of
// `missionKinds`. The nested calls pass no kinds of their own, so the recursion ends after one
// level. All nested missions of a quest share the id with ".m" added, which is enough here because
// only their kinds matter.
LocationQuestInfo WithKind(const std::string& id, const std::string& kind,
                           std::vector<std::string> missionKinds = {}) {
    auto quest = Mission(id);
    quest.ConditionType = kind;
    for (const auto& missionKind : missionKinds) quest.Missions.push_back(WithKind(id + ".m", missionKind));
    return quest;
}

class LocationIncompleteMissionsDrawerTest : public UITests::UIManagerFixture {};

// PairFor picks the row of `missionTypeDrawerPairs`, and PrefabForTarget and ContainerForTarget
// must then agree with that choice. A kind shared by all nested missions wins over the quest's own
// kind; mixed kinds leave the quest's own in force.
TEST_F(LocationIncompleteMissionsDrawerTest, TheTemplateFollowsTheConditionKindOrTheSharedKindOfTheMissions) {
    const auto entry = [](const char* name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name)->AddComponent<MissionEntry>();
    };
    auto* collectTemplate = entry("CollectEntry");
    auto* killTemplate = entry("KillEntry");
    auto* defaultTemplate = entry("DefaultEntry");
    auto* collectContainer = Engine::GameObject::Create<Engine::RectTransform>("Collected")->GetTransform();
    auto* defaultContainer = Engine::GameObject::Create<Engine::RectTransform>("Content")->GetTransform();
    auto* drawer = Engine::GameObject::Create<Engine::RectTransform>("Missions")
                       ->AddComponent<LocationIncompleteMissionsDrawer>();
    drawer->template_ = defaultTemplate;
    drawer->container = defaultContainer;
    // The rows cover the edge cases: a kind listed twice, where the first row must win, rows with
    // a template but no container, and a row with a container but no template.
    drawer->missionTypeDrawerPairs = {
        {"CollectLocationItemsQuestCondition", collectTemplate, collectContainer},
        {"KillEnemiesQuestCondition", killTemplate, nullptr},
        {"KillEnemiesQuestCondition", collectTemplate, nullptr},
        {"BiteVictimsQuestCondition", nullptr, collectContainer}};
    // A null `expected` means that no usable template was found and the drawer's default one
    // applies. `container` is the final answer of ContainerForTarget, so a null there is expected
    // literally.
    struct Case {
        const char* what;
        LocationQuestInfo quest;
        MissionEntry* expected;
        Engine::Transform* container;
    };
    const Case cases[] = {
        {"its own kind", WithKind("a", "CollectLocationItemsQuestCondition"), collectTemplate,
         collectContainer},
        {"the first pair of a kind", WithKind("b", "KillEnemiesQuestCondition"), killTemplate, nullptr},
        {"missions sharing a kind",
         WithKind("c", "CompleteQuestsCondition", {"KillEnemiesQuestCondition", "KillEnemiesQuestCondition"}),
         killTemplate, nullptr},
        {"missions of mixed kinds keep the quest's",
         WithKind("d", "CollectLocationItemsQuestCondition",
                  {"KillEnemiesQuestCondition", "BiteVictimsQuestCondition"}),
         collectTemplate, collectContainer},
        {"a pair without a template gives the default", WithKind("e", "BiteVictimsQuestCondition"), nullptr,
         defaultContainer},
        {"the kind is compared exactly", WithKind("f", "killenemiesquestcondition"), nullptr,
         defaultContainer},
        {"no pair", WithKind("g", "WinPvPQuestCondition"), nullptr, defaultContainer},
    };
    for (const auto& c : cases) {
        const auto* pair = drawer->PairFor(c.quest);
        // A missing pair and a pair with an empty prefab both read as null here, so the case holds
        // whichever of the two PairFor gives.
        EXPECT_EQ(pair ? pair->MissionEntryPrefab.Get() : nullptr, c.expected) << c.what;
        const Core::UI::Drawers::DrawerTarget target(std::make_shared<LocationQuestInfo>(c.quest));
        EXPECT_EQ(drawer->PrefabForTarget(target), c.expected ? c.expected : defaultTemplate) << c.what;
        // Template and container go together. The kill row has a template and no container, and
        // the answer stays null instead of falling back to the default container. The bite row has
        // a container but no template, and its container is passed over for the default one.
        EXPECT_EQ(drawer->ContainerForTarget(target), c.container) << c.what;
    }
}

TEST_F(LocationIncompleteMissionsDrawerTest, AnItemThatIsNotAQuestFailsTheTemplateChoice) {
    auto* drawer = Engine::GameObject::Create<Engine::RectTransform>("Missions")
                       ->AddComponent<LocationIncompleteMissionsDrawer>();
    // The target holds a string where the drawer expects a LocationQuestInfo. Both choices must
    // report the wrong type by throwing std::bad_cast and not quietly hand out the default
    // template or container.
    const Core::UI::Drawers::DrawerTarget notAQuest(std::make_shared<std::string>("quest"));
    EXPECT_THROW(drawer->PrefabForTarget(notAQuest), std::bad_cast);
    EXPECT_THROW(drawer->ContainerForTarget(notAQuest), std::bad_cast);
}

// A run of an hour of the location that began `ago` before the clock's now.
std::shared_ptr<LocationScenario> HourRun(const std::string& locationId,
                                          Meta::NetworkManager::ServerTime& clock,
                                          Meta::NetworkManager::ServerTime::TimeSpan ago,
                                          std::vector<Gameplay::Items::InventoryItemPair> rewards) {
    // The remaining time of the run is one hour minus `ago`: 20 minutes ago leaves 40 minutes, and
    // 90 minutes ago means the run ended 30 minutes earlier. The start is taken from the same
    // clock that is handed to the scenario, so both sides measure against one time.
    GameShared::Location::Data::ScenarioLocationDto dto;
    dto.LocationStaticId = locationId;
    dto.ScenarioId = "sc_" + locationId;
    dto.CreatedAt = std::chrono::time_point_cast<Meta::NetworkManager::ServerTime::TimeSpan>(
        clock.CurrentServerTime() - ago);
    return std::make_shared<LocationScenario>(dto, std::chrono::hours(1), std::move(rewards), clock);
}

class PopupModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock must be set before Scenario or Window is called, because both compute their
        // times from its current value.
        clock.SetTime(std::chrono::time_point_cast<Meta::NetworkManager::ServerTime::TimeSpan>(
            std::chrono::system_clock::now()));
    }
    // A run of an hour that began `ago` before now, rewarding 5 blood drops.
    std::shared_ptr<LocationScenario> Scenario(std::chrono::minutes ago) {
        return HourRun("event", clock, ago, {{"currency_blooddrop", 5}});
    }
    // The window opened an hour ago and closes `left` from now. Both ends come from one reading of
    // the clock, so its length is exactly one hour plus `left`.
    std::shared_ptr<TemporaryLocationState> Window(std::chrono::minutes left) {
        const auto now = clock.CurrentServerTime();
        return std::make_shared<TemporaryLocationState>("temp", now - std::chrono::hours(1), now + left,
                                                        clock);
    }

    Meta::NetworkManager::ServerTime clock;
};

TEST_F(PopupModelsTest, RewardsAndTimeComeFromTheScenarioElseTheTemporaryWindowElseNothing) {
    // Both sources are given and disagree on purpose: the scenario has 40 minutes left and the
    // window 5. A result near 2,400,000 ms shows that the scenario takes precedence. The tolerance
    // of 2,000 ms leaves room for time that passes before the read.
    const LocationCompletePopupViewModel withScenario("event", Scenario(std::chrono::minutes(20)),
                                                      Window(std::chrono::minutes(5)), {Mission("a")},
                                                      nullptr, nullptr);
    // The size is asserted first because the next line indexes the list, which would be out of
    // bounds if it were empty.
    ASSERT_EQ(withScenario.Rewards().size(), 1u);
    EXPECT_EQ(withScenario.Rewards()[0].Id(), "currency_blooddrop");
    EXPECT_NEAR(static_cast<double>(withScenario.Time().count()), 40.0 * 60'000, 2'000);

    // Without a scenario the window supplies the time, 5 minutes or 300,000 ms, but no rewards,
    // since those come from the scenario alone.
    const LocationIncompletePopupViewModel withWindow("temp", nullptr, Window(std::chrono::minutes(5)), {},
                                                      nullptr, "", "", "");
    EXPECT_TRUE(withWindow.Rewards().empty());
    EXPECT_NEAR(static_cast<double>(withWindow.Time().count()), 5.0 * 60'000, 2'000);

    // With neither source the model must still answer: an empty reward list and a time of zero.
    const LocationCompletePopupViewModel bare("story", nullptr, nullptr, {}, nullptr, nullptr);
    EXPECT_TRUE(bare.Rewards().empty());
    EXPECT_EQ(bare.Time(), Ms::zero());
}

// The first click on complete uses up both callbacks. The second click and the later close
// therefore find nothing to run, so a double click cannot finish the location twice or report it
// as closed as well.
TEST_F(PopupModelsTest, CompletingRunsOnlyTheCompleteCallbackAndOnlyOnce) {
    int completed = 0;
    int closed = 0;
    LocationCompletePopupViewModel model(
        "story", nullptr, nullptr, {Mission("b"), Mission("a", true)}, [&] { ++completed; },
        [&] { ++closed; });
    // The view model has already sorted its missions when it is built: the collect mission "a" was
    // passed second and comes out first.
    EXPECT_EQ(Ids(model.Missions()), (std::vector<std::string>{"a", "b"}));
    model.ProcessClickComplete();
    model.ProcessClickComplete();
    model.ProcessClickClose();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(closed, 0) << "completing drops the close callback too";
}

// The decision rests on the state at opening. A run begun 10 minutes ago has 50 minutes left and
// gets the check, one begun 90 minutes ago is already over and does not, and a temporary window
// does not either, although it has 5 minutes left.
TEST_F(PopupModelsTest, TheTimerEndReopensAsExpiryOnlyForAnEventRunOpenedWithTimeLeft) {
    struct Case {
        const char* what;
        std::shared_ptr<LocationScenario> scenario;
        std::shared_ptr<TemporaryLocationState> window;
        bool checks;
    };
    const Case cases[] = {
        {"event run with time left", Scenario(std::chrono::minutes(10)), nullptr, true},
        {"event run already over", Scenario(std::chrono::minutes(90)), nullptr, false},
        {"temporary location", nullptr, Window(std::chrono::minutes(5)), false},
    };
    for (const auto& c : cases) {
        int checks = 0;
        LocationIncompletePopupViewModel model("x", c.scenario, c.window, {}, nullptr, "", "", "");
        model.SetExpiredCheck([&] { ++checks; });
        // The timer's end is reported by hand, so the rule is tested without a view, a timer or
        // any waiting.
        model.OnTimeExpired();
        EXPECT_EQ(checks, c.checks ? 1 : 0) << c.what;
    }
}

class RewardCounterTest : public UITests::UIManagerFixture {
protected:
    // Wires up the counter by hand with a text and an animator, which the tests read back. The
    // text sits on a child object, the animator on the counter's own object.
    LocationEventCompleteAnimation* MakeCounter() {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("EventComplete");
        auto* counter = object->AddComponent<LocationEventCompleteAnimation>();
        counter->bloodRewardText =
            Engine::GameObject::Create<Engine::RectTransform>("Text", object->GetTransform())
                ->AddComponent<Engine::Text>();
        counter->bloodRewardAnimator = object->AddComponent<Engine::Animator>();
        // The bool parameter is declared here because no animator controller supplies it, and the
        // tests read the counting state through it.
        counter->bloodRewardAnimator->AddParameter(LocationEventCompleteAnimation::IsCalculatingBool,
                                                   Engine::AnimatorControllerParameterType::Bool);
        return counter;
    }
};

TEST_F(RewardCounterTest, CountsBloodWhenThereIsSomeElseGloryUpOverItsDuration) {
    struct Case {
        std::int32_t blood, glory;
        const char* halfway;
        const char* end;
    };
    // Without blood the glory of 12 is counted, so halfway shows +6. With 5 blood the glory is
    // ignored, and halfway stands at 2.5, which is shown as the whole number +2.
    const Case cases[] = {{0, 12, "+6", "+12"}, {5, 12, "+2", "+5"}};
    for (const auto& c : cases) {
        auto* counter = MakeCounter();
        // This frame passes before the count begins, so its 0.05 s is not part of the measured
        // duration.
        Frames(1, 0.05f);
        counter->SetRewardCount(c.blood, c.glory);
        EXPECT_TRUE(counter->bloodRewardAnimator->GetBool(LocationEventCompleteAnimation::IsCalculatingBool));
        // Two steps of 0.425 s make 0.85 s: the first lands in the middle of the count and the
        // second on its end. Changing the counter's default duration means changing these steps
        // too.
        Frames(1, 0.425f);
        EXPECT_EQ(counter->bloodRewardText->GetText(), c.halfway) << c.blood << "/" << c.glory;
        EXPECT_TRUE(counter->IsCalculating());
        Frames(1, 0.425f);
        EXPECT_EQ(counter->bloodRewardText->GetText(), c.end);
        EXPECT_FALSE(counter->IsCalculating());
        EXPECT_FALSE(
            counter->bloodRewardAnimator->GetBool(LocationEventCompleteAnimation::IsCalculatingBool));
        // Another 1.5 s, longer than the whole count, shows that the number neither runs past its
        // end nor starts again.
        Frames(3, 0.5f);
        EXPECT_EQ(counter->bloodRewardText->GetText(), c.end) << "stays at the end";
        Engine::Object::Destroy(counter->GetGameObject());
    }
}

// With no duration there is no meaningful share of elapsed time to compute. The counter must stop
// after one frame, and the text then reads +0, not the full +12.
TEST_F(RewardCounterTest, AZeroDurationDividesNothingAndStopsAtOnce) {
    auto* counter = MakeCounter();
    counter->_calculatingRewardDuration = 0.0f;
    Frames(1, 0.05f);
    counter->SetRewardCount(0, 12);
    Frames(1, 0.05f);
    EXPECT_EQ(counter->bloodRewardText->GetText(), "+0");
    EXPECT_FALSE(counter->IsCalculating());
}

class LocationUIServiceTest : public UITests::UIManagerFixture {
protected:
    // The order matters. The base fixture comes first because `assets` and `ui` belong to it, the
    // elements are registered before anything asks for them, and the services exist before the
    // navigation panel is made through them. Entering the location comes last, as it steps frames.
    void SetUp() override {
        UIManagerFixture::SetUp();
        assets->RegisterElement<LocationCompletePopupView>(
            LocationCompletePopupView::DefaultId,
            [](LocationCompletePopupView& view) {
                // The view is built in code without a prefab, so the buttons that the tests click
                // have to be created and assigned here.
                view.createButton = Engine::GameObject::Create<Engine::RectTransform>(
                                        "Complete", view.GetGameObject()->GetTransform())
                                        ->AddComponent<Engine::Button>();
                view.closeButtons = {Engine::GameObject::Create<Engine::RectTransform>(
                                         "Close", view.GetGameObject()->GetTransform())
                                         ->AddComponent<Engine::Button>()};
            },
            Core::UI::UIElement::UiGroup::Popup);
        assets->RegisterElement<LocationIncompletePopupView>(
            LocationIncompletePopupView::DefaultId,
            [](LocationIncompletePopupView& view) {
                view.closeButtons = {Engine::GameObject::Create<Engine::RectTransform>(
                                         "Close", view.GetGameObject()->GetTransform())
                                         ->AddComponent<Engine::Button>()};
            },
            Core::UI::UIElement::UiGroup::Popup);
        assets->RegisterElement<Gameplay::Lobby::Navigation::NavigationPanel>(
            GameplayServices::NavigationPanelId,
            [](Gameplay::Lobby::Navigation::NavigationPanel& panel) {
                // The tests read the lock on the tab bar from this canvas group, so the panel
                // needs one.
                panel.canvasGroup = panel.GetGameObject()->AddComponent<Engine::CanvasGroup>();
            },
            Core::UI::UIElement::UiGroup::Game);
        GameplayServices::InitializeEmpty();
        navigation = GameplayServices::Instance()->InitNavigationPanel();
        ASSERT_NE(navigation, nullptr);
        // Enter returns an empty text on success, so a failure prints its reason. A fatal failure
        // in SetUp also keeps the test body from running.
        ASSERT_EQ(story.Enter([this] { Frames(1); }), "");
    }
    // Undoes SetUp in reverse: the services go first, while the UI of the base fixture still
    // exists.
    void TearDown() override {
        GameplayServices::Deinitialize();
        UIManagerFixture::TearDown();
    }

    // Returns null both when the element does not exist and when it is hidden, so a test can
    // assert with one call that a popup is not on screen.
    template <class TView>
    TView* Shown(const char* id) {
        auto* view = ui->GetUiElement<TView>(id, false);
        return view && view->IsVisible() ? view : nullptr;
    }

    // Must stay the first of these members: the two references below bind to its fields, and
    // `service` is built from `locations`. Members are initialised in the order of their
    // declaration.
    LocationHudTests::StoryLocation story;
    std::shared_ptr<LocationTests::FakeLocationEnvironment>& locationEnv = story.environment;
    std::shared_ptr<Gameplay::Location::LocationManager>& locations = story.manager;
    LocationUIService service{locations};
    // The callbacks append their names here, so one comparison checks which of them ran, how often
    // and in what order.
    std::vector<std::string> calls;
    Gameplay::Lobby::Navigation::NavigationPanel* navigation = nullptr;
};

TEST_F(LocationUIServiceTest, AllMainMissionsCompletedOpensTheCompletePopupWhoseButtonReportsCompletion) {
    // This side quest is not completed. If it counted, the incomplete popup would open, so the
    // test also shows that only main quests decide.
    auto side = Mission("side");
    side.IsMain = false;
    locationEnv->quests["story"] = {Mission("a", false, true), side, Mission("b", true, true)};
    // The arguments are, in order, the callback for completing, the one for closing, and the ones
    // run when the complete or the incomplete popup is shown.
    auto answer = service.ShowLocationCompletePopup(
        [&] { calls.push_back("completed"); }, [&] { calls.push_back("closed"); },
        [&] { calls.push_back("completed shown"); }, [&] { calls.push_back("incomplete shown"); });
    auto* view = Shown<LocationCompletePopupView>(LocationCompletePopupView::DefaultId);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Ids(view->Target()->Missions()), (std::vector<std::string>{"b", "a"})) << "main quests only";
    EXPECT_EQ(calls, (std::vector<std::string>{"completed shown"}));
    EXPECT_FALSE(navigation->canvasGroup->Interactable());
    // Frames alone must not finish the answer; it stays pending until the player clicks.
    Frames(2);
    EXPECT_FALSE(answer.IsCompleted());

    view->createButton->OnClick().Invoke();
    // A frame is stepped between the click and the checks, so the answer need not complete inside
    // the click itself.
    Frames(1);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(calls, (std::vector<std::string>{"completed shown", "completed"}));
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(navigation->canvasGroup->Interactable()) << "the finish goes on without the tab bar";
}

TEST_F(LocationUIServiceTest, AnOpenMissionOpensTheIncompletePopupWhoseCloseReportsClosing) {
    // One main mission that is still open is enough for the incomplete popup, even though "a" is
    // completed.
    locationEnv->quests["story"] = {Mission("a", false, true), Mission("b")};
    auto answer = service.ShowLocationCompletePopup([&] { calls.push_back("completed"); },
                                                    [&] { calls.push_back("closed"); }, nullptr,
                                                    [&] { calls.push_back("incomplete shown"); });
    EXPECT_EQ(Shown<LocationCompletePopupView>(LocationCompletePopupView::DefaultId), nullptr);
    auto* view = Shown<LocationIncompletePopupView>(LocationIncompletePopupView::DefaultId);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(navigation->canvasGroup->Interactable());
    Frames(2);
    view->closeButtons[0]->OnClick().Invoke();
    Frames(1);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(calls, (std::vector<std::string>{"incomplete shown", "closed"}));
    // Here the player stays in the location, so the tab bar must respond again, unlike after
    // completion.
    EXPECT_TRUE(navigation->canvasGroup->Interactable()) << "closing gives the tab bar back";
}

// An empty list has no open mission, so the condition that all are completed holds. The call also
// passes null for all four callbacks, which showing the popup must tolerate.
TEST_F(LocationUIServiceTest, ALocationWithoutMainMissionsCountsAsCompleted) {
    locationEnv->quests["story"] = {};
    auto answer = service.ShowLocationCompletePopup(nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(Shown<LocationCompletePopupView>(LocationCompletePopupView::DefaultId), nullptr);
    EXPECT_FALSE(answer.IsCompleted());
}

TEST_F(LocationUIServiceTest, TheManagerMakesItsOwnServiceWhichOpensThePopupsOfThatManager) {
    auto fresh = LocationTests::BareManager();
    // The service is held weakly because a shared pointer would keep it alive and the expiry check
    // below could not tell who owns it.
    std::weak_ptr<ILocationUIService> made = fresh->LocationUiService();
    ASSERT_FALSE(made.expired());
    fresh->Dispose();
    EXPECT_EQ(fresh->LocationUiService(), made.lock()) << "disposed with the manager, not replaced";
    // Dispose alone leaves the service in place; it goes away only when the last reference to the
    // manager does.
    fresh.reset();
    EXPECT_TRUE(made.expired()) << "the manager owns it";

    locationEnv->quests["story"] = {Mission("a", false, true), Mission("b")};
    // This goes through the manager's own service and not the fixture's `service`, to show that it
    // reads the missions of the manager it came from.
    auto answer = locations->LocationUiService()->ShowLocationCompletePopup(
        nullptr, [&] { calls.push_back("closed"); }, nullptr, nullptr);
    auto* view = Shown<LocationIncompletePopupView>(LocationIncompletePopupView::DefaultId);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Ids(view->Target()->Missions()), (std::vector<std::string>{"a", "b"}));
    Frames(2);
    view->closeButtons[0]->OnClick().Invoke();
    Frames(1);
    EXPECT_TRUE(answer.IsCompleted());
    EXPECT_EQ(calls, (std::vector<std::string>{"closed"}));
}

// A shown popup with a running timer is taken past its end, and the environment double records
// whether the expiry popup was asked for. The cases differ only in what supplies the time: a run
// with 2 s left, a run 60 s over, or a temporary window with 2 s left.
TEST_F(LocationUIServiceTest, TheTimerEndOfAnEventRunOpenedWithTimeLeftReplacesThePopupByTheExpiryOne) {
    using Gameplay::Location::Configuration::LocationConfig;
    // The story location becomes an event location whose run is over (the manager has none).
    const_cast<LocationConfig&>(*locations->CurrentLocationConfig()).locationType =
        LocationConfig::LocationAccessType::Event;
    auto& clock = locationEnv->network.clock;
    const auto scenario = [&clock](std::chrono::seconds left) {
        // Converts the time left into the start that HourRun expects. With 2 s left the run began
        // 59 min 58 s ago; with -60 s it began 61 minutes ago and is over.
        return HourRun("story", clock, std::chrono::hours(1) - left, {});
    };
    const auto now = clock.CurrentServerTime();
    struct Case {
        const char* what;
        std::shared_ptr<LocationScenario> run;
        std::shared_ptr<TemporaryLocationState> window;
        bool reopens;
    };
    const Case cases[] = {
        {"event run with time left", scenario(std::chrono::seconds(2)), nullptr, true},
        {"event run opened with no time left", scenario(std::chrono::seconds(-60)), nullptr, false},
        {"temporary window without a run", nullptr,
         std::make_shared<TemporaryLocationState>("story", now - std::chrono::hours(1),
                                                  now + std::chrono::seconds(2), clock),
         false},
    };
    // This id differs on purpose from the "a" in the popup's model. Finding "story_main" in the
    // expiry popup proves that its missions were fetched anew and not taken over from the old
    // popup.
    locationEnv->quests["story"] = {Mission("story_main")};
    // Passing true gets the view before any popup is shown, so that a timer can be attached to it
    // in time for the first case.
    auto* view = ui->GetUiElement<LocationIncompletePopupView>(LocationIncompletePopupView::DefaultId, true);
    view->activeTimer = view->GetGameObject()->AddComponent<::UI::UIElements::UITimer>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The record of an earlier case would otherwise count as a reopening in this one.
        locationEnv->incomplete.reset();
        auto model = std::make_shared<LocationIncompletePopupViewModel>(
            "story", c.run, c.window, std::vector<LocationQuestInfo>{Mission("a")}, nullptr, "", "", "");
        ASSERT_TRUE(
            LocationUIService::ShowIncompletePopup(LocationIncompletePopupView::DefaultId, model, locations));
        // 50 frames of 0.02 s make 1 s, which is still inside the 2 s of the timer.
        Frames(50, 0.02f);
        EXPECT_FALSE(locationEnv->incomplete.has_value()) << "not before the timer ends";
        // Another 2 s bring the total to 3 s, past the end of the timer with a second to spare.
        Frames(100, 0.02f);
        EXPECT_EQ(locationEnv->incomplete.has_value(), c.reopens);
        if (c.reopens) {
            EXPECT_EQ(locationEnv->incomplete->locationId, "story");
            EXPECT_EQ(locationEnv->incomplete->titleKey, "game/level_event_incompleted_time_title");
            EXPECT_EQ(Ids(locationEnv->incomplete->missions), (std::vector<std::string>{"story_main"}));
        }
        // All cases share one view, so it is hidden and given a frame before the next case shows
        // it again.
        ui->ViewHide<LocationIncompletePopupView>(LocationIncompletePopupView::DefaultId);
        Frames(1);
    }
}

TEST_F(LocationUIServiceTest, TheAppShowsTheExpiryPopupAtOnceWithItsTextsAndItsWayOut) {
    // All three dependencies are null, so showing this popup must work without them.
    Gameplay::Location::AppLocationEnvironment app(nullptr, nullptr, nullptr);
    int closed = 0;
    Gameplay::Location::ILocationScreensEnvironment::IncompletePopup popup;
    popup.screenId = LocationIncompletePopupView::DefaultId;
    popup.locationId = "story";
    popup.missions = {Mission("a"), Mission("b", true)};
    popup.titleKey = "game/level_event_incompleted_time_title";
    popup.textKey = "game/level_event_incompleted_time_text";
    popup.closeKey = "game/level_event_incompleted_time_close";
    popup.onClose = [&closed] { ++closed; };
    app.ShowLocationIncompletePopup(popup);
    auto* view = Shown<LocationIncompletePopupView>(LocationIncompletePopupView::DefaultId);
    ASSERT_NE(view, nullptr);
    // No translations here: the keys stand for their texts.
    EXPECT_EQ(view->Target()->TitleText, popup.titleKey);
    EXPECT_EQ(view->Target()->DescriptionText, popup.textKey);
    EXPECT_EQ(view->Target()->ButtonText, popup.closeKey);
    // The popup sorts its missions on this path too: the collect mission "b" moves ahead of "a".
    EXPECT_EQ(Ids(view->Target()->Missions()), (std::vector<std::string>{"b", "a"}));
    Frames(2);
    EXPECT_EQ(closed, 0);
    view->closeButtons[0]->OnClick().Invoke();
    Frames(1);
    EXPECT_EQ(closed, 1);

    // A screen that cannot be made must not trap the player in an expired location.
    popup.screenId = "NoSuchLocationPopupView";
    app.ShowLocationIncompletePopup(popup);
    // The count goes from 1 to 2 with no click and no frame in between, so the close callback runs
    // directly when the popup cannot be shown.
    EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace LocationPopupsTests
