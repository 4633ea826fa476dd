#pragma once

// The VIP screens: the card of one VIP level (SubscriptionConfigDrawer: name, feature lines, reward card,
// price and whether the player has that level, following the VIP category while bound) and the VIP offer
// popup with its buy button ("SubscriptionPurchasePopupView", and "SubscriptionPurchaseShopPopupView" that
// the shop opens for a subscription card). Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Shop/UI/OfferPopups.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Shop {
class ISubscriptionsManager;
}
namespace Gameplay::Shop::Configs {
class IProductConfig;
class SubscriptionConfig;
}  // namespace Gameplay::Shop::Configs

namespace Gameplay::Shop::UI {

// One feature line of a VIP card.
struct SubscriptionFeature {
    SubscriptionFeature(Engine::Color color, std::string text) : Color(color), Text(std::move(text)) {}
    Engine::Color Color;
    std::string Text;  // a localization term
};

class SubscriptionFeatureDrawer : public ::Core::UI::Drawers::UIDrawer<const SubscriptionFeature> {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Localize> text;

protected:
    void Draw(const std::shared_ptr<const SubscriptionFeature>& feature) override;
};

// The card of one VIP level. Bound to another product it logs "{0} is not SubscriptionConfig". The VIP
// category comes from the subscriptions it is given, else from the play session's.
class SubscriptionConfigDrawer : public ::Core::UI::Drawers::UIDrawer<const Configs::IProductConfig> {
public:
    static constexpr const char* BackgroundColorId = "background_color";

    Engine::Ref<Engine::Localize> nameLocalize;
    Engine::Ref<Engine::GameObject> featuresTitleObject;
    Engine::Ref<Engine::Localize> featuresTitle;
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> featuresCollectionDrawer;
    std::vector<Engine::Ref<Engine::GameObject>> availableStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> subscribedStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> unsubscribedStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> comingSoonObjects;
    Engine::Ref<Engine::Button> buyButton;
    std::vector<Engine::Ref<Engine::Localize>> localizationParams;
    Engine::Ref<::Utils::ValueChangers::ColorsPresetHandler> colorsPresetHandler;
    Engine::Ref<RewardVisualDataDrawer> rewardVisualDataDrawer;

    void SetSubscriptions(std::shared_ptr<ISubscriptionsManager> subscriptions) {
        _subscriptions = std::move(subscriptions);
    }
    void UpdateButtonState(const std::optional<GameShared::User::Data::VipCategory>& vipCategory);

protected:
    void Draw(const std::shared_ptr<const Configs::IProductConfig>& target) override;
    void Subscribe(const std::shared_ptr<const Configs::IProductConfig>& target) override;
    void Unsubscribe(const std::shared_ptr<const Configs::IProductConfig>& target) override;

private:
    std::shared_ptr<ISubscriptionsManager> Subscriptions() const;

    std::shared_ptr<ISubscriptionsManager> _subscriptions;
    Engine::Subscription _categoryChanged;
};

class SubscriptionPurchasePopupView;

class SubscriptionPurchasePopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<SubscriptionPurchasePopupView,
                                                       SubscriptionPurchasePopupViewModel> {
public:
    SubscriptionPurchasePopupViewModel(std::shared_ptr<ISubscriptionsManager> subscriptions,
                                       std::shared_ptr<const Configs::SubscriptionConfig> config,
                                       std::string buttonId, std::string windowId, Callback closeCallback);

    const std::shared_ptr<const Configs::SubscriptionConfig>& config() const { return _config; }
    const std::string& buttonId() const { return _buttonId; }
    const std::string& windowId() const { return _windowId; }
    const std::shared_ptr<ISubscriptionsManager>& Subscriptions() const { return _subscriptions; }
    // Buys the level through the subscriptions, then closes the popup.
    void ProcessClickBuy();

private:
    std::shared_ptr<ISubscriptionsManager> _subscriptions;
    std::shared_ptr<const Configs::SubscriptionConfig> _config;
    std::string _buttonId;
    std::string _windowId;
};

class SubscriptionPurchasePopupView final
    : public ::Core::UI::ViewModel::BasePopupView<SubscriptionPurchasePopupView,
                                                  SubscriptionPurchasePopupViewModel> {
public:
    static constexpr const char* ScreenId = "SubscriptionPurchasePopupView";
    static constexpr const char* ShopScreenId = "SubscriptionPurchaseShopPopupView";

    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<SubscriptionConfigDrawer> subscriptionCardDrawer;

protected:
    void Draw(const std::shared_ptr<SubscriptionPurchasePopupViewModel>& model) override;
    void OnSubscribe() override;
};

struct SubscriptionLayouts {
    static void SubscriptionCard(SubscriptionConfigDrawer& drawer);
    static void SubscriptionPurchasePopup(SubscriptionPurchasePopupView& view);
};

}  // namespace Gameplay::Shop::UI
