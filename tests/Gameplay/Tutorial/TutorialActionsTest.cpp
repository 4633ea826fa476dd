/*
 * Plays tutorial actions against a UI built for each test and steps the engine by hand to see when
 * their tasks end. PlayTutorial returns a task; a test then closes the popup, presses a button,
 * cancels the token or lets time pass, and looks at the state of that task. Actions that poll
 * notice a change only in the next frame, so their tests step the runtime before they check. An
 * action given an executor shows its popup when the executor is refreshed, and one given null
 * shows it at once. Opened addresses pile up in SystemBrowser outside the fixture, which is why it
 * is reset around its uses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/MainThreadActionExecutor.h"
#include "Engine/SystemBrowser.h"
#include "Gameplay/Location/UI/RivuruvSense/RivuruvSenseTutorialPopup.h"
#include "Gameplay/Tutorial/Actions/TutorialActions.h"
#include "Gameplay/Tutorial/TutorialManager.h"
#include "Tasks/Cancellation.h"
#include "TutorialDoubles.h"
#include "UI/Doubles/ShippedUI.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace {

using namespace Gameplay::Tutorial;
using ::UI::UIElements::PopupHeaderIconType;
using ::UI::UIElements::Popups::DialogPopupView;
using ::UI::UIElements::Popups::DialogPopupViewModel;
using ::UI::UIElements::Popups::InfoPopupView;
using ::UI::UIElements::Popups::InfoPopupViewModel;

TEST(TutorialUrlTest, OnlyHttpsAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"https://t.me/rivuruv", true},   {"HTTPS://t.me/rivuruv", true},
        {"http://t.me/rivuruv", false},   {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},    {"https://", false},
        {"https://t.me/a b", false},      {"", false},
        {" https://t.me/rivuruv", false},
    };
    for (const auto& c : cases) {
        // Opened addresses add up across calls, so without this reset the second accepted row
        // would count two.
        Engine::SystemBrowser::Reset();
        // The return value and the browser have to agree: a refused address must also leave the
        // list of opened ones empty.
        EXPECT_EQ(ShowThanksForPlayingTutorialAction::OpenSecureUrl(c.address), c.opened) << c.address;
        EXPECT_EQ(Engine::SystemBrowser::OpenedUrls().size(), c.opened ? 1u : 0u) << c.address;
    }
    Engine::SystemBrowser::Reset();
}

// Public: the tables of cases make their actions through it.
class TutorialActionsTest : public CoreTests::EngineFixture {
public:
    // The base goes first, because the UI is built on the runtime it prepares. TearDown runs the
    // other way round, so the UI is gone before the base shuts down.
    void SetUp() override {
        EngineFixture::SetUp();
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
        Engine::SystemBrowser::Reset();
    }
    void TearDown() override {
        Engine::SystemBrowser::Reset();
        shipped.reset();
        EngineFixture::TearDown();
    }
    // A frame lasts 0.1 s, so 10 frames make one second of engine time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Step(0.1f);
    }
    // The false argument asks only for an element that already exists, so the lookup does not
    // create the popup it is looking for. Null therefore means either never made or made but
    // hidden.
    template <class TView>
    TView* Visible(const std::string& id) const {
        auto* view = shipped->ui->GetUiElement<TView>(id, false);
        return view != nullptr && view->IsVisible() ? view : nullptr;
    }

    std::unique_ptr<UITests::ShippedUI> shipped;
    // Advanced by hand with Refresh, which lets a test look at the state before a queued popup is
    // shown.
    Core::MainThreadActionExecutor executor;
};

TEST_F(TutorialActionsTest, InfoPopupTutorialsShowOnTheExecutorsTurnAndEndWhenClosed) {
    struct Case {
        const char* name;
        // A factory instead of a finished action, so that each row builds its action from the
        // fixture's UI and executor and can tie a callback to the row's own order list.
        std::function<std::shared_ptr<ITutorialAction>(TutorialActionsTest&, std::vector<std::string>&)> make;
        const char* title;
        PopupHeaderIconType icon;
        std::vector<std::string> finished;
    };
    const std::vector<Case> cases = {
        {"event locations, with a callback",
         [](TutorialActionsTest& t, std::vector<std::string>& order) {
             return std::make_shared<ShowEventLocationsUnlockTutorialAction>(
                 t.shipped->ui, &t.executor, [&order] { order.push_back("callback"); });
         },
         "popup/event_locations_unlock_title",
         PopupHeaderIconType::Info,
         {"callback"}},
        {"event locations, without a callback",
         [](TutorialActionsTest& t, std::vector<std::string>&) {
             return std::make_shared<ShowEventLocationsUnlockTutorialAction>(t.shipped->ui, &t.executor,
                                                                             nullptr);
         },
         "popup/event_locations_unlock_title",
         PopupHeaderIconType::Info,
         {}},
        {"alliances",
         [](TutorialActionsTest& t, std::vector<std::string>&) {
             return std::make_shared<ShowUnionsInfoTutorialAction>(t.shipped->ui, &t.executor);
         },
         "tomb/info_aliances_title",
         PopupHeaderIconType::Alliances,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the action, because the callback keeps a reference to it.
        std::vector<std::string> order;
        auto action = c.make(*this, order);
        auto play = action->PlayTutorial({});
        EXPECT_EQ(Visible<InfoPopupView>("InfoPopup"), nullptr) << "waits for the executor";
        ASSERT_EQ(executor.PendingCount(), 1u);
        executor.Refresh(0.0f);
        auto* popup = Visible<InfoPopupView>("InfoPopup");
        ASSERT_NE(popup, nullptr);
        auto model = popup->Target();
        ASSERT_TRUE(model);
        EXPECT_EQ(model->Title, c.title);
        EXPECT_EQ(model->IconType, c.icon);
        EXPECT_EQ(model->Width, 1000);
        EXPECT_TRUE(model->CloseOnBackground);
        EXPECT_FALSE(model->IsTitleLocalized);
        Frames(3);
        EXPECT_FALSE(play.IsCompleted());
        // Closing alone does not end the task; the action sees it in the next frame, hence the
        // single step.
        popup->ProcessClickClose();
        Frames(1);
        EXPECT_TRUE(play.IsCompleted());
        // A row with a callback expects exactly one entry, so running it twice would fail as well
        // as not running it.
        EXPECT_EQ(order, c.finished);
    }
}

TEST_F(TutorialActionsTest, APollingTutorialStopsWaitingOnCancellationAndLeavesItsPopup) {
    Tasks::CancellationTokenSource source;
    ShowUnionsInfoTutorialAction action(shipped->ui, nullptr);
    auto play = action.PlayTutorial(source.Token());
    ASSERT_NE(Visible<InfoPopupView>("InfoPopup"), nullptr) << "no executor: shown at once";
    Frames(2);
    EXPECT_FALSE(play.IsCompleted());
    // Cancelling ends only the waiting. The task completes normally in the next frame, without a
    // fault, and the popup stays on screen for the player to close.
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FALSE(play.IsFaulted());
    EXPECT_NE(Visible<InfoPopupView>("InfoPopup"), nullptr);
}

TEST_F(TutorialActionsTest, ThanksForPlayingOpensOnlyASecureChannelAndEndsOnEitherButton) {
    struct Case {
        const char* name;
        std::string url;
        bool pressYes;
        std::vector<std::string> opened;
        int stores;
    };
    // The no button leads to the channel and the yes button to the store. In the plain http row
    // the address is refused and nothing opens, yet the tutorial still has to end.
    const std::vector<Case> cases = {
        {"channel", "https://t.me/rivuruv", false, {"https://t.me/rivuruv"}, 0},
        {"channel over plain http", "http://t.me/rivuruv", false, {}, 0},
        {"store", "https://t.me/rivuruv", true, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SystemBrowser::Reset();
        int stores = 0;
        // The address comes through a function, which holds its own copy of the row's text; the
        // second function only counts visits to the store.
        ShowThanksForPlayingTutorialAction action(
            shipped->ui, nullptr, [url = c.url] { return url; }, [&stores] { ++stores; });
        auto play = action.PlayTutorial({});
        auto* popup = Visible<DialogPopupView>(ShowThanksForPlayingTutorialAction::ViewId);
        ASSERT_NE(popup, nullptr);
        auto model = popup->Target();
        EXPECT_EQ(model->title, "game/dialog_thank_for_playing_title");
        EXPECT_EQ(model->noText, "game/thanks_for_playing_telegram");
        EXPECT_TRUE(model->visibleYesButton && model->visibleNoButton);
        if (c.pressYes)
            model->ProcessClickYes();
        else
            model->ProcessClickNo();
        Frames(1);
        EXPECT_TRUE(play.IsCompleted()) << "a button answer ends the tutorial";
        EXPECT_EQ(Engine::SystemBrowser::OpenedUrls(), c.opened);
        EXPECT_EQ(stores, c.stores);
    }
}

TEST_F(TutorialActionsTest, TimeDelayWaitsItsFullSpanThroughACancellation) {
    Tasks::CancellationTokenSource source;
    // The span is in milliseconds: 3000 is 30 frames of 0.1 s. The cancellation comes after 10
    // frames, and 19 more reach 2.9 s with the task still open. The last two go to 3.1 s, one
    // frame beyond the limit, so rounding in the summed steps does not matter.
    TimeDelayTutorialAction action(3000);
    auto play = action.PlayTutorial(source.Token());
    Frames(10);
    source.Cancel();
    Frames(19);
    EXPECT_FALSE(play.IsCompleted()) << "2.9 s";
    Frames(2);
    EXPECT_TRUE(play.IsCompleted());
    // The earlier cancellation leaves no trace in the result either: the task ends as completed,
    // not as cancelled.
    EXPECT_FALSE(play.IsCanceled());
}

TEST_F(TutorialActionsTest, ThePanelOfAPopupNeverMadeCompletesAtOnceAndTheManagerMarksIt) {
    // A popup action over the info popup, which nothing has made yet.
    class InfoPopupPanelAction final
        : public IPopupPanelTutorialAction<Gameplay::Tutorial::UI::ITutorialPanel, InfoPopupView> {
    public:
        using IPopupPanelTutorialAction::IPopupPanelTutorialAction;
        std::string PopupId() const override { return "InfoPopup"; }
        Gameplay::Tutorial::UI::ITutorialPanel* GetTutorialPanel(InfoPopupView&) override {
            // Counts the requests for a panel, so the test can prove that there were none.
            ++asked;
            return nullptr;
        }
        int asked = 0;
    };
    auto dialogs = std::make_shared<TutorialTests::DialogManagerDouble>();
    TutorialManager manager(TutorialTests::ManagerDependencies(dialogs, shipped->ui));
    auto action = std::make_shared<InfoPopupPanelAction>(shipped->ui);
    // With no popup to work on, the action ends without waiting for a frame. The manager treats
    // that as a tutorial that was played: it answers true and sets the variable to 1.
    auto run = manager.TryShowTutorialAction("map_popup", action, false);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());
    EXPECT_EQ(action->asked, 0) << "nothing is made to be asked";
    // The action's own lookup must not have created the popup as a side effect.
    EXPECT_EQ(shipped->ui->GetUiElement<InfoPopupView>("InfoPopup", false), nullptr);
    EXPECT_TRUE(dialogs->CompareGlobalVariable("map_popup", 1));
}

TEST_F(TutorialActionsTest, TheSenseTutorialEndsWhenItsPopupCloses) {
    ShowRivuruvSenseTutorialAction action(shipped->ui);
    auto play = action.PlayTutorial({});
    auto* popup = Visible<Gameplay::Location::UI::RivuruvSenseTutorialPopupView>(
        Gameplay::Location::UI::RivuruvSenseTutorialPopupView::Id);
    ASSERT_NE(popup, nullptr);
    Frames(2);
    EXPECT_FALSE(play.IsCompleted());
    // Unlike the info popups above, this one completes its task within the close call, so no frame
    // is stepped before the check.
    popup->ProcessClickClose();
    EXPECT_TRUE(play.IsCompleted());
}

}  // namespace
