#pragma once

// The editor data of the vampire profile's screens, laid out in code on their prefab objects before they
// wake (see UI/uGUIManager/ViewPrefabs). Main thread.

namespace Gameplay::Customization::UI {
class ClanInfoPopupView;
}

namespace Gameplay::Lobby::Profile {

class RivuruvProfilePopupView;
class RivuruvInfoPopupView;
class RivuruvStatisticsPopupView;
class RivuruvEquipmentPopupView;
class PlayerProgressFAQPopupView;
class ProfilePopupView;
namespace Exploration {
class BloodlineClanExplorationPopupView;
class BloodlineSectExplorationPopupView;
}  // namespace Exploration

struct ProfileLayouts {
    static void RivuruvProfilePopup(RivuruvProfilePopupView& view);
    static void RivuruvInfoPopup(RivuruvInfoPopupView& view);
    static void RivuruvStatisticsPopup(RivuruvStatisticsPopupView& view);
    static void RivuruvEquipmentPopup(RivuruvEquipmentPopupView& view);
    static void PlayerProgressFAQPopup(PlayerProgressFAQPopupView& view);
    static void ProfilePopup(ProfilePopupView& view);
    static void BloodlineClanExplorationPopup(Exploration::BloodlineClanExplorationPopupView& view);
    static void BloodlineSectExplorationPopup(Exploration::BloodlineSectExplorationPopupView& view);
    static void ClanInfoPopup(Customization::UI::ClanInfoPopupView& view);
};

}  // namespace Gameplay::Lobby::Profile
