/*
 * Builds the object tree of the world map popup in code and connects each view's references to the
 * objects it creates. Small helpers make the story slots, pinned places, event and dungeon points
 * and tutorial panels, and MapWindow puts them together under the popup's root. The order inside
 * MapWindow matters, because later parts point at earlier ones: the animations view takes the act
 * title, and three tutorial panels take the event drawer. ScriptedMapStagesAnimator closes the
 * loop at run time by playing the stage state that the animations view says it is waiting for.
 */
#include "Gameplay/Lobby/Map/UI/MapLayouts.h"

#include <string>

#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/UI/Image.h"
#include "Gameplay/Lobby/Map/StoryAct.h"
#include "Gameplay/Lobby/Map/Tutorials/MapTutorials.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Lobby/Navigation/LobbyWidgets.h"
#include "Gameplay/Tutorial/UI/TutorialTooltip.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "Utils/Animations/StateEventsTrigger.h"

namespace Gameplay::Lobby::Map::UI {

namespace {

using Engine::Transform;
using Tutorials::MapTutorialPanel;
using Tutorials::MapTutorialViewStepConfig;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;

Engine::Text* Label(Transform* parent, const std::string& name) {
    return ChildWith<Engine::Text>(parent, name);
}

// The point's animator with its four state bools and the force flag.
MapLocationAnimationsView* PointAnimations(Transform* parent) {
    auto* object = Child(parent, "Animations");
    auto* animator = object->AddComponent<Engine::Animator>();
    using Type = Engine::AnimatorControllerParameterType;
    // These are the parameters MapLocationAnimationsView::UpdateVisibleState sets, so a bool added
    // there needs a parameter here as well.
    for (const char* name : {"IsAvailable", "IsComplete", "IsHidden", "IsLocked", "Force"})
        animator->AddParameter(name, Type::Bool);
    // Idle is the only state and no transitions are added, so the bools can be set and read
    // without moving the animator.
    animator->AddState("Base Layer.Idle");
    auto* view = object->AddComponent<MapLocationAnimationsView>();
    view->animator = animator;
    return view;
}

// Common base of the point views. The object is switched off before the component is added, so the
// view isn't enabled while its button and animations are still unset. It is returned inactive, and
// the caller activates it after filling in its own fields.
template <class T>
T* Point(Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    object->SetActive(false);
    auto* view = object->AddComponent<T>();
    view->button = Button(Under(*view), "Button");
    view->animationsView = PointAnimations(Under(*view));
    return view;
}

// Slots are named from zero, Slot0 onwards. The number the player sees is not set here; the view
// writes it from its target's story index.
StoryMapLocationView* StorySlot(Transform* parent, int slot) {
    auto* view = Point<StoryMapLocationView>(parent, Engine::Format("Slot{0}", slot));
    view->indexTexts = {Label(Under(*view), "Index")};
    view->GetGameObject()->SetActive(true);
    return view;
}

PinnedMapLocationView* PinnedPlace(Transform* parent, PinnedLocationType type, const std::string& name) {
    auto* view = Point<PinnedMapLocationView>(parent, name);
    view->pinnedLocationType = type;
    // The "unavailable" texts are shown when the player's level blocks the place, the "condition"
    // texts when the place is otherwise not available. All of them are localization keys, shared
    // by every pinned place.
    view->unavailablePopupTitle = "map/pinned_unavailable_title";
    view->unavailablePopupText = "map/pinned_unavailable_text";
    view->unavailableButtonText = "map/pinned_ok";
    view->conditionPopupTitle = "map/pinned_condition_title";
    view->conditionPopupText = "map/pinned_condition_text";
    view->conditionButtonText = "map/pinned_ok";
    view->GetGameObject()->SetActive(true);
    return view;
}

// Makes both the drawer's template and the copies inside the event tutorials, so a change here
// reaches all of them.
EventMapLocationView* EventPointOn(Transform* parent, const std::string& name) {
    auto* view = Point<EventMapLocationView>(parent, name);
    auto* timer = ChildWith<::UI::UIElements::UITimer>(Under(*view), "Timer");
    timer->timers = {Label(Under(*timer), "Time")};
    auto* bar = ChildWith<::UI::UIElements::ProgressBar>(Under(*timer), "Progress");
    bar->images = {ChildWith<Engine::Image>(Under(*bar), "Fill")};
    // The timer drives the bar through this link; the view itself talks only to the timer.
    timer->progress = bar;
    view->timer = timer;
    view->eventName = LocalizedLabel(Under(*view), "EventName");
    view->_unlockButton = Button(Under(*view), "UnlockButton");
    view->GetGameObject()->SetActive(true);
    return view;
}

DungeonsMapLocationView* DungeonsPointOn(Transform* parent, const std::string& name) {
    auto* view = Point<DungeonsMapLocationView>(parent, name);
    // Plain labels are enough here, as the dungeon view formats and writes the remaining time
    // itself and shows no progress bar.
    view->timerTexts = {Label(Under(*view), "Timer")};
    view->_unlockButton = Button(Under(*view), "UnlockButton");
    view->GetGameObject()->SetActive(true);
    return view;
}

// A panel of one step: the dimming behind it and its tooltip, whose close button ends it; nothing shows
// until it plays.
MapTutorialPanel* Panel(Transform* parent, const std::string& name, MapTutorialViewStepConfig step) {
    auto* object = Child(parent, name);
    auto* panel = object->AddComponent<MapTutorialPanel>();
    panel->tutorialBackground = Child(Under(object), "Background");
    auto* tooltip = ChildWith<Tutorial::UI::TutorialTooltip>(Under(object), "Tooltip");
    tooltip->nextButton = Button(Under(*tooltip), "NextButton");
    tooltip->closeButton = Button(Under(*tooltip), "CloseButton");
    tooltip->GetGameObject()->SetActive(false);
    // The step is the caller's value, completed with its tooltip and then moved into the panel.
    // Later changes must go through panel->steps, since the caller's own variable is no longer
    // connected to it.
    step.TutorialTooltip = tooltip;
    panel->steps.push_back(std::move(step));
    return panel;
}

}  // namespace

void ScriptedMapStagesAnimator::BuildController(Engine::Animator& animator) {
    using Type = Engine::AnimatorControllerParameterType;
    animator.AddParameter("StageShow", Type::Int);
    animator.AddParameter("ForceShown", Type::Bool);
    animator.AddParameter("ComingSoon", Type::Bool);
    animator.AddState("Base Layer.Idle");
    // The bound is inclusive, giving StageShown_0 to StageShown_7. The full path with its layer
    // matters, because Update plays exactly the string the animations view awaits.
    for (int stage = 0; stage <= 7; ++stage) {
        const auto path = Engine::Format("Base Layer.StageShown_{0}", stage);
        animator.AddState(path);
        // The behaviour is attached by path, so its state has to be added first.
        animator.AddBehaviour<Utils::Animations::StateEventsTrigger>(path);
    }
}

// Counts updates while one state is awaited. With clipFrames at 3, the update that first sees the
// wait counts as 1, the next as 2, and the third plays the state. A different awaited state
// restarts the count, and no wait at all leaves the animator alone.
void ScriptedMapStagesAnimator::Update() {
    auto* view = animations.Get();
    // A view that is gone reads as no wait, which also drops a count in progress.
    const std::string waited = view != nullptr ? view->AwaitedState() : std::string();
    if (waited != _waited) {
        _waited = waited;
        _frames = 0;
    }
    if (_waited.empty() || ++_frames < clipFrames) return;
    if (auto* live = animator.Get()) live->Play(_waited);
    // Forgetting the state lets the same stage be awaited again later. If the view still waits for
    // it at the next update, a fresh count begins.
    _waited.clear();
}

// Returns an active object; MapWindow switches it off itself when it uses the result as a
// template.
Engine::GameObject* MapLayouts::EventPoint(Transform* parent) {
    return EventPointOn(parent, "EventMapLocationView")->GetGameObject();
}

Engine::GameObject* MapLayouts::DungeonsPoint(Transform* parent) {
    return DungeonsPointOn(parent, "DungeonsMapLocationView")->GetGameObject();
}

void MapLayouts::MapWindow(MapPopupView& view) {
    auto* root = Under(view);
    view.actTitle = LocalizedLabel(root, "ActTitle");
    auto* bar = ChildWith<::UI::UIElements::ProgressBar>(root, "ActProgress");
    bar->images = {ChildWith<Engine::Image>(Under(*bar), "Fill")};
    view.actProgressBar = bar;
    view.lastLocationAvailableObjects = {Child(root, "LastLocationAvailable")};
    view.comingSoonObjects = {Child(root, "ComingSoon")};

    auto* story = Child(root, "Story");
    // The array is indexed and not grown, so it must already have room for ActLocationsCount
    // views.
    for (int slot = 0; slot < StoryAct::ActLocationsCount; ++slot)
        view.storyMapLocationViews[static_cast<std::size_t>(slot)] = StorySlot(Under(story), slot);
    auto* pinned = Child(root, "Pinned");
    // The type given to each view, not its position in this list, decides which place a tap asks
    // the map service about.
    view.pinnedMapLocationViews = {PinnedPlace(Under(pinned), PinnedLocationType::Arena, "Arena"),
                                   PinnedPlace(Under(pinned), PinnedLocationType::Coven, "Coven"),
                                   PinnedPlace(Under(pinned), PinnedLocationType::Basilica, "Basilica"),
                                   PinnedPlace(Under(pinned), PinnedLocationType::Lair, "Lair")};

    auto* drawer = ChildWith<EventLocationsCollectionDrawer>(root, "EventLocations");
    // The two templates are patterns for the drawn points and are switched off so that they don't
    // appear on the map themselves.
    auto* eventTemplate = Engine::Prefab::Build(&MapLayouts::EventPoint, Under(*drawer));
    eventTemplate->SetActive(false);
    drawer->eventMapLocationView = eventTemplate->GetComponent<EventMapLocationView>();
    auto* dungeonsTemplate = Engine::Prefab::Build(&MapLayouts::DungeonsPoint, Under(*drawer));
    dungeonsTemplate->SetActive(false);
    drawer->dungeonsMapLocationView = dungeonsTemplate->GetComponent<DungeonsMapLocationView>();
    // Points at the event template built above, not at a third one; dungeon points have their own
    // field.
    drawer->template_ = drawer->eventMapLocationView;
    // Drawn points go into a child of their own, apart from the inactive templates, which sit
    // directly under the drawer.
    drawer->container = Under(Child(Under(*drawer), "Content"));
    view.eventLocationsDrawer = drawer;

    view.tutorialButton = Button(root, "TutorialButton");
    // The next story destination at a tap, and the way back to a location open behind the lobby.
    auto* openCurrent = Button(root, "OpenCurrentDestinationButton");
    auto* opener = openCurrent->GetGameObject()->AddComponent<OpenCurrentMapDestinationButton>();
    opener->button = openCurrent;
    view.openCurrentDestinationButton = opener;
    auto* back = ChildWith<Navigation::BackToLocationButton>(root, "BackToLocation");
    back->isMapWindow = true;
    back->container = Child(Under(*back), "Container");
    // The button lies under the container, so hiding the container hides the button with it.
    back->button = Button(Under(back->container.Get()), "BackButton");

    auto* animationsObject = Child(root, "MapAnimations");
    auto* animator = animationsObject->AddComponent<Engine::Animator>();
    // The states are in place before any view that waits for them is added.
    ScriptedMapStagesAnimator::BuildController(*animator);
    auto* animations = animationsObject->AddComponent<MapPopupAnimationsView>();
    animations->animator = animator;
    animations->actTitle = view.actTitle;
    auto* scripted = animationsObject->AddComponent<ScriptedMapStagesAnimator>();
    scripted->animator = animator;
    // Both components share one animator: the view names the state it waits for, the scripted one
    // enters it, and the state's behaviour reports the entry.
    scripted->animations = animations;
    view.animationsView = animations;

    auto* tutorials = Child(root, "Tutorials");
    auto* panels = Under(tutorials);
    // These six panels need nothing beyond the tooltip that Panel adds, hence the empty steps.
    view.firstLocationAvailableTutorial = Panel(panels, "FirstLocationAvailableTutorial", {});
    view.firstLocationCompletedTutorial = Panel(panels, "FirstLocationCompletedTutorial", {});
    view.basilicaTutorial = Panel(panels, "BasilicaTutorial", {});
    view.arenaTutorial = Panel(panels, "ArenaTutorial", {});
    view.covenTutorial = Panel(panels, "CovenTutorial", {});
    view.lairTutorial = Panel(panels, "LairTutorial", {});
    // The three event-list tutorials differ in what they point out: a dungeon, an available event
    // or a locked event.
    MapTutorialViewStepConfig dungeonsStep;
    dungeonsStep.showDungeon = true;
    MapTutorialViewStepConfig unlockedStep;
    unlockedStep.showEvents = true;
    unlockedStep.showAvailableEvent = true;
    MapTutorialViewStepConfig lockedStep;
    lockedStep.showEvents = true;
    lockedStep.showLockedEvent = true;
    auto* dungeonsPanel = Panel(panels, "DungeonsTutorial", dungeonsStep);
    // The copy lives under the panel, so it can be built only once the panel exists, and it is
    // then set on the stored step. front() is valid because Panel adds exactly one step.
    dungeonsPanel->steps.front().dungeonsViewToBind = DungeonsPointOn(Under(*dungeonsPanel), "DungeonsCopy");
    auto* unlockedPanel = Panel(panels, "EventsUnlockedTutorial", unlockedStep);
    unlockedPanel->steps.front().eventViewToBind = EventPointOn(Under(*unlockedPanel), "EventCopy");
    auto* lockedPanel = Panel(panels, "EventsLockedTutorial", lockedStep);
    lockedPanel->steps.front().eventViewToBind = EventPointOn(Under(*lockedPanel), "EventCopy");
    // Only these panels refer to points in the event list, so only they get the drawer.
    for (auto* panel : {dungeonsPanel, unlockedPanel, lockedPanel}) panel->eventsCollectionDrawer = drawer;
    view.dungeonsTutorial = dungeonsPanel;
    view.eventsUnlockedTutorial = unlockedPanel;
    view.eventsLockedTutorial = lockedPanel;
}

}  // namespace Gameplay::Lobby::Map::UI
