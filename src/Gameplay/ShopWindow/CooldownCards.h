#pragma once

// The shop cards with a cooldown: a product paid with blood at a price that rises within a period. It
// wraps a product card and adds its cooldown look, its countdown and its buy buttons. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/UIContentStateVisual.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Shop/UI/ProductCards.h"

namespace Gameplay::Inventory {
class ItemWithPriceProgressionModel;
class ItemsWithProgressionModel;
}  // namespace Gameplay::Inventory
namespace Gameplay::Shop::Configs {
class IProductConfig;
}

namespace Gameplay::ShopWindow {

enum class ItemCooldownState : std::uint8_t { None = 0, Ready = 1, Cooldown = 2 };

// A product of the kind ItemWithPriceProgression: the blood price of the current step, Cooldown with its
// countdown once every step of the period is bought, and buy buttons that buy the next step.
class ProductWithPriceProgressionDrawer
    : public ::Core::UI::Drawers::UIDrawer<const Shop::Configs::IProductConfig> {
public:
    // The session's models; the running app's reads the play session's player.
    using Models = std::function<Inventory::ItemsWithProgressionModel*()>;

    Engine::Ref<Shop::UI::ProductConfigDrawer> productConfigDrawer;
    std::vector<::Core::UI::Drawers::UIContentStateVisual<ItemCooldownState>> stateVisuals;
    Engine::Ref<Shop::UI::ShopCardTimerView> itemWithPriceProgressionTimerView;
    std::vector<Engine::Ref<Engine::Text>> bloodPriceTexts;
    std::vector<Engine::Ref<Engine::Button>> buyButtons;

    // std::invalid_argument without models.
    explicit ProductWithPriceProgressionDrawer(Models models);

    ItemCooldownState State() const { return _state; }
    void OnBuyButtonClicked();
    void OnItemChanged(std::int64_t) { Redraw(); }

protected:
    void Subscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;
    void Unsubscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;
    void Draw(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;

private:
    Models _models;
    std::shared_ptr<Inventory::ItemWithPriceProgressionModel> _itemWithPriceProgression;
    ItemCooldownState _state = ItemCooldownState::None;
    Engine::Subscription _itemChanged;
    Engine::Action<> _buy{[this] { OnBuyButtonClicked(); }};
};

}  // namespace Gameplay::ShopWindow
