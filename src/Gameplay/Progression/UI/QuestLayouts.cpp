/*
 * Builds the object trees of the quest screens in code and stores the created parts in the public
 * fields that the views and drawers work with. Small builders are reused across screens: a quest
 * card serves as the journal's details, as a mission entry and as the body of the completion
 * popups. Lists receive a builder function for their items, not finished items. Order matters in
 * several places, because later parts are hung under, or point at, parts created just before them.
 */
#include "Gameplay/Progression/UI/QuestLayouts.h"

#include <functional>
#include <string>
#include <utility>

#include "Engine/ActionEvent.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Progression/UI/Popup/OpenQuestsButton.h"
#include "Gameplay/Progression/UI/Popup/QuestCompletedPopups.h"
#include "Gameplay/Progression/UI/Popup/QuestDrawer.h"
#include "Gameplay/Progression/UI/Popup/QuestsPopup.h"
#include "Gameplay/Tutorial/UI/QuestsPopupTutorial.h"
#include "Gameplay/Tutorial/UI/TutorialLayouts.h"
#include "Gameplay/Tutorial/UI/TutorialTooltip.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Progression::UI {

namespace {

using Engine::Transform;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

// Builds one progress mark with a child for each of its two looks. It takes just a parent, so that
// Pips can hand it to the prefab builder as a function.
Engine::GameObject* Pip(Transform* parent) {
    auto* object = Child(parent, "Pip");
    auto* pip = object->AddComponent<Hud::QuestProgressWidget>();
    pip->completedObject = Child(Under(object), "Completed");
    pip->incompletedObject = Child(Under(object), "Incompleted");
    return object;
}

}  // namespace

Hud::MissionProgressesDrawer* QuestLayouts::Pips(Transform* parent) {
    auto* drawer = ChildWith<Hud::MissionProgressesDrawer>(parent, "Progresses");
    auto* pip = Engine::Prefab::Build(&Pip, Under(*drawer));
    // The template is only a source for copies, so it must not show up as a mark itself. It also
    // sits beside "Content" and not in it, which leaves the container free of anything but the
    // real marks.
    pip->SetActive(false);
    drawer->questProgressWidgetTemplate = pip->GetComponent<Hud::QuestProgressWidget>();
    drawer->progressContainer = Under(Child(Under(*drawer), "Content"));
    return drawer;
}

namespace {

// The details of a quest: its looks, title, description, icon, reward, progress and collect button.
void QuestDetails(Popup::QuestDrawer& drawer) {
    // The parts are all children of the drawer's own object, so hiding that object hides the whole
    // card.
    auto* root = Under(drawer);
    drawer.completeStateObjects = {Child(root, "Complete")};
    drawer.incompleteStateObjects = {Child(root, "Incomplete")};
    drawer.collectedStateObjects = {Child(root, "Collected")};
    drawer.uncollectedStateObjects = {Child(root, "Uncollected")};
    drawer.pinnedStateObjects = {Child(root, "Pinned")};
    drawer.unPinnedStateObjects = {Child(root, "Unpinned")};
    drawer.questNames = {LocalizedLabel(root, "Name")};
    drawer.questDescriptions = {LocalizedLabel(root, "Description")};
    drawer.questIconDrawers = {ChildWith<Engine::Image>(root, "Icon")};
    drawer.rewardViews = {ChildWith<Items::View::RewardsView>(root, "Rewards")};
    // A single done or not done mark for the quest as a whole, next to the row of pips that Pips
    // adds below.
    auto* widget = ChildWith<Hud::QuestProgressWidget>(root, "ProgressMark");
    widget->completedObject = Child(Under(*widget), "Completed");
    widget->incompletedObject = Child(Under(*widget), "Incompleted");
    drawer.progressWidgets = {widget};
    drawer.progressesDrawers = {QuestLayouts::Pips(root)};
    // The button hangs under the "Uncollected" object, so it disappears together with that look
    // once the reward is collected. That object must therefore be created before this line, or
    // front() would be called on an empty list.
    drawer.collectRewardButtons = {
        Button(Under(drawer.uncollectedStateObjects.front().Get()), "CollectButton")};
}

// Adds a named child with a fully wired drawer. QuestDetails assigns the drawer's lists outright,
// so callers that want extra parts must add them after this returns.
Popup::QuestDrawer* QuestCard(Transform* parent, const std::string& name) {
    auto* drawer = ChildWith<Popup::QuestDrawer>(parent, name);
    QuestDetails(*drawer);
    return drawer;
}

// Adapts QuestCard to the form the lists expect of an item builder: a parent goes in, a game
// object comes out.
Engine::GameObject* MissionCard(Transform* parent) {
    return QuestCard(parent, "Mission")->GetGameObject();
}

// A journal list item: the quest's title under the selected and unselected looks.
Engine::GameObject* QuestItem(Transform* parent) {
    auto* object = Child(parent, "QuestItem");
    // Built inactive so that the selector, once enabled, hooks the button set here.
    object->SetActive(false);
    auto* selector = object->AddComponent<Popup::QuestUISelector>();
    // The button is on the item's root object, which also carries the selector, so the entry as a
    // whole is the click target and not just a part of it.
    selector->_buttons = {object->AddComponent<Engine::Button>()};
    selector->_selectedStateElements = {Child(Under(object), "Selected")};
    selector->_unSelectedStateElements = {Child(Under(object), "Unselected")};
    // This drawer gets only a name and two state looks. The lists left empty are simply parts that
    // it does not draw, which keeps the entry short while the full details appear in the journal's
    // selected quest card.
    auto* title = ChildWith<Popup::QuestDrawer>(Under(object), "Quest");
    title->questNames = {LocalizedLabel(Under(*title), "Name")};
    title->completeStateObjects = {Child(Under(*title), "Complete")};
    title->pinnedStateObjects = {Child(Under(*title), "Pinned")};
    selector->_drawer = title;
    object->SetActive(true);
    return object;
}

}  // namespace

Popup::OpenQuestsButton* QuestLayouts::OpenQuestsButton(Transform* parent,
                                                        std::function<void()> openQuestsTab) {
    auto* object = Child(parent, "QuestsButton");
    // Kept inactive until the fields are set, as in QuestItem, so that the view does not wake with
    // an empty button reference.
    object->SetActive(false);
    auto* view = object->AddComponent<Popup::OpenQuestsButton>();
    view->button = object->AddComponent<Engine::Button>();
    view->questsAvailableState = Child(Under(object), "Available");
    view->alarmMark = Child(Under(object), "Alarm");
    // The listener takes ownership of the callback, so it outlives this call. With an empty
    // callback a press does nothing.
    view->button->OnClick().AddListener(Engine::Action<>([open = std::move(openQuestsTab)] {
        if (open) open();
    }));
    object->SetActive(true);
    return view;
}

void QuestLayouts::QuestsPopup(Popup::QuestsPopupView& view) {
    LocalizedLabel(Under(view), "LocationName");
    view.mainQuestsCollectionDrawer = List(Under(view), "MainQuests", &QuestItem);
    view.sideQuestsCollectionDrawer = List(Under(view), "SideQuests", &QuestItem);
    view.questDrawer = QuestCard(Under(view), "SelectedQuest");
    // Hung under the selected quest's card, so the card has to exist first. The view deactivates
    // the card when nothing is selected, and the missions vanish along with it.
    view.missionsCollectionDrawer = List(Under(*view.questDrawer), "Missions", &MissionCard);
    view.pinButton = Button(Under(view), "PinButton");
    view.percentProgressText = ChildWith<Engine::Text>(Under(view), "Percent");
    view.progressFillImages = {ChildWith<Engine::Image>(Under(view), "ProgressFill")};
    view.closeButtons = {Button(Under(view), "CloseButton")};
    view.tutorialButton = Button(Under(view), "HelpButton");
    // Comes last because the tour takes both quest lists from the view's fields and dereferences
    // them.
    QuestsTutorial(view);
}

// The journal's first-time tour: the main quests, then the side quests (a placeholder entry stands in for
// them while there is none), each lifted above the dimming with its tooltip.
void QuestLayouts::QuestsTutorial(Popup::QuestsPopupView& view) {
    auto* tour = ChildWith<Tutorial::UI::QuestsPopupTutorial>(Under(view), "QuestsTutorial");
    Tutorial::UI::TutorialLayouts::Frame(*tour, view.GetGameObject());
    auto* fake = Child(Under(*view.sideQuestsCollectionDrawer), "SideQuestFake");
    fake->SetActive(false);
    tour->_sideQuestFake = fake;
    tour->_subquestsCollection = view.sideQuestsCollectionDrawer;
    // Appends one step to the tour, so the order of the calls below is the order of the steps. The
    // name also labels the tooltip object: "MainQuests" gives "MainQuestsTooltip".
    auto step = [&](const char* name, const char* term, Engine::RectTransform* highlighted) {
        auto* tooltip =
            Tutorial::UI::TutorialLayouts::Tooltip(Under(*tour), std::string(name) + "Tooltip", term);
        Tutorial::UI::QuestsPopupTutorialStep config;
        config.Name = name;
        config.HighlightTransforms = true;
        config.TransformsToHighlight = {highlighted};
        config.TutorialTooltip = tooltip;
        tour->steps.push_back(std::move(config));
    };
    step("MainQuests", "quests/tutorial_main_quests",
         RectOf(view.mainQuestsCollectionDrawer->GetGameObject()));
    step("SideQuests", "quests/tutorial_side_quests",
         RectOf(view.sideQuestsCollectionDrawer->GetGameObject()));
    view.questsPopupTutorial = tour;
}

void QuestLayouts::QuestCompletedPopup(Popup::QuestCompletedPopupView& view) {
    // The card must be built before the extra button is added: QuestDetails assigns
    // collectRewardButtons, which would discard a button put there earlier. Afterwards the list
    // holds two buttons, the card's own and the popup's.
    view.questDrawer = QuestCard(Under(view), "Quest");
    // The location claims the reward as it queues the popup, so the quest shows as collected: the popup's
    // own button takes the reward whatever the card's state.
    view.questDrawer->collectRewardButtons.push_back(Button(Under(view), "GetRewardButton"));
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void QuestLayouts::MissionCompletedPopup(Popup::MissionCompletedPopupView& view) {
    view.questDrawer = QuestCard(Under(view), "Quest");
    auto* scroll = ChildWith<Engine::ScrollRect>(Under(view), "MissionScroll");
    view.missionDrawer = List(Under(*scroll), "Missions", &MissionCard);
    // The content is the container that holds the mission entries, so scrolling moves the entries,
    // while the scroll object's own rectangle serves as the window they are seen through. The list
    // has to exist by this point.
    scroll->SetContent(RectOf(view.missionDrawer->container->GetGameObject()));
    scroll->SetViewport(RectOf(scroll->GetGameObject()));
    view.missionScroll = scroll;
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void QuestLayouts::QuestCompletedToast(Popup::QuestCompletedToastPopupView& view) {
    view.title = LocalizedLabel(Under(view), "Title");
    view.rewardsView = ChildWith<Items::View::RewardsView>(Under(view), "Rewards");
}

void QuestLayouts::LevelCompletedPopup(Popup::LevelCompletedPopupView& view) {
    // The text is fixed, so its term is set here and the view keeps no reference to the label.
    LocalizedLabel(Under(view), "Title")->SetTerm("popup/level_completed_title");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Progression::UI
