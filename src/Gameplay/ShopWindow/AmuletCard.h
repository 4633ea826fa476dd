#pragma once

// The inventory card of a damage-protection amulet: its cooldown look while the amulet protects, with the
// countdown to the protection's end, and use buttons. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UIContentStateVisual.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Amulets/ImpactProtectionAmulet.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Gameplay/ShopWindow/CooldownCards.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace Gameplay::Shop::Configs {
class IProductConfig;
}

namespace Gameplay::ShopWindow {

// What the amulet card reaches outside itself; the running client's is AppAmuletCardEnvironment.
class IAmuletCardEnvironment {
public:
    virtual ~IAmuletCardEnvironment() = default;
    // The player's amulet of that inventory currency; nullptr when there is none.
    virtual std::shared_ptr<Amulets::ImpactProtectionAmulet> GetAmulet(const std::string& currencyId) = 0;
    virtual void UseAmulet(const std::shared_ptr<Amulets::ImpactProtectionAmulet>& amulet,
                           const std::shared_ptr<Inventory::InventoryItemModel>& currency,
                           const std::string& buttonId, const std::string& windowId) = 0;
    virtual Wire::DateTime ServerTime() = 0;
};

class AmuletCardInventoryDrawer : public ::Core::UI::Drawers::UIDrawer<const Shop::Configs::IProductConfig> {
public:
    static constexpr const char* ButtonIdUse = "Use";
    static constexpr const char* WindowIdUse = "Inventory";

    Engine::Ref<Shop::UI::ProductConfigDrawer> productConfigDrawer;
    std::vector<::Core::UI::Drawers::UIContentStateVisual<ItemCooldownState>> stateVisuals;
    Engine::Ref<Shop::UI::ShopCardTimerView> itemWithPriceProgressionTimerView;
    std::vector<Engine::Ref<Engine::Button>> useButtons;

    // std::invalid_argument without an environment.
    explicit AmuletCardInventoryDrawer(std::shared_ptr<IAmuletCardEnvironment> environment);

    ItemCooldownState State() const { return _state; }
    void OnUseClicked();
    void OnChangeAmuletState(Amulets::ImpactProtectionAmulet::AmuletState) { Redraw(); }

protected:
    void Subscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;
    void Unsubscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;
    void Draw(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;

private:
    std::shared_ptr<IAmuletCardEnvironment> _environment;
    std::shared_ptr<Amulets::ImpactProtectionAmulet> _amulet;
    std::shared_ptr<Inventory::InventoryItemModel> _model;
    ItemCooldownState _state = ItemCooldownState::None;
    Engine::Subscription _stateChanged;
    Engine::Action<> _use{[this] { OnUseClicked(); }};
};

// The running client's: the play session's amulets controller and the network manager's server clock.
class AppAmuletCardEnvironment final : public IAmuletCardEnvironment {
public:
    std::shared_ptr<Amulets::ImpactProtectionAmulet> GetAmulet(const std::string& currencyId) override;
    void UseAmulet(const std::shared_ptr<Amulets::ImpactProtectionAmulet>& amulet,
                   const std::shared_ptr<Inventory::InventoryItemModel>& currency,
                   const std::string& buttonId, const std::string& windowId) override;
    Wire::DateTime ServerTime() override;
};

}  // namespace Gameplay::ShopWindow
