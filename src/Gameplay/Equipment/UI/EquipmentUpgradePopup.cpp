/*
 * Carries one equipment piece from a button press to an announced upgrade result. The view model
 * answers questions about price, chance and talisman from the equipment service and the player's
 * inventory, and runs the upgrade; the view draws those answers and refreshes them when a currency
 * count changes. A press passes the view's state check, a snapshot of the piece, the service call
 * and the result animation, whose end callback sends the bus message. Both sides work on the same
 * live piece and read its level afresh at each use, so the old level has to be saved before the
 * service is called.
 */
#include "Gameplay/Equipment/UI/EquipmentUpgradePopup.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"
#include "Gameplay/Interfaces/EquipmentUpgradeMessages.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Equipment::UI {

namespace {

using AnimState = EquipmentUpgradeAnimationState;

// References whose object is gone yield null and are skipped, so one missing layout object does
// not stop the rest from switching.
void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

// The piece as the equipment service makes it: same records, configuration and category, at that level.
std::shared_ptr<EquipmentData> PieceAtLevel(const EquipmentData& piece, std::int32_t level,
                                            const IEquipmentManager& manager) {
    // The level records come from the piece itself, while the configuration is looked up again in
    // the service by static id. The result is a separate object, so a later level change on the
    // live piece does not reach it.
    EquipmentData::Sources sources{piece.LevelStatics(), manager.GetEquipmentConfig(piece.StaticId()),
                                   piece.Category()};
    return std::make_shared<EquipmentData>(piece.StaticId(), level, std::move(sources));
}

}  // namespace

// ---- view model ----

EquipmentUpgradePopupViewModel::EquipmentUpgradePopupViewModel(
    std::shared_ptr<EquipmentData> equipmentToUpgrade, std::shared_ptr<IEquipmentManager> equipmentManager,
    std::shared_ptr<Player::PlayerInfo> playerInfo, std::shared_ptr<IEquipmentUpgradeShop> shop,
    std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus)
    : BasePopupViewModel(nullptr),
      FuseEquipmentPrice(equipmentManager->FuseEquipmentPrice()),
      EquipmentToUpgrade(std::move(equipmentToUpgrade)),
      _equipmentManager(std::move(equipmentManager)),
      _playerInfo(std::move(playerInfo)),
      _shop(std::move(shop)),
      _messageBus(std::move(messageBus)) {
    // Set in the body because HasTalisman reads both _playerInfo and FuseEquipmentPrice, which
    // must be initialised first. The price is taken through the constructor parameter, which works
    // because FuseEquipmentPrice is declared ahead of _equipmentManager and is therefore
    // initialised before the parameter is moved from. The service must not be null.
    _useFuse = HasTalisman();
}

// Takes a fraction, not a percentage: 0.25 gives 25. Exact halves show the rounding: 0.125 becomes
// 12.5 and then 12, while 0.375 becomes 37.5 and then 38.
std::int32_t EquipmentUpgradePopupViewModel::ChancePercent(double chance) {
    // Halves go to the even neighbour (the default rounding mode).
    return static_cast<std::int32_t>(std::nearbyint(chance * 100.0));
}

std::int32_t EquipmentUpgradePopupViewModel::ChancePercent() const {
    return ChancePercent(_equipmentManager->GetUpgradeChanceByLevel(EquipmentToUpgrade->Level.Value()));
}

// Computed on each call from the live level, so after a successful upgrade the same call returns
// the price of the following step.
std::vector<Items::InventoryItemPair> EquipmentUpgradePopupViewModel::UpgradePrice() const {
    return _equipmentManager->GetUpgradePriceByLevel(EquipmentToUpgrade->Level.Value());
}

// Without a player model the price counts as missing, which sends an upgrade press to the shop
// path instead of the service.
bool EquipmentUpgradePopupViewModel::HasUpgradePrice() const {
    return _playerInfo && _playerInfo->Inventory().ContainsItems(UpgradePrice());
}

bool EquipmentUpgradePopupViewModel::HasTalisman() const {
    return _playerInfo && _playerInfo->Inventory().ContainsItem(FuseEquipmentPrice);
}

// Null at the highest level, since there is no next level to build; callers have to expect that.
std::shared_ptr<EquipmentData> EquipmentUpgradePopupViewModel::NextLevelPreview() const {
    if (EquipmentToUpgrade->IsMaxLevel()) return nullptr;
    return PieceAtLevel(*EquipmentToUpgrade, EquipmentToUpgrade->Level.Value() + 1, *_equipmentManager);
}

// Same level as now but detached from the live piece, so it still shows the old level after the
// upgrade has changed the original.
std::shared_ptr<EquipmentData> EquipmentUpgradePopupViewModel::CurrentLevelSnapshot() const {
    return PieceAtLevel(*EquipmentToUpgrade, EquipmentToUpgrade->Level.Value(), *_equipmentManager);
}

// Checks what the player holds, then lets the service do the upgrade and judges the outcome by
// comparing levels. The price is checked before the talisman, so when both are missing just the
// specials shop opens. With a piece at level 4, a returned 5 is Success; a returned 4, or anything
// lower, is Fail.
Tasks::Task<UpgradeResult> EquipmentUpgradePopupViewModel::ProcessUpgradeButtonClicked() {
    // Saved before the call because the service receives the live piece, whose level can no longer
    // serve as the old one afterwards.
    const std::int32_t lastLevel = EquipmentToUpgrade->Level.Value();
    if (!HasUpgradePrice()) {
        OpenShopDraft(UpgradeButtonId);
        co_return UpgradeResult::NotEnoughCurrency;
    }
    // The toggle may still be on after the talisman has left the inventory, so possession is
    // checked again at the moment of the press.
    if (_useFuse && !HasTalisman()) {
        OpenShopTalisman(UpgradeButtonId);
        co_return UpgradeResult::NotEnoughCurrency;
    }
    // The service outlives the popup; this model may not.
    auto manager = _equipmentManager;
    // A second owner held in the coroutine's frame keeps the piece alive across the wait. The
    // _useFuse flag is read while the arguments are built, before suspension; after resuming, the
    // code touches locals alone.
    auto piece = EquipmentToUpgrade;
    const std::int32_t newLevel = co_await Utils::Extensions::ShowLoadingWhileExecuting(
        manager->TryUpgradeEquipment(piece, false, _useFuse), "loading",
        ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent);
    co_return newLevel > lastLevel ? UpgradeResult::Success : UpgradeResult::Fail;
}

void EquipmentUpgradePopupViewModel::ProcessFaqButtonClick() {
    Core::App::RequireUIManager()->ViewShow<EquipmentUpgradeFAQPopupView, EquipmentUpgradeFAQPopupViewModel>(
        EquipmentUpgradeFAQPopupViewModel::ViewId, std::make_shared<EquipmentUpgradeFAQPopupViewModel>());
}

// The button id tells the shop which button led there: the talisman button and the upgrade button
// both end up here with different ids. Without a shop the call does nothing.
void EquipmentUpgradePopupViewModel::OpenShopTalisman(const std::string& buttonId) {
    if (_shop) _shop->ShowFuseTalismanPurchase(buttonId, ViewId);
}

void EquipmentUpgradePopupViewModel::OpenShopDraft(const std::string& buttonId) {
    if (_shop) _shop->ShowSpecialsShop(buttonId, ViewId);
}

// Whatever is not Success goes out as the failed message, so callers should not pass
// NotEnoughCurrency; ProcessUpgrade returns before registering a callback for it.
void EquipmentUpgradePopupViewModel::AnnounceResult(UpgradeResult result, std::int32_t levelBefore,
                                                    std::int32_t levelAfter) {
    if (!_messageBus) return;
    if (result == UpgradeResult::Success)
        _messageBus->SendMessage(Messages::EquipmentUpgradeSuccessMessage(levelBefore, levelAfter));
    else
        _messageBus->SendMessage(Messages::EquipmentUpgradeFailedMessage(levelBefore, levelAfter));
}

// ---- view ----

void EquipmentUpgradePopupView::OnEnable() {
    // In the None state both the upgrade button and the close press are ignored, so the popup
    // takes neither until the animations view reports another state.
    if (auto* animations = equipmentUpgradeAnimationsView.Get())
        animations->SwitchEquipmentAnimationState(AnimState::None);
    BasePopupView::OnEnable();
}

void EquipmentUpgradePopupView::OnBind(const std::shared_ptr<EquipmentUpgradePopupViewModel>& viewModel) {
    // Emptied first so that binding a null model leaves no items of the previous one behind.
    // OnSubscribe walks these fields, so they have to be filled before it runs.
    _priceCurrency.clear();
    _fuseCurrency = nullptr;
    if (!viewModel) return;
    _priceCurrency = viewModel->EquipmentManager()->UpgradeEquipmentCurrency();
    _fuseCurrency = viewModel->EquipmentManager()->FuseEquipmentCurrency();
}

// Rebuilds the display from the model and keeps no state of its own, so it can run again after any
// change. The talisman button and the toggle exclude each other: the button shows while the player
// holds no talisman, the toggle once he does.
void EquipmentUpgradePopupView::Draw(const std::shared_ptr<EquipmentUpgradePopupViewModel>& viewModel) {
    if (!viewModel || !viewModel->EquipmentToUpgrade) return;
    if (auto* card = equipmentToUpgradeDrawer.Get()) {
        card->Clear();
        card->Bind(viewModel->EquipmentToUpgrade);
    }
    if (auto* card = upgradedEquipmentDrawer.Get()) {
        card->Clear();
        card->Bind(viewModel->NextLevelPreview());
    }
    const std::string chance = std::to_string(viewModel->ChancePercent());
    for (const auto& text : chanceLocalizationParams)
        if (auto* live = text.Get()) live->SetParameterValue("value", chance);
    // The argument is ignored; the call is reused here to fill in the price texts and the
    // have/don't-have objects.
    OnCurrencyCountChanged(0);
    const bool hasTalisman = viewModel->HasTalisman();
    if (auto* button = getTalismanButton.Get()) button->GetGameObject()->SetActive(!hasTalisman);
    if (auto* toggle = useTalismanToggle.Get()) {
        toggle->GetGameObject()->SetActive(hasTalisman);
        // Set without notification, because a notified change would run OnUseTalismanChanged and
        // write the drawn value back into the model.
        toggle->SetIsOnWithoutNotify(viewModel->UseFuse());
    }
}

// The reported count belongs to a single currency, while the price may need several, so the whole
// price is checked again through the model.
void EquipmentUpgradePopupView::OnCurrencyCountChanged(std::int32_t /*draftCount*/) {
    auto viewModel = Target();
    if (!viewModel) return;
    const auto price = viewModel->UpgradePrice();
    const bool havePrice = viewModel->HasUpgradePrice();
    SetAllActive(havePriceObjects, havePrice);
    SetAllActive(dontHavePriceObjects, !havePrice);
    using Items::InventoryItemPairArrayExtensions;
    const std::string drafts =
        std::to_string(InventoryItemPairArrayExtensions::TotalCount(price, "currency_perk_draft"));
    const std::string glory =
        std::to_string(InventoryItemPairArrayExtensions::TotalCount(price, "currency_glory_fragments"));
    for (const auto& text : upgradePriceDrafts)
        if (auto* live = text.Get()) live->SetText(drafts);
    for (const auto& text : upgradePriceGloryFragments)
        if (auto* live = text.Get()) live->SetText(glory);
}

void EquipmentUpgradePopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    for (const auto& button : upgradeButtons)
        SubscribeButton(button.Get(), [this] { OnUpgradeButtonClicked(); });
    SubscribeButton(faqButton.Get(), [this] {
        if (auto viewModel = Target()) viewModel->ProcessFaqButtonClick();
    });
    SubscribeButton(getTalismanButton.Get(), [this] {
        if (auto viewModel = Target())
            viewModel->OpenShopTalisman(EquipmentUpgradePopupViewModel::GetTalismanButtonId);
    });
    // The toggle gets the stored _toggleChanged object rather than a fresh lambda, so that
    // OnUnsubscribe can name the same listener when removing it.
    if (auto* toggle = useTalismanToggle.Get()) toggle->OnValueChanged().AddListener(_toggleChanged);
    for (const auto& currency : _priceCurrency)
        if (currency)
            _currencySubscriptions.push_back(currency->OnCountChanged.Subscribe(
                [this](std::int32_t count) { OnCurrencyCountChanged(count); }));
    if (_fuseCurrency)
        _currencySubscriptions.push_back(_fuseCurrency->OnCountChanged.Subscribe(
            [this](std::int32_t count) { OnFuseCurrencyChanged(count); }));
}

void EquipmentUpgradePopupView::OnUnsubscribe() {
    if (auto* toggle = useTalismanToggle.Get()) toggle->OnValueChanged().RemoveListener(_toggleChanged);
    // These handlers capture this, so their handles are dropped here together with the toggle's
    // listener.
    _currencySubscriptions.clear();
    BasePopupView::OnUnsubscribe();
}

void EquipmentUpgradePopupView::OnUseTalismanChanged(bool value) {
    if (auto viewModel = Target()) viewModel->SetUseFuse(value);
}

// The press is dropped unless the animations view exists and is ready. Nobody awaits the started
// task, which is why ProcessUpgrade catches and logs a failed service call itself.
void EquipmentUpgradePopupView::OnUpgradeButtonClicked() {
    auto* animations = equipmentUpgradeAnimationsView.Get();
    if (animations && animations->AnimationState() == AnimState::ReadyToUpgrade) ProcessUpgrade().Forget();
}

// Runs the upgrade and hands its outcome to the animations. For a step from 4 to 5, the snapshot
// holds 4 and the live piece 5; ShowSuccess gets both, and the end callback announces 4 and 5. A
// failed try that leaves the level alone announces 4 and 4.
Tasks::Task<void> EquipmentUpgradePopupView::ProcessUpgrade() {
    auto viewModel = Target();
    if (!viewModel) co_return;
    // Must come before the await: afterwards the live piece may already have its new level, and
    // the animation needs the old one to compare with.
    const auto equipmentBefore = viewModel->CurrentLevelSnapshot();
    Engine::Ref<Engine::Component> self(this);
    UpgradeResult result = UpgradeResult::NotEnoughCurrency;
    try {
        result = co_await viewModel->ProcessUpgradeButtonClicked();
    } catch (const std::exception& error) {
        // The service has re-synchronised; the popup stays ready for another try.
        Engine::Debug::LogError(std::string("EquipmentUpgradePopupView upgrade failed: ") + error.what());
        co_return;
    }
    // The view may have been destroyed during the wait. Members may be touched only after this
    // check, which is why the animations reference is read below it.
    if (self.Get() == nullptr) co_return;
    auto* animations = equipmentUpgradeAnimationsView.Get();
    if (animations == nullptr) co_return;
    const std::int32_t levelBefore = equipmentBefore->Level.Value();
    // The callback is stored outside this coroutine, so it holds the model weakly: a strong
    // pointer would keep the model alive until the animation lets go of it. If view or model is
    // gone by then, nothing is announced.
    std::weak_ptr<EquipmentUpgradePopupViewModel> weak = viewModel;
    auto onFinish = [this, self, weak, result, levelBefore] {
        auto live = weak.lock();
        if (self.Get() != nullptr && live)
            OnAnimationFinished(result, levelBefore, live->EquipmentToUpgrade->Level.Value());
    };
    switch (result) {
        case UpgradeResult::NotEnoughCurrency:
            co_return;
        case UpgradeResult::Success:
            animations->ShowSuccess(equipmentBefore, viewModel->EquipmentToUpgrade, onFinish);
            co_return;
        case UpgradeResult::Fail:
            animations->ShowFail(equipmentBefore, viewModel->EquipmentToUpgrade, onFinish);
            co_return;
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum.
    throw std::out_of_range("EquipmentUpgradePopupView unknown upgrade result");
}

void EquipmentUpgradePopupView::OnAnimationFinished(UpgradeResult result, std::int32_t levelBefore,
                                                    std::int32_t levelAfter) {
    if (auto viewModel = Target()) viewModel->AnnounceResult(result, levelBefore, levelAfter);
}

// The upgrade may have used the last talisman, so the choice is switched off before the redraw
// copies it into the toggle. A player with talismans left keeps his choice.
void EquipmentUpgradePopupView::AfterResultClosed() {
    auto viewModel = Target();
    if (!viewModel) return;
    if (!viewModel->HasTalisman()) viewModel->SetUseFuse(false);
    Redraw();
}

// The animation state decides what a close press means.
void EquipmentUpgradePopupView::ProcessClickClose() {
    auto* animations = equipmentUpgradeAnimationsView.Get();
    auto viewModel = Target();
    if (animations == nullptr || !viewModel) return;
    switch (animations->AnimationState()) {
        case AnimState::Fail:
            animations->HideFail();
            AfterResultClosed();
            return;
        case AnimState::Success:
            // The live piece already has its new level here. At the highest one there is no
            // further upgrade to return to, so the popup itself closes instead of the result.
            if (viewModel->EquipmentToUpgrade->IsMaxLevel()) {
                viewModel->ProcessClickClose();
                return;
            }
            animations->HideSuccess();
            AfterResultClosed();
            return;
        case AnimState::ReadyToUpgrade:
            viewModel->ProcessClickClose();
            return;
        default:
            return;
    }
}

}  // namespace Gameplay::Equipment::UI
