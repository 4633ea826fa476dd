#pragma once

// The confirm button of a priced action on the customization screens: it shows the blood-drop price,
// asks for confirmation when its controller wants it, and sends a player who is short of the price to
// the blood shop. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Shop/ShopWindowRequest.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Shop {
class PurchasingManager;
}
namespace UI::uGUIManager {
class UIManager;
}

namespace Gameplay::Customization::UI {

// The screen behind the button: what the action costs and the action itself.
class IButtonWithPriceController {
public:
    virtual ~IButtonWithPriceController() = default;
    virtual Engine::Event<>& OnRefreshPrice() = 0;
    // The action may be shown as free when nothing is to pay.
    virtual bool FreeActionAvailable() = 0;
    virtual std::vector<Items::InventoryItemPair> Price() = 0;
    // Ask before paying.
    virtual bool ConfirmTransition() = 0;
    // False stops the press here (the controller did something else instead).
    virtual bool TryStartPaidAction() = 0;
    // Runs after the price has left the local inventory.
    virtual void PaidAction() = 0;
};

// What the button needs of the running client: the player's inventory, the dialog and the shop.
class IButtonWithPriceEnvironment {
public:
    virtual ~IButtonWithPriceEnvironment() = default;
    virtual bool HoldsItems(const std::vector<Items::InventoryItemPair>& items) = 0;
    virtual void RemoveItems(const std::vector<Items::InventoryItemPair>& items) = 0;
    // "GenericDialog" with that model.
    virtual void ShowDialog(std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel> dialog) = 0;
    virtual void OpenShop(Shop::ShopWindowRequest request) = 0;
};

class ButtonWithPrice final : public Core::UI::Drawers::UIDrawer<IButtonWithPriceController> {
public:
    static constexpr const char* PriceFormat = "-{0}";
    static constexpr const char* ShopButtonId = "ButtonWithPrice";
    static constexpr const char* DialogId = "GenericDialog";

    struct ConfirmTexts {
        std::string title;
        std::string text;
        std::string yes;
        std::string no;
    };

    std::vector<Engine::Ref<Engine::Button>> buttons;
    std::vector<Engine::Ref<Engine::Localize>> buttonTexts;
    std::vector<Engine::Ref<Engine::GameObject>> activeForFree;
    std::vector<Engine::Ref<Engine::GameObject>> activeForPaid;
    Engine::Ref<Engine::Text> price;
    ConfirmTexts confirmTexts;

    // Given by the screen that holds the button; without one a press does nothing.
    void Initialize(std::shared_ptr<IButtonWithPriceEnvironment> environment) {
        _environment = std::move(environment);
    }
    void SetTerm(const std::string& text);
    // A press: the confirmation or the shop as the price and the player's inventory say.
    void Execute();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe(const std::shared_ptr<IButtonWithPriceController>& controller) override;
    void Unsubscribe(const std::shared_ptr<IButtonWithPriceController>& controller) override;
    void Draw(const std::shared_ptr<IButtonWithPriceController>& controller) override;

private:
    void Pay(const std::shared_ptr<IButtonWithPriceController>& controller);
    void OpenShop();

    std::shared_ptr<IButtonWithPriceEnvironment> _environment;
    Engine::Subscription _refresh;
    Engine::Action<> _press{[this] { Execute(); }};
    // Dialog answers that arrive after the button is gone do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The running client's inventory, "GenericDialog" on the UI manager and the purchasing manager's shop.
std::shared_ptr<IButtonWithPriceEnvironment> MakeAppButtonWithPriceEnvironment(
    std::shared_ptr<Player::PlayerInfo> player, std::shared_ptr<Shop::PurchasingManager> purchasing,
    std::shared_ptr<::UI::uGUIManager::UIManager> ui);

}  // namespace Gameplay::Customization::UI
