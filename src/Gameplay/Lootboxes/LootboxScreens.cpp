/*
 * Runs the lootbox screens: drawers fill cards from product configs, while view models carry out
 * the clicks. A card's open button asks the environment for the lootbox popup in opening mode; its
 * model then requests a random reward, lowers the held count, shows the reward popup and closes
 * itself. Services such as the camera, icons, the server and the popups are reached through the
 * shared environment. Both popups turn the UI camera to perspective when bound and give it back
 * after hiding, so the order of showing and closing them matters. Listeners are added on subscribe
 * and removed on unsubscribe with the same stored action.
 */
#include "Gameplay/Lootboxes/LootboxScreens.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Camera.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/TypeName.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/UI/ProductPrices.h"
#include "Network/GameShared/Config/ItemPair.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace Gameplay::Shop::Lootboxes {

namespace {

using Configs::LootboxItem;
using Configs::LootboxItemEquipment;
using Configs::LootboxItemSkill;
using Configs::LootboxProductConfig;

// typeid on a reference to a polymorphic object gives its real class, so the log names the
// concrete config and not the interface.
std::string Describe(const Configs::IProductConfig& product) {
    return Engine::FullTypeName(typeid(product)) + " " + product.Id();
}

}  // namespace

// The flag is inverted because the camera's switch is for orthographic. Without a UI camera
// nothing happens.
void SetUICameraPerspective(ILootboxScreensEnvironment& environment, bool perspective) {
    if (auto* camera = environment.UICamera()) camera->SetOrthographic(!perspective);
}

// ---- item cards ----

void LootboxItemDrawerBase::ShowInfo() {
    // The item is read at the click and not captured when subscribing, so the tooltip belongs to
    // the item bound at that time.
    const auto item = Target();
    if (item && _environment) _environment->ShowInfo(*item, infoButton.Get());
}

// The stored _info action is used here and in Unsubscribe; a fresh lambda in either place would
// leave the two calls without a common listener.
void LootboxItemDrawerBase::Subscribe(const std::shared_ptr<const LootboxItem>&) {
    if (auto* button = infoButton.Get()) button->OnClick().AddListener(_info);
}

void LootboxItemDrawerBase::Unsubscribe(const std::shared_ptr<const LootboxItem>&) {
    if (auto* button = infoButton.Get()) button->OnClick().RemoveListener(_info);
}

// The format comes from the card's constructor: a count of 3 reads "+3" on the plain card and "x3"
// on the equipment and skill cards.
void LootboxItemDrawerBase::DrawCount(const LootboxItem& item) {
    if (auto* text = count.Get()) text->SetText(Engine::Format(countFormat, item.Count));
}

void LootboxItemDrawer::Draw(const std::shared_ptr<const LootboxItem>& item) {
    if (!item) return;
    if (auto* image = icon.Get(); image && Env()) image->SetSprite(Env()->ItemIcon(item->ItemId));
    DrawCount(*item);
}

// An item of another kind, or one without equipment data, still gets its count; its icon and
// border keep what they had.
void LootboxItemEquipmentView::Draw(const std::shared_ptr<const LootboxItem>& target) {
    if (!target) return;
    const auto* item = dynamic_cast<const LootboxItemEquipment*>(target.get());
    if (item && item->Equipment) {
        if (auto* drawer = equipmentIcon.Get())
            drawer->Bind(Items::View::NamedSprite(item->Equipment->Icon()));
        // The colour is looked up in two steps, the preset for the level and then its
        // "frame_color" entry. If the environment, the preset or the entry is missing, frame is
        // null and the border keeps its present colour.
        const auto* preset = Env() ? Env()->EquipmentLevelColors(item->Equipment->Level.Value()) : nullptr;
        const auto* frame = preset ? preset->GetConfig(FrameColorId) : nullptr;
        if (frame)
            for (const auto& image : borderColorImages)
                if (auto* live = image.Get()) live->SetColor(frame->GetValue());
    }
    DrawCount(*target);
}

// Works like the equipment card, but the colours follow the skill's rarity and not a level.
void LootboxItemSkillView::Draw(const std::shared_ptr<const LootboxItem>& target) {
    if (!target) return;
    const auto* item = dynamic_cast<const LootboxItemSkill*>(target.get());
    if (item && item->Skill) {
        // A skill may come without a sprite. The name is then empty, and the drawer is still bound
        // anew instead of a null pointer being read.
        const auto* sprite = item->Skill->Visual().Icon();
        if (auto* drawer = skillIcon.Get())
            drawer->Bind(Items::View::NamedSprite(sprite ? sprite->Name() : std::string()));
        const auto* preset = Env() ? Env()->SkillRarityColors(item->Skill->Rarity()) : nullptr;
        if (auto* handler = colorsPresetHandler.Get(); handler && preset) handler->ApplyValues(*preset);
    }
    DrawCount(*target);
}

::Core::UI::Drawers::UIDrawer<>* LootboxCollectionDrawer::TemplateForTarget(
    const ::Core::UI::Drawers::DrawerTarget& target) {
    // The lists are typed by the base item, so the kind has to be found with dynamic_cast. A null
    // item fails both casts and takes the plain card, whose Draw returns at once for null.
    if (target.Type() == typeid(const LootboxItem)) {
        const auto item = target.As<const LootboxItem>();
        if (dynamic_cast<const LootboxItemSkill*>(item.get())) return _lootboxItemSkillView.Get();
        if (dynamic_cast<const LootboxItemEquipment*>(item.get())) return _lootboxItemEquipmentView.Get();
        return _lootboxItemView.Get();
    }
    return UICollectionDrawer::TemplateForTarget(target);
}

// ---- groups ----

std::string LootboxGroupDrawer::ProbabilityText(const std::string& format, float probability) {
    // Cut, not rounded: 1 in 8 shows 12.
    return Engine::Format(format, static_cast<std::int32_t>(std::trunc(probability * 100.0f)));
}

// A missing text or collection skips only its own part of the group.
void LootboxGroupDrawer::Draw(const std::shared_ptr<const Configs::LootboxGroup>& group) {
    if (!group) return;
    if (auto* text = probabilityText.Get())
        text->SetText(ProbabilityText(probabilityFormat, group->Probability()));
    // The vector is copied into a new shared list, but the items in it are shared pointers and
    // stay shared with the group.
    if (auto* collection = contentCollection.Get())
        collection->Bind(
            std::make_shared<const std::vector<std::shared_ptr<const LootboxItem>>>(group->Items));
}

// ---- the card ----

LootboxProductConfigDrawer::LootboxProductConfigDrawer(Environment environment)
    : _environment(std::move(environment)) {}

// Fills the card part by part, and a reference that isn't set skips just that part. The two early
// returns leave an earlier drawing as it was.
void LootboxProductConfigDrawer::Draw(const std::shared_ptr<const Configs::IProductConfig>& target) {
    if (!target) return;
    const auto lootbox = std::dynamic_pointer_cast<const LootboxProductConfig>(target);
    if (!lootbox) {
        Engine::Debug::LogError(Engine::Format("{0} is not LootboxProductConfig", Describe(*target)));
        return;
    }
    const auto priceText =
        UI::ProductPrices::PriceText(lootbox->LocalizedPrice(), lootbox->IsoCurrencyCode());
    // Both forms of the price are set, so a label may use either: "price" is built from the amount
    // and currency code, "price_localized" is the product's ready string.
    for (const auto& holder : localizationParams) {
        if (auto* live = holder.Get()) {
            live->SetParameterValue("price", priceText);
            live->SetParameterValue("price_localized", lootbox->LocalizedPriceString());
        }
    }
    // canBuy is read while drawing, so a later change to it reaches the reward card only with the
    // next Draw.
    if (auto* reward = rewardVisualDataDrawer.Get())
        reward->Bind(std::make_shared<const Configs::RewardVisualData>(lootbox->Reward(), std::nullopt,
                                                                       canBuy, lootbox->InventoryItemId()));
    // Draw may run again for the same card. The earlier coffin is destroyed first, or the models
    // would pile up in the container. purchasePrefab picks which of the lootbox's two models is
    // made.
    if (auto* container = coffinPrefabContainer.Get(); container && _environment) {
        if (auto* previous = _createdLootboxInstance.Get()) _environment->DestroyObject(previous);
        _createdLootboxInstance = _environment->CreateObject(
            purchasePrefab ? lootbox->CoffinPurchasePrefabId() : lootbox->CoffinRewardPrefabId(), container);
    }
    if (auto* collection = contentCollection.Get(); collection && _environment) {
        const auto& groups = _environment->GetLootboxGroups(lootbox->InventoryItemId());
        // Copies: the purchasing manager's cache may be cleared while the card shows them.
        auto list = std::make_shared<std::vector<std::shared_ptr<const Configs::LootboxGroup>>>();
        for (const auto& group : groups)
            list->push_back(std::make_shared<const Configs::LootboxGroup>(group));
        collection->Bind(
            std::shared_ptr<const std::vector<std::shared_ptr<const Configs::LootboxGroup>>>(list));
    }
    // Position 1 is the top of the list, so a redrawn card starts there and not where the last
    // product was scrolled to.
    if (auto* scroll = contentScroll.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// The buttons are subscribed for any product the card is bound to, which is why Open checks the
// type again.
void LootboxProductConfigDrawer::Subscribe(const std::shared_ptr<const Configs::IProductConfig>&) {
    for (const auto& button : openButtons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_open);
}

void LootboxProductConfigDrawer::Unsubscribe(const std::shared_ptr<const Configs::IProductConfig>&) {
    for (const auto& button : openButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_open);
}

// Returns quietly when the card is unbound or has no environment, but logs a product of the wrong
// type.
void LootboxProductConfigDrawer::Open() {
    const auto target = Target();
    if (!target || !_environment) return;
    const auto lootbox = std::dynamic_pointer_cast<const LootboxProductConfig>(target);
    if (!lootbox) {
        Engine::Debug::LogError(Engine::Format("{0} is not LootboxProductConfig", Describe(*target)));
        return;
    }
    // The two empty strings are the button and window ids, which the popup model uses just for its
    // purchase report. false selects opening instead of purchase, and nullptr means no close
    // callback.
    _environment->ShowLootboxPopup(lootbox, "", "", _environment->InventoryItem(lootbox->InventoryItemId()),
                                   false, nullptr);
}

// ---- the lootbox popup ----

LootboxPurchasePopupViewModel::LootboxPurchasePopupViewModel(
    Environment environment, std::shared_ptr<const LootboxProductConfig> product, std::string buttonId,
    std::string windowId, std::shared_ptr<Inventory::InventoryItemModel> inventoryItem, bool openForPurchase,
    Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      _environment(std::move(environment)),
      _product(std::move(product)),
      _buttonId(std::move(buttonId)),
      _windowId(std::move(windowId)),
      _inventoryItem(std::move(inventoryItem)),
      _openForPurchase(openForPurchase) {
    // The members are tested because the parameters have already been moved from. The other
    // methods use both pointers unchecked and rely on this throw.
    if (!_environment || !_product)
        throw std::invalid_argument("LootboxPurchasePopupViewModel needs its environment and product");
}

// The switch back is done by the view in AfterHide, not by this model.
void LootboxPurchasePopupViewModel::OnBind() {
    SetUICameraPerspective(*_environment, true);
}

void LootboxPurchasePopupViewModel::ProcessClickBuy() {
    using Services::Analytics::AnaliticParameterId;
    _environment->FireEvent(Services::Analytics::AnalyticEventId::PurchaseStart,
                            {{AnaliticParameterId::PurchaseId, _product->Id()},
                             {AnaliticParameterId::ButtonId, _buttonId},
                             {AnaliticParameterId::WindowId, _windowId}});
}

// The flag is set before the task starts, so a second click while the server is answering is
// refused. With 2 lootboxes held, a quick double click sends one request and not two.
void LootboxPurchasePopupViewModel::ProcessClickOpen() {
    if (!_inventoryItem || _inventoryItem->Count() <= 0 || _openInProgress) return;
    _openInProgress = true;
    OpenLootboxAsync().Forget();
}

// Asks for the reward first and touches the held count only after a successful answer. Then it
// gives the reward, shows it and closes the popup; a failure ends in the refresh branch instead.
Tasks::Task<void> LootboxPurchasePopupViewModel::OpenLootboxAsync() {
    // The popup may close (and the screen manager drop its model) while the server answers.
    const auto self = shared_from_this();
    std::vector<GameShared::Config::ItemPair> drawn;
    // C++ doesn't allow co_await inside a catch handler, so the failure is only noted here and the
    // awaited refresh comes after the try block. drawn is declared outside for the same reason of
    // scope: it is needed later.
    bool opened = false;
    try {
        drawn = co_await _environment->OpenRandomReward(_product->InventoryItemId());
        opened = true;
    } catch (const std::exception& error) {
        Engine::Debug::LogError("LootboxPurchasePopup opening " + _product->InventoryItemId() +
                                " failed: " + error.what());
    }
    if (!opened) {
        // The request may have reached the server: show its count, not a guess. The open button stays
        // dead until the popup is opened again.
        try {
            // A failing refresh is logged and goes no further, so the opening still ends normally
            // with the popup open.
            co_await _environment->RefreshPlayerProgress();
        } catch (const std::exception& error) {
            Engine::Debug::LogError(std::string("LootboxPurchasePopup progress refresh failed: ") +
                                    error.what());
        }
        co_return;
    }
    // Lowers the shown count locally, from 3 to 2 for example, without fetching the progress
    // again. The item is tested once more because this method is public and can be called without
    // the check in ProcessClickOpen.
    if (_inventoryItem) _inventoryItem->SetCount(_inventoryItem->Count() - 1);
    std::vector<Items::InventoryItemPair> pairs;
    for (const auto& item : drawn) pairs.emplace_back(item);
    // Not awaited: the reward popup appears without waiting for this task.
    _environment->GiveReward(std::move(pairs), false).Forget();
    // Must come before the close. When this popup has hidden, its view asks whether the reward
    // popup is visible, and would otherwise turn the camera back to orthographic under the coffin
    // model.
    _environment->ShowRewardPopup(_product, _environment->GetLootboxItems(drawn));
    ProcessClickClose();
}

// Played on binding and not in Draw, so a redraw doesn't start the sound again.
void LootboxPurchasePopupView::OnBind(const std::shared_ptr<LootboxPurchasePopupViewModel>& model) {
    if (!model) return;
    const auto sound = model->Product()->ShowSound();
    if (sound != ::Core::Media::SoundId::None) model->Env()->PlaySound(sound);
}

// The in-app button gets its product in both modes. In opening mode it stays hidden all the same,
// because the layout puts it under the purchase state, which is switched off below.
void LootboxPurchasePopupView::Draw(const std::shared_ptr<LootboxPurchasePopupViewModel>& model) {
    if (!model) return;
    if (auto* button = buyIapButton.Get()) {
        button->SetProduct(model->Product());
        button->GetGameObject()->SetActive(true);
    }
    // The pointer is converted to the interface type that the card's drawer is declared for; the
    // card casts it back to a lootbox in its Draw.
    if (auto* card = productCard.Get())
        card->Bind(std::shared_ptr<const Configs::IProductConfig>(model->Product()));
    if (auto* state = purchaseState.Get()) state->SetActive(model->OpenForPurchase());
    if (auto* state = openState.Get()) state->SetActive(!model->OpenForPurchase());
}

// The click handlers look the model up when they run and do nothing if the popup is unbound by
// then. They hold a plain this, so they must not outlive the view.
void LootboxPurchasePopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    const auto model = Target();
    if (!model) return;
    SubscribeButton(buyButton.Get(), [this] {
        if (auto live = Target()) live->ProcessClickBuy();
    });
    SubscribeButton(openButton.Get(), [this] {
        if (auto live = Target()) live->ProcessClickOpen();
    });
    // The purchasing manager may be null. The popup then works, but isn't closed by purchase
    // events.
    if (const auto purchasing = model->Env()->Purchasing()) {
        _successClosed = purchasing->OnPurchaseSuccessPopupClosed.Subscribe(
            [this](const PurchasingManager::ProductPtr& product) { OnConsumeProduct(product); });
        _alreadyBought = purchasing->OnProductAlreadyBought.Subscribe(
            [this](const Engine::StoreProductPtr& product) { OnProductAlreadyBought(product); });
    }
}

// Both handlers capture this, so they are dropped here together with the base class's
// subscriptions.
void LootboxPurchasePopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    _successClosed.Unsubscribe();
    _alreadyBought.Unsubscribe();
}

// The event is raised for whichever product was bought, so the ids are compared and a popup for
// another product stays open.
void LootboxPurchasePopupView::OnConsumeProduct(
    const std::shared_ptr<const Configs::IProductConfig>& product) {
    const auto model = Target();
    if (model && product && product->Id() == model->Product()->Id()) ProcessClickClose();
}

// This event carries a store product and not a config, so the comparison goes by the store's
// definitionId. If the lootbox has no store product, own is null and the popup stays open.
void LootboxPurchasePopupView::OnProductAlreadyBought(const Engine::StoreProductPtr& product) {
    const auto model = Target();
    const auto own = model ? model->Product()->Product() : nullptr;
    if (own && product && product->definitionId == own->definitionId) ProcessClickClose();
}

void LootboxPurchasePopupView::AfterHide() {
    // The model is unbound once the object goes inactive; keep what the camera check needs.
    const auto model = Target();
    BasePopupView::AfterHide();
    // A visible reward popup still needs the perspective camera, and its own AfterHide will turn
    // it back. The local model pointer keeps the environment reachable here after the base call.
    if (model && !model->Env()->IsRewardPopupVisible()) SetUICameraPerspective(*model->Env(), false);
}

// ---- the reward popup ----

void LootboxRewardPopupViewModel::OnBind() {
    // Set again even when the lootbox popup has already done so, so the reward popup doesn't
    // depend on how it was reached.
    SetUICameraPerspective(*_environment, true);
}

void LootboxRewardPopupView::Draw(const std::shared_ptr<LootboxRewardPopupViewModel>& model) {
    if (!model) return;
    // Kept for AfterHide, which may run when the model is no longer bound.
    _hiddenWith = model->Env();
    // The items are copied into a list of their own, so the collection doesn't point into the
    // model.
    if (auto* collection = contentCollection.Get())
        collection->Bind(std::make_shared<const ILootboxScreensEnvironment::LootboxItems>(model->items));
    if (auto* card = productCard.Get())
        card->Bind(std::shared_ptr<const Configs::IProductConfig>(model->product));
}

// The model is fetched before the base call, as in the lootbox popup. If there is none, the
// environment of the last Draw is used; if nothing was ever drawn, the camera is left alone.
void LootboxRewardPopupView::AfterHide() {
    const auto model = Target();
    BasePopupView::AfterHide();
    const auto environment = model ? model->Env() : _hiddenWith;
    if (environment) SetUICameraPerspective(*environment, false);
}

#if RV_DEVELOPER_COMMANDS
// The click is logged even without a product, with an empty id; the purchase needs both a product
// and an environment.
void CheatAddLootboxButton::Execute() {
    auto* card = lootboxCardDrawer.Get();
    const auto product = card ? card->Target() : nullptr;
    const std::string id = product ? product->Id() : std::string();
    Engine::Debug::Log("CheatAddLootbox clicked: " + id);
    if (product && _environment) _environment->CheatPurchase(id);
}

// The listener lives only while the component is enabled, and OnDisable removes the same stored
// action.
void CheatAddLootboxButton::OnEnable() {
    if (auto* live = button.Get()) live->OnClick().AddListener(_click);
}

void CheatAddLootboxButton::OnDisable() {
    if (auto* live = button.Get()) live->OnClick().RemoveListener(_click);
}
#endif

}  // namespace Gameplay::Shop::Lootboxes
