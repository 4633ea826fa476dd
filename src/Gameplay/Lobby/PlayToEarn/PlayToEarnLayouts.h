#pragma once

// The editor data of the play-to-earn screens, laid out in code on their prefab objects before they wake
// (see UI/uGUIManager/ViewPrefabs). Main thread.

namespace Gameplay::Lobby::PlayToEarn {

class RivuruvPlayToEarnPopupView;
class RivuruvWalletPopupView;
class RivuruvWalletFAQPopupView;
class RivuruvWalletQRPopupView;
class RivuruvNftPopupView;
class RivuruvNftEarnCreatedPopupView;
class RivuruvNftEarnGuestPopupView;
class RivuruvRewardsPopupView;
class RivuruvNftCharacterPopupView;
class ClaimConfirmDialogPopupView;

struct PlayToEarnLayouts {
    static void PlayToEarnPopup(RivuruvPlayToEarnPopupView& view);
    static void WalletPage(RivuruvWalletPopupView& view);
    static void WalletFAQPopup(RivuruvWalletFAQPopupView& view);
    static void WalletQRPopup(RivuruvWalletQRPopupView& view);
    static void NftPage(RivuruvNftPopupView& view);
    static void NftEarnCreatedPopup(RivuruvNftEarnCreatedPopupView& view);
    static void NftEarnGuestPopup(RivuruvNftEarnGuestPopupView& view);
    static void RewardsPage(RivuruvRewardsPopupView& view);
    static void NftCharacterPopup(RivuruvNftCharacterPopupView& view);
    // Carries its own title, text and answers.
    static void ClaimConfirmPopup(ClaimConfirmDialogPopupView& view);
};

}  // namespace Gameplay::Lobby::PlayToEarn
