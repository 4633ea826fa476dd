// The creation window's panel walk: where a shown window starts from the saved step (per stage, clamped
// to the panel list), what each panel change stores and hands to the panel, next, finish, close and back,
// and that a hidden window no longer hears its former panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/PreviewCustomizationInfo.h"
#include "Gameplay/Customization/Window/CharacterCreationWindow.h"
#include "Gameplay/Customization/Window/CustomizationPanels.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace CreationWindowTests {
namespace {

using Gameplay::Customization::ClanEquipment;
using Gameplay::Customization::CustomizationInfo;
using Gameplay::Customization::CustomizationStepConfig;
using Gameplay::Customization::FixedLevelCustomizationInfo;
using Gameplay::Customization::Window::CharacterCreationPanel;
using Gameplay::Customization::Window::CharacterCreationWindow;
using Gameplay::Customization::Window::ICreationWindowHost;
using Gameplay::Customization::Window::PopupRequest;
using Stage = Gameplay::Customization::CustomizationStage;

// Gives the window its player and writes finish, break and popup requests into calls in order. The
// environments for the popups are null, since nothing in these tests uses them.
class Host final : public ICreationWindowHost {
public:
    std::shared_ptr<Gameplay::Player::PlayerInfo> PlayerInfo() override { return player; }
    // The stage is logged as its number, so finishing the sect stage reads "finish 2".
    void FinishCreation(Stage stage) override { calls.push_back("finish " + std::to_string(int(stage))); }
    void BreakCustomization() override { calls.push_back("break"); }
    const ClanEquipment& ClanEquipmentOf(int) override { return equipment; }
    // Without a step config, so where a window starts follows from the saved step, the stage and
    // the panels alone.
    const CustomizationStepConfig* StepConfig(Stage) override { return nullptr; }
    void ShowPopup(PopupRequest request) override { calls.push_back("popup " + request.viewId); }
    int ProvenCreationStep() override { return proven; }
    std::shared_ptr<Gameplay::Customization::Window::INameEnterEnvironment> NameCalls() override {
        return nullptr;
    }
    std::shared_ptr<Gameplay::Customization::Window::ICharacterCreatedEnvironment> ResultCalls() override {
        return nullptr;
    }
    std::shared_ptr<Gameplay::Customization::Window::IClanSelectEnvironment> ClanCalls() override {
        return nullptr;
    }
    std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> PaidClanProduct() override {
        return nullptr;
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    ClanEquipment equipment;
    std::vector<std::string> calls;
    // High enough that the saved clan steps used outside the test about the server's record are
    // accepted as they are.
    int proven = 5;
};

// Records every setup with the look's level (0 for the player's own look) and the stage.
class Panel final : public CharacterCreationPanel {
public:
    void Setup(std::shared_ptr<Gameplay::Player::ICustomizationInfo> look, Stage stage) override {
        // The cast gives null for a look that is not fixed at a level, and that is recorded as 0.
        // Comparing addresses then tells the player's own look from a wrapped one.
        const auto* fixed = dynamic_cast<FixedLevelCustomizationInfo*>(look.get());
        setups.push_back({fixed ? fixed->Level.Value() : 0, stage, look.get() == own});
    }
    struct SetupCall {
        int fixedLevel;
        Stage stage;
        bool ownLook;
    };
    // Grows over the whole test, through every show and hide, so the tests read the last entry or
    // compare counts instead of expecting a fresh list.
    std::vector<SetupCall> setups;
    const Gameplay::Player::ICustomizationInfo* own = nullptr;
};

// A window with four panels, indexed 0 to 3, built while hidden. The player, the host and the
// panels stay the same within a test, and each case sets its stage and saved step through Show.
class CharacterCreationWindowTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host->player = player;
        root = Engine::GameObject::Create("CharacterCreationClanWindow");
        // Inactive while the components are added, so that neither the window nor a panel wakes
        // before its editor data is set. The activation at the end of SetUp then wakes them all,
        // with Hide as their wake action.
        root->SetActive(false);
        window = root->AddComponent<CharacterCreationWindow>();
        for (int i = 0; i < 4; ++i) {
            auto* panel = Engine::GameObject::Create("panel" + std::to_string(i), root->GetTransform())
                              ->AddComponent<Panel>();
            panel->own = look.get();
            panels.push_back(panel);
            // The window gets them as general panels, while panels keeps the concrete type for
            // reading the recorded setups.
            window->characterCreationPanels.push_back(panel);
        }
        window->Initialize(host);
        // Woken hidden, as the screen manager makes its screens.
        window->SetEditorData(0, Core::UI::UIElement::UiGroup::Main,
                              Core::UI::UIElement::OnAwakeAction::Hide);
        for (auto* panel : panels)
            panel->SetEditorData(0, Core::UI::UIElement::UiGroup::Main,
                                 Core::UI::UIElement::OnAwakeAction::Hide);
        root->SetActive(true);
    }
    void TearDown() override {
        Engine::Object::Destroy(root);
        EngineFixture::TearDown();
    }
    void Show(Stage stage, int savedStep) {
        // The stage and the saved step have to be in place before Show, because the window works
        // out its first panel from them at that moment.
        window->customizationStage = stage;
        player->CustomizationStageObservable.SetValue(static_cast<int>(stage));
        player->CustomizationStepObservable.SetValue(savedStep);
        window->Show();
    }
    // The panels that are active, by index.
    std::vector<int> Active() {
        std::vector<int> active;
        for (size_t i = 0; i < panels.size(); ++i)
            if (panels[i]->GetGameObject()->ActiveSelf()) active.push_back(static_cast<int>(i));
        return active;
    }
    // Counts the setups of all four panels together, so a setup on the wrong panel is noticed as
    // well.
    size_t Setups() {
        size_t total = 0;
        for (auto* panel : panels) total += panel->setups.size();
        return total;
    }

    // Declared before player, whose initializer uses it; members are initialized in the order of
    // declaration.
    std::shared_ptr<CustomizationInfo> look = std::make_shared<CustomizationInfo>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player =
        std::make_shared<Gameplay::Player::PlayerInfo>(look);
    std::shared_ptr<Host> host = std::make_shared<Host>();
    Engine::GameObject* root = nullptr;
    CharacterCreationWindow* window = nullptr;
    std::vector<Panel*> panels;
};

TEST_F(CharacterCreationWindowTest, AShownWindowStartsAtTheSavedPanelOfItsStage) {
    struct Case {
        const char* name;
        Stage stage;
        int saved;
        int panel;
        int storedAfter;
    };
    // The sect stage counts its steps from 100 and the weapon stage from 200: 103 is panel 3 and
    // 201 is panel 1. A step below the base, such as 42, gives panel 0 and is stored as 100. A
    // step of 257 would be panel 57, is clamped to 3 and stored as 203. Re-customizing opens panel
    // 0 and leaves 402 untouched.
    const std::vector<Case> cases{
        {"clan: the step is the panel", Stage::Clan, 2, 2, 2},
        {"sect: 103 is panel 3", Stage::Sect, 103, 3, 103},
        {"sect: 100 starts at 0", Stage::Sect, 100, 0, 100},
        {"sect: a step of an earlier stage starts at 0", Stage::Sect, 42, 0, 100},
        {"weapon: 201 is panel 1", Stage::Weapon, 201, 1, 201},
        {"a step past the last panel is clamped", Stage::Weapon, 257, 3, 203},
        {"recustomization starts at 0 and stores nothing", Stage::Recustomize, 402, 0, 402},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.stage, c.saved);
        EXPECT_EQ(window->CurrentIndex(), c.panel);
        EXPECT_EQ(window->CurrentPanel(), panels[static_cast<size_t>(c.panel)]);
        EXPECT_EQ(Active(), std::vector<int>{c.panel});
        EXPECT_EQ(player->CustomizationStepObservable.Value(), c.storedAfter);
        ASSERT_FALSE(panels[static_cast<size_t>(c.panel)]->setups.empty());
        // The panels are shared by all the cases, so the last entry is the one made by this show.
        EXPECT_EQ(panels[static_cast<size_t>(c.panel)]->setups.back().stage, c.stage);
        // Hidden after each case so that the next one is a true new show, and to check that hiding
        // lets go of the panel and leaves none active.
        window->Hide();
        EXPECT_EQ(window->CurrentPanel(), nullptr);
        EXPECT_TRUE(Active().empty());
    }
}

TEST_F(CharacterCreationWindowTest, AClanStageStepTheServerDoesNotBackStartsOver) {
    struct Case {
        const char* name;
        int saved;
        int proven;
        int panel;
    };
    // A saved step above the proven one starts over at 0, so 2 with 1 proven gives 0 and 999 with
    // 5 proven gives 0 as well. A step that is backed is kept and only then clamped: 5 with 5
    // proven passes the check and becomes the last panel, 3. That the limit is inclusive shows in
    // the rows with 1 and 1 and with 2 and 2.
    const std::vector<Case> cases{
        {"a step past the panels with only the name stored", 999, 1, 0},
        {"the clan step with the name stored", 1, 1, 1},
        {"the result step with the clan stored", 2, 2, 2},
        {"the result step with only the name stored", 2, 1, 0},
        {"the look's step with the look stored is the last panel", 5, 5, 3},
        {"a step past the panels with the look stored", 999, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host->proven = c.proven;
        Show(Stage::Clan, c.saved);
        EXPECT_EQ(window->CurrentIndex(), c.panel);
        // The clan stage counts from 0, so the stored step equals the panel index, and the
        // corrected value replaces the saved one.
        EXPECT_EQ(player->CustomizationStepObservable.Value(), c.panel);
        window->Hide();
    }
    // Only the clan stage is checked against the server's record.
    host->proven = 0;
    // With 0 proven a clan step of 2 would start over, while the weapon step 202 still opens panel
    // 2.
    Show(Stage::Weapon, 202);
    EXPECT_EQ(window->CurrentIndex(), 2);
}

TEST_F(CharacterCreationWindowTest, ASectStageResumedWithoutASectOpensTheSectPanel) {
    // Panel 1 is the sect choice, panel 3 the result step.
    auto* sectObject = Engine::GameObject::Create("sect", root->GetTransform());
    // Inactive until its editor data is set, for the same reason as the window in SetUp.
    sectObject->SetActive(false);
    auto* sect = sectObject->AddComponent<Gameplay::Customization::Window::SectSelectPanel>();
    sect->SetEditorData(0, Core::UI::UIElement::UiGroup::Main, Core::UI::UIElement::OnAwakeAction::Hide);
    sectObject->SetActive(true);
    // Replaces the panel in the window's list only. panels[1] still points to the recording panel,
    // which the window no longer walks, so this test reads the index and the host's calls instead.
    window->characterCreationPanels[1] = sect;
    struct Case {
        const char* name;
        int sectId;
        int saved;
        int panel;
    };
    // A missing sect pulls the start back to the sect panel but never forward: 103 becomes panel
    // 1, while 100 stays at panel 0, from where the player reaches the choice anyway. With sect 2
    // chosen, 103 opens panel 3 as saved.
    const std::vector<Case> cases{
        {"no sect, saved on the result step", 0, 103, 1},
        {"no sect, saved on the sect step", 0, 101, 1},
        {"no sect, saved before the sect step", 0, 100, 0},
        {"a sect, saved on the result step", 2, 103, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        look->SectIdObservable.SetValue(c.sectId);
        host->calls.clear();
        Show(Stage::Sect, c.saved);
        EXPECT_EQ(window->CurrentIndex(), c.panel);
        // The step that was pulled back is stored too, so 103 turns into 101.
        EXPECT_EQ(player->CustomizationStepObservable.Value(), 100 + c.panel);
        // The list was cleared before the show, so this also checks that the popup is requested
        // exactly once.
        if (c.panel == 1) EXPECT_EQ(host->calls, std::vector<std::string>{"popup SectSelectPopupView"});
        window->Hide();
    }
}

TEST_F(CharacterCreationWindowTest, ThePanelsLookIsFixedAtTheStagesLevelForClanAndSectOnly) {
    struct Case {
        Stage stage;
        int fixedLevel;
        bool ownLook;
    };
    // Levels 2 and 3 belong to the clan and sect stages. The later stages get the player's own
    // look, which the panel records as level 0.
    for (const auto& c :
         {Case{Stage::Clan, 2, false}, Case{Stage::Sect, 3, false}, Case{Stage::Weapon, 0, true},
          Case{Stage::Body, 0, true}, Case{Stage::Recustomize, 0, true}}) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        Show(c.stage, 0);
        // A saved step of 0 lies at or below the base of every stage here, so each of them opens
        // on panel 0.
        const auto& setup = panels[0]->setups.back();
        EXPECT_EQ(setup.fixedLevel, c.fixedLevel);
        EXPECT_EQ(setup.ownLook, c.ownLook);
        window->Hide();
    }
}

TEST_F(CharacterCreationWindowTest, NextWalksThePanelsStoringEachAndTheLastNextFinishesOnce) {
    Show(Stage::Sect, 100);
    for (int expected = 1; expected < 4; ++expected) {
        // Raised on whichever panel is current, since that is the one the window listens to.
        panels[static_cast<size_t>(window->CurrentIndex())]->OnNext.Invoke();
        EXPECT_EQ(window->CurrentIndex(), expected);
        EXPECT_EQ(Active(), std::vector<int>{expected});
        EXPECT_EQ(player->CustomizationStepObservable.Value(), 100 + expected);
    }
    EXPECT_TRUE(host->calls.empty());
    // At the last panel next has nowhere to go: the host is told to finish once, the index stays
    // at 3, and the panel is not set up a second time.
    panels[3]->OnNext.Invoke();
    EXPECT_EQ(host->calls, std::vector<std::string>{"finish 2"});
    EXPECT_EQ(window->CurrentIndex(), 3);
    EXPECT_EQ(panels[3]->setups.size(), 1u);

    // Back steps one panel, never before the first.
    window->OnPrevButtonClicked();
    EXPECT_EQ(window->CurrentIndex(), 2);
    window->OnPrevButtonClicked();
    window->OnPrevButtonClicked();
    window->OnPrevButtonClicked();
    EXPECT_EQ(window->CurrentIndex(), 0);
}

TEST_F(CharacterCreationWindowTest, FinishShowsThePanelBeforeTheLastAndCloseBreaksTheStage) {
    for (int from : {0, 1, 2, 3}) {
        SCOPED_TRACE(from);
        Show(Stage::Clan, from);
        // Taken after the show, which has itself set panel 2 up when the walk starts there. The
        // difference of one below is then due to the finish alone, from any starting panel.
        const auto before = panels[2]->setups.size();
        panels[static_cast<size_t>(from)]->OnFinish.Invoke();
        EXPECT_EQ(window->CurrentIndex(), 2);
        EXPECT_EQ(Active(), std::vector<int>{2});
        // The panel before the last opens its popup again, also when it raised the finish itself.
        EXPECT_EQ(panels[2]->setups.size(), before + 1);
        window->Hide();
    }
    Show(Stage::Clan, 1);
    panels[1]->OnClose.Invoke();
    // The host's calls were not cleared after the loop, so this single entry also shows that none
    // of the four finish events told the host to finish the stage.
    EXPECT_EQ(host->calls, std::vector<std::string>{"break"});
}

TEST_F(CharacterCreationWindowTest, APanelThatIsNotSavedKeepsTheStoredStep) {
    // The panel is shown as usual but its index is not written: the step stays at 200 while panel
    // 1 is open and jumps to 202 with the next panel. A window shown again from that state would
    // start at panel 0.
    panels[1]->dontSaveIndex = true;
    Show(Stage::Weapon, 200);
    panels[0]->OnNext.Invoke();
    EXPECT_EQ(window->CurrentIndex(), 1);
    EXPECT_EQ(player->CustomizationStepObservable.Value(), 200);
    panels[1]->OnNext.Invoke();
    EXPECT_EQ(player->CustomizationStepObservable.Value(), 202);
}

TEST_F(CharacterCreationWindowTest, ShowingAgainReopensTheSavedPanelAndTheFormerPanelIsNoLongerHeard) {
    Show(Stage::Clan, 1);
    window->Hide();
    // Counted after hiding, so an event that still reached the window from panel 1 would raise
    // this total or leave a call in the host.
    const auto setups = Setups();
    panels[1]->OnNext.Invoke();
    panels[1]->OnFinish.Invoke();
    panels[1]->OnClose.Invoke();
    EXPECT_TRUE(host->calls.empty());
    // Hiding drops the current panel but keeps the index, which is what makes the second show a
    // special case.
    EXPECT_EQ(window->CurrentIndex(), 1);
    EXPECT_EQ(Setups(), setups);

    // The index already holds 1: the popup of panel 1 opens all the same.
    window->Show();
    EXPECT_EQ(panels[1]->setups.size(), 2u);
    EXPECT_EQ(Active(), std::vector<int>{1});
    // Blocking follows visibility: on while the window is shown, off again once it is hidden.
    EXPECT_TRUE(window->IsBlock());
    window->Hide();
    EXPECT_FALSE(window->IsBlock());
}

}  // namespace
}  // namespace CreationWindowTests
