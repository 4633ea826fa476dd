/*
 * Drives one UIManager through the life of its views: creation by id, showing with a model, filing
 * into categories, queued showing, hiding and destruction. A test registers ids first, because a
 * lookup of an unregistered id throws, then acts through `ui` and reads the outcome from the step
 * list, the log, the category lists or the transforms. Steps and log accumulate, so tests clear
 * them right before the action they measure. Queue timing is driven by stepping frames. The two
 * panel tests also install the static gameplay services and remove them again at their end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/uGUIManager/LoadingManager.h"

namespace UITests {
namespace {

using Core::UI::UIElement;
using UI::uGUIManager::GamePanels;
using UI::uGUIManager::UICategory;
using Group = UIElement::UiGroup;

class UIManagerTest : public UIManagerFixture {};

// The panel test looks at visibility through UIElement, so the panels behind the game ids need no
// content, model or steps of their own.
class HudPanel final : public UIElement {};

TEST_F(UIManagerTest, ConstructionNeedsTheCanvasAtItsPath) {
    // Without its parent the canvas is no longer reachable by its path, and the constructor throws
    // instead of yielding a manager without a canvas.
    canvas->canvas->GetTransform()->SetParent(nullptr);
    EXPECT_THROW(UI::uGUIManager::UIManager(), std::logic_error);
}

TEST_F(UIManagerTest, ElementsAreMadeOnceUnderTheAreaOfTheirGroup) {
    const std::vector<std::pair<Group, std::string>> cases = {
        {Group::Main, "Main"},           {Group::Popup, "Popup"}, {Group::Video, "Video"},
        {Group::Game, "Game"},           {Group::Nft, "Nft"},     {Group::Photo, "Photo"},
        {Group::GamePopup, "GamePopup"},
    };
    // The first lookup creates the view and the second must return the same pointer, so seven
    // groups and fourteen lookups leave seven entries in `created`. The area is compared by the
    // name of the parent object.
    for (const auto& [group, area] : cases) {
        const std::string id = "In" + area;
        RegisterView(id, UICategory::None, group);
        auto* view = ui->GetUiElement<TraceView>(id, true);
        EXPECT_EQ(view->GetTransform()->Parent()->GetGameObject()->Name(), area) << id;
        EXPECT_EQ(ui->GetUiElement<TraceView>(id, true), view) << id;
    }
    EXPECT_EQ(assets->created.size(), cases.size());
}

TEST_F(UIManagerTest, AnUnknownIdFailsWithTheAssetManagersMessage) {
    try {
        (void)ui->GetUiElement<TraceView>("Nowhere", true);
        // FAIL records the failure and returns from the test; it does not throw, so the catch
        // below cannot swallow it.
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Asset with id 'Nowhere' doesn't found");
    }
}

TEST_F(UIManagerTest, ShowingAVisibleViewWithAnotherModelRebindsAndFilesItAgain) {
    RegisterView("Shop", UICategory::General | UICategory::CloseOnBattleStart);
    auto* view = Open("Shop");
    // Drops the steps of the first show, so the list below holds just the rebind: the view is
    // bound and drawn again while visible, with no hide in between.
    steps->clear();
    auto second = Model();
    Show("Shop", second);
    EXPECT_EQ(*steps, (Steps{"model OnBind", "view OnBind", "Draw"}));
    EXPECT_EQ(view->Target(), second);
    // One entry comes from Open and one from the second show; the lists keep duplicates of a view.
    EXPECT_EQ(ui->ViewsInCategory(UICategory::General).size(), 2u);
    EXPECT_EQ(ui->ViewsInCategory(UICategory::CloseOnBattleStart).size(), 2u);

    steps->clear();
    ui->ViewShow<TraceView, TraceModel>("Shop", second);
    EXPECT_EQ(*steps, Steps{"model OnBind"});  // the same model: nothing is drawn

    EXPECT_EQ(ui->ViewsInCategory(UICategory::General).size(), 3u);  // every show files once more
    // A hide takes one entry out of each category of the view, not all its duplicates. Three shows
    // filed three entries, so two remain in both lists although the view is now hidden.
    ui->ViewHide(view);
    EXPECT_EQ(ui->ViewsInCategory(UICategory::General).size(), 2u);
    EXPECT_EQ(ui->ViewsInCategory(UICategory::CloseOnBattleStart).size(), 2u);
    EXPECT_TRUE(log->Contains("UIManager ViewHide Shop (UITests.TraceView)"));
}

TEST_F(UIManagerTest, HidingCategoriesWalksLowerFlagsFirstAndEachListFromItsEnd) {
    RegisterView("A", UICategory::CloseOnBattleStart);
    RegisterView("B", UICategory::General);
    RegisterView("C", UICategory::General);
    RegisterView("D", UICategory::CloseOnTutorial);
    // Opening order fixes the order inside a list: General becomes B, C. A is opened first but
    // sits in the list of a higher flag.
    for (const char* id : {"A", "B", "C", "D"}) Open(id);
    log->Clear();

    // None matches no list: the request is logged, and no ViewHide line follows it.
    ui->HideCategories(UICategory::None);
    EXPECT_TRUE(Find("A")->IsVisible());
    EXPECT_EQ(log->Lines(), std::vector<std::string>{"UIManager HideCategories None"});
    log->Clear();
    // General has the lower flag, so its list goes first, walked from the end as C, then B; A
    // follows from CloseOnBattleStart. Walking from the end matters because a hide removes entries
    // from the very list being walked.
    ui->HideCategories(UICategory::General | UICategory::CloseOnBattleStart);
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{"UIManager HideCategories General, CloseOnBattleStart",
                                                      "UIManager ViewHide C (UITests.TraceView)",
                                                      "UIManager ViewHide B (UITests.TraceView)",
                                                      "UIManager ViewHide A (UITests.TraceView)"}));
    EXPECT_TRUE(Find("D")->IsVisible());
    EXPECT_TRUE(ui->ViewsInCategory(UICategory::General).empty());
}

TEST_F(UIManagerTest, AViewFiledTwiceIsVisitedTwiceAndLosesBothEntries) {
    RegisterView("Shop", UICategory::General | UICategory::CloseOnTutorial);
    Open("Shop");
    Show("Shop");
    log->Clear();
    // Both lists hold Shop twice. The two visits in General each remove one entry from both lists,
    // so CloseOnTutorial is already empty when its turn comes. That is why two ViewHide lines are
    // logged and not four.
    ui->HideCategories(UICategory::General | UICategory::CloseOnTutorial);
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{"UIManager HideCategories General, CloseOnTutorial",
                                                      "UIManager ViewHide Shop (UITests.TraceView)",
                                                      "UIManager ViewHide Shop (UITests.TraceView)"}));
    EXPECT_TRUE(ui->ViewsInCategory(UICategory::General).empty());
    EXPECT_TRUE(ui->ViewsInCategory(UICategory::CloseOnTutorial).empty());
}

TEST_F(UIManagerTest, QueuedViewsShowOneAtATimeWithAGapAfterEachHide) {
    RegisterView("Toast", UICategory::None, Group::Popup, false);
    RegisterView("Reward");
    ui->ViewShowQueued<TraceView, TraceModel>("Toast", Model());
    auto* toast = Find("Toast");
    EXPECT_TRUE(toast->IsVisible());  // nothing open: at once
    // Toast is still the current queued view, so Reward waits. Waiting costs nothing yet: the view
    // is not even created until its turn, hence the null lookup.
    ui->ViewShowQueued<TraceView, TraceModel>("Reward", Model());
    EXPECT_EQ(Find("Reward"), nullptr);
    EXPECT_EQ(ui->QueuedCount(), 1u);

    Finish(toast);
    Close(toast);
    Frames(4, 0.02f);  // 80 ms of the gap
    EXPECT_EQ(Find("Reward"), nullptr);
    // Two more frames bring the total to 120 ms. The gap therefore ends somewhere after 80 ms and
    // by 120 ms; a longer gap would break this test.
    Frames(2, 0.02f);
    ASSERT_NE(Find("Reward"), nullptr);
    EXPECT_TRUE(Find("Reward")->IsVisible());
    EXPECT_EQ(ui->CurrentShowingInQueue()->second.Get(), Find("Reward"));
}

TEST_F(UIManagerTest, TheQueueWaitsInGameTime) {
    RegisterView("Toast");
    RegisterView("Reward");
    ui->ViewShowQueued<TraceView, TraceModel>("Toast", Model());
    ui->ViewShowQueued<TraceView, TraceModel>("Reward", Model());
    Close(Find("Toast"));
    // With a scale of zero, 20 frames of 20 ms pass without advancing the gap, although 400 ms
    // would be far more than it needs.
    Engine::Time::SetTimeScale(0.0f);
    Frames(20, 0.02f);
    EXPECT_EQ(Find("Reward"), nullptr);
    // The six frames below add 120 ms of game time, enough to finish the gap. The scale is static
    // state, so restoring it also matters for whatever runs next.
    Engine::Time::SetTimeScale(1.0f);
    Frames(6, 0.02f);
    EXPECT_NE(Find("Reward"), nullptr);
}

TEST_F(UIManagerTest, AShowQueuedDuringTheGapRunsAtOnceAndTheGapShowsTheNextOneToo) {
    RegisterView("First");
    RegisterView("Second");
    RegisterView("Third");
    ui->ViewShowQueued<TraceView, TraceModel>("First", Model());
    Close(Find("First"));
    // First is hidden and its gap still runs, but no queued view is showing, so Second does not
    // wait for the gap to end.
    ui->ViewShowQueued<TraceView, TraceModel>("Second", Model());
    EXPECT_TRUE(Find("Second")->IsVisible());
    ui->ViewShowQueued<TraceView, TraceModel>("Third", Model());
    EXPECT_EQ(Find("Third"), nullptr);
    // The gap started by hiding First is still pending. When it ends it shows the next entry,
    // Third, without checking that Second is open, so both end up visible.
    Frames(6, 0.02f);
    ASSERT_NE(Find("Third"), nullptr);
    EXPECT_TRUE(Find("Third")->IsVisible());
    EXPECT_TRUE(Find("Second")->IsVisible());
}

TEST_F(UIManagerTest, ClearingTheQueueKeepsTheCurrentViewWhoseHideThenEndsTheQueue) {
    RegisterView("First");
    RegisterView("Second");
    ui->ViewShowQueued<TraceView, TraceModel>("First", Model());
    ui->ViewShowQueued<TraceView, TraceModel>("Second", Model());
    // Drops the waiting Second but not the entry of First, which is on screen and still has to be
    // hidden.
    ui->ClearShowQueue();
    EXPECT_TRUE(ui->CurrentShowingInQueue().has_value());
    Close(Find("First"));
    // Goes past the gap: with nothing left to show, the end of the gap resets the current entry.
    // Second was never created.
    Frames(6, 0.02f);
    EXPECT_FALSE(ui->CurrentShowingInQueue().has_value());
    EXPECT_EQ(Find("Second"), nullptr);
}

TEST_F(UIManagerTest, ClearHiddenUIFreesOnlyHiddenElements) {
    RegisterView("Open");
    RegisterView("Closed", UICategory::None, Group::Game);
    auto* open = Open("Open");
    Close(Open("Closed"));
    ui->ClearHiddenUI();
    EXPECT_EQ(assets->destroyed, std::vector<std::string>{"Closed"});
    EXPECT_EQ(Find("Open"), open);
    // The manager forgets the destroyed view at once, before another frame has passed. That lets
    // the later lookup build a new one, again under the area of its group.
    EXPECT_EQ(Find("Closed"), nullptr);
    Frames(1);
    auto* again = ui->GetUiElement<TraceView>("Closed", true);
    EXPECT_EQ(again->GetTransform()->Parent()->GetGameObject()->Name(), "Game");
}

TEST_F(UIManagerTest, InputStaysBlockedAfterAHideUntilTheNextRefresh) {
    RegisterView("Dialog");
    RegisterView("Toast", UICategory::None, Group::Popup, false);
    auto* dialog = Open("Dialog");
    EXPECT_TRUE(ui->IsInputBlockedByUI());
    // Hiding the blocking view leaves the flag as it was, and showing Toast, registered as not
    // blocking, does not clear it either. RefreshBlockedByUI works it out anew from what is open.
    Close(dialog);
    Open("Toast");
    EXPECT_TRUE(ui->IsInputBlockedByUI());
    ui->RefreshBlockedByUI();
    EXPECT_FALSE(ui->IsInputBlockedByUI());
    Open("Toast");
    EXPECT_FALSE(ui->IsInputBlockedByUI());
    Open("Dialog");
    ui->RefreshBlockedByUI();
    EXPECT_TRUE(ui->IsInputBlockedByUI());
}

TEST_F(UIManagerTest, ALookupWithoutASortOrderRestoresTheDefaultAndTheArea) {
    RegisterView("Low", UICategory::None, Group::Popup, true, 2);
    RegisterView("High", UICategory::None, Group::Popup, true, 5);
    auto* high = ui->GetUiElement<TraceView>("High", true);
    // An explicit order of 9 overrides the registered 2 and places Low behind High, whose order is
    // 5, at child index 1.
    auto* low = ui->GetUiElement<TraceView>("Low", true, nullptr, 9);
    auto* popupArea = high->GetTransform()->Parent();
    EXPECT_EQ(popupArea->GetChild(1), low->GetTransform());
    auto* container = canvas->Area("Tab");
    ui->GetUiElement<TraceView>("Low", false, container, 3);
    EXPECT_EQ(low->GetTransform()->Parent(), container);
    // Hiding by id goes through a lookup that passes neither container nor order. As a side effect
    // Low returns from the tab to the popup area with its registered order 2, which puts it before
    // High at index 0.
    ui->ViewHide<TraceView, TraceModel>("Low");
    EXPECT_EQ(low->SortOrder(), 2);
    EXPECT_EQ(low->GetTransform()->Parent(), popupArea);
    EXPECT_EQ(popupArea->GetChild(0), low->GetTransform());
}

TEST_F(UIManagerTest, HideVisibleHidesDirectlyAndLeavesTheFiling) {
    RegisterView("Shop", UICategory::General);
    RegisterView("Toast");
    auto* shop = Open("Shop");
    // Queueing the same id twice leaves an entry waiting, so the empty queue below shows that
    // HideVisible drops it.
    ui->ViewShowQueued<TraceView, TraceModel>("Toast", Model());
    ui->ViewShowQueued<TraceView, TraceModel>("Toast", Model());
    ui->LoadingManager().ShowLoading("loading", UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Black,
                                     nullptr);
    ui->HideVisible();
    EXPECT_FALSE(shop->IsVisible());
    EXPECT_EQ(ui->QueuedCount(), 0u);
    // Unlike ViewHide, this path does not touch the categories: Shop is hidden but still filed
    // once under General.
    EXPECT_EQ(ui->ViewsInCategory(UICategory::General).size(), 1u);
    EXPECT_TRUE(ui->LoadingManager().ActiveViewModels().empty());
    // Passing false looks the popup up without creating it, so this also relies on ShowLoading
    // having made it.
    EXPECT_FALSE(ui->GetUiElement<UI::uGUIManager::LoadingPopupView>("LoadingPopupView", false)->IsVisible());
}

TEST_F(UIManagerTest, RootElementNamesTheOutermostWindow) {
    RegisterView("Shop");
    auto* shop = ui->GetUiElement<TraceView>("Shop", true);
    // The name lookup must strip both the "(Clone)" suffix and the surrounding spaces to arrive at
    // "Shop".
    shop->GetGameObject()->SetName(" Shop(Clone) ");
    auto* inner = Engine::GameObject::Create<Engine::RectTransform>("row", shop->GetTransform());
    // A second element between button and window: a search that stopped at the nearest one would
    // return the row instead of Shop.
    inner->AddComponent<UITests::TraceView>();
    auto* button = Engine::GameObject::Create<Engine::RectTransform>("buy", inner->GetTransform());
    EXPECT_EQ(UI::uGUIManager::UIManager::RootUIElement(button->GetTransform()), shop);
    EXPECT_EQ(UI::uGUIManager::UIManager::RootUIElementName(button->GetTransform()), "Shop");
    EXPECT_EQ(UI::uGUIManager::UIManager::RootUIElement(nullptr), nullptr);
}

class ResetListener final
    : public Core::MessageSystem::IMessageListener<Gameplay::CharacterControl::ResetMovementInputMessage> {
public:
    void OnMessage(const Gameplay::CharacterControl::ResetMovementInputMessage& /*message*/) override {
        ++resets;
    }
    int resets = 0;
};

TEST_F(UIManagerTest, GamePanelsFollowTheirFlags) {
    auto bus = std::make_shared<Core::MessageSystem::MessageBus>();
    ResetListener listener;
    bus->Subscribe(&listener);
    Core::App::SetMessageBus(bus);
    Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
    for (const char* id : {"InteractPanel", "PlayerInfoPanel", "SensePanel"})
        assets->RegisterElement<HudPanel>(id, nullptr, Group::Game);
    auto* interact = ui->GetUiElement<UIElement>("InteractPanel", true);

    // No controller panel has been given to the services here, yet hiding the controller still
    // publishes one reset message.
    ui->SetGamePanelsVisibility(GamePanels::CharacterController, false);
    EXPECT_EQ(listener.resets, 1);
    ui->SetGamePanelsVisibility(
        GamePanels::InteractPanel | GamePanels::RivuruvSensePanel | GamePanels::MissionsPanel, true);
    EXPECT_TRUE(interact->IsVisible());
    ASSERT_NE(ui->GetUiElement<UIElement>("SensePanel", false), nullptr);  // made when missing
    EXPECT_TRUE(ui->GetUiElement<UIElement>("SensePanel", false)->IsVisible());
    // Its flag was not in the set, so showing the others did not create it.
    EXPECT_EQ(ui->GetUiElement<UIElement>("PlayerInfoPanel", false), nullptr);
    // Hiding accepts a panel that was never made, here PlayerInfoPanel. The second reset comes
    // from the controller flag in this set; the show in between had no such flag and sent none.
    ui->SetGamePanelsVisibility(GamePanels::CharacterController | GamePanels::InteractPanel |
                                    GamePanels::PlayerInfoPanel | GamePanels::MissionsPanel |
                                    GamePanels::RivuruvSensePanel | GamePanels::ChatButtonPanel,
                                false);
    EXPECT_FALSE(interact->IsVisible());
    EXPECT_EQ(listener.resets, 2);
    // The navigation panel is taken from the gameplay services, which hold none in this test, so
    // the call throws.
    EXPECT_THROW(ui->SetGamePanelsVisibility(GamePanels::NavigationPanel, true), std::logic_error);
    Gameplay::GameplayFlow::GameplayServices::Deinitialize();
}

TEST_F(UIManagerTest, TheSessionsControllerAndTabBarFollowThePanels) {
    Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
    auto services = Gameplay::GameplayFlow::GameplayServices::Instance();
    auto* hud = Engine::GameObject::Create<Engine::RectTransform>("hud");
    // Kept inactive until both joysticks are assigned, so the controller is activated with its
    // references in place.
    hud->SetActive(false);
    auto* controller = hud->AddComponent<Gameplay::CharacterControl::CharacterControllerPanel>();
    controller->joystickMove = Engine::GameObject::Create("move", hud->GetTransform());
    controller->joystickLook = Engine::GameObject::Create("look", hud->GetTransform());
    auto* tabs = Engine::GameObject::Create<Engine::RectTransform>("tabs");
    auto* navigation = tabs->AddComponent<Gameplay::Lobby::Navigation::NavigationPanel>();
    navigation->canvasGroup = tabs->AddComponent<Engine::CanvasGroup>();
    hud->SetActive(true);
    services->SetCharacterControllerPanel(controller);
    services->SetNavigationPanel(navigation);

    // The flags reach different parts: the controller hides its two joystick objects, while the
    // tab bar becomes invisible and its canvas group stops taking input.
    ui->SetGamePanelsVisibility(GamePanels::CharacterController | GamePanels::NavigationPanel, false);
    EXPECT_FALSE(controller->joystickMove.Get()->ActiveSelf());
    EXPECT_FALSE(controller->joystickLook.Get()->ActiveSelf());
    EXPECT_FALSE(navigation->canvasGroup.Get()->Interactable());
    EXPECT_FALSE(navigation->IsVisible());
    ui->SetGamePanelsVisibility(GamePanels::CharacterController | GamePanels::NavigationPanel, true);
    EXPECT_TRUE(controller->joystickMove.Get()->ActiveSelf());
    EXPECT_TRUE(navigation->canvasGroup.Get()->Interactable());
    EXPECT_TRUE(navigation->IsVisible());
    // An empty set changes nothing, even with false: the tab bar shown before stays visible.
    ui->SetGamePanelsVisibility(GamePanels::None, false);
    EXPECT_TRUE(navigation->IsVisible());
    Gameplay::GameplayFlow::GameplayServices::Deinitialize();
}

}  // namespace
}  // namespace UITests
