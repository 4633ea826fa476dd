#pragma once

// The editor data of the lair's screens, laid out in code on their prefab objects before they wake (see
// UI/uGUIManager/ViewPrefabs). The three list popups belong to the closing group CloseOnBuildFacility, so
// that a successful upgrade closes them. Main thread.

namespace Gameplay::Facilities::UI {

class BuildingButtonPanel;
class LairPopupView;
class LairZonePopupView;
class LairFacilityPopupView;
class LairFacilityUpgradedPopupView;
class LairZoneUpgradedPopupView;
class LairUpgradedPopupView;

struct LairLayouts {
    static void BuildingPanel(BuildingButtonPanel& panel);
    static void Lair(LairPopupView& view);
    static void Zone(LairZonePopupView& view);
    static void Facility(LairFacilityPopupView& view);
    static void FacilityUpgraded(LairFacilityUpgradedPopupView& view);
    static void ZoneUpgraded(LairZoneUpgradedPopupView& view);
    static void LairUpgraded(LairUpgradedPopupView& view);
};

}  // namespace Gameplay::Facilities::UI
