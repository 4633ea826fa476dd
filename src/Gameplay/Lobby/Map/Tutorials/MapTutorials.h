#pragma once

// The map tutorials: the introductory dialog and the nine panels of the world map popup that the map
// service offers through the tutorial manager, and the map's tutorial panel, which points its tooltip at
// the right event or dungeons point and can move the map's animations. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Gameplay/Lobby/Map/DestinationState.h"
#include "Gameplay/Lobby/Map/Tutorials/MapTutorialPanel.h"
#include "Gameplay/Lobby/Map/UI/MapLocationViews.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Tutorial/Actions/TutorialActions.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace UI::uGUIManager {
class UIManager;
}
namespace Gameplay::Location::Dialog {
class IDialogManager;
}

namespace Gameplay::Lobby::Map::Tutorials {

// The common base of the nine map panel actions: each plays one panel of "MapWindow" (looked up in the
// screen manager, never made for it) to its end, and ends at once without the map.
class ShowMapTutorialAction : public Tutorial::IPopupPanelTutorialAction<MapTutorialPanel, UI::MapPopupView> {
public:
    explicit ShowMapTutorialAction(Tutorial::UIManagerPtr uiManager)
        : IPopupPanelTutorialAction(std::move(uiManager)) {}

    std::string PopupId() const override { return UI::MapPopupViewModel::ViewId; }
};

template <MapTutorialPanel* (UI::MapPopupView::*Panel)() const>
class ShowMapPanelTutorialAction final : public ShowMapTutorialAction {
public:
    using ShowMapTutorialAction::ShowMapTutorialAction;
    MapTutorialPanel* GetTutorialPanel(UI::MapPopupView& popupView) override { return (popupView.*Panel)(); }
};

using ShowAvailableLocationTutorialAction =
    ShowMapPanelTutorialAction<&UI::MapPopupView::FirstLocationAvailableTutorial>;
using ShowCompletedLocationTutorialAction =
    ShowMapPanelTutorialAction<&UI::MapPopupView::FirstLocationCompletedTutorial>;
using ShowBasilicaUnlockedTutorialAction = ShowMapPanelTutorialAction<&UI::MapPopupView::BasilicaTutorial>;
using ShowCovenUnlockedTutorialAction = ShowMapPanelTutorialAction<&UI::MapPopupView::CovenTutorial>;
using ShowArenaUnlockedTutorialAction = ShowMapPanelTutorialAction<&UI::MapPopupView::ArenaTutorial>;
using ShowDungeonsUnlockedTutorialAction = ShowMapPanelTutorialAction<&UI::MapPopupView::DungeonsTutorial>;
using ShowLairUnlockedTutorialAction = ShowMapPanelTutorialAction<&UI::MapPopupView::LairTutorial>;
using ShowEventsUnlockedTutorialAction =
    ShowMapPanelTutorialAction<&UI::MapPopupView::EventsUnlockedTutorial>;
using ShowEventsLockedTutorialAction = ShowMapPanelTutorialAction<&UI::MapPopupView::EventsLockedTutorial>;

// The introductory dialog "map_popup" of the group "tutor".
class ShowMapPopupDialogTutorialAction {
public:
    static constexpr const char* GroupId = "tutor";
    static constexpr const char* DialogId = "map_popup";
    static constexpr const char* LocationId = "location1";

    explicit ShowMapPopupDialogTutorialAction(std::shared_ptr<Location::Dialog::IDialogManager> dialogManager)
        : _dialogManager(std::move(dialogManager)) {}

    // Completes when the dialog completes; the token is not used.
    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token);

private:
    std::shared_ptr<Location::Dialog::IDialogManager> _dialogManager;
};

}  // namespace Gameplay::Lobby::Map::Tutorials
