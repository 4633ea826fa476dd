// The shipped profile popup and its info page: the base-window part, the online marks, the avatar, the
// copy button, the interaction panel's buttons and timer, and the page closing after an invitation.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Engine/Sprite.h"
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"
#include "Gameplay/Lobby/Profile/Interactions/RivuruvInteractions.h"
#include "Gameplay/Lobby/Profile/ProfileDoubles.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace ProfileTests {
namespace {

using Gameplay::Lobby::Profile::OnlineStatus;
using Gameplay::Lobby::Profile::RivuruvInfoPopupView;
using Gameplay::Lobby::Profile::RivuruvProfilePopupView;
using Gameplay::Lobby::Profile::RivuruvProfilePopupViewModel;
using Gameplay::Lobby::Profile::Interactions::RivuruvInteractionsView;
using Action = Gameplay::Lobby::Profile::RivuruvInteractionsActionType;
using GameShared::Config::DeckType;
using namespace std::chrono_literals;

// Shows the shipped popup through the real UI with doubles behind its models. A test adjusts the
// doubles or the record, calls Open, and then presses buttons on the view or raises events. It
// checks both what the view shows and what the doubles have recorded.
class RivuruvProfilePopupViewTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        record.RivuruvId = 4242;
        record.Name = "Mara";
        record.AvatarId = "mara-face";
        record.Sect = GameShared::User::Data::RivuruvSect::Lyssa;
        // A PvP strategy must exist, because both the battle button and the accept button fail
        // without one.
        interactions->strategies = {{"Duel", DeckType::Pvp}};
    }

    // Builds a new model from the current record, shows the view and gives the UI two frames to
    // settle. What the view reads on opening must be set in the doubles before this call.
    RivuruvProfilePopupView* Open(Action action, OnlineStatus status) {
        auto model = std::make_shared<RivuruvProfilePopupViewModel>(
            RivuruvProfilePopupViewModel::Context{environment, interactions, unions, pages, screens},
            std::make_shared<const Gameplay::Lobby::Profile::Data::RivuruvProfileData>(record, nullptr),
            action, "Their duel", nullptr, status);
        // Kept so that a test can close the popup. A second Open overwrites it, so a test that
        // wants the first popup gone has to close it before opening another.
        popupModel = model;
        auto* view = shipped->ui->ViewShow<RivuruvProfilePopupView, RivuruvProfilePopupViewModel>(
            RivuruvProfilePopupViewModel::ViewId, model);
        Frames(2);
        return view;
    }
    // Looks the page up by name at each call and may give null, which is why one test checks the
    // result before using it.
    RivuruvInfoPopupView* InfoPage() {
        return shipped->ui->GetUiElement<RivuruvInfoPopupView>("RivuruvInfoPopupView", false);
    }
    // Goes through the info page without a check, so it may be called only once Open has shown the
    // popup.
    RivuruvInteractionsView* Panel() { return InfoPage()->interactionsView.Get(); }

    GameShared::User::Data::OtherRivuruvDto record;
    std::shared_ptr<ProfileEnvironmentDouble> environment = std::make_shared<ProfileEnvironmentDouble>();
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    std::shared_ptr<InteractionsEnvironmentDouble> interactions =
        std::make_shared<InteractionsEnvironmentDouble>();
    std::shared_ptr<UnionsDouble> unions = std::make_shared<UnionsDouble>();
    std::shared_ptr<PagesEnvironmentDouble> pages = std::make_shared<PagesEnvironmentDouble>();
    std::shared_ptr<RivuruvProfilePopupViewModel> popupModel;
};

TEST_F(RivuruvProfilePopupViewTest, TheMarksFollowTheOnlineStatusAndTheHeaderShowsIdAndName) {
    struct Case {
        OnlineStatus status;
        bool online, offline;
    };
    // None is a state of its own: with an unknown status neither mark is shown, not the offline
    // one.
    for (const auto& c : {Case{OnlineStatus::None, false, false}, Case{OnlineStatus::Online, true, false},
                          Case{OnlineStatus::Offline, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.status));
        auto* view = Open(Action::None, c.status);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Active(view->onlineObjects[0]), c.online);
        EXPECT_EQ(Active(view->offlineObjects[0]), c.offline);
        EXPECT_TRUE(Active(view->baseWindowObjects[0]));
        EXPECT_FALSE(Active(view->playerAvatarDrawer));
        EXPECT_EQ(view->titleText->GetText(), "name:Mara");
        EXPECT_EQ(view->playerIdText->ShownText(), "ID: 4242");
        // Each row opens the popup anew, so the previous one is closed and given time to go before
        // the next Open.
        popupModel->ProcessClickClose();
        Frames(2);
    }
}

TEST_F(RivuruvProfilePopupViewTest, AMissingAvatarKeepsTheDefaultPhotoAndAFoundOneReplacesIt) {
    // No picture is set in the environment yet. The avatar is still requested by its id, but
    // nothing comes back, so the default photo stays.
    auto* view = Open(Action::None, OnlineStatus::None);
    EXPECT_EQ(environment->imageRequests, std::vector<std::string>{"mara-face"});
    EXPECT_TRUE(Active(view->defaultPhoto));
    EXPECT_FALSE(Active(view->customPhoto));
    popupModel->ProcessClickClose();
    Frames(2);

    // The first popup is already closed, and the picture must be in place before the second Open
    // asks for it.
    environment->picture =
        std::make_shared<Engine::Sprite>("face", Engine::Rect{0, 0, 4, 4}, Engine::Vector2{});
    view = Open(Action::None, OnlineStatus::None);
    EXPECT_FALSE(Active(view->defaultPhoto));
    EXPECT_TRUE(Active(view->customPhoto));
    // Compares the pointers: the view shows the very sprite the environment supplied.
    EXPECT_EQ(view->customPhoto->GetSprite(), environment->picture);
}

TEST_F(RivuruvProfilePopupViewTest, TheCopyButtonCopiesTheId) {
    auto* view = Open(Action::None, OnlineStatus::None);
    ASSERT_TRUE(view->copyIdButton->Press());
    EXPECT_EQ(environment->clipboard, std::vector<std::string>{"4242"});
    EXPECT_EQ(screens->toasts.size(), 1u);
}

TEST_F(RivuruvProfilePopupViewTest, TheInfoTabCarriesThePanelWhoseBattleButtonInvitesThroughTheDialog) {
    // The battle button needs the arena as well as a vampire with a sect; the fixture's record
    // supplies Lyssa.
    interactions->inArena = true;
    Open(Action::StartPvp, OnlineStatus::Online);
    auto* page = InfoPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsVisible());
    auto* panel = Panel();
    ASSERT_TRUE(Active(panel->GetGameObject()));
    EXPECT_TRUE(Active(panel->battleButton));
    EXPECT_FALSE(Active(panel->pvpInvitationPanel));
    EXPECT_FALSE(Active(panel->unionButton));

    ASSERT_TRUE(panel->battleButton->Press());
    // The dialog appears only after the avatar load, so the press alone is not enough and a frame
    // has to pass.
    Frames(1);
    ASSERT_EQ(interactions->dialogs.size(), 1u);
    // Yes sends the invitation to the environment, which only records it here. The page goes on a
    // separate event, which the test raises by hand below.
    interactions->dialogs[0]->ProcessClickYes();
    EXPECT_EQ(interactions->invites, (std::vector<std::pair<std::int64_t, std::string>>{{4242, "Duel"}}));

    // The rooms report the attempt (sent or refused alike): the page goes, and the popup with it.
    interactions->sendPvpInvite.Invoke();
    Frames(2);
    EXPECT_FALSE(page->IsVisible());
    // With its page gone the popup has no active tab left.
    EXPECT_FALSE(popupModel->ActiveTab());
}

TEST_F(RivuruvProfilePopupViewTest, AnInvitationOffersOnlyAcceptAndDeclineAndAcceptStartsTheFight) {
    interactions->inArena = true;
    Open(Action::InvitePvp, OnlineStatus::Online);
    auto* panel = Panel();
    EXPECT_FALSE(Active(panel->battleButton));
    EXPECT_TRUE(Active(panel->pvpInvitationPanel));
    // Declining starts no fight, and the panel is still there afterwards, so the same test can go
    // on to press accept.
    ASSERT_TRUE(panel->declinePvpButton->Press());
    EXPECT_TRUE(interactions->starts.empty());
    ASSERT_TRUE(panel->acceptPvpButton->Press());
    // The accept also waits for the avatar, so the start is recorded only after a frame.
    Frames(1);
    EXPECT_EQ(
        interactions->starts,
        (std::vector<std::tuple<std::int64_t, std::string, std::string>>{{4242, "Duel", "Their duel"}}));
}

TEST_F(RivuruvProfilePopupViewTest, AnAcceptedInvitationsPopupGoesWithTheFightThatStartsOrTheRoomLeft) {
    // Nothing on the popup closes it after the accept: left up, it would hold the player's input in the
    // room he comes back to after the fight.
    using UI::uGUIManager::UICategory;
    // Each category is tried alone on a newly opened popup, because either event may come first
    // and must be enough by itself.
    for (const auto category : {UICategory::CloseOnBattleStart, UICategory::CloseOnLeftRoom}) {
        SCOPED_TRACE(static_cast<int>(category));
        interactions->inArena = true;
        auto* view = Open(Action::InvitePvp, OnlineStatus::Online);
        ASSERT_TRUE(Panel()->acceptPvpButton->Press());
        Frames(1);
        shipped->ui->RefreshBlockedByUI();
        // The popup must really be blocking input after the accept; otherwise the empty list at
        // the end would prove nothing.
        ASSERT_TRUE(shipped->ui->IsInputBlockedByUI());
        shipped->ui->HideCategories(category);
        Frames(2);
        EXPECT_FALSE(view->IsVisible());
        EXPECT_FALSE(InfoPage()->IsVisible());
        // Looks at the whole list and not just at this popup, so a blocker left behind by its page
        // would be found as well. The message prints the ids that remain.
        EXPECT_TRUE(shipped->ui->BlockingElementIds().empty())
            << testing::PrintToString(shipped->ui->BlockingElementIds());
    }
}

TEST_F(RivuruvProfilePopupViewTest, TheAllianceTimerCountsEverySecondAndStopsWithoutALimit) {
    // The fixture's vampire belongs to Lyssa, sect number 2, so this pair makes the request button
    // available.
    unions->requestable = {{4242, 2}};
    unions->timeLimited = true;
    // More than a day, so that the view is seen to show 26 hours and not a day and 2 hours.
    unions->wait = 26h + 2min + 3s;
    unions->current = 2;
    unions->max = 5;
    Open(Action::SendUnion, OnlineStatus::None);
    auto* panel = Panel();
    EXPECT_TRUE(Active(panel->unionButton));
    EXPECT_TRUE(Active(panel->unionLimitedGroup));
    EXPECT_FALSE(Active(panel->unionAvailableGroup));
    EXPECT_FALSE(Active(panel->noTimerObject));
    EXPECT_EQ(panel->timerText->GetText(), "26:02:03");
    EXPECT_EQ(panel->currentUnionsTexts[0]->GetText(), "2");
    EXPECT_EQ(panel->maxUnionsTexts[1]->GetText(), "5");
    // Opening the panel for an alliance asks for the tutorial exactly once.
    EXPECT_EQ(interactions->tutorials, 1);

    unions->wait = 5s;
    // Enough frames for more than a second. No event is raised, so the new text can come only from
    // the panel's own routine.
    Frames(51);
    EXPECT_EQ(panel->timerText->GetText(), "00:00:05") << "read again after a second";
    EXPECT_TRUE(panel->IsRefreshRunning());

    // The wait is over: the next pass empties the timer and, with no count limit either, ends.
    unions->timeLimited = false;
    // The routine has to run once more to notice that the limit is gone; it then clears the text,
    // swaps the groups and stops itself.
    Frames(51);
    EXPECT_EQ(panel->timerText->GetText(), "");
    EXPECT_TRUE(Active(panel->unionAvailableGroup));
    EXPECT_TRUE(Active(panel->noTimerObject));
    EXPECT_FALSE(panel->IsRefreshRunning());

    // A count limit without a wait keeps the routine following the alliances.
    unions->countLimited = true;
    // The checks follow without a frame, so the push must refresh the panel at once and start the
    // routine that had ended. The limited group is shown by the count limit alone, while the timer
    // stays empty because there is no wait.
    interactions->unionPush.Invoke();
    EXPECT_TRUE(Active(panel->unionLimitedGroup));
    EXPECT_TRUE(Active(panel->noTimerObject));
    EXPECT_TRUE(panel->IsRefreshRunning());

    // Closing the popup unbinds the panel: the routine stops and the alliances no longer reach it.
    const auto interactionsModel = panel->Target();
    // The model is taken from the panel before the popup closes, so that its subscription can
    // still be checked after the panel has let go of it.
    ASSERT_NE(interactionsModel, nullptr);
    // Establishes that the panel was subscribed while bound, so the false at the end is the effect
    // of closing.
    EXPECT_TRUE(interactionsModel->IsSubscribed());
    popupModel->ProcessClickClose();
    Frames(2);
    EXPECT_FALSE(panel->IsRefreshRunning());
    EXPECT_FALSE(interactionsModel->IsSubscribed());
}

}  // namespace
}  // namespace ProfileTests
