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
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace UI::uGUIManager {
class UIManager;
}
namespace Gameplay::Location::Dialog {
class IDialogManager;
}

namespace Gameplay::Lobby::Map::Tutorials {

// An action that plays one panel of a popup, when the popup exists (it is never created for it).
template <class TPanel, class TPopup>
class IPopupPanelTutorialAction {
public:
    virtual ~IPopupPanelTutorialAction() = default;
    virtual std::string PopupId() const = 0;
    virtual TPanel* GetTutorialPanel(TPopup& popupView) = 0;
    virtual Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token) = 0;
};

// The common base of the nine map panel actions.
class ShowMapTutorialAction : public IPopupPanelTutorialAction<MapTutorialPanel, UI::MapPopupView> {
public:
    // The screen manager to look "MapWindow" up in; App's when null.
    explicit ShowMapTutorialAction(std::shared_ptr<::UI::uGUIManager::UIManager> uiManager = nullptr)
        : _uiManager(std::move(uiManager)) {}

    std::string PopupId() const override { return UI::MapPopupViewModel::ViewId; }
    // Ends at once when the map popup does not exist; otherwise plays the panel to its end.
    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token) override;

private:
    std::shared_ptr<::UI::uGUIManager::UIManager> _uiManager;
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
