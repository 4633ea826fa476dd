#pragma once

// The editor data of the token reward screens, laid out in code on their prefab objects before they wake
// (see UI/uGUIManager/ViewPrefabs). Main thread.

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Gameplay::Wallet::UI {

class ZylRewardWalletPopupView;
class ZylRewardMexcPopupView;
class ZylRewardMexcIdInputPopupView;
class ZylRewardMexcTutorialPopupView;
class TokensVIPFAQPopupView;

struct ZylRewardLayouts {
    static void WalletPopup(ZylRewardWalletPopupView& view);
    static void MexcPopup(ZylRewardMexcPopupView& view);
    static void MexcIdInputPopup(ZylRewardMexcIdInputPopupView& view);
    static void MexcTutorialPopup(ZylRewardMexcTutorialPopupView& view);
    static void TokensVIPFAQPopup(TokensVIPFAQPopupView& view);
    // One reward card and one list row, as templates of their collections.
    static Engine::GameObject* RewardCard(Engine::Transform* parent);
    static Engine::GameObject* RewardRow(Engine::Transform* parent);
};

}  // namespace Gameplay::Wallet::UI
