// The chat's screens on their shipped layouts: the HUD button's badge, hint and availability, the popup's
// newest lines, its reading of the room channel, the reply prefix and the validator's toast.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChatFixture.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Online/Chat/UI/ChatButtonPanel.h"
#include "Gameplay/Online/Chat/UI/ChatPopupView.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace ChatTests {
namespace {

using Gameplay::Online::Chat::IChatService;
using Gameplay::Online::Chat::UI::ChatButtonPanel;
using Gameplay::Online::Chat::UI::ChatMessageDrawer;
using Gameplay::Online::Chat::UI::ChatPopupView;
using Gameplay::Online::Chat::UI::ChatPopupViewModel;
using PanelState = ChatButtonPanel::State;

// Joins the chat rig to the shipped UI: popups that the service asks for are opened by the real UI
// manager, and the service is registered in GameplayServices so that UI code can look it up.
class ChatScreensTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        // Comes after the base SetUp, which provides the runtime and the shipped UI used below.
        rig = std::make_unique<ChatRig>(*runtime);
        ui = shipped->ui;
        rig->environment->showPopup = [this](std::shared_ptr<ChatPopupViewModel> model) {
            return ui->ViewShow<ChatPopupView, ChatPopupViewModel>(ChatPopupViewModel::ViewId,
                                                                   std::move(model));
        };
        Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
        Gameplay::GameplayFlow::GameplayServices::Instance()->Services().Register<IChatService>(rig->chat);
    }
    void TearDown() override {
        // The registry holds a share of the chat service, so it is emptied before the rig is
        // destroyed; the rig in turn goes before the base, whose runtime its destructor steps.
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        ui.reset();
        rig.reset();
        ShippedUIFixture::TearDown();
    }

    ChatButtonPanel* ShowPanel() {
        auto* panel = ui->GetUiElement<ChatButtonPanel>(ChatButtonPanel::Id, true);
        panel->Show();
        Frames(2);
        return panel;
    }
    ChatPopupView* OpenPopup() {
        rig->chat->OpenChatPopupView();
        Frames(2);
        return ui->GetUiElement<ChatPopupView>(ChatPopupViewModel::ViewId, false);
    }
    // Tells a hidden badge from a shown one, so a stale number in an inactive container cannot
    // pass for a visible count.
    static std::string Badge(const ChatButtonPanel& panel) {
        return panel._notifyContainer->ActiveSelf() ? panel._notifyCount->GetText() : "(hidden)";
    }
    std::string ToastText() {
        // The lookup can give null, and a toast that exists may be out of sight; both count as no
        // toast.
        auto* toast = ui->GetUiElement<UI::UIElements::Popups::ToastPopupView>("ToastPopup", false);
        return toast != nullptr && toast->IsVisible() ? toast->toastText->GetText() : "(no toast)";
    }
    // The drawn lines' texts from top to bottom, as the container orders its active children.
    static std::vector<std::string> DrawnTexts(const ChatPopupView& view) {
        std::vector<std::string> texts;
        auto* container = view._messagesCollectionDrawer->container.Get();
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            auto* child = container->GetChild(i)->GetGameObject();
            // Freed drawers stay in the container as inactive children. Skipping them makes an
            // index in the result a position among the visible lines.
            if (!child->ActiveSelf()) continue;
            texts.push_back(child->GetComponent<ChatMessageDrawer>()->Target()->Message());
        }
        return texts;
    }
    // Matches the raw message, not the formatted text with the sender's name, and returns the
    // first hit, so texts in a test should be unique.
    static ChatMessageDrawer* DrawerOf(const ChatPopupView& view, const std::string& text) {
        for (auto* drawer : view._messagesCollectionDrawer->Items()) {
            auto* line = dynamic_cast<ChatMessageDrawer*>(drawer);
            if (line && line->Target()->Message() == text) return line;
        }
        return nullptr;
    }

    std::unique_ptr<ChatRig> rig;
    std::shared_ptr<UI::uGUIManager::UIManager> ui;
};

// The total spans both channels: one room line and two global ones give 3, and the player's own
// sent line adds nothing. Clearing the global channel takes its two away and leaves 1; the line
// pushed while the panel is hidden makes it 2 at the next Show.
TEST_F(ChatScreensTest, TheBadgeShowsTheUnreadTotalAndHidesAtZero) {
    auto* panel = ShowPanel();
    EXPECT_EQ(Badge(*panel), "(hidden)");
    rig->PushLine(ChatSource::Room, Line(AnnaId, "Anna", 1, "a"));
    rig->PushLine(ChatSource::Global, Line(BorisId, "Boris", 2, "b"));
    rig->PushLine(ChatSource::Global, Line(CleoId, "Cleo", 3, "c"));
    rig->Send(ChatSource::Room, "mine");
    EXPECT_EQ(Badge(*panel), "3");
    rig->Global().Clear();
    EXPECT_EQ(Badge(*panel), "1");
    // A panel shown later starts from the current total.
    panel->Hide();
    rig->PushLine(ChatSource::Global, Line(BorisId, "Boris", 4, "while hidden"));
    panel->Show();
    EXPECT_EQ(Badge(*panel), "2");
}

TEST_F(ChatScreensTest, TheButtonIsOfferedOnlyWhereTheLocationEnablesChat) {
    // The second `true` checks that the button comes back after having been withheld. The flag is
    // set before each Show, so no change is expected of a panel already on screen.
    for (const bool here : {true, false, true}) {
        rig->chatHere = here;
        auto* panel = ShowPanel();
        EXPECT_EQ(panel->_container->ActiveSelf(), here);
        panel->Hide();
    }
}

// The frames are 0.02 s long. The second line arrives at 1 s; 75 more frames reach 2.5 s, past the
// first hint's two seconds but only 1.5 s into the second hint. Another 30 frames bring the second
// to 2.1 s, so it has ended.
TEST_F(ChatScreensTest, ANewUnreadLineShowsAsAHintForTwoSecondsAndANewerOneRestartsIt) {
    auto* panel = ShowPanel();
    ASSERT_EQ(panel->CurrentState(), PanelState::Main);
    rig->PushLine(ChatSource::Global, Line(AnnaId, "Anna", 1, "first"));
    EXPECT_EQ(panel->CurrentState(), PanelState::Hint);
    EXPECT_EQ(panel->_hintMessage->GetText(), "<color=#DDC8FD><b>@Anna</b></color>: first");
    EXPECT_TRUE(panel->_hintStateGroup->IsVisible());
    EXPECT_FALSE(panel->_mainStateGroup->IsVisible());

    Frames(50, 0.02f);  // 1 s
    rig->PushLine(ChatSource::Room, Line(BorisId, "Boris", 2, "second"));
    EXPECT_EQ(panel->_hintMessage->GetText(), "<color=#DDC8FD><b>@Boris</b></color>: second");
    Frames(75, 0.02f);  // 1.5 s: past the first hint's end
    EXPECT_EQ(panel->CurrentState(), PanelState::Hint);
    Frames(30, 0.02f);
    EXPECT_EQ(panel->CurrentState(), PanelState::Main);
    EXPECT_TRUE(panel->_mainStateGroup->IsVisible());

    // The player's own line never hints.
    rig->Send(ChatSource::Room, "mine");
    EXPECT_EQ(panel->CurrentState(), PanelState::Main);
    // The close button ends a hint at once.
    rig->PushLine(ChatSource::Room, Line(AnnaId, "Anna", 3, "third"));
    ASSERT_EQ(panel->CurrentState(), PanelState::Hint);
    // No frame is stepped after the click, so the state has to change within the click itself.
    panel->_closeHintButton[0]->OnClick().Invoke();
    EXPECT_EQ(panel->CurrentState(), PanelState::Main);
}

// Opening reads the room channel alone, so of two unread lines the global one remains and the
// badge falls to 1. A room line that arrives while the popup is open leaves it at 1; one that
// arrives after closing raises it to 2 and hints again.
TEST_F(ChatScreensTest, OpeningThePopupReadsTheRoomChannelAndLinesWhileItIsOpenNeitherHintNorCount) {
    auto* panel = ShowPanel();
    rig->PushLine(ChatSource::Room, Line(AnnaId, "Anna", 1, "room"));
    rig->PushLine(ChatSource::Global, Line(BorisId, "Boris", 2, "global"));
    ASSERT_EQ(Badge(*panel), "2");

    panel->_openChatButtons[0]->OnClick().Invoke();
    Frames(2);
    ASSERT_TRUE(rig->chat->IsVisible());
    EXPECT_EQ(panel->CurrentState(), PanelState::Main);
    EXPECT_EQ(Badge(*panel), "1") << "the global line is still unread";
    EXPECT_EQ(rig->Room().UnreadMessages(), 0);

    // Goes to the room channel, the one that opening has just read, so both the hint and the
    // counter would react if the open popup were ignored.
    rig->PushLine(ChatSource::Room, Line(CleoId, "Cleo", 3, "while open"));
    EXPECT_EQ(panel->CurrentState(), PanelState::Main);
    EXPECT_EQ(Badge(*panel), "1");
    EXPECT_EQ(rig->Room().UnreadMessages(), 0);

    auto* view = ui->GetUiElement<ChatPopupView>(ChatPopupViewModel::ViewId, false);
    EXPECT_FALSE(view->IsBlock());
    EXPECT_EQ(view->_playerNickname->GetText(), "@Nocturne");
    view->ProcessClickClose();
    // Visibility is checked after two frames, not straight after the click.
    Frames(2);
    EXPECT_FALSE(rig->chat->IsVisible());
    rig->PushLine(ChatSource::Room, Line(CleoId, "Cleo", 4, "after close"));
    EXPECT_EQ(Badge(*panel), "2");
    EXPECT_EQ(panel->CurrentState(), PanelState::Hint);
}

// Texts "0" to "49" sit at offsets 100 to 149, so text n has the time 100 + n. The newest thirty
// are therefore "20" to "49".
TEST_F(ChatScreensTest, ThePopupDrawsTheNewestThirtyAndPlacesLateLinesInChannelOrder) {
    for (int i = 0; i < 50; ++i)
        rig->PushLine(ChatSource::Room, Line(AnnaId, "Anna", 100 + i, std::to_string(i)));
    auto* view = OpenPopup();
    ASSERT_NE(view, nullptr);
    auto drawn = DrawnTexts(*view);
    ASSERT_EQ(drawn.size(), 30u);
    EXPECT_EQ(drawn.front(), "20");
    EXPECT_EQ(drawn.back(), "49");
    EXPECT_EQ(view->_messagesScroll->VerticalNormalizedPosition(), 0.0f);

    // Offset 10 is older than the oldest line drawn, so this one has to land on top although it
    // arrives last.
    rig->PushLine(ChatSource::Room, Line(BorisId, "Boris", 10, "older than all"));
    rig->PushLine(ChatSource::Room, Line(BorisId, "Boris", 500, "newest"));
    // At the time of "25": after it.
    rig->PushLine(ChatSource::Room, Line(CleoId, "Cleo", 125, "after 25"));
    drawn = DrawnTexts(*view);
    ASSERT_EQ(drawn.size(), 33u) << "nothing is trimmed while open";
    EXPECT_EQ(drawn.front(), "older than all");
    EXPECT_EQ(drawn.back(), "newest");
    // With the older line at index 0, "20" moves to 1 and "25" to 6. The line with the same
    // instant, 125, follows it at 7 and pushes "26" to 8.
    EXPECT_EQ(drawn[6], "25");
    EXPECT_EQ(drawn[7], "after 25");
    EXPECT_EQ(drawn[8], "26");

    // Anna's "25" carries the same instant, so this also checks that the sender is compared: only
    // Cleo's line goes and "26" moves back to 7.
    rig->PushDeletion(ChatSource::Room, CleoId, 125);
    drawn = DrawnTexts(*view);
    EXPECT_EQ(drawn.size(), 32u);
    EXPECT_EQ(drawn[7], "26");
    // A freed drawer, still among the container's children, takes the next late line in its right place.
    rig->PushLine(ChatSource::Room, Line(CleoId, "Cleo", 130, "after 30"));
    drawn = DrawnTexts(*view);
    ASSERT_EQ(drawn.size(), 33u);
    // With the older line still on top, "30" is at index 11. The late line of instant 130 follows
    // it at 12, even though its drawer may have been used elsewhere before.
    EXPECT_EQ(drawn[11], "30");
    EXPECT_EQ(drawn[12], "after 30");
    EXPECT_EQ(drawn[13], "31");
}

// The two lines with PlayerId come in as server pushes, so whose line it is follows from the
// sender id and not from having been sent here.
TEST_F(ChatScreensTest, TheDrawerShowsTheDisplayTextOnItsOwnersColourAndItsReplyButtonFillsTheInput) {
    rig->PushLine(ChatSource::Room, Line(AnnaId, "Anna", 1, "hello"));
    rig->PushLine(ChatSource::Room, Line(PlayerId, PlayerName, 2, "plain"));
    rig->PushLine(ChatSource::Room, Line(PlayerId, PlayerName, 3, "cc @Boris"));
    auto* view = OpenPopup();
    struct Case {
        const char* text;
        const char* shown;
        bool mine;
        const char* input;
    };
    const std::vector<Case> cases = {
        {"hello", "<color=#DDC8FD><b>@Anna</b></color>: hello", false, "@Anna "},
        {"plain", "<b>@Nocturne</b>: plain", true, ""},
        {"cc @Boris", "<b>@Nocturne</b>: cc <b>@Boris</b>", true, "@Boris "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto* drawer = DrawerOf(*view, c.text);
        ASSERT_NE(drawer, nullptr);
        EXPECT_EQ(drawer->_messageText->GetText(), c.shown);
        const auto expected = c.mine ? drawer->_backgroudColorMine : drawer->_backgroudColorBase;
        EXPECT_EQ(drawer->_backgroud->GetColor(), expected);
        // Text put in beforehand shows that the reply button replaces the input instead of adding
        // to it. For "plain", which mentions nobody, the prefix is empty and the input ends up
        // cleared.
        view->_messageInputField->SetText("typed before");
        drawer->_answerButton->OnClick().Invoke();
        EXPECT_EQ(view->_messageInputField->GetText(), c.input);
    }
}

// A refused input must stay in the field for correction and must not reach the environment, where
// even a failed send would leave a record. The two error texts differ, so a toast left over from
// the first case could not satisfy the second.
TEST_F(ChatScreensTest, AnInputTheValidatorRefusesStaysAndToastsItsErrorAndAValidOneIsSentAndCleared) {
    auto* view = OpenPopup();
    struct Case {
        std::string input;
        const char* toast;
    };
    const std::vector<Case> cases = {
        {"   ", "Type a message first"},
        {std::string(201, 'a'), "The message is too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        view->_messageInputField->SetText(c.input);
        view->_messageInputField->Submit();
        Frames(1);
        EXPECT_EQ(view->_messageInputField->GetText(), c.input);
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_TRUE(rig->environment->sent.empty());
    }
    view->_messageInputField->SetText("good evening");
    view->_messageInputField->Submit();
    Frames(2);
    EXPECT_EQ(view->_messageInputField->GetText(), "");
    // The list is compared as a whole, so the refused inputs left no entry and the message went
    // out once, to the room channel.
    EXPECT_EQ(rig->environment->sent,
              (std::vector<std::pair<ChatSource, std::string>>{{ChatSource::Room, "good evening"}}));
    // No server push is made in this test, so the drawn line comes from the client's own handling
    // of the send.
    EXPECT_EQ(DrawnTexts(*view), (std::vector<std::string>{"good evening"}));
}

TEST_F(ChatScreensTest, TheInputsCloseAreaIsActiveWhileTheInputIsSelectedAndGoesAFrameAfter) {
    auto* view = OpenPopup();
    ASSERT_FALSE(view->_inputCloseRect->ActiveSelf());
    view->_messageInputField->OnSelect();
    EXPECT_TRUE(view->_inputCloseRect->ActiveSelf());
    view->_messageInputField->OnDeselect();
    // Checked before any frame is stepped: the area outlives the deselection, so a tap that takes
    // the selection away can still land on it.
    EXPECT_TRUE(view->_inputCloseRect->ActiveSelf());
    Frames(2);
    EXPECT_FALSE(view->_inputCloseRect->ActiveSelf());
}

}  // namespace
}  // namespace ChatTests
