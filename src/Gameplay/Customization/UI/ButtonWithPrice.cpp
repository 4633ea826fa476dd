/*
 * Runs the confirm button of an action that may cost inventory items. Subscribe listens to the
 * controller's price event, and each refresh redraws the label and the free or paid objects. A
 * press goes to Execute, which first lets the controller stop it, then pays at once, pays after a
 * confirmation, or offers the blood shop when the items are short. The inventory, the dialogs and
 * the shop are reached through the environment interface, so the button itself knows neither the
 * player nor the managers.
 */
#include "Gameplay/Customization/UI/ButtonWithPrice.h"

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Network/GameShared/GameConstants.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Customization::UI {

namespace {

using ::UI::UIElements::Popups::DialogPopupView;
using ::UI::UIElements::Popups::DialogPopupViewModel;

// An entry whose Get() gives null is skipped, so the lists may hold unset references.
void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

// Each dependency may be null: the inventory calls then answer false or do nothing, and the dialog
// and shop calls log an error and return.
class AppButtonWithPriceEnvironment final : public IButtonWithPriceEnvironment {
public:
    AppButtonWithPriceEnvironment(std::shared_ptr<Player::PlayerInfo> player,
                                  std::shared_ptr<Shop::PurchasingManager> purchasing,
                                  std::shared_ptr<::UI::uGUIManager::UIManager> ui)
        : _player(std::move(player)), _purchasing(std::move(purchasing)), _ui(std::move(ui)) {}

    // False without a player, which sends a press to the shop offer and never to a payment.
    bool HoldsItems(const std::vector<Items::InventoryItemPair>& items) override {
        return _player && _player->Inventory().ContainsItems(items);
    }
    void RemoveItems(const std::vector<Items::InventoryItemPair>& items) override {
        if (_player) _player->Inventory().RemoveItems(items);
    }
    void ShowDialog(std::shared_ptr<DialogPopupViewModel> dialog) override {
        if (!_ui) {
            Engine::Debug::LogError("ButtonWithPrice no UIManager for the dialog");
            return;
        }
        _ui->ViewShow<DialogPopupView, DialogPopupViewModel>(ButtonWithPrice::DialogId, std::move(dialog));
    }
    void OpenShop(Shop::ShopWindowRequest request) override {
        if (!_purchasing) {
            Engine::Debug::LogError("ButtonWithPrice no purchasing manager for the shop");
            return;
        }
        _purchasing->OpenShop(std::move(request));
    }

private:
    std::shared_ptr<Player::PlayerInfo> _player;
    std::shared_ptr<Shop::PurchasingManager> _purchasing;
    std::shared_ptr<::UI::uGUIManager::UIManager> _ui;
};

}  // namespace

void ButtonWithPrice::SetTerm(const std::string& text) {
    for (const auto& label : buttonTexts)
        if (auto* live = label.Get()) live->SetTerm(text);
}

void ButtonWithPrice::OnEnable() {
    UIDrawer::OnEnable();
    for (const auto& button : buttons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_press);
}

// Takes off the same _press action that OnEnable added. The two must stay paired, or a button
// enabled twice could run Execute twice for one click.
void ButtonWithPrice::OnDisable() {
    for (const auto& button : buttons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_press);
    UIDrawer::OnDisable();
}

// The handle of the latest subscription is kept in _refresh, which is why Unsubscribe can ignore
// its controller argument.
void ButtonWithPrice::Subscribe(const std::shared_ptr<IButtonWithPriceController>& controller) {
    if (controller) _refresh = controller->OnRefreshPrice().Subscribe([this] { Redraw(); });
}

void ButtonWithPrice::Unsubscribe(const std::shared_ptr<IButtonWithPriceController>&) {
    _refresh.Unsubscribe();
}

void ButtonWithPrice::Draw(const std::shared_ptr<IButtonWithPriceController>& controller) {
    if (!controller) return;
    // Only blood drops are shown; the rest of the price is still required when paying.
    const auto drops = Items::InventoryItemPairArrayExtensions::TotalCount(
        controller->Price(), std::string(GameShared::GameConstants::CurrencyBlood));
    if (auto* text = price.Get()) text->SetText(Engine::Format(PriceFormat, drops));
    // With 50 drops the text reads "-50" and only the paid objects show. With 0 the free objects
    // show if the controller allows it, otherwise neither group does. A price made up of other
    // items alone also counts as 0 here.
    SetActive(activeForFree, drops < 1 && controller->FreeActionAvailable());
    SetActive(activeForPaid, drops > 0);
}

void ButtonWithPrice::Execute() {
    const auto controller = Target();
    if (!controller || !_environment) return;
    // Asked before the inventory is looked at, so a controller that refuses is followed by neither
    // a dialog nor a shop offer.
    if (!controller->TryStartPaidAction()) return;
    // A dialog can outlast the button. Its callbacks hold this weak pointer, which expires with
    // _alive, and test it before they touch the captured this.
    std::weak_ptr<bool> alive = _alive;
    if (_environment->HoldsItems(controller->Price())) {
        if (!controller->ConfirmTransition()) {
            Pay(controller);
            return;
        }
        // Weak, so that an open dialog does not keep the controller alive.
        std::weak_ptr<IButtonWithPriceController> weakController = controller;
        _environment->ShowDialog(std::make_shared<DialogPopupViewModel>(
            confirmTexts.title, confirmTexts.text, nullptr, nullptr, confirmTexts.no,
            [this, alive, weakController] {
                auto live = weakController.lock();
                if (alive.lock() && live) Pay(live);
            },
            confirmTexts.yes, true, true, ::UI::UIElements::PopupHeaderIconType::Confirmation));
        return;
    }
    _environment->ShowDialog(std::make_shared<DialogPopupViewModel>(
        DialogPopupViewModel::NoCurrencyTexts, nullptr, nullptr,
        [this, alive] {
            if (alive.lock()) OpenShop();
        },
        true, true, ::UI::UIElements::PopupHeaderIconType::Blood));
}

// The price is read once into cost, so the check and the removal work on the same list even if the
// controller's price changes later.
void ButtonWithPrice::Pay(const std::shared_ptr<IButtonWithPriceController>& controller) {
    // The price may have gone while the confirmation was open. The server is charged by the stage's
    // later call; this keeps the local inventory in step.
    const auto cost = controller->Price();
    if (!_environment || !_environment->HoldsItems(cost)) return;
    _environment->RemoveItems(cost);
    controller->PaidAction();
}

void ButtonWithPrice::OpenShop() {
    if (!_environment) return;
    auto request = Shop::ShopWindowRequest::Blood(
        ShopButtonId, ::UI::uGUIManager::UIManager::RootUIElementName(GetTransform()));
    // Nothing is to run when the shop closes: the interrupted action is not resumed, and the
    // player has to press again, which starts Execute from the top.
    request.closeCallback = nullptr;
    _environment->OpenShop(std::move(request));
}

std::shared_ptr<IButtonWithPriceEnvironment> MakeAppButtonWithPriceEnvironment(
    std::shared_ptr<Player::PlayerInfo> player, std::shared_ptr<Shop::PurchasingManager> purchasing,
    std::shared_ptr<::UI::uGUIManager::UIManager> ui) {
    return std::make_shared<AppButtonWithPriceEnvironment>(std::move(player), std::move(purchasing),
                                                           std::move(ui));
}

}  // namespace Gameplay::Customization::UI
