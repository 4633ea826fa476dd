#pragma once

// The editor of one customization category of the look: its sub-categories (each visited before the
// confirm button pays), the entity customizations of the current one with their modifiers, the colour and
// body-type pickers for the free kinds, and the price of every choice that differs from the look the
// server stores. Shown as "BodyCustomizationPopupView", "ClothesCustomizationPopupView" and
// "SectAttachmentsCustomizationPopupView". Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/CustomizationCategory.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/CustomizationSubCategory.h"
#include "Gameplay/Customization/Drawers/CarouselDrawer.h"
#include "Gameplay/Customization/Drawers/CustomizationModifierDrawers.h"
#include "Gameplay/Customization/Drawers/EntityCustomizationInfoCollectionDrawer.h"
#include "Gameplay/Customization/UI/ButtonWithPrice.h"
#include "Gameplay/Customization/UI/ClanViews.h"
#include "Gameplay/Customization/UI/CustomizationListeners.h"
#include "Gameplay/Customization/UI/CustomizationPickers.h"
#include "Gameplay/Customization/UI/ICustomizationScreensEnvironment.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Customization::UI {

class CustomizationPopupView;
class CustomizationPopupViewModel;

// A modifier card's selectable wrapper (any kind of card).
using ModifierSelector = Drawers::BaseCustomizationModifierSelectorDrawer;
using SubCategorySelector =
    Core::UI::Selector::UISelector<CustomizationSubCategory,
                                   Core::UI::Selector::ISelectController<CustomizationSubCategory>>;

// One entity customization: the current sub-category's name, the customization's icon, a card per
// modifier that is not hidden (the collection picks each kind's card), and the listeners that follow its
// choice. It is the cards' selection controller: a card selects its modifier when it is available.
class EntityCustomizationInfoDrawer final : public Core::UI::Drawers::UIDrawer<EntityCustomizationInfo>,
                                            public Drawers::ModifierController {
public:
    Engine::Ref<Engine::Localize> nameText;
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> icon;
    Engine::Ref<Drawers::CustomizationModifierCollectionDrawer> modifiers;
    std::vector<Engine::Ref<CustomizationListener>> customizationListeners;

    // The popup's look keeps the customization alive; only a drawer with isPriceVisible shows the
    // customization's price on its modifier cards. Redraws a bound target.
    void Init(const std::shared_ptr<CustomizationPopupViewModel>& viewModel, bool isPriceVisible);
    bool IsPriceVisible() const { return _isPriceVisible; }

    // The cards' controller; OnSelect is raised with the selection on every change of it.
    Engine::Event<std::shared_ptr<Modifiers::ICustomizationModifier>>& OnSelect() override {
        return _onSelect;
    }
    std::shared_ptr<Modifiers::ICustomizationModifier> Selected() const override;
    void Select(std::shared_ptr<Modifiers::ICustomizationModifier> value) override;
    bool IsAvailable(const std::shared_ptr<Modifiers::ICustomizationModifier>& value) const override;

protected:
    void OnBind(const std::shared_ptr<EntityCustomizationInfo>& customization) override;
    void Subscribe(const std::shared_ptr<EntityCustomizationInfo>& customization) override;
    void Unsubscribe(const std::shared_ptr<EntityCustomizationInfo>& customization) override;
    void Draw(const std::shared_ptr<EntityCustomizationInfo>& customization) override;

private:
    void ShowSubCategoryName();

    std::weak_ptr<CustomizationPopupViewModel> _viewModel;
    bool _isPriceVisible = false;
    Engine::Event<std::shared_ptr<Modifiers::ICustomizationModifier>> _onSelect;
    Engine::Subscription _modifierChanged;
    Engine::Subscription _subCategory;
};

// A sub-category's name, its icon and the price of its paid choices (blood drops).
class CustomizationSubCategoryDrawer final : public Core::UI::Drawers::UIDrawer<CustomizationSubCategory> {
public:
    static constexpr const char* PriceFormat = "-{0}";

    Engine::Ref<Engine::Localize> nameText;
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> icon;
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> iconActive;
    Engine::Ref<Engine::Text> priceText;
    std::vector<Engine::Ref<Engine::GameObject>> freeState;
    std::vector<Engine::Ref<Engine::GameObject>> paidState;

    void DrawPrice(const std::vector<Items::InventoryItemPair>& price);

protected:
    void Draw(const std::shared_ptr<CustomizationSubCategory>& subCategory) override;
};

class CustomizationPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<CustomizationPopupView, CustomizationPopupViewModel>,
      public Core::UI::Selector::ISelectController<CustomizationSubCategory>,
      public IButtonWithPriceController,
      public ICarouselModel {
public:
    // std::invalid_argument without a look built from the registry (a CustomizationInfo) or a category.
    CustomizationPopupViewModel(std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
                                std::shared_ptr<CustomizationCategory> category, bool confirmTransition,
                                Callback nextCallback, Callback finishCallback, Callback closeCallback,
                                bool isRecustomize,
                                std::shared_ptr<ICustomizationScreensEnvironment> environment);
    ~CustomizationPopupViewModel() override;

    Engine::Event<> onRefreshPrice;
    Engine::Event<const CustomizationChangeData&> OnCustomizationChanged;
    Engine::Event<int> OnCurrentCategoryIndexChanged;

    const std::vector<std::shared_ptr<CustomizationSubCategory>>& CustomizationSubCategories() const {
        return _subCategories;
    }
    int CurrentSubCategoryIndex() const { return _currentIndex; }
    bool IsRecustomize() const { return _isRecustomize; }
    const std::shared_ptr<CustomizationInfo>& Look() const { return _customizationInfo; }
    const std::shared_ptr<ICustomizationScreensEnvironment>& Environment() const { return _environment; }
    const std::vector<std::shared_ptr<CustomizationSubCategory>>& VisitedSubCategories() const {
        return _visited;
    }
    bool Visited(const std::shared_ptr<CustomizationSubCategory>& subCategory) const;

    // The look's entity customizations of that sub-category, in order.
    std::vector<EntityCustomizationInfo*> SubCategoryCustomizations(
        const std::shared_ptr<CustomizationSubCategory>& subCategory) const;
    std::vector<EntityCustomizationInfo*> CurrentCustomizations() const {
        return SubCategoryCustomizations(_current);
    }
    std::shared_ptr<CustomizationSubCategory> CurrentSelectedSubCategory() const { return _current; }
    void SelectNext();
    void SelectPrevious();
    // The first available sub-category not yet visited; nullptr once every one was.
    std::shared_ptr<CustomizationSubCategory> GetNextCustomization() const;
    // The paid choices of the look (of one sub-category, or all for nullptr) against the stored look, one
    // pair per item in order of first appearance.
    std::vector<Items::InventoryItemPair> CalculateSelectedModifiersPrice(
        const std::shared_ptr<CustomizationSubCategory>& subCategory);
    std::vector<Items::InventoryItemPair> SubCategoryPrice(
        const std::shared_ptr<CustomizationSubCategory>& sub) {
        return CalculateSelectedModifiersPrice(sub);
    }
    void ProcessRandomCustomization(const std::string& categoryId);

    // ISelectController
    Engine::Event<std::shared_ptr<CustomizationSubCategory>>& OnSelect() override { return _onSelect; }
    std::shared_ptr<CustomizationSubCategory> Selected() const override { return _current; }
    void Select(std::shared_ptr<CustomizationSubCategory> value) override;
    bool IsAvailable(const std::shared_ptr<CustomizationSubCategory>& value) const override;

    // IButtonWithPriceController
    Engine::Event<>& OnRefreshPrice() override { return onRefreshPrice; }
    bool FreeActionAvailable() override { return !_isRecustomize; }
    std::vector<Items::InventoryItemPair> Price() override { return _price; }
    bool ConfirmTransition() override { return _confirmTransition; }
    bool TryStartPaidAction() override;
    void PaidAction() override;

    // ICarouselModel
    Engine::Event<>& OnCarouselRefresh() override { return onRefresh; }

    void ClearCallbacks() override;

private:
    void OnLookChanged(const CustomizationChangeData& change);

    std::shared_ptr<CustomizationInfo> _customizationInfo;
    std::shared_ptr<CustomizationCategory> _category;
    std::shared_ptr<ICustomizationScreensEnvironment> _environment;
    bool _confirmTransition;
    bool _isRecustomize;
    Callback _nextCallback;
    Callback _finishCallback;
    std::vector<std::shared_ptr<CustomizationSubCategory>> _subCategories;
    int _currentIndex = -1;
    std::shared_ptr<CustomizationSubCategory> _current;
    std::vector<std::shared_ptr<CustomizationSubCategory>> _visited;
    std::vector<Items::InventoryItemPair> _price;
    std::vector<Items::InventoryItemPair> _pricesCalculator;
    Engine::Subscription _lookChanged;
    Engine::Event<std::shared_ptr<CustomizationSubCategory>> _onSelect;
};

class CustomizationPopupView
    : public Core::UI::ViewModel::BasePopupView<CustomizationPopupView, CustomizationPopupViewModel> {
public:
    static constexpr const char* Button_Text_Next = "customization/customization_button_next";
    static constexpr const char* Button_Text_Confirm = "customization/customization_button_confirm";

    Engine::Ref<CharacterUIViewer> characterUIViewer;
    Engine::Ref<ButtonWithPrice> confirmButton;
    Engine::Ref<Engine::Button> randomButton;
    Engine::Ref<CustomizationSubCategoryDrawer> currentSubCategory;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> customizationSubCategories;
    Engine::Ref<ColorPickerDialog> colorPickerDialog;
    Engine::Ref<BodyTypePickerDialog> bodyTypePickerDialog;
    Engine::Ref<Engine::GameObject> closeButtonContainer;
    std::string customizationType;

protected:
    void Draw(const std::shared_ptr<CustomizationPopupViewModel>& model) override;
    void Subscribe(const std::shared_ptr<CustomizationPopupViewModel>& model) override;
    void Unsubscribe(const std::shared_ptr<CustomizationPopupViewModel>& model) override;
    void OnShow() override;
    void OnHide() override;
    void AfterShow() override;
    // The sub-category drawers whose prices the popup keeps up to date.
    virtual std::vector<Core::UI::Drawers::UIDrawer<>*> SubCategoryItems() const;

private:
    void DrawSubCategory(const std::shared_ptr<CustomizationSubCategory>& subCategory);
    void DrawPrices();
    void OnChange(const CustomizationChangeData& change);
    void HidePickers();
    void AnnounceShow();

    Engine::Subscription _selectSubCategory;
    Engine::Subscription _refreshPrice;
    Engine::Subscription _changed;
    bool _showUnannounced = false;
    Engine::Action<> _random{[this] {
        if (auto model = Target()) model->ProcessRandomCustomization(customizationType);
    }};
};

// Adds the list of the current sub-category's entity customizations and the previous/next arrows.
class BodyCustomizationPopupView final : public CustomizationPopupView {
public:
    Engine::Ref<CustomizationSubcategoryControls> customizationSubcategoryControls;
    Engine::Ref<Drawers::EntityCustomizationInfoCollectionDrawer> customizations;

protected:
    void Draw(const std::shared_ptr<CustomizationPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Subscription _next;
    Engine::Subscription _previous;
};

// Adds one drawer of the current sub-category's first entity customization and the sub-categories'
// carousel.
class ClothesCustomizationPopupView final : public CustomizationPopupView {
public:
    Engine::Ref<EntityCustomizationInfoDrawer> customizationInfoDrawer;
    // The sub-categories' carousel (a ClothesCustomizationSubCategoriesCarousel in the shipped popup).
    Engine::Ref<Drawers::CarouselDrawer<CustomizationPopupViewModel>> subCategoriesCarousel;

protected:
    void Draw(const std::shared_ptr<CustomizationPopupViewModel>& model) override;
    std::vector<Core::UI::Drawers::UIDrawer<>*> SubCategoryItems() const override;
};

}  // namespace Gameplay::Customization::UI
