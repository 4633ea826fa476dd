#pragma once

// The world map popup's tutorial panel: it points its tooltip at the right event or dungeons point and can
// move the map's animations as its steps show. Main thread.

#include <cstdint>
#include <memory>

#include "Engine/Ref.h"
#include "Gameplay/Lobby/Map/DestinationState.h"
#include "Gameplay/Lobby/Map/UI/MapLocationViews.h"
#include "Gameplay/Tutorial/UI/TutorialPanel.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace UI::uGUIManager {
class UIManager;
}

namespace Gameplay::Lobby::Map::Tutorials {

struct MapTutorialViewStepConfig : Tutorial::UI::TutorialViewStepConfig {
    bool showEvents = false;
    bool showAvailableEvent = false;
    bool showLockedEvent = false;
    Engine::Ref<UI::EventMapLocationView> eventViewToBind;
    bool showDungeon = false;
    Engine::Ref<UI::DungeonsMapLocationView> dungeonsViewToBind;
    bool animateLocationView = false;
    Engine::Ref<UI::MapLocationAnimationsView> mapLocationAnimationsView;
    DestinationState destinationStateToShow = DestinationState::NONE;
    bool force = false;
    bool showStageAnimation = false;
    std::int32_t stageAnimationToShow = 0;

    // Editor grouping only.
    bool ShowEventView() const { return showEvents && (showAvailableEvent || showLockedEvent); }
    bool ShowDungeonsView() const { return showDungeon; }
    bool ShowAvailableEvent() const { return showEvents && !showLockedEvent && !showDungeon; }
    bool ShowLockedEvent() const { return showEvents && !showAvailableEvent && !showDungeon; }
    bool AnimateLocationView() const { return animateLocationView; }
};

class MapTutorialPanel : public Tutorial::UI::TutorialPanel<MapTutorialViewStepConfig> {
public:
    Engine::Ref<UI::EventLocationsCollectionDrawer> eventsCollectionDrawer;

    // The screen manager whose "MapWindow" plays the stage animations; App's when not set.
    std::shared_ptr<::UI::uGUIManager::UIManager> uiManager;

protected:
    // The base display, then (one frame later, once the drawer has drawn) the point search, then the
    // location-view and the stage animations.
    void OnShowTutorialStep(MapTutorialViewStepConfig& step) override;

private:
    Tasks::Task<void> SearchLocationAsync(MapTutorialViewStepConfig* step, Tasks::CancellationToken token);
};

}  // namespace Gameplay::Lobby::Map::Tutorials
