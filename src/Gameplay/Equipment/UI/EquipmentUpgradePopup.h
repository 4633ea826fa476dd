#pragma once

// The equipment upgrade popup ("EquipmentUpgradePopupView"): the piece's card beside its next level, the
// chance, the price and the fuse talisman toggle. The upgrade checks the price (a missing one opens the
// shop instead), asks the equipment service, plays the result and announces the result's end on the
// message bus; closing a result returns to the popup for another try. Also its FAQ popup. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/Equipment/UI/EquipmentUpgradeAnimationsView.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Tasks/Task.h"

namespace Core::MessageSystem {
class IMessageBus;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Inventory {
class InventoryItemModel;
}
namespace Gameplay::Equipment {
class IEquipmentManager;
}  // namespace Gameplay::Equipment

namespace Gameplay::Equipment::UI {

enum class UpgradeResult : std::int32_t { NotEnoughCurrency = 0, Success = 1, Fail = 2 };

// The shop's screens that the upgrade popup falls back to when the price is missing.
class IEquipmentUpgradeShop {
public:
    virtual ~IEquipmentUpgradeShop() = default;
    // "InAppShopPopupView" with the button and window ids on Specials, no restriction of categories, the
    // available categories checked, no close callback.
    virtual void ShowSpecialsShop(const std::string& buttonId, const std::string& windowId) = 0;
    // The purchase popup of the shop's fuse talisman product, with the button and window ids.
    virtual void ShowFuseTalismanPurchase(const std::string& buttonId, const std::string& windowId) = 0;
};

class EquipmentUpgradePopupView;

class EquipmentUpgradePopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<EquipmentUpgradePopupView,
                                                     EquipmentUpgradePopupViewModel> {
public:
    static constexpr const char* ViewId = "EquipmentUpgradePopupView";
    static constexpr const char* UpgradeButtonId = "Upgrade";
    static constexpr const char* GetTalismanButtonId = "GetTalisman";

    EquipmentUpgradePopupViewModel(std::shared_ptr<EquipmentData> equipmentToUpgrade,
                                   std::shared_ptr<IEquipmentManager> equipmentManager,
                                   std::shared_ptr<Player::PlayerInfo> playerInfo,
                                   std::shared_ptr<IEquipmentUpgradeShop> shop,
                                   std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus);

    const Items::InventoryItemPair FuseEquipmentPrice;
    const std::shared_ptr<EquipmentData> EquipmentToUpgrade;

    // Spend the talisman on the next upgrade; at first exactly when the player holds it.
    bool UseFuse() const { return _useFuse; }
    void SetUseFuse(bool value) { _useFuse = value; }

    // A missing price opens the shop (NotEnoughCurrency, nothing sent); otherwise the service's upgrade
    // under the loading overlay: Success when the level rose, else Fail. A server failure reaches the
    // caller (the service has re-synchronised).
    Tasks::Task<UpgradeResult> ProcessUpgradeButtonClicked();
    void ProcessFaqButtonClick();
    void OpenShopTalisman(const std::string& buttonId);
    void OpenShopDraft(const std::string& buttonId);

    // The chance of the piece's level in whole percent, halves to the even neighbour.
    std::int32_t ChancePercent() const;
    static std::int32_t ChancePercent(double chance);
    // The price of the piece's level and whether the player holds it; whether the player holds the talisman.
    std::vector<Items::InventoryItemPair> UpgradePrice() const;
    bool HasUpgradePrice() const;
    bool HasTalisman() const;
    // The next level's preview, made by the service's rules; the snapshot of the current level.
    std::shared_ptr<EquipmentData> NextLevelPreview() const;
    std::shared_ptr<EquipmentData> CurrentLevelSnapshot() const;
    // The message of a result's end: success with the old and the new level, otherwise the failed one.
    void AnnounceResult(UpgradeResult result, std::int32_t levelBefore, std::int32_t levelAfter);

    const std::shared_ptr<IEquipmentManager>& EquipmentManager() const { return _equipmentManager; }
    const std::shared_ptr<Player::PlayerInfo>& PlayerInfo() const { return _playerInfo; }

private:
    bool _useFuse = false;
    std::shared_ptr<IEquipmentManager> _equipmentManager;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<IEquipmentUpgradeShop> _shop;
    std::shared_ptr<Core::MessageSystem::IMessageBus> _messageBus;
};

class EquipmentUpgradePopupView
    : public Core::UI::ViewModel::BasePopupView<EquipmentUpgradePopupView, EquipmentUpgradePopupViewModel> {
public:
    Engine::Ref<EquipmentCardDrawer> equipmentToUpgradeDrawer;
    Engine::Ref<EquipmentCardDrawer> upgradedEquipmentDrawer;
    std::vector<Engine::Ref<Engine::Text>> upgradePriceDrafts;
    std::vector<Engine::Ref<Engine::Text>> upgradePriceGloryFragments;
    std::vector<Engine::Ref<Engine::Button>> upgradeButtons;
    std::vector<Engine::Ref<Engine::Localize>> chanceLocalizationParams;
    std::vector<Engine::Ref<Engine::GameObject>> havePriceObjects;
    std::vector<Engine::Ref<Engine::GameObject>> dontHavePriceObjects;
    Engine::Ref<Engine::Button> faqButton;
    Engine::Ref<EquipmentUpgradeAnimationsView> equipmentUpgradeAnimationsView;
    Engine::Ref<Engine::Button> getTalismanButton;
    Engine::Ref<Engine::Toggle> useTalismanToggle;

    // By the animations' state: closes a shown result (and the popup after a success to the highest level),
    // closes the popup when ready, ignores the press while an animation runs.
    void ProcessClickClose() override;
    // Starts the upgrade only while the popup is ready for one.
    void OnUpgradeButtonClicked();
    Tasks::Task<void> ProcessUpgrade();

protected:
    void OnEnable() override;
    void OnBind(const std::shared_ptr<EquipmentUpgradePopupViewModel>& viewModel) override;
    void Draw(const std::shared_ptr<EquipmentUpgradePopupViewModel>& viewModel) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnCurrencyCountChanged(std::int32_t draftCount);
    void OnFuseCurrencyChanged(std::int32_t) { Redraw(); }
    void OnUseTalismanChanged(bool value);
    void OnAnimationFinished(UpgradeResult result, std::int32_t levelBefore, std::int32_t levelAfter);
    void AfterResultClosed();

    std::vector<std::shared_ptr<Inventory::InventoryItemModel>> _priceCurrency;
    std::shared_ptr<Inventory::InventoryItemModel> _fuseCurrency;
    std::vector<Engine::Subscription> _currencySubscriptions;
    Engine::Action<bool> _toggleChanged{[this](bool value) { OnUseTalismanChanged(value); }};
};

class EquipmentUpgradeFAQPopupView;

class EquipmentUpgradeFAQPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<EquipmentUpgradeFAQPopupView,
                                                     EquipmentUpgradeFAQPopupViewModel> {
public:
    static constexpr const char* ViewId = "EquipmentUpgradeFAQPopupView";
    EquipmentUpgradeFAQPopupViewModel() : BasePopupViewModel(nullptr) {}
};

// Its text is part of its layout.
class EquipmentUpgradeFAQPopupView
    : public Core::UI::ViewModel::BasePopupView<EquipmentUpgradeFAQPopupView,
                                                EquipmentUpgradeFAQPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<EquipmentUpgradeFAQPopupViewModel>&) override {}
};

}  // namespace Gameplay::Equipment::UI
