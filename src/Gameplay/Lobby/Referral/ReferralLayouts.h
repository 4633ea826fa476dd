#pragma once

// The editor data of the referral popups, laid out in code on their prefab objects before they wake (see
// UI/uGUIManager/ViewPrefabs). Main thread.

namespace Gameplay::Lobby::Referral {

class ReferralProgramPopupView;
class ReferralProgramFAQPopupView;

struct ReferralLayouts {
    static void ReferralProgramPopup(ReferralProgramPopupView& view);
    static void ReferralProgramFAQPopup(ReferralProgramFAQPopupView& view);
};

}  // namespace Gameplay::Lobby::Referral
