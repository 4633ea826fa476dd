// The missions HUD on the client's own screens: entries of the current location's pinned quests, their
// drawing, the delayed refresh, pauses, the close block, the completion animation and the journal button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/GameplayMessages.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/UI/LocationHudDoubles.h"
#include "Gameplay/Location/UI/MissionEntries.h"
#include "Gameplay/Progression/UI/Hud/MissionsPanel.h"
#include "Gameplay/Progression/UI/Popup/OpenQuestsButton.h"
#include "Gameplay/Progression/UI/Popup/QuestsPopup.h"
#include "Gameplay/Progression/UI/QuestStubs.h"
#include "Gameplay/RivuruvSense/SenseDoubles.h"
#include "Gameplay/Tutorial/TutorialDoubles.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace ProgressionUITests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Location::UI::CollectLocationItemsMissionEntry;
using Gameplay::Location::UI::MissionEntry;
using Gameplay::Progression::UI::Hud::MissionsPanel;
using Conditions = GrainInterfaces::QuestConditionFactory;

// Runs the real panel against a stubbed quest service and a location the test can enter. A test
// starts in the lobby; most call EnterStory, pin quests, call Show and then read the entries. The
// stub announces nothing by itself, so after changing it under a shown panel a test has to fire
// the event, redraw or refresh.
class MissionsPanelTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        // The container has to exist before anything can be registered, and the services have to
        // be in it before a test shows a panel that looks them up.
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        services.Register<Gameplay::Progression::Quest::IQuestService>(service);
        services.Register<Gameplay::Location::LocationManager>(story.manager);
        services.Register<Core::Gameplay::GameplaySystem::IGameplayManager>(gameplay);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp.
        GameplayServices::Deinitialize();
        ShippedUIFixture::TearDown();
    }

    void EnterStory() {
        // Entering takes several steps, and the callback advances one frame whenever the location
        // asks for it. An empty string is the result that counts as success.
        ASSERT_EQ(story.Enter([this] { Frames(1); }), "");
    }
    // Adds the quest both to the known quests and to the pinned order, which decides the order of
    // the entries. No pin event is fired: before Show none is needed, afterwards the test invokes
    // OnQuestPinStateChanged itself.
    std::shared_ptr<QuestStub> Pin(const std::string& id, std::uint32_t current = 0,
                                   std::uint32_t target = 1) {
        auto quest = MakeQuest(id);
        quest->current = current;
        quest->target = target;
        quest->pinned = true;
        service->quests.push_back(quest);
        service->pinnedOrder.push_back(quest);
        return quest;
    }
    MissionsPanel* Show() {
        auto* shown = shipped->ui->GetUiElement<MissionsPanel>(MissionsPanel::Id, true);
        shown->Show();
        // One frame after Show is enough for the first entries to be there; the refresh delay
        // applies to later changes.
        Frames(1);
        return shown;
    }
    // The lobby's navigation bar, shown, with the journal button on it.
    Gameplay::Lobby::Navigation::NavigationPanel* ShowNavigation() {
        auto* bar =
            shipped->ui->GetUiElement<Gameplay::Lobby::Navigation::NavigationPanel>("NavigationPanel", true);
        bar->Show();
        Frames(1);
        return bar;
    }
    // The pointers belong to the panel. Ask again after a refresh or a transition, which may drop
    // or replace entries.
    std::vector<MissionEntry*> Entries(MissionsPanel* shown) const {
        return shown->_missionsPanelDrawer->Entries();
    }
    std::vector<std::string> EntryIds(MissionsPanel* shown) const {
        std::vector<std::string> ids;
        for (auto* entry : Entries(shown)) ids.push_back(entry->Quest() ? entry->Quest()->ID() : "<none>");
        return ids;
    }
    static bool CloseShown(MissionsPanel* shown) {
        return shown->_closeButton->GetGameObject()->ActiveSelf();
    }

    std::shared_ptr<QuestServiceStub> service = std::make_shared<QuestServiceStub>();
    std::shared_ptr<SenseTests::PausableGameplayManager> gameplay =
        std::make_shared<SenseTests::PausableGameplayManager>();
    LocationHudTests::StoryLocation story;
};

TEST_F(MissionsPanelTest, InTheLobbyThePanelStaysEmpty) {
    Pin("a");
    auto* shown = Show();
    EXPECT_TRUE(Entries(shown).empty());
    // An empty panel alone could also come from a filter applied later. The read count shows that
    // the location is checked before the service is asked.
    EXPECT_EQ(service->pinnedReads, 0) << "no location, no pins asked for";
}

TEST_F(MissionsPanelTest, OneEntryPerPinnedQuestInPinningOrderWithItsTitleProgressAndPips) {
    EnterStory();
    // Progress 2 of 4 feeds three views of the entry: the text "2/4", a bar filled to 2 / 4 = 0.5,
    // and four pips of which the first two are complete.
    auto a = Pin("a", 2, 4);
    auto b = Pin("b", 0, 1);
    auto* shown = Show();
    ASSERT_EQ(EntryIds(shown), (std::vector<std::string>{"a", "b"}));
    auto* first = Entries(shown)[0];
    EXPECT_EQ(first->title->Term(), "a/name");
    EXPECT_EQ(first->progressText->GetText(), "2/4");
    EXPECT_FLOAT_EQ(first->progressBars[0]->FillAmount(), 0.5f);
    const auto& pips = first->missionProgressesDrawer->Pips();
    ASSERT_EQ(pips.size(), 4u);
    std::vector<bool> done;
    for (const auto& pip : pips) done.push_back(pip->completedObject->ActiveSelf());
    EXPECT_EQ(done, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(Entries(shown)[1]->missionProgressesDrawer->Pips().empty()) << "a target of 1 shows no pips";
    EXPECT_FALSE(shown->_questsJournalGroup->ActiveSelf()) << "entries are shown";

    // Unpinning drops the entry at the next refresh.
    std::erase(service->pinnedOrder, QuestPtr(a));
    // Erasing from the stub's list tells nobody, so the event is fired by hand to request the
    // refresh.
    service->OnQuestPinStateChanged.Invoke(*a, false);
    // A default frame lasts 0.02 s, so six frames are about 0.12 s, enough for the delayed refresh
    // to run.
    Frames(6);
    EXPECT_EQ(EntryIds(shown), (std::vector<std::string>{"b"}));
}

TEST_F(MissionsPanelTest, AnOpenQuestWithMissionsShowsItsCurrentMissionAndExpandsWhenItChanges) {
    EnterStory();
    auto quest = Pin("q");
    auto first = MakeQuest("q.1");
    auto second = MakeQuest("q.2");
    // The current mission is the first one not yet completed: q.1 here, q.2 once q.1 is done.
    quest->missions = {first, second};
    auto* shown = Show();
    auto* entry = Entries(shown)[0];
    EXPECT_EQ(entry->description->Term(), "q.1/description");
    // The quest remembers which mission was shown last. A redraw compares against it to tell a new
    // mission from the same one.
    EXPECT_EQ(quest->lastShown, QuestPtr(first));
    EXPECT_TRUE(entry->Expanded()) << "a newly shown mission expands the entry";

    // Collapsed first, so that the expanded state checked below can only come from the redraw.
    entry->SetExpandState(false, false);
    first->completed = true;
    entry->Redraw();
    EXPECT_EQ(entry->description->Term(), "q.2/description");
    EXPECT_TRUE(entry->Expanded());

    entry->SetExpandState(false, false);
    entry->Redraw();
    EXPECT_FALSE(entry->Expanded()) << "the same mission again leaves it collapsed";
}

TEST_F(MissionsPanelTest, SeveralPinChangesWithinTheDelayRefreshOnce) {
    EnterStory();
    auto a = Pin("a");
    auto* shown = Show();
    // Showing the panel reads the pins as well, so the test counts from here and not from zero.
    const int before = service->pinnedReads;
    for (int i = 0; i < 3; ++i) {
        service->OnQuestPinStateChanged.Invoke(*a, true);
        // Three events 0.03 s apart bring the clock to 0.09 s with no read so far. The five frames
        // below add 0.15 s, and by then the three requests have led to a single read.
        Frames(1, 0.03f);
    }
    EXPECT_EQ(service->pinnedReads, before) << "still waiting";
    Frames(5, 0.03f);
    EXPECT_EQ(service->pinnedReads, before + 1);
    EXPECT_EQ(EntryIds(shown), (std::vector<std::string>{"a"}));
}

TEST_F(MissionsPanelTest, WhilePausedRequestsChangeNothingAndResumingRefreshes) {
    EnterStory();
    auto a = Pin("a");
    auto* shown = Show();
    const int before = service->pinnedReads;
    gameplay->Pause();
    auto b = Pin("b");
    // The request arrives during the pause, and no other event follows. The refresh after Resume
    // therefore has to come from resuming itself.
    service->OnQuestPinStateChanged.Invoke(*b, true);
    // 20 frames are 0.4 s, well beyond the refresh delay, so it is the pause that holds the panel
    // back.
    Frames(20);
    EXPECT_EQ(service->pinnedReads, before);
    EXPECT_EQ(EntryIds(shown), (std::vector<std::string>{"a"}));
    gameplay->Resume();
    Frames(8);
    EXPECT_EQ(EntryIds(shown), (std::vector<std::string>{"a", "b"}));
}

TEST_F(MissionsPanelTest, ATapOutsideIsIgnoredForThreeSecondsAfterANewEntryThenCollapsesThem) {
    EnterStory();
    Pin("a");
    auto* shown = Show();
    // The entry for "a" was added while the panel was being shown, yet it leaves no block. Only
    // entries that appear later start one here.
    EXPECT_FALSE(shown->IsCloseButtonBlocked()) << "showing the panel clears the block";
    auto b = Pin("b");
    service->OnQuestPinStateChanged.Invoke(*b, true);
    Frames(6);
    ASSERT_EQ(EntryIds(shown), (std::vector<std::string>{"a", "b"}));
    auto* entry = Entries(shown)[1];
    // Puts the entry in a known collapsed state, so that the press is what opens it.
    entry->SetExpandState(false, false);
    entry->expandButton->Press();
    EXPECT_TRUE(entry->Expanded());
    EXPECT_TRUE(CloseShown(shown));
    EXPECT_TRUE(shown->IsCloseButtonBlocked());

    Frames(95);  // about 1.9 s after the entry appeared
    // CloseMissions plays the part of the tap outside. While blocked it must leave the entry open,
    // and the same call after the three seconds must close it.
    shown->CloseMissions();
    EXPECT_TRUE(entry->Expanded()) << "blocked";
    Frames(60);  // about 3.1 s after it appeared
    shown->CloseMissions();
    EXPECT_FALSE(entry->Expanded());
    EXPECT_FALSE(CloseShown(shown));
    EXPECT_FALSE(shown->IsCloseButtonBlocked());
}

TEST_F(MissionsPanelTest, ExpandingAnEntryCollapsesTheOthers) {
    EnterStory();
    Pin("a");
    Pin("b");
    auto* shown = Show();
    auto entries = Entries(shown);
    // Each call acts on the whole panel: opening the second entry has to close the first without a
    // call on that one. Collapsing the last open entry then hides the close button too.
    entries[0]->SetExpandState(true, false);
    entries[1]->SetExpandState(true, false);
    EXPECT_FALSE(entries[0]->Expanded());
    EXPECT_TRUE(entries[1]->Expanded());
    entries[1]->SetExpandState(false, false);
    EXPECT_FALSE(CloseShown(shown)) << "nothing expanded";
}

TEST_F(MissionsPanelTest, ALongDescriptionScrollsTheFasterTheShorterItIs) {
    struct Case {
        std::size_t length;
        bool longText;
        float speed;
    };
    // Text of 50 characters does not scroll, text of 100 does. The speed falls from 1.075 at 100
    // characters to 0.65 at 150 and is still 0.65 at 200, so there is a lower limit. The 0.0 in
    // the first row is not compared.
    const Case cases[] = {{50, false, 0.0f}, {100, true, 1.075f}, {150, true, 0.65f}, {200, true, 0.65f}};
    EnterStory();
    std::vector<std::shared_ptr<QuestStub>> quests;
    for (const auto& c : cases) {
        auto quest = Pin("q" + std::to_string(c.length));
        quest->description = std::string(c.length, 'x');
        quests.push_back(quest);
    }
    auto* shown = Show();
    const auto entries = Entries(shown);
    // Entries are matched to cases by index, which relies on pinning order and on equal counts.
    ASSERT_EQ(entries.size(), std::size(cases));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(cases[i].length);
        // Flipping the current state makes every call a real change. The starting state differs
        // between rounds, because opening one entry collapses the others.
        entries[i]->SetExpandState(!entries[i]->Expanded(), false);
        EXPECT_EQ(entries[i]->animator->GetBool(MissionEntry::LongTextBool), cases[i].longText);
        if (cases[i].longText)
            EXPECT_NEAR(entries[i]->animator->GetFloat(MissionEntry::TextScrollSpeedFloat), cases[i].speed,
                        1e-5f);
    }
}

TEST_F(MissionsPanelTest, ACompletedQuestPlaysItsAnimationHoldsTheRefreshesThenLeaves) {
    EnterStory();
    auto a = Pin("a");
    auto* shown = Show();
    ASSERT_EQ(EntryIds(shown), (std::vector<std::string>{"a"}));
    // The server completes it and the reward is taken: it is unpinned without a pin event.
    std::erase(service->pinnedOrder, QuestPtr(a));
    // The completion reaches the entry inside this call; the animation is checked below without a
    // frame in between.
    a->UpdateProgress(1, 1, true, false);
    EXPECT_TRUE(shown->IsCompleteAnimation());
    EXPECT_TRUE(Entries(shown)[0]->animator->GetBool(MissionEntry::IsCompletedBool));
    // 0.4 s would be enough for an ordinary refresh, and the quest is no longer pinned. The entry
    // stays because the running animation holds refreshes back.
    Frames(20);
    EXPECT_EQ(EntryIds(shown), (std::vector<std::string>{"a"})) << "still playing";
    // 1.4 s after completion the animation has ended, and the held refresh has removed the entry
    // without a further event.
    Frames(50);
    EXPECT_FALSE(shown->IsCompleteAnimation());
    EXPECT_TRUE(EntryIds(shown).empty());
}

TEST_F(MissionsPanelTest, EachQuestGetsTheEntryOfItsConditionClass) {
    EnterStory();
    auto collect = Pin("collect");
    collect->condition = std::make_shared<Conditions::CollectLocationItemsQuestCondition>(
        std::vector<std::string>{"key", "map"});
    auto kill = Pin("kill");
    kill->condition = std::make_shared<Conditions::KillEnemiesQuestCondition>(2);
    auto shared = Pin("shared");
    shared->condition =
        std::make_shared<Conditions::CompleteQuestsCondition>(std::vector<std::string>{"m1", "m2"});
    // Both missions of "shared" collect an item, each named after the mission itself. The parent
    // therefore gets a collect entry with the items of both, m1 and m2.
    for (const char* id : {"m1", "m2"}) {
        auto mission = MakeQuest(id);
        mission->condition =
            std::make_shared<Conditions::CollectLocationItemsQuestCondition>(std::vector<std::string>{id});
        shared->missions.push_back(mission);
    }
    auto mixed = Pin("mixed");
    mixed->condition =
        std::make_shared<Conditions::CompleteQuestsCondition>(std::vector<std::string>{"x", "y"});
    // One mission collects and the other kills. A single mission of another kind is enough to give
    // "mixed" the plain entry.
    auto x = MakeQuest("x");
    x->condition =
        std::make_shared<Conditions::CollectLocationItemsQuestCondition>(std::vector<std::string>{"x"});
    auto y = MakeQuest("y");
    y->condition = std::make_shared<Conditions::KillEnemiesQuestCondition>(1);
    mixed->missions = {x, y};
    // Pinned without a condition: it still gets a plain entry, and the missing condition is logged
    // as an error, checked at the end.
    auto none = Pin("none");
    auto* shown = Show();
    const auto entries = Entries(shown);
    ASSERT_EQ(entries.size(), 5u);
    struct Expected {
        bool collectEntry;
        std::vector<std::string> items;
    };
    // Rows follow the pinning order: collect, kill, shared, mixed, none.
    const Expected expected[] = {
        {true, {"key", "map"}}, {false, {}}, {true, {"m1", "m2"}}, {false, {}}, {false, {}}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i]->Quest()->ID());
        // The cast gives null for a plain entry, so one check covers both kinds, and the item
        // checks run only for collect entries.
        auto* collectEntry = dynamic_cast<CollectLocationItemsMissionEntry*>(entries[i]);
        EXPECT_EQ(collectEntry != nullptr, expected[i].collectEntry);
        if (collectEntry != nullptr) {
            EXPECT_EQ(collectEntry->itemsToCollect.value_or(std::vector<std::string>{}), expected[i].items);
            for (const auto& item : expected[i].items) EXPECT_NE(collectEntry->Icon(item), nullptr);
        }
    }
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "No location quest none condition assigned"));
}

TEST_F(MissionsPanelTest, TheEntryOpensTheJournalOnItsQuestOnlyWhileTheJournalIsUnlocked) {
    EnterStory();
    auto a = Pin("a");
    // "a" is completed while "b" is still open. Finding "a" selected in the journal shows that the
    // entry's own quest is used, even a finished one.
    a->completed = true;
    Pin("b");
    service->journalUnlocked = false;
    auto* shown = Show();
    auto* entry = Entries(shown)[0];
    EXPECT_FALSE(entry->openPopupButton->Interactable());
    // Called directly and not through the button, because the method has to refuse by itself while
    // the journal is locked.
    entry->OpenPopup();
    auto* journal = shipped->ui->GetUiElement<Gameplay::Progression::UI::Popup::QuestsPopupView>(
        Gameplay::Progression::UI::Popup::QuestsPopupViewModel::ViewId, false);
    // The lookup may find no journal at all if it was never opened; absent and hidden both count
    // as not opened.
    EXPECT_TRUE(journal == nullptr || !journal->IsVisible());

    service->journalUnlocked = true;
    // Changing the flag on the stub fires no event, so the redraw is what makes the button read it
    // again.
    entry->Redraw();
    EXPECT_TRUE(entry->openPopupButton->Interactable());
    entry->openPopupButton->Press();
    Frames(2);
    journal = shipped->ui->GetUiElement<Gameplay::Progression::UI::Popup::QuestsPopupView>(
        Gameplay::Progression::UI::Popup::QuestsPopupViewModel::ViewId, false);
    ASSERT_NE(journal, nullptr);
    ASSERT_TRUE(journal->IsVisible());
    EXPECT_EQ(journal->Target()->Selected(), QuestPtr(a)) << "the entry's quest, completed as it is";
}

TEST_F(MissionsPanelTest, ALocationTransitionAddsTheEntriesAnewWhichBlocksTheCloseButtonAgain) {
    EnterStory();
    Pin("a");
    auto* shown = Show();
    Frames(200);  // 4 s
    shown->CloseMissions();
    ASSERT_FALSE(shown->IsCloseButtonBlocked());
    // The transition leads from "story" to "story", so the location and its pins stay the same.
    // The entries still count as new and start the block again.
    Core::App::MessageBus()->SendMessage(
        Gameplay::GameplayFlow::LocationTransitionedMessage("story", "story"));
    // No frame has passed since the message: a transition rebuilds the entries at once, without
    // the delay of a pin change.
    EXPECT_EQ(EntryIds(shown), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(shown->IsCloseButtonBlocked());
}

// The journal's first-time tutorial counts as seen when the test says so.
class SeenTutorial final : public Gameplay::Tutorial::ITutorialManager {
public:
    // True for the journal's variable alone. Code asking for another id gets false even when seen
    // is set.
    bool GetGlobalVariable(const std::string& id) const override {
        return seen && id == Gameplay::Progression::UI::Popup::OpenQuestsButton::QuestsTutorialVariable;
    }
    void Dispose() override {}
    // Setting this notifies nobody; a test follows it with an event or a refresh.
    bool seen = false;
};

TEST_F(MissionsPanelTest, TheJournalButtonIsAvailableWhileUnlockedInALocationAndMarkedUntilItsTutorial) {
    using Gameplay::Progression::UI::Popup::OpenQuestsButton;
    auto tutorial = std::make_shared<SeenTutorial>();
    GameplayServices::Instance()->Services().Register<Gameplay::Tutorial::ITutorialManager>(tutorial);
    auto* bar = ShowNavigation();
    // Passing true includes inactive children, so the button is found even if it is switched off.
    auto* button = bar->GetGameObject()->GetComponentInChildren<OpenQuestsButton>(true);
    ASSERT_NE(button, nullptr);
    struct Case {
        const char* what;
        bool unlocked;
        bool seen;
        bool available;
        bool alarm;
    };
    const Case lobby[] = {{"in the lobby, unlocked", true, false, false, false}};
    // Inside a location the button is available when the journal is unlocked, and the mark needs
    // the tutorial to be unseen as well. The lobby row above has the same flags as the first row
    // here but expects neither.
    const Case location[] = {
        {"unlocked, tutorial not seen", true, false, true, true},
        {"unlocked, tutorial seen", true, true, true, false},
        {"locked", false, false, false, false},
    };
    const auto check = [&](const Case& c) {
        SCOPED_TRACE(c.what);
        service->journalUnlocked = c.unlocked;
        tutorial->seen = c.seen;
        // The unlock event serves as a plain refresh signal. It is fired for the locked case too,
        // and the button updates within the call.
        service->OnQuestJournalUnlocked.Invoke();
        EXPECT_EQ(button->questsAvailableState->ActiveSelf(), c.available);
        EXPECT_EQ(button->alarmMark->ActiveSelf(), c.alarm);
    };
    // Has to run before EnterStory, since the location is the only thing that separates these
    // cases from the others.
    for (const auto& c : lobby) check(c);
    EnterStory();
    for (const auto& c : location) check(c);

    // The last case left the journal locked; the press still moves the bar to the Quests screen.
    button->button->Press();
    EXPECT_EQ(bar->NavigationScreen(), Gameplay::Lobby::Navigation::LobbyScreenType::Quests);
}

// The tutorial marks are global dialog variables: the button follows their changes while it is enabled.
TEST_F(MissionsPanelTest, TheJournalButtonDropsItsMarkWhenAGlobalVariableChangesOnlyWhileEnabled) {
    using Gameplay::Progression::UI::Popup::OpenQuestsButton;
    auto tutorial = std::make_shared<SeenTutorial>();
    auto dialogs = std::make_shared<TutorialTests::DialogManagerDouble>();
    GameplayServices::Instance()->Services().Register<Gameplay::Tutorial::ITutorialManager>(tutorial);
    GameplayServices::Instance()->Services().Register<Gameplay::Location::Dialog::IDialogManager>(dialogs);
    service->journalUnlocked = true;
    EnterStory();
    auto* bar = ShowNavigation();
    auto* button = bar->GetGameObject()->GetComponentInChildren<OpenQuestsButton>(true);
    ASSERT_NE(button, nullptr);
    // The starting point matters: the mark has to be on for its disappearance below to mean
    // something.
    ASSERT_TRUE(button->alarmMark->ActiveSelf());

    // Set before the variable changes, because the button asks the tutorial manager while it
    // handles the change.
    tutorial->seen = true;
    dialogs->SetGlobalVariableLocally(OpenQuestsButton::QuestsTutorialVariable, 1);
    EXPECT_FALSE(button->alarmMark->ActiveSelf());

    button->GetGameObject()->SetActive(false);
    // With the tutorial unseen again, a listening button would turn the mark back on. It stays off
    // until the button is enabled, which makes it read the state anew.
    tutorial->seen = false;
    dialogs->SetGlobalVariableLocally(OpenQuestsButton::QuestsTutorialVariable, 0);
    EXPECT_FALSE(button->alarmMark->ActiveSelf()) << "a disabled button does not listen";
    button->GetGameObject()->SetActive(true);
    EXPECT_TRUE(button->alarmMark->ActiveSelf()) << "enabling refreshes";
}

TEST_F(MissionsPanelTest, ACompletedQuestStrikesItsDescriptionThroughAndExpands) {
    EnterStory();
    auto quest = Pin("done");
    auto* shown = Show();
    auto* entry = Entries(shown)[0];
    EXPECT_EQ(entry->descriptionText->GetText(), "done/description");
    // Starts collapsed, so the expansion checked below is the work of the redraw.
    entry->SetExpandState(false, false);
    quest->completed = true;
    entry->Redraw();
    EXPECT_FALSE(entry->description->Enabled());
    EXPECT_EQ(entry->descriptionText->GetText(), "<s>done/description</s>");
    EXPECT_TRUE(entry->Expanded());
    // A second redraw starts from text that is already struck through and must not wrap it in
    // another pair of tags.
    entry->Redraw();
    EXPECT_EQ(entry->descriptionText->GetText(), "<s>done/description</s>") << "struck through once";
    EXPECT_TRUE(entry->completeElements[0]->ActiveSelf());
    EXPECT_FALSE(entry->incompleteElements[0]->ActiveSelf());
}

TEST_F(MissionsPanelTest, TheQuestsTabMakesAFreshJournalOfTheCurrentLocationsVisibleQuests) {
    using Gameplay::Progression::UI::Popup::DefaultQuestsPopupViewModelProvider;
    using Gameplay::Progression::UI::Popup::QuestsPopupViewModel;
    auto main = MakeQuest("main");
    auto hidden = MakeQuest("hidden");
    hidden->visible = false;
    auto elsewhere = MakeQuest("elsewhere");
    elsewhere->location = "other";
    // One quest that qualifies and two that each fail a single condition: "hidden" is in the right
    // place but invisible, "elsewhere" is visible but in another location.
    service->quests = {main, hidden, elsewhere};
    DefaultQuestsPopupViewModelProvider provider(story.manager, service, nullptr);
    EXPECT_EQ(provider.View(), "QuestsPopupView");
    auto inLobby = std::dynamic_pointer_cast<QuestsPopupViewModel>(provider.ViewModel());
    ASSERT_NE(inLobby, nullptr);
    EXPECT_TRUE(inLobby->MainQuests().empty()) << "no location: no quests";

    EnterStory();
    // The same provider gave an empty journal in the lobby. It reads the current location on each
    // request and does not keep the one from its construction.
    auto first = std::dynamic_pointer_cast<QuestsPopupViewModel>(provider.ViewModel());
    auto second = std::dynamic_pointer_cast<QuestsPopupViewModel>(provider.ViewModel());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "a fresh journal on every request";
    ASSERT_EQ(first->MainQuests().size(), 1u);
    EXPECT_EQ(first->MainQuests()[0], QuestPtr(main));
    // With no quest asked for, the journal selects the only one it lists.
    EXPECT_EQ(first->Selected(), QuestPtr(main));
    EXPECT_EQ(service->asked.back(), "story");
}

TEST_F(MissionsPanelTest, WithoutEntriesTheUnlockedJournalIsOfferedAndMarkedUntilItsTutorial) {
    auto tutorial = std::make_shared<SeenTutorial>();
    GameplayServices::Instance()->Services().Register<Gameplay::Tutorial::ITutorialManager>(tutorial);
    EnterStory();
    struct Case {
        bool unlocked;
        bool seen;
        bool journal;
        bool alarm;
    };
    // With no pins the panel has no entries, so the journal group follows the unlocked flag. The
    // alarm needs unlocked and not seen: true and unseen gives true, true and seen gives false,
    // locked gives false.
    const Case cases[] = {{true, false, true, true}, {true, true, true, false}, {false, false, false, false}};
    auto* shown = Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unlocked ? "unlocked" : "locked") + (c.seen ? ", seen" : ""));
        service->journalUnlocked = c.unlocked;
        tutorial->seen = c.seen;
        // Refreshes at once, unlike an event, so no frames are needed before the checks.
        shown->RefreshUI();
        EXPECT_EQ(shown->_questsJournalGroup->ActiveSelf(), c.journal);
        EXPECT_EQ(shown->_alarmGroup->ActiveSelf(), c.alarm);
    }
}

TEST_F(MissionsPanelTest, AGlobalVariableChangeRefreshesTheMarkAfterTheDelayAndOnlyWhileShown) {
    auto tutorial = std::make_shared<SeenTutorial>();
    auto dialogs = std::make_shared<TutorialTests::DialogManagerDouble>();
    GameplayServices::Instance()->Services().Register<Gameplay::Tutorial::ITutorialManager>(tutorial);
    GameplayServices::Instance()->Services().Register<Gameplay::Location::Dialog::IDialogManager>(dialogs);
    service->journalUnlocked = true;
    EnterStory();
    auto* shown = Show();
    ASSERT_TRUE(shown->_alarmGroup->ActiveSelf());

    tutorial->seen = true;
    dialogs->SetGlobalVariableLocally(MissionsPanel::QuestsTutorialVariable, 1);
    // One frame of 0.03 s is within the delay. The five that follow bring the total to 0.18 s,
    // past it.
    Frames(1, 0.03f);
    EXPECT_TRUE(shown->_alarmGroup->ActiveSelf()) << "the refresh waits its delay";
    Frames(5, 0.03f);
    EXPECT_FALSE(shown->_alarmGroup->ActiveSelf());

    shown->Hide();
    Frames(10);
    // Going back to unseen would bring the alarm back on a listening panel. The 0.3 s waited below
    // is longer than the delay, so an alarm that stays off means the change was not heard.
    tutorial->seen = false;
    dialogs->SetGlobalVariableLocally(MissionsPanel::QuestsTutorialVariable, 0);
    Frames(10, 0.03f);
    EXPECT_FALSE(shown->_alarmGroup->ActiveSelf()) << "a hidden panel does not listen";
}

}  // namespace
}  // namespace ProgressionUITests
