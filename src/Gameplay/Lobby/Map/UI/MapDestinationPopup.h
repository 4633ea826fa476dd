#pragma once

// The destination popup "MapDestinationWindow": what waits in a location (its enemies, victims, the map's
// sects and clans, the buildings block, side and main quests with the progress of the main ones), the
// visit button, and for an event location whose details were not bought the hidden identities and the
// purchase. One view-model per opening; the lists are those of the moment of opening. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Lobby/Map/UI/IMapDestinationPopupEnvironment.h"
#include "Gameplay/Location/LocationEnvironmentTypes.h"

namespace Gameplay::Lobby::Map {
class IMapDestination;
class MapItem;
}  // namespace Gameplay::Lobby::Map

namespace Gameplay::Lobby::Map::UI {

// The price button's side of a paid action.
class IButtonWithPriceController {
public:
    virtual ~IButtonWithPriceController() = default;
    virtual bool FreeActionAvailable() const = 0;
    virtual std::vector<Items::InventoryItemPair> Price() const = 0;
    virtual bool ConfirmTransition() const = 0;
    virtual bool TryStartPaidAction() = 0;
    virtual void PaidAction() = 0;
    virtual void InvokeRefreshPrice() = 0;
    Engine::Event<> OnRefreshPrice;
};

class MapDestinationPopupView;

class MapDestinationPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<MapDestinationPopupView, MapDestinationPopupViewModel>,
      public IButtonWithPriceController,
      public std::enable_shared_from_this<MapDestinationPopupViewModel> {
public:
    static constexpr const char* ViewId = "MapDestinationWindow";

    MapDestinationPopupViewModel(std::shared_ptr<IMapDestination> destination,
                                 std::shared_ptr<IMapDestinationPopupEnvironment> environment);

    const std::shared_ptr<IMapDestination>& Destination() const { return destination; }
    const std::vector<std::shared_ptr<MapItem>>& Enemies() const { return _enemies; }
    const std::vector<std::shared_ptr<MapItem>>& Victims() const { return _victims; }
    const std::vector<std::shared_ptr<MapItem>>& Blueprints() const { return _blueprints; }
    const std::vector<Location::LocationQuestInfo>& MainQuests() const { return _mainQuests; }
    const std::vector<Location::LocationQuestInfo>& SideQuests() const { return _sideQuests; }
    const std::vector<std::shared_ptr<MapItem>>& Sects() const { return _sects; }
    const std::vector<std::shared_ptr<MapItem>>& Clans() const { return _clans; }
    bool Buildings() const { return _buildings; }
    // Completed main quests over all main quests; 0 without main quests.
    float Progress() const;

    // Returns to the location the player stands in, else starts the trip; then closes.
    void ProcessClickVisit();
    // The purchase button: nothing unless the purchase is offered; the confirmation when the price is
    // held, else the blood shop.
    void ProcessClickPurchase();

    bool FreeActionAvailable() const override { return true; }
    std::vector<Items::InventoryItemPair> Price() const override;
    bool ConfirmTransition() const override { return true; }
    bool TryStartPaidAction() override;
    void PaidAction() override;
    void InvokeRefreshPrice() override { OnRefreshPrice.Invoke(); }

    void Dispose() override;

private:
    void SetQuests();
    void SetUnknownInfoState();
    void OnPurchaseInfo();

    std::shared_ptr<IMapDestination> destination;
    std::shared_ptr<IMapDestinationPopupEnvironment> _environment;
    std::vector<std::shared_ptr<MapItem>> _enemies;
    std::vector<std::shared_ptr<MapItem>> _victims;
    std::vector<std::shared_ptr<MapItem>> _blueprints;
    std::vector<Location::LocationQuestInfo> _mainQuests;
    std::vector<Location::LocationQuestInfo> _sideQuests;
    std::vector<std::shared_ptr<MapItem>> _sects;
    std::vector<std::shared_ptr<MapItem>> _clans;
    bool _buildings = false;
};

// Bosses in their own container with their own template, the other enemies in theirs.
class MapDestinationEnemiesDrawer : public Core::UI::Drawers::UICollectionDrawer {
public:
    Engine::Ref<Core::UI::Drawers::UIDrawer<>> bossTemplate;
    Engine::Ref<Engine::Transform> bossContainer;
    Engine::Ref<Core::UI::Drawers::UIDrawer<>> regularEnemyTemplate;
    Engine::Ref<Engine::Transform> regularEnemiesContainer;

protected:
    Core::UI::Drawers::UIDrawer<>* TemplateForTarget(const Core::UI::Drawers::DrawerTarget& target) override;
    Engine::Transform* ContainerForTarget(const Core::UI::Drawers::DrawerTarget& target) override;
};

class MapDestinationPopupView
    : public Core::UI::ViewModel::BasePopupView<MapDestinationPopupView, MapDestinationPopupViewModel> {
public:
    Engine::Ref<Engine::Button> visitButton;
    Engine::Ref<Engine::Localize> title;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::GameObject> enemiesGroup;
    Engine::Ref<MapDestinationEnemiesDrawer> enemies;
    Engine::Ref<Engine::GameObject> victimsGroup;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> victims;
    Engine::Ref<Engine::GameObject> blueprintsGroup;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> blueprints;
    Engine::Ref<Engine::GameObject> alliancesGroup;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> alliances;
    Engine::Ref<Engine::GameObject> battlesGroup;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> battles;
    Engine::Ref<Engine::GameObject> buildingsGroup;
    Engine::Ref<Engine::GameObject> sideQuestsGroup;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> sideQuests;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> mainQuests;
    Engine::Ref<Engine::Text> percentProgressText;
    std::vector<Engine::Ref<Engine::Image>> progressFillImages;
    // The price button: its button and the "-{0}" blood-drop amount.
    Engine::Ref<Engine::Button> infoPurchaseButton;
    Engine::Ref<Engine::Text> infoPurchasePriceText;
    Engine::Ref<Engine::GameObject> infoPurchaseGroup;
    Engine::Ref<Engine::GameObject> currencyGroup;

    // "{0}%" of progress × 100 rounded half to even.
    static std::string PercentText(float progress);

protected:
    void Draw(const std::shared_ptr<MapDestinationPopupViewModel>& viewModel) override;
    void OnSubscribe() override;
    void AfterHide() override;

private:
    void RefreshPriceButton(const MapDestinationPopupViewModel& viewModel);
};

}  // namespace Gameplay::Lobby::Map::UI
