#pragma once

// The clan step of creation ("ClanSelectPopupView"): the clans and the entities of the chosen clan, a
// free clan applied at once, a paid one once the player holds the goods of the paid-clan product (which
// the screen sells through the shop's in-app button; owning it applies a selected paid clan by itself).
// Applying stores clan and entity on the server and moves the creation on. The screen also lists the
// equipment the clan starts with (a press shows the piece's info) and the paid-clan product's card. Main
// thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/ClanEntityConfig.h"
#include "Gameplay/Customization/Drawers/CarouselDrawer.h"
#include "Gameplay/Customization/Drawers/ClanDrawers.h"
#include "Gameplay/Customization/UI/ClanViews.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/UI/InAppButton.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Tasks/Task.h"

namespace Engine {
class StoreProduct;
}
namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Gameplay::Customization {
class CustomizationInfo;
}

namespace Gameplay::Customization::Window {

using ClanEntityData = Drawers::ClanEntityData;

class IClanSelectEnvironment {
public:
    virtual ~IClanSelectEnvironment() = default;
    // The player's own look, whose clan and entity are chosen.
    virtual CustomizationInfo* PlayerLook() = 0;
    virtual bool HoldsItems(const std::vector<Items::InventoryItemPair>& items) = 0;
    // "clan_select" with "clan_id" and "entity_id".
    virtual void FireClanSelect(int clanId, int entityId) = 0;
    // SetClanAndGenderCommand with the player's clan and entity; a server error throws.
    virtual Tasks::Task<void> SetClanAndGender() = 0;
    virtual std::shared_ptr<void> ShowLoading(const std::string& key, bool imageBackground) = 0;
    virtual void HideLoading(const std::shared_ptr<void>& loading) = 0;
    virtual void ShowClanInfo(std::shared_ptr<ClanConfig> clan) = 0;
    // The equipment a character of the clan starts with (display pieces), in order.
    virtual std::vector<std::shared_ptr<Equipment::EquipmentData>> ClanStartingEquipment(int clanId) = 0;
    // "EquipmentInfoPopupView" of the piece, not interactable.
    virtual void ShowEquipmentInfo(std::shared_ptr<Equipment::EquipmentData> equipment) = 0;
    // The purchasing manager's notices.
    virtual Engine::Event<std::shared_ptr<const Shop::Configs::IProductConfig>>& OnConsumeProduct() = 0;
    virtual Engine::Event<std::shared_ptr<const Engine::StoreProduct>>& OnProductAlreadyBought() = 0;
};

// One piece of the clan's starting equipment on the clan screen: its card, the marks of a paid clan, and
// a button that tells the screen which piece was pressed.
class CustomizationEquipmentButton final : public Core::UI::Drawers::UIDrawer<Equipment::EquipmentData> {
public:
    std::vector<Engine::Ref<Engine::GameObject>> paidObjects;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Equipment::UI::EquipmentCardDrawer> _equipmentCardDrawer;

    void Init(bool isPaid, std::function<void(const std::shared_ptr<Equipment::EquipmentData>&)> onClicked);

protected:
    void Draw(const std::shared_ptr<Equipment::EquipmentData>& equipment) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void(const std::shared_ptr<Equipment::EquipmentData>&)> _onClicked;
    Engine::Action<> _click{[this] {
        if (auto equipment = Target(); equipment && _onClicked) _onClicked(equipment);
    }};
};

class ClanSelectPopupView;

class ClanSelectPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<ClanSelectPopupView, ClanSelectPopupViewModel>,
      public Core::UI::Selector::ISelectController<ClanConfig>,
      public Drawers::IClanEntityChooser,
      public UI::ICarouselModel {
public:
    static constexpr const char* ViewId = "ClanSelectPopupView";
    static constexpr const char* LoadingKey = "loading";

    // std::invalid_argument without the environment or the player's look.
    ClanSelectPopupViewModel(std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
                             std::shared_ptr<const Shop::Configs::IProductConfig> paidClanProduct,
                             std::shared_ptr<IClanSelectEnvironment> environment, Callback nextCallback,
                             Callback closeCallback);
    ~ClanSelectPopupViewModel() override;

    Engine::Event<std::shared_ptr<ClanConfig>> onSelectClan;
    Engine::Event<const ClanEntityData&> onSelectEntity;

    const std::shared_ptr<Player::ICustomizationInfo> CustomizationInfo;
    const std::shared_ptr<const Shop::Configs::IProductConfig> PaidClanProduct;

    // Clans.
    Engine::Event<std::shared_ptr<ClanConfig>>& OnSelect() override { return onSelectClan; }
    std::shared_ptr<ClanConfig> Selected() const override;
    void Select(std::shared_ptr<ClanConfig> value) override;
    bool IsAvailable(const std::shared_ptr<ClanConfig>& value) const override;
    // Entities.
    const ClanEntityData& SelectedEntity() const override { return _selectedClanEntity; }
    void SelectEntity(const ClanEntityConfig& entity) override;
    bool IsAvailable(const ClanEntityConfig& entity) const override { return entity.available; }
    Engine::Event<const ClanEntityData&>& OnSelectEntity() override { return onSelectEntity; }

    Engine::Event<>& OnCarouselRefresh() override { return onRefresh; }

    bool IsAvailableApply() const;
    void ApplySelectedClan();
    void ProcessClickInfo();
    // The starting equipment of the selected clan.
    std::vector<std::shared_ptr<Equipment::EquipmentData>> GetClanEquipment() const;
    void ProcessClickEquipment(const std::shared_ptr<Equipment::EquipmentData>& equipment);
    void OnProductAlreadyBought();
    void OnConsumeProduct();
    const std::shared_ptr<IClanSelectEnvironment>& Environment() const { return _environment; }

    void Dispose() override;
    void ClearCallbacks() override;

private:
    void RefreshEntity();
    void OnClanChanged();
    void OnEntityChanged();
    Tasks::Task<void> SelectClan();

    std::shared_ptr<IClanSelectEnvironment> _environment;
    Customization::CustomizationInfo* _look;
    Callback _nextCallback;
    ClanEntityData _selectedClanEntity;
    Engine::Subscription _clanChanged;
    Engine::Subscription _entityChanged;
    bool _selecting = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class ClanSelectPopupView final
    : public Core::UI::ViewModel::BasePopupView<ClanSelectPopupView, ClanSelectPopupViewModel> {
public:
    Engine::Ref<CharacterUIViewer> characterUIViewer;
    Engine::Ref<UI::ClanDrawer> clan;
    // The clan choice's carousel (a ClanCarouselDrawer in the shipped popup).
    Engine::Ref<Drawers::CarouselDrawer<ClanSelectPopupViewModel>> clanCarousel;
    Engine::Ref<Engine::Button> infoButton;
    Engine::Ref<Engine::Button> applySelectionButton;
    Engine::Ref<Engine::Button> applyPremiumButton;
    Engine::Ref<Shop::UI::InAppButton> buyIapButton;
    Engine::Ref<Engine::Button> buyButton;
    // The selected clan's starting equipment (CustomizationEquipmentButton items).
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> equipmentCollectionDrawer;
    // The paid-clan product's card.
    Engine::Ref<Shop::UI::ProductConfigDrawer> productCard;

    // The apply, premium apply and buy controls as the selected clan and the player's goods say.
    void RefreshButtons();

protected:
    void Draw(const std::shared_ptr<ClanSelectPopupViewModel>& model) override;
    void Subscribe(const std::shared_ptr<ClanSelectPopupViewModel>& model) override;
    void Unsubscribe(const std::shared_ptr<ClanSelectPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnHide() override;

private:
    void OnSelectionChanged();
    void DrawEquipment(const ClanSelectPopupViewModel& model);

    Engine::Subscription _clan;
    Engine::Subscription _entity;
    Engine::Subscription _consumed;
    Engine::Subscription _alreadyBought;
};

}  // namespace Gameplay::Customization::Window
