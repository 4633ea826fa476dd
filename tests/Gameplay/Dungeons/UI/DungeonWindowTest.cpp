// The dungeon window over a dungeon service of doubles: the draw after a taken reward, the taps on the
// stations, the walk of the marker with its colouring, the input blocker of a routine, and the destination
// popup's health gate.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Dungeons/DungeonDoubles.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Dungeons/UI/DungeonLayouts.h"
#include "Gameplay/Dungeons/UI/DungeonPopup.h"
#include "Gameplay/Dungeons/UI/DungeonPopups.h"
#include "Gameplay/Dungeons/UI/DungeonScreensDouble.h"
#include "Gameplay/Tutorial/UI/TutorialPopup.h"
#include "Tasks/Task.h"
#include "UI/Doubles/UIManagerFixture.h"

namespace DungeonTests {
namespace {

using Gameplay::Dungeons::DungeonService;
using Gameplay::Dungeons::UI::DungeonDestinationPopupView;
using Gameplay::Dungeons::UI::DungeonDestinationPopupViewModel;
using Gameplay::Dungeons::UI::DungeonPopupView;
using Gameplay::Dungeons::UI::DungeonPopupViewModel;
using Gameplay::Tutorial::UI::TutorialPopupView;
using State = Gameplay::Dungeons::UI::DungeonStationsConnection::State;

// The crypt's five stations in a column 200 apart, linked both ways by straight lines.
std::shared_ptr<Gameplay::Dungeons::DungeonModuleConfig> MapConfig() {
    auto config = MakeModuleConfig();
    const std::vector<std::string> ids{"st_gate", "st_hall", "st_well", "st_door", "st_throne"};
    // Only the first scenario's own list is emptied; the shared stations and connections are
    // appended to whatever MakeModuleConfig put there.
    config->scenarios[0].stations.clear();
    // The ends get one link and the inner stations two: i = 0 links st_gate to st_hall, i = 1
    // links st_hall to st_gate and st_well.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::vector<std::string> links;
        if (i > 0) links.push_back(ids[i - 1]);
        if (i + 1 < ids.size()) links.push_back(ids[i + 1]);
        config->scenarios[0].stations.push_back({ids[i], links});
        config->stations.push_back(
            {ids[i], ids[i], "dungeon_arena", "BattlePosition_0", {0.0f, 200.0f * static_cast<float>(i)}});
        // One connection for each neighbouring pair, so five stations give four. For i = 2 it runs
        // from st_hall at y 200 to st_well at y 400, with the other two members of both points
        // left empty.
        if (i > 0)
            config->connections.push_back({ids[i - 1],
                                           ids[i],
                                           {{{0, 200.0f * static_cast<float>(i - 1), 0}, {}, {}},
                                            {{0, 200.0f * static_cast<float>(i), 0}, {}, {}}}});
    }
    return config;
}

// A test calls Started, then Open, then moves time on with Frames. Open hands `service` to the
// view model, so it has to come after Started; nothing moves between frames unless the test steps
// them.
class DungeonWindowTest : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        // The names given here are the ones Open, BlockerShown and the tests look the views up by,
        // so a rename has to be made in all of them.
        assets->RegisterElement<DungeonPopupView>("DungeonWindow",
                                                  &Gameplay::Dungeons::UI::DungeonLayouts::Window);
        assets->RegisterElement<TutorialPopupView>("TutorialPopupView", nullptr,
                                                   Core::UI::UIElement::UiGroup::Popup);
        assets->RegisterElement<DungeonDestinationPopupView>(
            "DungeonDestinationPopupView", &Gameplay::Dungeons::UI::DungeonLayouts::DestinationPopup,
            Core::UI::UIElement::UiGroup::Popup);
    }
    void TearDown() override {
        // A test that stopped before Started has no service, hence the check. The service goes
        // before the base fixture takes its own parts down.
        if (service) service->Dispose();
        service.reset();
        UIManagerFixture::TearDown();
    }

    // The service resolved with the crypt and those stations completed.
    DungeonService& Started(std::vector<std::string> completed) {
        auto client = MakeClientConfig();
        const auto module = MapConfig();
        // The client scenarios are derived from the module's, so both configs describe the same
        // links between stations.
        for (const auto& scenario : module->scenarios)
            client.Scenarios.push_back(std::make_shared<Gameplay::Dungeons::DungeonScenarioClientConfig>(
                scenario.GetClientConfig()));
        // The heights repeat the 200 spacing of MapConfig by index. The name becomes the station's
        // id, which lets a test recognise it in a text such as "English:dungeons/st_hall".
        for (std::size_t i = 0; i < client.Stations.size(); ++i) {
            client.Stations[i]->PositionY = 200.0f * static_cast<float>(i);
            client.Stations[i]->Name = client.Stations[i]->StaticId;
        }
        DungeonService::Dependencies d;
        d.environment = environment;
        d.screens = screens;
        d.statics = statics;
        d.moduleConfig = module;
        d.clientConfig = client;
        d.playerInfo = player;
        service = std::make_shared<DungeonService>(std::move(d));
        // The progress is in place before Initialize, so the service starts from these completed
        // stations.
        environment->dungeon = Dungeon("crypt", std::move(completed));
        service->Initialize().Forget();
        // Calls made while starting are dropped, so a test can compare the whole list with what
        // its own taps caused.
        environment->calls.clear();
        return *service;
    }
    DungeonPopupView* Open() {
        auto model = std::make_shared<DungeonPopupViewModel>(
            DungeonPopupViewModel::Context{service, screensEnvironment, screens});
        auto* view = ui->ViewShow<DungeonPopupView, DungeonPopupViewModel>("DungeonWindow", model);
        // Two steps, 0.2 s, pass before the test sees the window, so an animation begun by the
        // first draw is already under way.
        Frames(2);
        return view;
    }
    // A step is 0.1 s: Frames(10) is one second, and a 1.2 s leg of the marker's walk takes 12
    // steps.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Step(0.1f);
    }
    // A missing line fails the test without stopping it, and Unavailable is returned only to avoid
    // a null dereference. An expectation of Unavailable therefore cannot hide a missing line.
    static State Line(DungeonPopupView& view, const char* a, const char* b) {
        auto* line = view.dungeonView.Get()->Connections()->GetConnection(a, b);
        EXPECT_NE(line, nullptr) << a << " - " << b;
        return line ? line->CurrentState() : State::Unavailable;
    }
    // As with Line, a missing marker is reported as a failure and the zero vector lets the test
    // run on.
    static Engine::Vector3 MarkerPosition(DungeonPopupView& view, const char* id) {
        auto* marker = view.StationViewById(id);
        EXPECT_NE(marker, nullptr) << id;
        return marker ? marker->GetTransform()->Position() : Engine::Vector3{};
    }
    std::shared_ptr<Gameplay::Dungeons::DungeonStationClientConfig> Station(const std::string& id) const {
        for (const auto& station : service->Stations())
            if (station->StaticId == id) return station;
        // This failure does not stop the test either; the caller gets a null station.
        ADD_FAILURE() << "no station " << id;
        return nullptr;
    }
    bool BlockerShown() {
        // A routine's blocker and a real tutorial share this one popup, so the result tells that
        // the overlay is up, not who put it there. A popup that does not exist counts as not
        // shown.
        auto* blocker = ui->GetUiElement<TutorialPopupView>("TutorialPopupView", false);
        return blocker && blocker->IsVisible();
    }

    std::shared_ptr<GameShared::Static::Statics> statics = MakeStatics();
    std::shared_ptr<FakeDungeonEnvironment> environment = std::make_shared<FakeDungeonEnvironment>();
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
    std::shared_ptr<FakeScreensEnvironment> screensEnvironment = std::make_shared<FakeScreensEnvironment>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    // Null until Started fills it.
    std::shared_ptr<DungeonService> service;
};

TEST_F(DungeonWindowTest, ADrawAfterATakenRewardColoursTheReachedStationsLinesWithoutAWalk) {
    auto& dungeons = Started({"st_hall"});
    dungeons.RefreshCurrentStation();
    // The scene needs a station before the hall, as the line from there is the one to be coloured
    // in.
    ASSERT_NE(dungeons.PreviousStationConfig(), nullptr);
    // Set before Open, because the window's first draw is what uses the flag up; the check after
    // Open sees it cleared.
    dungeons.SetHaveToAnimateTransition(true);
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(dungeons.HaveToAnimateTransition());
    // Held back, the hall's lines show the look from before it was reached, behind the blocker.
    EXPECT_EQ(Line(*view, "st_gate", "st_hall"), State::Available);
    // The hall is completed, so this line would be Available if the draw did not hold the old look
    // back.
    EXPECT_EQ(Line(*view, "st_hall", "st_well"), State::Unavailable);
    EXPECT_TRUE(BlockerShown());
    // Three seconds, enough for the colouring to end and the blocker to go.
    Frames(30);
    EXPECT_EQ(Line(*view, "st_gate", "st_hall"), State::Complete);
    EXPECT_EQ(Line(*view, "st_hall", "st_well"), State::Available);
    // The well has not been reached, so the line beyond it stays closed.
    EXPECT_EQ(Line(*view, "st_well", "st_door"), State::Unavailable);
    EXPECT_EQ(view->playerMark.Get()->Position(), MarkerPosition(*view, "st_hall"));
    EXPECT_FALSE(BlockerShown());

    // Without the flag a draw plays nothing: the lines show their states at once.
    view->Redraw();
    // No frame is stepped after Redraw, so a colouring that had started would still show the old
    // states here.
    EXPECT_EQ(Line(*view, "st_gate", "st_hall"), State::Complete);
    EXPECT_EQ(Line(*view, "st_hall", "st_well"), State::Available);
    EXPECT_FALSE(BlockerShown());
}

TEST_F(DungeonWindowTest, TheMarkerWalksOverReachedStationsColouringEachLineThenTheBattleStarts) {
    auto& dungeons = Started({"st_hall", "st_well"});
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    // The marker opens on the furthest completed station, not on the start.
    EXPECT_EQ(view->playerMark.Get()->Position(), MarkerPosition(*view, "st_well"));
    EXPECT_EQ(Line(*view, "st_well", "st_door"), State::Available);
    int moves = 0;
    bool arrived = false;
    // The walk is told to begin at st_gate although the marker stands at st_well, which makes it
    // cross gate to hall, hall to well and well to door. The callbacks hold references to this
    // test's locals, so the walk has to finish before the test returns.
    view->PlayStationTransition(
            view->CurrentScenarioConfig()->Stations, view->AvailableStations(), false, "st_gate", "st_door",
            [&] { ++moves; }, [&] { arrived = true; }, true, {})
        .Forget();
    EXPECT_TRUE(BlockerShown());
    // Three legs of 1.2 s; the completed ones stay complete, the open one is coloured in.
    Frames(10);
    // One second in, the marker is still on its first 1.2 s leg, and the last line keeps its look
    // until the marker gets there.
    EXPECT_FALSE(arrived);
    EXPECT_EQ(Line(*view, "st_well", "st_door"), State::Available);
    // Fifty steps make 5 s in total, past the 3.6 s of the three legs.
    Frames(40);
    EXPECT_TRUE(arrived);
    // 3.6 s in steps of 0.1 s is 36 steps, with at least one move reported for each.
    EXPECT_GE(moves, 36);
    EXPECT_EQ(Line(*view, "st_gate", "st_hall"), State::Complete);
    EXPECT_EQ(Line(*view, "st_well", "st_door"), State::Complete);
    EXPECT_EQ(view->playerMark.Get()->Position(), MarkerPosition(*view, "st_door"));
    EXPECT_FALSE(BlockerShown());
    (void)dungeons;
}

TEST_F(DungeonWindowTest, ATapGoesByTheStationsKindAndTheBattleWaitsForHealthAndTheRoomsLeave) {
    Started({"st_hall"});
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    // The start and a completed station do nothing; a station no reached one links to explains itself.
    view->OnStationClicked(Station("st_gate"));
    view->OnStationClicked(Station("st_hall"));
    view->OnStationClicked(Station("st_throne"));
    // The whole list is compared: of the three taps only the one on the throne may open a popup.
    EXPECT_EQ(screens->popups, std::vector<std::string>{"dungeons/info_station_unavailable_title"});
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(environment->calls, std::vector<std::string>{});

    // The well has an empty enemy list: it is walked to and claimed, no popup asked.
    environment->dungeon = Dungeon("crypt", {"st_hall", "st_well"});
    // The progress assigned just above already counts the well as completed, standing for the
    // server's state once the claim is through.
    view->OnStationClicked(Station("st_well"));
    EXPECT_TRUE(BlockerShown());
    // Three seconds cover the single 1.2 s leg from the hall to the well.
    Frames(30);
    // An assertion, since the next lines read the first two entries. The result has to be sent
    // before the reward is taken.
    ASSERT_GE(environment->calls.size(), 2u);
    EXPECT_EQ(environment->calls.front(), "SetDungeonStationResultCommand win 0 st_well 0 0");
    EXPECT_EQ(environment->calls.at(1), "TakeDungeonStationRewardCommand st_well");
    // The redraw after the claim colours the well's lines in behind a blocker of its own, which the
    // claim leaves up.
    EXPECT_TRUE(BlockerShown());
    Frames(30);
    EXPECT_EQ(Line(*view, "st_well", "st_door"), State::Available);
    EXPECT_EQ(Line(*view, "st_hall", "st_well"), State::Complete);
    EXPECT_FALSE(BlockerShown());
    // Null rather than hidden: the popup was never made in this test.
    EXPECT_EQ(ui->GetUiElement<DungeonDestinationPopupView>("DungeonDestinationPopupView", false), nullptr);
}

TEST_F(DungeonWindowTest, TheBattleButtonAsksForHealthFirstAndTheWalkWaitsForTheRoomToBeLeft) {
    // With nothing completed the marker is at the gate, and the hall is the first station that can
    // be fought for.
    Started({});
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    view->OnStationClicked(Station("st_hall"));
    Frames(1);
    auto* popup = ui->GetUiElement<DungeonDestinationPopupView>("DungeonDestinationPopupView", false);
    // Stops the test here when there is no popup, because everything below goes through this
    // pointer.
    ASSERT_TRUE(popup && popup->IsVisible());
    EXPECT_EQ(popup->stationName.Get()->GetText(), "English:dungeons/st_hall");
    struct Case {
        std::uint32_t health;
        std::int32_t blood;
        std::string call;
    };
    // A health of 20 equals the minimum and is still refused, so the battle needs more than the
    // minimum. Without blood drops the popup offers the store; with 3 of them it offers to
    // restore.
    const Case cases[] = {
        {20, 0, "RestoreHealthPopup store game/dungeon_dont_have_blood_description"},
        {5, 3, "RestoreHealthPopup restore game/dungeon_have_blood_description"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Emptied for each case so that the comparison sees this press alone.
        screensEnvironment->calls.clear();
        screensEnvironment->health = c.health;
        screensEnvironment->bloodDrops = c.blood;
        ASSERT_TRUE(popup->battleButton.Get()->Press());
        EXPECT_EQ(screensEnvironment->calls, std::vector<std::string>{c.call});
        // The popup has to stay open, as the next round presses the same button again.
        EXPECT_TRUE(popup->IsVisible());
    }
    // Healthy, the popup closes; a PvP match found for the player keeps the marker where it is.
    screensEnvironment->calls.clear();
    // The lowest health that passes with a minimum of 20.
    screensEnvironment->health = 21;
    screensEnvironment->leaveRoom = false;
    // Taken before the press, to show afterwards that the marker never set off.
    const auto start = view->playerMark.Get()->Position();
    ASSERT_TRUE(popup->battleButton.Get()->Press());
    Frames(30);
    EXPECT_FALSE(popup->IsVisible());
    // The leave is the only call: no health popup came up, and its refusal ended the routine
    // before the walk.
    EXPECT_EQ(screensEnvironment->calls, std::vector<std::string>{"TryLeaveCurrentRoom"});
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(view->playerMark.Get()->Position(), start);
    EXPECT_FALSE(service->InBattle());
}

TEST_F(DungeonWindowTest, ACancelledRoutineTakesDownItsOwnBlockerAndLeavesANewerOne) {
    Started({"st_hall"});
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    view->PlayStationTransition(view->CurrentScenarioConfig()->Stations, view->AvailableStations(), false,
                                "st_hall", "st_well", nullptr, nullptr, true,
                                view->DestroyCancellationToken())
        .Forget();
    ASSERT_TRUE(BlockerShown());
    // 0.3 s into a 1.2 s leg, so the walk is still running when the tutorial appears.
    Frames(3);
    // A real tutorial popup takes the overlay over; the walk's end must not hide it.
    auto tutorial = std::make_shared<Gameplay::Tutorial::UI::TutorialPopupViewModel>();
    ui->ViewShow<TutorialPopupView, Gameplay::Tutorial::UI::TutorialPopupViewModel>("TutorialPopupView",
                                                                                    tutorial);
    // By now 2.3 s have passed since the walk began, so its end is behind us and the overlay still
    // showing is the tutorial's.
    Frames(20);
    EXPECT_TRUE(BlockerShown());
    // Hidden by hand, so that the blocker seen in the second half can only come from the second
    // walk.
    ui->ViewHide<TutorialPopupView>("TutorialPopupView");
    Frames(2);
    ASSERT_FALSE(BlockerShown());

    // A walk cancelled on the way (the window draws again) takes its blocker down with it.
    Tasks::CancellationTokenSource source;
    view->PlayStationTransition(view->CurrentScenarioConfig()->Stations, view->AvailableStations(), false,
                                "st_hall", "st_well", nullptr, nullptr, true, source.Token())
        .Forget();
    Frames(3);
    ASSERT_TRUE(BlockerShown());
    source.Cancel();
    // Five steps, 0.5 s, since the walk began: too early for the marker to arrive, so it is the
    // cancellation that removed the blocker.
    Frames(2);
    EXPECT_FALSE(BlockerShown());
}

}  // namespace
}  // namespace DungeonTests
