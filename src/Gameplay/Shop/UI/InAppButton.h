#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/UIContentStateVisual.h"
#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Inventory {
class InventoryItemModel;
}
namespace Gameplay::Shop::Configs {
class IProductConfig;
}

namespace Gameplay::Shop {
class PurchasingManager;
}

namespace Gameplay::Shop::UI {

// Bought with money through the store, or a recipe product whose price the player owns (paid from the
// inventory).
enum class PurchaseButtonState : std::uint8_t { None = 0, Available = 1, GetForFree = 2 };

// The buy button of a product card or purchase popup: bound to one product, it shows whether the product is
// bought with money or had from the inventory, starts the purchase on a tap (or runs the click action its
// owner set instead), and blocks further taps until a purchase handed to the store has ended. Main thread.
class InAppButton : public Engine::Component {
public:
    // Set in the editor, or found on the same object.
    Engine::Ref<Engine::Button> _button;
    std::vector<Core::UI::Drawers::UIContentStateVisual<PurchaseButtonState>> _stateVisuals;

    // Where the button finds the purchasing manager and the player whose inventory pays recipe products.
    // Asked on each enable and bind: a screen is made once per app and outlives a play session.
    struct Neighbours {
        std::function<std::shared_ptr<PurchasingManager>()> purchasing;
        std::function<std::shared_ptr<Player::PlayerInfo>()> playerInfo;
    };
    explicit InAppButton(Neighbours neighbours);
    // Fixed neighbours.
    InAppButton(std::shared_ptr<PurchasingManager> purchasing,
                std::shared_ptr<Player::PlayerInfo> playerInfo);

    void SetProduct(std::shared_ptr<const Configs::IProductConfig> productConfig);
    void SetClickAction(std::function<void()> clickAction) { _clickAction = std::move(clickAction); }
    const std::shared_ptr<const Configs::IProductConfig>& Product() const { return _productConfig; }
    PurchaseButtonState State() const { return _state; }

    void OnButtonClicked();
    void OnCountChanged(std::int32_t value);
    void EnableButton();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetState(PurchaseButtonState state);
    void StartWatching();
    void StopWatching();

    Neighbours _neighbours;
    std::shared_ptr<const Configs::IProductConfig> _productConfig;
    std::function<void()> _clickAction;
    std::shared_ptr<PurchasingManager> _purchasing;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<Inventory::InventoryItemModel> _priceModel;
    std::vector<Items::InventoryItemPair> _price;
    PurchaseButtonState _state = PurchaseButtonState::None;
    bool _enabled = false;
    Engine::Action<> _click{[this] { OnButtonClicked(); }};
    Engine::Subscription _countChanged;
    Engine::Subscription _consumed;
    Engine::Subscription _failed;
};

// Adds an in-app button to the object that takes the purchasing manager and the player of the play session
// that runs; its button is the given one, else the one found on the object.
InAppButton* AddInAppButton(Engine::GameObject& object, Engine::Button* button = nullptr);

}  // namespace Gameplay::Shop::UI
