#pragma once

// The editor data of the arena entry popup, the PvP history and the statistics panels, laid out in code on
// their prefab objects before they wake (see UI/uGUIManager/ViewPrefabs).

namespace Engine {
class Transform;
}

namespace Gameplay::Online::UI {

class PvPDestinationPopupView;
class PvpHistoryPopupView;
class PvpStatisticsPopupView;
class SectStatisticsPopupView;

struct OnlinePopupLayouts {
    static void PvPDestinationPopup(PvPDestinationPopupView& view);
    static void PvpHistoryPopup(PvpHistoryPopupView& view);
    // The panels as children of a host popup.
    static PvpStatisticsPopupView* PvpStatisticsPanel(Engine::Transform* parent);
    static SectStatisticsPopupView* SectStatisticsPanel(Engine::Transform* parent);
};

}  // namespace Gameplay::Online::UI
