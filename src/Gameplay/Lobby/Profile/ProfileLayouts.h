#pragma once

// The editor data of the vampire profile's screens, laid out in code on their prefab objects before they
// wake (see UI/uGUIManager/ViewPrefabs). Main thread.

namespace Gameplay::Lobby::Profile {

class RivuruvProfilePopupView;
class RivuruvInfoPopupView;

struct ProfileLayouts {
    static void RivuruvProfilePopup(RivuruvProfilePopupView& view);
    static void RivuruvInfoPopup(RivuruvInfoPopupView& view);
};

}  // namespace Gameplay::Lobby::Profile
