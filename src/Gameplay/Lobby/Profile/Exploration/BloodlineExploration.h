/*
 * Declares two popup models, each keeping a list and one selected item, and the views that draw
 * them. A model is also the selection controller handed to its entries, so the entries, the detail
 * drawer and the popup share one selection. The clan side adds a carousel, which follows the model
 * through ICarouselModel, and an info button; the sect side is a collection bound by its view. The
 * lists are set at construction, and afterwards only the selection changes.
 */
#pragma once

// The bloodline browsers opened from a profile's info page: the clans on a carousel
// ("BloodlineClanExplorationPopupView", with each clan's information popup) and the sects as a list
// ("BloodlineSectExplorationPopupView"). Selecting only changes what is shown. Main thread.

#include <functional>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/Drawers/CarouselDrawer.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Gameplay/Customization/UI/ClanViews.h"

namespace Gameplay::Lobby::Profile::Exploration {

// Declared ahead because each model names its view as a template argument of its base, while the
// views further down name the models in turn.
class BloodlineClanExplorationPopupView;
class BloodlineSectExplorationPopupView;

// One object plays three parts: the popup's model, the controller the clan entries hold, and the
// carousel's source of refreshes.
class BloodlineClanExplorationPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<BloodlineClanExplorationPopupView,
                                                     BloodlineClanExplorationPopupViewModel>,
      public Core::UI::Selector::ISelectController<Customization::ClanConfig>,
      public Customization::UI::ICarouselModel {
public:
    static constexpr const char* ViewId = "BloodlineClanExplorationPopupView";
    using ClanPtr = std::shared_ptr<Customization::ClanConfig>;
    // Shows "ClanInfoPopupView" with that model.
    using ShowClanInfo = std::function<void(std::shared_ptr<Customization::UI::ClanInfoPopupViewModel>)>;

    // Browses clans in their order, starting on selected (Select(selected) ends the construction).
    // std::invalid_argument without the info popup's opener.
    BloodlineClanExplorationPopupViewModel(std::vector<ClanPtr> clanConfigs, ClanPtr selected,
                                           ShowClanInfo showClanInfo);

    // A reference into the model, valid as long as the model lives. Its order is also the order of
    // the carousel's entries.
    const std::vector<ClanPtr>& ClanConfigs() const { return _clanConfigs; }

    // ISelectController
    Engine::Event<ClanPtr>& OnSelect() override { return _onSelect; }
    // Null when the constructor or the last Select was given null, so callers have to test it.
    ClanPtr Selected() const override { return _selected; }
    void Select(ClanPtr clan) override;
    bool IsAvailable(const ClanPtr& clan) const override;

    // Hands out the popup's own refresh event, so the Refresh that ends Select also reaches the
    // carousel and no second event has to be kept in step.
    Engine::Event<>& OnCarouselRefresh() override { return onRefresh; }

    // The information popup of the selected clan, without close callback.
    void ProcessClickInfo();

private:
    std::vector<ClanPtr> _clanConfigs;
    ClanPtr _selected;
    Engine::Event<ClanPtr> _onSelect;
    // Not empty once the constructor has returned, as it throws without an opener.
    ShowClanInfo _showClanInfo;
};

// Needs no carousel interface and no information popup: the view binds the sects itself on each
// draw.
class BloodlineSectExplorationPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<BloodlineSectExplorationPopupView,
                                                     BloodlineSectExplorationPopupViewModel>,
      public Core::UI::Selector::ISelectController<Customization::SectConfig> {
public:
    static constexpr const char* ViewId = "BloodlineSectExplorationPopupView";
    using SectPtr = std::shared_ptr<Customization::SectConfig>;

    // Ends with Select(selected), where null is accepted and means no sect is chosen. That first
    // event is raised before anyone can have subscribed to OnSelect, so the starting sect has to
    // be read from Selected().
    BloodlineSectExplorationPopupViewModel(std::vector<SectPtr> sectConfigs, SectPtr selected);

    const std::vector<SectPtr>& SectConfigs() const { return _sectConfigs; }

    Engine::Event<SectPtr>& OnSelect() override { return _onSelect; }
    SectPtr Selected() const override { return _selected; }
    void Select(SectPtr sect) override;
    bool IsAvailable(const SectPtr& sect) const override;

private:
    std::vector<SectPtr> _sectConfigs;
    SectPtr _selected;
    Engine::Event<SectPtr> _onSelect;
};

using ClanSelectorModel =
    Core::UI::Selector::UISelectorModel<Customization::ClanConfig,
                                        Core::UI::Selector::ISelectController<Customization::ClanConfig>>;
using SectSelectorModel =
    Core::UI::Selector::UISelectorModel<Customization::SectConfig,
                                        Core::UI::Selector::ISelectController<Customization::SectConfig>>;
using ClanSelector =
    Core::UI::Selector::UISelector<Customization::ClanConfig,
                                   Core::UI::Selector::ISelectController<Customization::ClanConfig>>;
using SectSelector =
    Core::UI::Selector::UISelector<Customization::SectConfig,
                                   Core::UI::Selector::ISelectController<Customization::SectConfig>>;

// The clans' carousel: one selector per clan, the active entry the selected one.
class ClanExplorationCarousel final
    : public Customization::Drawers::CarouselDrawer<BloodlineClanExplorationPopupViewModel> {
public:
    // The position of the first entry whose selector is selected; 0 when none is. The argument is unused.
    int GetActiveIndex(float currentCarouselIndex) override;

protected:
    // Leaves the drawn entries alone while the clans and the model are the same. The selection is
    // not part of that comparison, so choosing another clan does not rebuild them.
    void BindCollection(const std::shared_ptr<BloodlineClanExplorationPopupViewModel>& model) override;
};

// Draw hands the whole model to the carousel but only the selected clan to clanDrawer. A reference
// that yields no object just leaves its part out.
class BloodlineClanExplorationPopupView final
    : public Core::UI::ViewModel::BasePopupView<BloodlineClanExplorationPopupView,
                                                BloodlineClanExplorationPopupViewModel> {
public:
    Engine::Ref<ClanExplorationCarousel> carousel;
    Engine::Ref<Customization::UI::ClanDrawer> clanDrawer;
    Engine::Ref<Engine::Button> infoButton;

protected:
    void Draw(const std::shared_ptr<BloodlineClanExplorationPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    // Kept as a member so that subscribing and unsubscribing use one and the same action. It
    // captures the view, so it has to be off the button before the view goes. The model is looked
    // up at click time, so a rebind needs no new action and a click without a model does nothing.
    Engine::Action<> _info{[this] {
        if (auto model = Target()) model->ProcessClickInfo();
    }};
};

// Adds no listeners of its own, so Draw is its only override: it binds the list and the selected
// sect, then rebuilds the layout.
class BloodlineSectExplorationPopupView final
    : public Core::UI::ViewModel::BasePopupView<BloodlineSectExplorationPopupView,
                                                BloodlineSectExplorationPopupViewModel> {
public:
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> sectsDrawer;
    Engine::Ref<Customization::UI::SectDrawer> sectDrawer;

protected:
    void Draw(const std::shared_ptr<BloodlineSectExplorationPopupViewModel>& model) override;
};

}  // namespace Gameplay::Lobby::Profile::Exploration
