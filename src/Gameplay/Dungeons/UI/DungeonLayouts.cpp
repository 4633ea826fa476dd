/*
 * Builds the object trees of the dungeon window, its popups and the battle's enemy strip in code,
 * and stores the created parts in the fields of their views. The local helpers each make one
 * piece; those for markers, enemies, lines and labels are passed on as builders, so that lists and
 * templates can make the repeated items. The public functions lay out a whole view under its root
 * and wire these pieces together. No dungeon data is read here: texts, icons and states are left
 * for the views to fill.
 */
#include "Gameplay/Dungeons/UI/DungeonLayouts.h"

#include "Core/Transition/TransitionsGroup.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/Spline.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISplineRenderer.h"
#include "Gameplay/Dungeons/UI/DungeonPopup.h"
#include "Gameplay/Dungeons/UI/DungeonPopups.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Dungeons::UI {

namespace {

using Engine::Transform;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

// A plain text whose content is set by code, unlike LocalizedLabel, which is used for the fixed
// captions.
Engine::Text* Label(Transform* parent, const char* name) {
    return ChildWith<Engine::Text>(parent, name);
}

// Adds an empty group; no transitions are configured here.
Core::Transition::TransitionsGroup* Transition(Engine::GameObject* object) {
    return object->AddComponent<Core::Transition::TransitionsGroup>();
}

// A station marker: its looks by progress and role, its icons and rewards, and the tap target.
Engine::GameObject* StationMarker(Transform* parent) {
    auto* object = Child(parent, "Station");
    // Built inactive so that the marker, once enabled, hooks the button set here.
    object->SetActive(false);
    auto* view = object->AddComponent<DungeonStationView>();
    auto* root = Under(object);
    view->pointButton = Button(root, "Point");
    // The looks are separate sibling objects, so the marker can show several at once, such as a
    // completed look with its frame.
    view->disabled = Child(root, "Disabled");
    view->available = Child(root, "Available");
    view->completed = Child(root, "Completed");
    view->completedFrame = Child(root, "CompletedFrame");
    view->start = Child(root, "Start");
    view->finish = Child(root, "Finish");
    // The group is the parent of the icon: hiding the group hides the icon with it, while the
    // picture is changed on the child. The enemy icon below is built the same way.
    auto* general = Child(root, "GeneralIcon");
    view->generalIconGroup = general;
    view->generalIcon = ChildWith<Engine::Image>(Under(general), "Icon");
    auto* enemy = Child(root, "EnemyIcon");
    view->enemyIconGroup = enemy;
    view->enemyIcon = ChildWith<Engine::Image>(Under(enemy), "Icon");
    // Has no image child, unlike the two groups above, and the view gets just the object to show
    // or hide.
    view->exitIconGroup = Child(root, "ExitIcon");
    auto* rewards = Child(root, "Rewards");
    view->rewardsViewGroup = rewards;
    view->rewardsView = ChildWith<Items::View::RewardsView>(Under(rewards), "RewardsView");
    return object;
}

// A line between two stations: the renderer with its spline.
Engine::GameObject* ConnectionLine(Transform* parent) {
    auto* object = Child(parent, "Connection");
    // The spline container sits on the same object as the renderer; the connection component
    // stores the renderer alone.
    object->AddComponent<Engine::SplineContainer>();
    auto* renderer = object->AddComponent<Engine::UISplineRenderer>();
    object->AddComponent<DungeonStationsConnection>()->_splineRenderer = renderer;
    return object;
}

Engine::GameObject* MapLabel(Transform* parent) {
    auto* object = Child(parent, "Label");
    auto* text = object->AddComponent<Engine::Text>();
    auto* view = object->AddComponent<DungeonStationLabelView>();
    view->_text = text;
    // Text and localization share one object, and the view holds both.
    view->_localize = object->AddComponent<Engine::Localize>();
    return object;
}

Engine::GameObject* EnemyIcon(Transform* parent) {
    auto* object = Child(parent, "Enemy");
    auto* drawer = object->AddComponent<DungeonEnemyItemDrawer>();
    drawer->icon = ChildWith<Engine::Image>(Under(object), "Icon");
    // A separate object over the row, so the boss look can be switched without touching the icon.
    drawer->bossFrame = Child(Under(object), "BossFrame");
    return object;
}

Engine::GameObject* TalliedEnemy(Transform* parent) {
    auto* object = Child(parent, "Enemy");
    auto* drawer = object->AddComponent<DungeonCompleteEnemyDrawer>();
    auto* animator = object->AddComponent<Engine::Animator>();
    // The bool keeps its value until it is set again, while the two collect parameters are
    // one-shot triggers. The names are plain strings and must stay equal to those the drawer sets
    // on the animator.
    animator->AddParameter("isComplete", Engine::AnimatorControllerParameterType::Bool);
    animator->AddParameter("collectLeft", Engine::AnimatorControllerParameterType::Trigger);
    animator->AddParameter("collectRight", Engine::AnimatorControllerParameterType::Trigger);
    drawer->animator = animator;
    drawer->icon = ChildWith<Engine::Image>(Under(object), "Icon");
    drawer->count = Label(Under(object), "Count");
    return object;
}

Engine::GameObject* StripEnemy(Transform* parent) {
    auto* object = Child(parent, "Enemy");
    auto* view = object->AddComponent<DungeonBattleEnemyItemView>();
    view->image = ChildWith<Engine::Image>(Under(object), "Image");
    // Three sibling objects for the states of an enemy in the strip; the portrait stays outside
    // them, so switching a state leaves it alone.
    view->normalState = Child(Under(object), "Normal");
    view->currentState = Child(Under(object), "Current");
    view->eliminatedPanel = Child(Under(object), "Eliminated");
    return object;
}

}  // namespace

void DungeonLayouts::Window(DungeonPopupView& view) {
    auto* root = Under(view);
    view.closeButtons = {Button(root, "CloseButton")};
    auto* scroll = ChildWith<Engine::ScrollRect>(root, "Scroll");
    view.scrollRect = scroll;
    // The map, the station markers and the player mark are all built under this content and scroll
    // together; what hangs on the root instead, such as the timer and the exit, stays in place.
    auto* content = Child(Under(*scroll), "Content");
    scroll->SetContent(RectOf(content));
    view.contentPanel = RectOf(content);
    auto* map = ChildWith<DungeonView>(Under(content), "Map");
    view.dungeonView = map;
    map->_connections = ChildWith<DungeonStationConnectionsDrawer>(Under(*map), "Connections");
    // The templates sit beside the drawer: a rebuild of the lines destroys everything under it.
    auto* line = Engine::Prefab::Build(ConnectionLine, Under(*map));
    // The template must not show on the map itself. The label template below is hidden for the
    // same reason, and a copy of either has to be activated before it is seen.
    line->SetActive(false);
    map->_connectionPrefab = line->GetComponent<DungeonStationsConnection>();
    // Labels get a container of their own, apart from the lines, so rebuilding the lines does not
    // destroy them.
    map->_lablesContainer = Under(Child(Under(*map), "Labels"));
    auto* label = Engine::Prefab::Build(MapLabel, Under(*map));
    label->SetActive(false);
    map->_labelPrefab = label->GetComponent<DungeonStationLabelView>();
    auto* points = List<DungeonStationCollection>(Under(content), "MapPoints", StationMarker);
    view.mapPoints = points;
    // The markers are made by the list, and the map view needs the container they are placed in to
    // find them. The list must therefore exist before this line.
    map->_stationPointsContainer = points->container.Get();
    auto* mark = Child(Under(content), "PlayerMark");
    view.playerMark = mark->GetTransform();
    view.playerMarkAnimator = Transition(mark);
    // The glow is a child of the mark, so it follows when the mark moves, yet has its own
    // transition group.
    view.playerMarkGlow = Transition(Child(Under(mark), "Glow"));
    // The button and the text sit inside the group, so hiding the group takes both away together.
    auto* timerGroup = Child(root, "Timer");
    view.timerGroup = timerGroup;
    view.timer = Label(Under(timerGroup), "TimerText");
    view.timerButton = Button(Under(timerGroup), "TimerButton");
    auto* exit = Child(root, "Exit");
    view.exitButtonGroup = exit;
    view.exitButton = Button(Under(exit), "ExitButton");
    auto* resources = Child(root, "Resources");
    view.resourcesAnimator = Transition(resources);
    view.resourcesRewardsView = ChildWith<Items::View::RewardsView>(Under(resources), "Rewards");
    // Added to the window's own object, while the avatar it is given is the same transform as the
    // view's player mark: both fields move one object.
    auto* animation = view.GetGameObject()->AddComponent<StationTransitionAnimation>();
    animation->playerAvatar = mark->GetTransform();
    view.stationTransitionAnimation = animation;
}

void DungeonLayouts::DestinationPopup(DungeonDestinationPopupView& view) {
    auto* root = Under(view);
    view.stationName = Label(root, "StationName");
    // The list makes its rows with EnemyIcon, so a field added to the row's drawer has to be
    // filled in that builder.
    view.enemiesDrawer = List(root, "Enemies", EnemyIcon);
    view.rewardsView = ChildWith<Items::View::RewardsView>(root, "Rewards");
    view.battleButton = Button(root, "BattleButton");
    // The returned label is dropped because the view has no field for it: this caption is not
    // changed through the view.
    LocalizedLabel(Under(*view.battleButton), "BattleText");
    view.closeButtons = {Button(root, "CloseButton")};
}

void DungeonLayouts::CompletedPopup(DungeonCompletedPopupView& view) {
    auto* root = Under(view);
    view.bossIcon = ChildWith<Engine::Image>(root, "BossIcon");
    view.rewardsView = ChildWith<Items::View::RewardsView>(root, "Rewards");
    // One target shared by both columns, so the tallied enemies of the left and the right side are
    // collected at the same point.
    auto* target = RectOf(Child(root, "CollectTarget"));
    // The first pass builds LeftEnemies with isLeft true, the second RightEnemies with isLeft
    // false; apart from name, flag and view field the columns are built alike.
    for (const bool left : {true, false}) {
        auto* column = List<DungeonCompleteEnemiesCollectionDrawer>(
            root, left ? "LeftEnemies" : "RightEnemies", TalliedEnemy);
        column->isLeft = left;
        // The layout group goes on the list's container, not on the list object, because it
        // arranges the direct children of its own object and the rows are placed in the container.
        column->gridLayout = column->container.Get()->GetGameObject()->AddComponent<Engine::LayoutGroup>();
        column->collectTarget = target;
        (left ? view.leftDungeonCompleteEnemiesCollectionDrawer
              : view.rightDungeonCompleteEnemiesCollectionDrawer) = column;
    }
    auto* buttons = Child(root, "Buttons");
    view.buttonsGroup = Transition(buttons);
    // Built under the group, so a transition of the group carries the button with it. It is also
    // the popup's one close button.
    auto* close = Button(Under(buttons), "ContinueButton");
    LocalizedLabel(Under(*close), "ContinueText");
    view.closeButtons = {close};
}

void DungeonLayouts::SplashLose(DungeonSplashLosePopupView& view) {
    auto* root = Under(view);
    view.bodyText = LocalizedLabel(root, "Body");
    auto* close = Button(root, "LeaveButton");
    // Unlike the other popups' button captions, this label is kept on the view, so both the body
    // and the button text can be changed for the situation.
    view.closeButtonText = LocalizedLabel(Under(*close), "LeaveText");
    view.closeButtons = {close};
}

// There is no view to fill here: the strip is added under the given battle HUD, and the caller
// gets the drawer to keep and feed.
DungeonBattleEnemiesDrawer* DungeonLayouts::BattleEnemies(Engine::Transform* hud) {
    return List<DungeonBattleEnemiesDrawer>(hud, "DungeonEnemies", StripEnemy);
}

}  // namespace Gameplay::Dungeons::UI
