/*
 * Drives a NavigationPanel with five tab buttons and checks which tabs it shows and hides, which
 * sounds it sends and what its buttons look like. The fixture builds the panel by hand and gives
 * each tab a JournalProvider, so showing and hiding end up as lines in one ordered journal, while
 * TabSounds collects sound messages from the bus. Tests switch tabs through SetNavigationScreen or
 * by pressing a button. They compare two values that can differ: NavigationScreen, held by the
 * model, and ScreenType, the screen the bar is showing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Lobby/Navigation/NavigationButton.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"

namespace {

using Gameplay::Lobby::Navigation::LobbyScreenType;
using Gameplay::Lobby::Navigation::NavigationButton;
using Gameplay::Lobby::Navigation::NavigationPanel;

// A tab's view-model provider that writes what the bar asks of it into one shared journal.
class JournalProvider final : public Core::UI::ViewModel::IViewModelProvider {
public:
    // The journal is held by reference and shared by the five providers, which is what makes the
    // order between different tabs visible. It must outlive them.
    JournalProvider(std::string view, std::vector<std::string>& journal)
        : _view(std::move(view)), _journal(journal) {}
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override { return nullptr; }
    std::string View() override { return _view; }
    std::pair<std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>>, Core::UI::Drawers::UIDrawer<>*> Show(
        Engine::RectTransform*) override {
        _journal.push_back("show " + _view);
        // No model and no drawer come back, so the tests cover the calls the bar makes and not the
        // content of a tab.
        return {nullptr, nullptr};
    }
    void Hide(Engine::RectTransform*) override { _journal.push_back("hide " + _view); }

private:
    std::string _view;
    std::vector<std::string>& _journal;
};

class TabSounds final : public Core::MessageSystem::IMessageListener<Core::Media::PlaySoundMessage> {
public:
    void OnMessage(const Core::Media::PlaySoundMessage& message) override {
        sounds.push_back(static_cast<int>(message.SoundIdValue()));
        // Checked for each message as it arrives: a tab sound is expected to carry no sender. A
        // failure here is reported against the running test.
        EXPECT_EQ(message.Sender(), nullptr);
    }
    std::vector<int> sounds;
};

// The id expected for each tab switch, as an int because TabSounds stores ids that way.
constexpr int TabSwitchedSound = 6;

class NavigationPanelTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Subscribed before the panel is initialized, so a sound sent during set-up would be
        // recorded too.
        bus->Subscribe(&sounds);
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("NavigationPanel");
        // Kept inactive while the buttons are created and wired, so that activation below finds a
        // complete panel. Initialize and Show follow activation, in that order.
        object->SetActive(false);
        panel = object->AddComponent<NavigationPanel>();
        for (const auto type : {LobbyScreenType::Map, LobbyScreenType::Mail, LobbyScreenType::Profile,
                                LobbyScreenType::Dungeon, LobbyScreenType::Quests}) {
            auto* buttonObject = Engine::GameObject::Create<Engine::RectTransform>("Tab");
            buttonObject->GetTransform()->SetParent(object->GetTransform());
            auto* button = buttonObject->AddComponent<NavigationButton>();
            // The button's fields are filled in by hand here. The click target sits on the same
            // object as the NavigationButton, and tests press it directly.
            button->button = buttonObject->AddComponent<Engine::Button>();
            button->screenType = type;
            button->dimmed = Engine::GameObject::Create("dimmed");
            button->active = Engine::GameObject::Create("active");
            // The panel and the fixture's own list hold the same buttons, so what a test reads
            // through buttons is what the panel works on.
            panel->_navigationButtons.emplace_back(button);
            buttons.push_back(button);
        }
        object->SetActive(true);
        Initialize();
        panel->Show();
    }

    // Separate from SetUp so that a test can initialize the same panel a second time. Each call
    // makes new providers but keeps the same journal and bus.
    void Initialize() {
        NavigationPanel::Dependencies dependencies;
        dependencies.map = std::make_shared<JournalProvider>("MapWindow", journal);
        dependencies.mail = std::make_shared<JournalProvider>("MailPopupView", journal);
        dependencies.profile = std::make_shared<JournalProvider>("ProfilePopupView", journal);
        dependencies.dungeon = std::make_shared<JournalProvider>("DungeonWindow", journal);
        dependencies.quests = std::make_shared<JournalProvider>("QuestsPopupView", journal);
        dependencies.messageBus = bus;
        // Reads the field when it is called, so a test can move between lobby and location without
        // initializing again.
        dependencies.isInLocation = [this] { return inLocation; };
        panel->Initialize(std::move(dependencies));
    }

    NavigationButton* ButtonOf(LobbyScreenType type) {
        for (auto* button : buttons)
            if (button->screenType == type) return button;
        // Null for a type without a button, such as None. The tests use the result unchecked, so
        // they must ask for one of the five types made in SetUp.
        return nullptr;
    }

    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
    TabSounds sounds;
    NavigationPanel* panel = nullptr;
    std::vector<NavigationButton*> buttons;
    std::vector<std::string> journal;
    bool inLocation = false;
};

TEST_F(NavigationPanelTest, TheTabsAreBuiltInTheirFixedOrderAndTheModelStartsAtNone) {
    std::vector<LobbyScreenType> ids;
    for (const auto& tab : panel->Tabs()) ids.push_back(tab->Id());
    EXPECT_EQ(ids, (std::vector<LobbyScreenType>{LobbyScreenType::Map, LobbyScreenType::Mail,
                                                 LobbyScreenType::Profile, LobbyScreenType::Dungeon,
                                                 LobbyScreenType::Quests}));
    EXPECT_EQ(panel->NavigationScreen(), LobbyScreenType::None);
    EXPECT_EQ(panel->ScreenType(), LobbyScreenType::None);
    // SetUp has already called Show, so this also checks that showing the bar with None selected
    // opens no tab.
    EXPECT_TRUE(journal.empty());
}

TEST_F(NavigationPanelTest, SwitchingShowsAndHidesTabsAndSoundsOnlyOnARealSwitchToATab) {
    struct Case {
        const char* what;
        std::vector<LobbyScreenType> requests;
        std::vector<std::string> journal;
        int sounds;
        LobbyScreenType shown;
    };
    // None is the silent target: Mail then None gives one sound, for Mail. The value 5 matches no
    // tab, yet going from Dungeon to 5 hides the dungeon window, shows nothing and still sounds,
    // hence two sounds. It also stays as the bar's ScreenType.
    const Case cases[] = {
        {"the same tab twice",
         {LobbyScreenType::Map, LobbyScreenType::Map},
         {"show MapWindow"},
         1,
         LobbyScreenType::Map},
        {"a tab, then none",
         {LobbyScreenType::Mail, LobbyScreenType::None},
         {"show MailPopupView", "hide MailPopupView"},
         1,
         LobbyScreenType::None},
        {"one tab, then another",
         {LobbyScreenType::Map, LobbyScreenType::Quests},
         {"show MapWindow", "hide MapWindow", "show QuestsPopupView"},
         2,
         LobbyScreenType::Quests},
        {"none on a fresh bar", {LobbyScreenType::None}, {}, 0, LobbyScreenType::None},
        {"a value that names no tab",
         {LobbyScreenType::Dungeon, static_cast<LobbyScreenType>(5)},
         {"show DungeonWindow", "hide DungeonWindow"},
         2,
         static_cast<LobbyScreenType>(5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Closes what the previous case left open. The logs are cleared after this, so that the
        // extra hide, for example of QuestsPopupView, isn't counted in the next case.
        panel->SetNavigationScreen(LobbyScreenType::None);
        journal.clear();
        sounds.sounds.clear();
        for (const auto request : c.requests) panel->SetNavigationScreen(request);
        EXPECT_EQ(journal, c.journal);
        // Compares ids as well as their number: a count of 2 expects {6, 6}.
        EXPECT_EQ(sounds.sounds, std::vector<int>(static_cast<std::size_t>(c.sounds), TabSwitchedSound));
        EXPECT_EQ(panel->ScreenType(), c.shown);
    }
}

TEST_F(NavigationPanelTest, EverySwitchRequestIsLoggedWithTheOldAndTheNewScreen) {
    panel->SetNavigationScreen(LobbyScreenType::Map);
    panel->SetNavigationScreen(LobbyScreenType::Map);
    const auto lines = log->Lines(Engine::LogType::Log);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SetNavigationScreen None => Map"), 1);
    // The second request changes nothing on screen but is still logged, so the log line can't
    // depend on a real change.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SetNavigationScreen Map => Map"), 1);
}

TEST_F(NavigationPanelTest, ATabButtonTogglesInALocationAndOnlySwitchesInTheLobby) {
    struct Case {
        const char* what;
        bool inLocation;
        LobbyScreenType open;
        LobbyScreenType clicked;
        LobbyScreenType after;
        int sounds;
    };
    // Pressing the tab that is already open is where the two modes part: in a location Map goes to
    // None, in the lobby Map stays. Neither makes a sound. Pressing another tab switches with one
    // sound in both modes.
    const Case cases[] = {
        {"lobby, own tab open", false, LobbyScreenType::Map, LobbyScreenType::Map, LobbyScreenType::Map, 0},
        {"lobby, another tab open", false, LobbyScreenType::Map, LobbyScreenType::Mail, LobbyScreenType::Mail,
         1},
        {"location, own tab open", true, LobbyScreenType::Map, LobbyScreenType::Map, LobbyScreenType::None,
         0},
        {"location, nothing open", true, LobbyScreenType::None, LobbyScreenType::Quests,
         LobbyScreenType::Quests, 1},
        {"location, another tab open", true, LobbyScreenType::Mail, LobbyScreenType::Profile,
         LobbyScreenType::Profile, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        inLocation = c.inLocation;
        panel->SetNavigationScreen(c.open);
        // Opening the starting tab may sound as well. Clearing here leaves just the sounds caused
        // by the press.
        sounds.sounds.clear();
        ButtonOf(c.clicked)->button->Press();
        EXPECT_EQ(panel->ScreenType(), c.after);
        EXPECT_EQ(sounds.sounds.size(), static_cast<std::size_t>(c.sounds));
        // Checks the five buttons and not just the pressed one: the button of the open tab is
        // active and the others are dimmed. When the result is None, all five are dimmed.
        for (auto* button : buttons) {
            EXPECT_EQ(button->active->ActiveSelf(), button->screenType == c.after);
            EXPECT_EQ(button->dimmed->ActiveSelf(), button->screenType != c.after);
        }
    }
}

TEST_F(NavigationPanelTest, HidingAndShowingTheBarBringsTheSameTabBack) {
    panel->SetNavigationScreen(LobbyScreenType::Quests);
    panel->Hide();
    panel->Show();
    // No screen is requested between Hide and Show, so the second "show QuestsPopupView" comes
    // from the screen the panel remembered.
    EXPECT_EQ(journal, (std::vector<std::string>{"show QuestsPopupView", "hide QuestsPopupView",
                                                 "show QuestsPopupView"}));
    EXPECT_EQ(panel->ScreenType(), LobbyScreenType::Quests);
    EXPECT_EQ(panel->NavigationScreen(), LobbyScreenType::Quests);
}

TEST_F(NavigationPanelTest, ReinitialisingResetsTheModelButLeavesTheShownTabUntilTheNextSwitch) {
    panel->SetNavigationScreen(LobbyScreenType::Mail);
    // Taken before the second Initialize, so the two models can be compared and the old one can
    // still be written to further down.
    const auto before = panel->NavigationModel();
    Initialize();
    EXPECT_NE(panel->NavigationModel(), before);
    EXPECT_EQ(panel->NavigationScreen(), LobbyScreenType::None);
    // Model and bar now disagree: the model says None while Mail is still on screen. The journal
    // below confirms that initializing again neither hid nor showed a tab.
    EXPECT_EQ(panel->ScreenType(), LobbyScreenType::Mail);
    EXPECT_EQ(journal, std::vector<std::string>{"show MailPopupView"});
    // The old model no longer reaches the bar or the buttons.
    before->CurrentScreenType.SetValue(LobbyScreenType::Quests);
    EXPECT_EQ(panel->ScreenType(), LobbyScreenType::Mail);
    // The new model goes from None to Map, yet Mail gets hidden. The tab to hide is therefore the
    // one on screen, not the one the new model started from.
    ButtonOf(LobbyScreenType::Map)->button->Press();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"show MailPopupView", "hide MailPopupView", "show MapWindow"}));
}

TEST_F(NavigationPanelTest, AfterDeinitializeTheButtonsNoLongerSwitch) {
    panel->SetNavigationScreen(LobbyScreenType::Map);
    panel->Deinitialize();
    ButtonOf(LobbyScreenType::Mail)->button->Press();
    // Deinitialize leaves the open tab alone: Map is still the screen, and the journal has no hide
    // entry for it and no show entry for Mail.
    EXPECT_EQ(panel->ScreenType(), LobbyScreenType::Map);
    EXPECT_EQ(journal, std::vector<std::string>{"show MapWindow"});
}

}  // namespace
