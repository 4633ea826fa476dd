#pragma once

// The shop window "InAppShopPopupView": the groups of the shop's module configuration, the categories of
// the selected group and the cards of the selected category, in the base mode (a scrolling list whose card
// taps open the product's purchase popup) or the character-preview mode (the player's character tries on
// the equipment or emote of a tapped card, a purchase panel sells it). The view-model is the selection of
// all five selectors; every opener makes a new one. Main thread.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIContentStateVisual.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/UISelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Equipment/EquipmentCategoryData.h"
#include "Gameplay/Shop/Configs/ShopConfigs.h"
#include "Gameplay/Shop/Promo/PromoProducts.h"
#include "Gameplay/Shop/ShopWindowRequest.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Network/ClientEnums/InAppShopCategory.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "UI/UIElements/Buttons.h"

namespace Gameplay::Customization {
class EquipmentPreviewCustomizationInfo;
}
namespace Gameplay::Equipment {
class IEquipmentManager;
}
namespace Gameplay::Lobby::Emotes {
class IEmoteManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Shop {
class PurchasingManager;
}
namespace Gameplay::Shop::Configs {
class IProductConfig;
class InAppModuleConfig;
}  // namespace Gameplay::Shop::Configs

namespace Gameplay::ShopWindow {

using ::Core::Purchases::InAppShopCategory;
using Shop::Configs::IProductConfig;
using Shop::Configs::ShopCategoryConfig;
using Shop::Configs::ShopGroupConfig;
using Shop::Promo::IPromoProduct;
template <class T>
using Controller = ::Core::UI::Selector::ISelectController<T>;
template <class T>
using SelectorModel = ::Core::UI::Selector::UISelectorModel<T, Controller<T>>;

// What the window reaches outside the shop and the player: analytics, the platform's open-address call
// over the client configuration "urls", and the promo popups. The running app's is
// AppShopWindowEnvironment.
class IShopWindowEnvironment {
public:
    virtual ~IShopWindowEnvironment() = default;
    virtual void FireEvent(Services::Analytics::AnalyticEventId eventId,
                           const Services::Analytics::AnalyticParameters& parameters) = 0;
    // The address "urls" gives under the name; empty when there is none.
    virtual std::string Url(const std::string& name) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void ShowPromoPopup(std::shared_ptr<IPromoProduct> promo, const std::string& actionText) = 0;
    virtual void ShowPromoExchangePopup(std::shared_ptr<IPromoProduct> promo) = 0;
};

using Shop::ShopWindowRequest;

class InAppShopPopupView;
class InAppShopPopupViewModel;

// One of the window's five selections, as a selector row sees it; it forwards to the window's view-model
// while that lives.
template <class T>
class ShopSelection final : public Controller<T> {
public:
    explicit ShopSelection(InAppShopPopupViewModel* owner) : _owner(owner) {}
    Engine::Event<std::shared_ptr<T>>& OnSelect() override { return _onSelect; }
    std::shared_ptr<T> Selected() const override { return _selected; }
    void Select(std::shared_ptr<T> value) override;
    bool IsAvailable(const std::shared_ptr<T>& value) const override;

    // Stores the value and raises the event (the owner's steps decide when).
    void Set(std::shared_ptr<T> value, bool raise) {
        _selected = std::move(value);
        if (raise) _onSelect.Invoke(_selected);
    }
    void Detach() { _owner = nullptr; }

private:
    InAppShopPopupViewModel* _owner;
    std::shared_ptr<T> _selected;
    Engine::Event<std::shared_ptr<T>> _onSelect;
};

class InAppShopPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<InAppShopPopupView, InAppShopPopupViewModel> {
public:
    struct Dependencies {
        std::shared_ptr<Shop::Configs::InAppModuleConfig> module;  // required
        std::shared_ptr<Shop::PurchasingManager> purchasing;       // required
        std::shared_ptr<Player::PlayerInfo> playerInfo;            // required
        std::shared_ptr<Equipment::IEquipmentManager> equipment;   // none: nothing is equipment
        std::shared_ptr<Lobby::Emotes::IEmoteManager> emotes;      // none: nothing is an emote
        std::shared_ptr<IShopWindowEnvironment> environment;       // required
    };

    static constexpr const char* ViewId = "InAppShopPopupView";
    static constexpr const char* PromoJoinText = "purchases/shop_promo_join";

    // std::invalid_argument without a required dependency. Runs the initial selection.
    InAppShopPopupViewModel(Dependencies dependencies, ShopWindowRequest request);
    ~InAppShopPopupViewModel() override;

    const std::string& ButtonId() const { return _buttonId; }
    const std::string& WindowId() const { return _windowId; }
    const std::vector<std::shared_ptr<const ShopGroupConfig>>& Groups() const { return _groups; }
    const std::vector<std::shared_ptr<const ShopCategoryConfig>>& Categories() const { return _categories; }
    const std::shared_ptr<Customization::EquipmentPreviewCustomizationInfo>& CustomizationInfo() const {
        return _customizationInfo;
    }
    const Dependencies& Services() const { return _dependencies; }

    // The selections; each raises its OnSelect when it is selected.
    const std::shared_ptr<ShopSelection<const IProductConfig>>& Products() const { return _products; }
    const std::shared_ptr<ShopSelection<IPromoProduct>>& Promos() const { return _promos; }
    const std::shared_ptr<ShopSelection<const ShopCategoryConfig>>& CategorySelection() const {
        return _categorySelection;
    }
    const std::shared_ptr<ShopSelection<const ShopGroupConfig>>& GroupSelection() const {
        return _groupSelection;
    }
    const std::shared_ptr<ShopSelection<Equipment::EquipmentCategoryData>>& EquipmentCategories() const {
        return _equipmentCategories;
    }
    std::shared_ptr<const IProductConfig> SelectedProduct() const { return _products->Selected(); }
    std::shared_ptr<IPromoProduct> SelectedPromo() const { return _promos->Selected(); }
    std::shared_ptr<const ShopCategoryConfig> SelectedCategory() const {
        return _categorySelection->Selected();
    }
    std::shared_ptr<const ShopGroupConfig> SelectedGroup() const { return _groupSelection->Selected(); }
    std::shared_ptr<Equipment::EquipmentCategoryData> SelectedEquipmentCategory() const {
        return _equipmentCategories->Selected();
    }

    void Select(std::shared_ptr<const ShopGroupConfig> group);
    void Select(std::shared_ptr<const ShopCategoryConfig> category);
    void Select(std::shared_ptr<Equipment::EquipmentCategoryData> category);
    void Select(std::shared_ptr<const IProductConfig> product);
    void Select(std::shared_ptr<IPromoProduct> promo);
    void DeselectProduct();
    void RefreshCategories();
    void InitializeCategories(const std::vector<InAppShopCategory>& allowedCategories,
                              InAppShopCategory defaultCategory);

    bool IsAvailable(const std::shared_ptr<const IProductConfig>& product) const;
    bool IsAvailable(const std::shared_ptr<IPromoProduct>& promo) const;
    bool IsAvailable(const std::shared_ptr<const ShopCategoryConfig>& category) const;
    bool IsAvailable(const std::shared_ptr<const ShopGroupConfig>& group) const;
    bool IsAvailable(const std::shared_ptr<Equipment::EquipmentCategoryData>&) const { return true; }

    // The store-not-ready message, when the opener asked for the check.
    void AfterShow() override;

    // The cards of the selected category: its products (selector models of the product selection), then
    // its promo-exchange and promo products (of the promo selection).
    std::vector<::Core::UI::Drawers::DrawerTarget> GetItems();
    bool IsPreviewCategory() const;
    // Whether a product's first reward item is equipment or an emote the window can try on.
    bool IsEquipmentPair(const Items::InventoryItemPair& pair,
                         std::shared_ptr<Equipment::EquipmentCategoryData>* category, bool* owned) const;
    bool IsEmotePair(const Items::InventoryItemPair& pair, bool* owned) const;

    // Redraws the window.
    void RefreshWindow() { Refresh(); }

private:
    Dependencies _dependencies;
    std::string _buttonId;
    std::string _windowId;
    bool _checkAvailableCategory;
    std::vector<std::shared_ptr<const ShopGroupConfig>> _groups;
    std::vector<std::shared_ptr<const ShopCategoryConfig>> _categories;
    std::vector<std::shared_ptr<const ShopCategoryConfig>> _availableCategories;
    std::shared_ptr<Customization::EquipmentPreviewCustomizationInfo> _customizationInfo;
    std::shared_ptr<ShopSelection<const IProductConfig>> _products;
    std::shared_ptr<ShopSelection<IPromoProduct>> _promos;
    std::shared_ptr<ShopSelection<const ShopCategoryConfig>> _categorySelection;
    std::shared_ptr<ShopSelection<const ShopGroupConfig>> _groupSelection;
    std::shared_ptr<ShopSelection<Equipment::EquipmentCategoryData>> _equipmentCategories;
};

template <class T>
void ShopSelection<T>::Select(std::shared_ptr<T> value) {
    if (_owner) _owner->Select(std::move(value));
}

template <class T>
bool ShopSelection<T>::IsAvailable(const std::shared_ptr<T>& value) const {
    return _owner && _owner->IsAvailable(value);
}

// ---- the view ----

class InAppShopGroupDrawer : public ::Core::UI::Drawers::UIDrawer<const ShopGroupConfig> {
public:
    Engine::Ref<Engine::Localize> _name;

protected:
    void Draw(const std::shared_ptr<const ShopGroupConfig>& group) override;
};

class InAppShopCategoryDrawer : public ::Core::UI::Drawers::UIDrawer<const ShopCategoryConfig> {
public:
    Engine::Ref<::Core::UI::Drawers::SpriteDrawer> _icon;
    std::vector<Engine::Ref<Engine::Localize>> _titles;

protected:
    void Draw(const std::shared_ptr<const ShopCategoryConfig>& category) override;
};

class InAppShopGroupSelectorDrawer
    : public ::Core::UI::Selector::UISelector<const ShopGroupConfig, Controller<const ShopGroupConfig>> {};
class InAppShopCategorySelectorDrawer
    : public ::Core::UI::Selector::UISelector<const ShopCategoryConfig,
                                              Controller<const ShopCategoryConfig>> {};
// An equipment category of the preview mode (its name).
class EquipmentCategoryNameDrawer : public ::Core::UI::Drawers::UIDrawer<Equipment::EquipmentCategoryData> {
public:
    Engine::Ref<Engine::Localize> _name;

protected:
    void Draw(const std::shared_ptr<Equipment::EquipmentCategoryData>& category) override;
};
class EquipmentCategorySelectorDrawer
    : public ::Core::UI::Selector::UISelector<Equipment::EquipmentCategoryData,
                                              Controller<Equipment::EquipmentCategoryData>> {};

// The card list: the template of each card (a starter pack's or subscription's own, else the reward
// visual's shop or inventory template; the promo templates for promo products). The templates are the
// catalogue's card prefabs, made once per id under the list.
class InAppShopItemsDrawer : public ::Core::UI::Drawers::UICollectionDrawer {
public:
    bool useInventoryPrefabs = false;
    Engine::Ref<Shop::UI::PromoProductSelectorDrawer> promoCardPrefab;
    Engine::Ref<Shop::UI::PromoExchangeProductSelectorDrawer> promoExchangeCardPrefab;
    // The card templates by prefab id (the catalogue's card prefabs, laid out under the list).
    std::vector<std::pair<std::string, Engine::Ref<UIDrawer<>>>> cardTemplates;
    // Where the reward visuals are found; set by the window when it draws.
    std::shared_ptr<Shop::Configs::InAppModuleConfig> module;

    static constexpr const char* PromoCardId = "promoCardPrefab";
    static constexpr const char* PromoExchangeCardId = "promoExchangeCardPrefab";

    // The prefab id of a card template; std::runtime_error for an item no template exists for.
    std::string PrefabIdForTarget(const ::Core::UI::Drawers::DrawerTarget& target) const;

protected:
    UIDrawer<>* TemplateForTarget(const ::Core::UI::Drawers::DrawerTarget& target) override;
};

enum class ShopState : std::uint8_t { None = 0, Base = 1, Preview = 2 };

class InAppShopDrawer : public ::Core::UI::Drawers::UIDrawer<InAppShopPopupViewModel> {
public:
    std::vector<::Core::UI::Drawers::UIContentStateVisual<ShopState>> _stateVisuals;
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> groupsDrawer;
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> categoriesDrawer;
    Engine::Ref<Engine::Localize> title;
    Engine::Ref<Engine::Localize> description;
    Engine::Ref<Engine::GameObject> descriptionGroup;
    Engine::Ref<Engine::GameObject> linksGroup;
    Engine::Ref<InAppShopItemsDrawer> itemsDrawer;
    Engine::Ref<Engine::RectTransform> scrollContent;
    Engine::Ref<Engine::RectTransform> viewPort;
    Engine::Ref<Customization::CharacterUIViewer> characterUIViewer;
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> previewCategoriesDrawer;
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> previewItemsDrawer;
    Engine::Ref<Engine::RectTransform> previewScrollContent;
    Engine::Ref<Engine::RectTransform> previewViewPort;
    Engine::Ref<Shop::UI::ProductConfigSelectorDrawer> previewPurchase;

    ShopState State() const { return _state; }

protected:
    void OnBind(const std::shared_ptr<InAppShopPopupViewModel>& model) override;
    void Subscribe(const std::shared_ptr<InAppShopPopupViewModel>& model) override;
    void Unsubscribe(const std::shared_ptr<InAppShopPopupViewModel>& model) override;
    void Draw(const std::shared_ptr<InAppShopPopupViewModel>& model) override;
    void OnClear() override;
    void OnHide() override;

private:
    void DrawBase(InAppShopPopupViewModel& model,
                  const std::vector<::Core::UI::Drawers::DrawerTarget>& items);
    void DrawPreview(InAppShopPopupViewModel& model,
                     const std::vector<::Core::UI::Drawers::DrawerTarget>& items);

    ShopState _state = ShopState::None;
    bool _isFirstDraw = true;
    bool _isFirstPreviewDraw = true;
    Engine::Vector2 _savedScrollPosition{};
    Engine::Vector2 _savedPreviewScrollPosition{};
    std::shared_ptr<const ShopCategoryConfig> _currentCategory;
    std::vector<Engine::Subscription> _updates;
};

class InAppShopPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<InAppShopPopupView, InAppShopPopupViewModel> {
public:
    Engine::Ref<InAppShopDrawer> drawer;

protected:
    void OnBind(const std::shared_ptr<InAppShopPopupViewModel>& model) override;
    void Draw(const std::shared_ptr<InAppShopPopupViewModel>& model) override;
};

// A button that opens the shop on its category ("OpenShopButton", the window it sits in).
class OpenShopButton : public ::UI::UIElements::ActionButton {
public:
    using Opener = std::function<void(ShopWindowRequest)>;

    InAppShopCategory category = InAppShopCategory::HotOffers;
    bool useAllowedCategories = false;
    std::vector<InAppShopCategory> allowedCategories;

    // std::invalid_argument without an opener.
    explicit OpenShopButton(Opener opener);

protected:
    void Execute() override;

private:
    Opener _opener;
};

}  // namespace Gameplay::ShopWindow
