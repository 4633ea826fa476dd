#pragma once

// The sect stage's screens: the choice among the sects the server enables, confirmed with the price
// button ("SectSelectPopupView"), the sect's information ("SectInfoPopupView") and the popup after the
// stage ("SectSelectionCompletePopupView"). The choice lives in the look's sect id; the server gets it at
// the end of the stage. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/Drawers/CarouselDrawer.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Gameplay/Customization/UI/ButtonWithPrice.h"
#include "Gameplay/Customization/UI/ClanViews.h"
#include "Gameplay/Customization/UI/ICustomizationScreensEnvironment.h"
#include "Gameplay/Customization/UI/RateUsClosingPopup.h"

namespace Gameplay::Customization::UI {

class SectSelectPopupView;
class SectInfoPopupView;
class SectSelectionCompletePopupView;

using SectSelector =
    Core::UI::Selector::UISelector<SectConfig, Core::UI::Selector::ISelectController<SectConfig>>;

class SectSelectPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<SectSelectPopupView, SectSelectPopupViewModel>,
      public Core::UI::Selector::ISelectController<SectConfig>,
      public IButtonWithPriceController,
      public ICarouselModel {
public:
    static constexpr const char* ViewId = "SectSelectPopupView";

    // customizationInfo is the look shown (in creation the sect stage's preview over the player's look);
    // its sect id is that of the look it shows. std::invalid_argument when neither it nor the look it
    // wraps is a CustomizationInfo.
    SectSelectPopupViewModel(std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
                             Callback closeCallback, Callback afterHideCallback,
                             std::shared_ptr<ICustomizationScreensEnvironment> environment);
    ~SectSelectPopupViewModel() override;

    Engine::Event<std::shared_ptr<SectConfig>> onSelectSect;
    Engine::Event<> onRefreshPrice;

    const std::shared_ptr<Player::ICustomizationInfo>& CustomizationInfo() const { return _shown; }
    const std::shared_ptr<ICustomizationScreensEnvironment>& Environment() const { return _environment; }
    std::vector<std::shared_ptr<SectConfig>> AvailableSects() const;
    void ProcessClickAbout();

    // ISelectController: the selection is the look's sect among the enabled ones.
    Engine::Event<std::shared_ptr<SectConfig>>& OnSelect() override { return onSelectSect; }
    std::shared_ptr<SectConfig> Selected() const override;
    void Select(std::shared_ptr<SectConfig> value) override;
    bool IsAvailable(const std::shared_ptr<SectConfig>& value) const override {
        return value && value->Available();
    }

    // IButtonWithPriceController
    Engine::Event<>& OnRefreshPrice() override { return onRefreshPrice; }
    bool FreeActionAvailable() override { return true; }
    std::vector<Items::InventoryItemPair> Price() override;
    bool ConfirmTransition() override { return true; }
    bool TryStartPaidAction() override { return true; }
    void PaidAction() override;

    Engine::Event<>& OnCarouselRefresh() override { return onRefresh; }

    void Dispose() override;

private:
    void OnSectChanged();

    std::shared_ptr<Player::ICustomizationInfo> _shown;
    std::shared_ptr<Customization::CustomizationInfo> _look;
    std::shared_ptr<ICustomizationScreensEnvironment> _environment;
    Engine::Subscription _sectChanged;
};

class SectSelectPopupView final
    : public Core::UI::ViewModel::BasePopupView<SectSelectPopupView, SectSelectPopupViewModel> {
public:
    Engine::Ref<CharacterUIViewer> characterUIViewer;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> sectCollection;
    Engine::Ref<SectDrawer> sectDrawer;
    Engine::Ref<ButtonWithPrice> confirmButton;
    Engine::Ref<Engine::Button> aboutButton;

protected:
    void Draw(const std::shared_ptr<SectSelectPopupViewModel>& model) override;
    void Subscribe(const std::shared_ptr<SectSelectPopupViewModel>& model) override;
    void Unsubscribe(const std::shared_ptr<SectSelectPopupViewModel>& model) override;
    void OnShow() override;
    void OnHide() override;

private:
    Engine::Subscription _selectSect;
    Engine::Action<> _about{[this] {
        if (auto model = Target()) model->ProcessClickAbout();
    }};
};

// The carousel form of the sect list: the enabled sects, centred on the selected one.
class SectCarouselDrawer final : public Drawers::CarouselDrawer<SectSelectPopupViewModel> {
public:
    // The first entry whose sect is selected; 0 when none is (the argument plays no part).
    int GetActiveIndex(float currentCarouselIndex) override;

protected:
    void BindCollection(const std::shared_ptr<SectSelectPopupViewModel>& model) override;
};

// One sect of the carousel, placed and faded by it.
class SectSelectorDrawer final : public SectSelector, public Drawers::ICarouselItem {
public:
    // Editor data.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void SetPosition(Engine::Vector3 position) override;
    void SetAlpha(float alpha) override;
};

class SectInfoPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<SectInfoPopupView, SectInfoPopupViewModel> {
public:
    static constexpr const char* ViewId = "SectInfoPopupView";
    explicit SectInfoPopupViewModel(std::shared_ptr<SectConfig> sect)
        : BasePopupViewModel(nullptr), _sect(std::move(sect)) {}
    const std::shared_ptr<SectConfig>& Sect() const { return _sect; }

private:
    std::shared_ptr<SectConfig> _sect;
};

class SectInfoPopupView final
    : public Core::UI::ViewModel::BasePopupView<SectInfoPopupView, SectInfoPopupViewModel> {
public:
    Engine::Ref<SectDrawer> sectDrawer;

protected:
    void Draw(const std::shared_ptr<SectInfoPopupViewModel>& model) override;
};

class SectSelectionCompletePopupViewModel final
    : public RateUsClosingPopupViewModel<SectSelectionCompletePopupView,
                                         SectSelectionCompletePopupViewModel> {
public:
    static constexpr const char* ViewId = "SectSelectionCompletePopupView";

    // look: the player's look at level 3 with the sect stage's equipment.
    SectSelectionCompletePopupViewModel(std::shared_ptr<SectConfig> sect,
                                        std::shared_ptr<Player::ICustomizationInfo> look,
                                        Callback closeCallback, Callback afterHideCallback,
                                        std::shared_ptr<ICustomizationScreensEnvironment> environment);

    const std::shared_ptr<SectConfig>& Sect() const { return _sect; }
    const std::shared_ptr<Player::ICustomizationInfo>& CustomizationInfo() const { return _look; }
    // The translated title format with the translated sect name as its {0}.
    std::string Title() const;

private:
    std::shared_ptr<SectConfig> _sect;
    std::shared_ptr<Player::ICustomizationInfo> _look;
};

class SectSelectionCompletePopupView final
    : public Core::UI::ViewModel::BasePopupView<SectSelectionCompletePopupView,
                                                SectSelectionCompletePopupViewModel> {
public:
    static constexpr const char* TitleLocalizationKey = "customization/sect_selected_title";

    Engine::Ref<CharacterUIViewer> characterUIViewer;
    Engine::Ref<Engine::Text> title;

protected:
    void Draw(const std::shared_ptr<SectSelectionCompletePopupViewModel>& model) override;
    void OnHide() override;
};

}  // namespace Gameplay::Customization::UI
