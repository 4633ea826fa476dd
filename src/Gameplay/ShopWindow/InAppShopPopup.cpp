/*
 * Runs the shop window. A view-model keeps five selections (group, category, equipment category,
 * product, promo), and drawers turn them into buttons, cards and a purchase panel. Each row or
 * card is a selector model that pairs a value with one of the selections; ShopSelection::Select
 * forwards to the view-model's matching Select, which first clears what depends on the old choice.
 * Choosing a group, category or tried-on product then leads to a refresh, and
 * InAppShopDrawer::Draw rebuilds its lists from the view-model. The selected category's
 * CharacterPreview flag decides both what a product tap does and which of the two layouts is
 * drawn.
 */
#include "Gameplay/ShopWindow/InAppShopPopup.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/TypeName.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/PreviewCustomizationInfo.h"
#include "Gameplay/Equipment/EquipmentCategoryData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Lobby/Emotes/EmoteVisualConfig.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::ShopWindow {

namespace {

using ::Core::UI::Drawers::DrawerTarget;
using Equipment::EquipmentCategoryData;

// The instantiated type matters as well as the value: PrefabIdForTarget and DrawPreview compare
// typeid with SelectorModel<const IProductConfig>, so a model made without the const would match
// neither.
template <class T>
std::shared_ptr<SelectorModel<T>> Model(std::shared_ptr<T> target,
                                        std::shared_ptr<Controller<T>> controller) {
    return std::make_shared<SelectorModel<T>>(std::move(target), std::move(controller));
}

// For shared pointers this compares addresses, so two configurations with the same content but
// separate objects count as different.
template <class T>
bool Contains(const std::vector<T>& values, const T& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Addresses the window opens in the browser: web pages only.
bool IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 && url.size() > 8;
}

}  // namespace

// ---- the view-model ----

InAppShopPopupViewModel::InAppShopPopupViewModel(Dependencies dependencies, ShopWindowRequest request)
    : BasePopupViewModel(std::move(request.closeCallback)),
      _dependencies(std::move(dependencies)),
      _buttonId(std::move(request.buttonId)),
      _windowId(std::move(request.windowId)),
      _checkAvailableCategory(request.checkAvailableCategory),
      _products(std::make_shared<ShopSelection<const IProductConfig>>(this)),
      _promos(std::make_shared<ShopSelection<IPromoProduct>>(this)),
      _categorySelection(std::make_shared<ShopSelection<const ShopCategoryConfig>>(this)),
      _groupSelection(std::make_shared<ShopSelection<const ShopGroupConfig>>(this)),
      _equipmentCategories(std::make_shared<ShopSelection<EquipmentCategoryData>>(this)) {
    // These four are used below and in later calls without a null check. The equipment and emote
    // managers may be null, and their users test for that.
    if (!_dependencies.module || !_dependencies.purchasing || !_dependencies.playerInfo ||
        !_dependencies.environment)
        throw std::invalid_argument("InAppShopPopupViewModel needs the shop, the player and its environment");
    // The slot of a piece: a worn one's, else the tried one's, from the equipment manager. A player
    // without a look has nothing to try things on.
    if (auto look = _dependencies.playerInfo->TryCustomizationInfo())
        _customizationInfo = std::make_shared<Customization::EquipmentPreviewCustomizationInfo>(
            std::move(look),
            [equipment = _dependencies.equipment](const GameShared::Config::IdLevel& piece) -> std::string {
                // The callback holds its own shared pointer to the manager, so it does not depend
                // on the view-model's lifetime. An empty slot name means that there is no manager
                // or that neither lookup knew the piece.
                if (!equipment) return {};
                const auto worn = equipment->ActiveEquipmentById(piece.StaticId.Str());
                if (worn) return worn->Static().Slot;
                const auto tried = equipment->TryGetEquipmentFromItem(piece.StaticId.Str());
                return tried ? tried->Static().Slot : std::string();
            });
    // This comes last because the initial selection can reach Select(category), which uses the
    // selections, the dependencies and the customization info.
    InitializeCategories(request.allowedCategories, request.defaultCategory);
}

// Selector models share ownership of the selections and can outlive this object, while each
// selection holds a raw pointer back to it. After Detach, a late Select does nothing and
// IsAvailable answers false.
InAppShopPopupViewModel::~InAppShopPopupViewModel() {
    _products->Detach();
    _promos->Detach();
    _categorySelection->Detach();
    _groupSelection->Detach();
    _equipmentCategories->Detach();
}

// Builds the lists from the top down: visible categories first, then the groups that have at least
// one of them, then the group that matches the starting category. RefreshCategories at the end
// brings the category selection in line with the group.
void InAppShopPopupViewModel::InitializeCategories(const std::vector<InAppShopCategory>& allowedCategories,
                                                   InAppShopCategory defaultCategory) {
    const auto& module = *_dependencies.module;
    _availableCategories.clear();
    for (const auto& category : module.CategoryConfigs()) {
        // An opener's own list decides alone; without one the configuration's availability does.
        const bool shown =
            allowedCategories.empty() ? category->IsAvailable() : Contains(allowedCategories, category->Id());
        if (shown) _availableCategories.push_back(category);
    }
    std::shared_ptr<const ShopCategoryConfig> selected;
    for (const auto& category : _availableCategories)
        if (category->Id() == defaultCategory) {
            selected = category;
            break;
        }
    // The wanted category may be hidden or not configured; the first visible one then stands in.
    // With no visible category the selection stays null.
    if (!selected && !_availableCategories.empty()) selected = _availableCategories.front();
    // Stored without raising the event, because the group that belongs to the category is not
    // chosen yet.
    _categorySelection->Set(selected, false);

    _groups.clear();
    // A group without a visible category is left out, so choosing a listed group gives
    // RefreshCategories something to select.
    for (const auto& group : module.GroupConfigs())
        if (group->IsAvailable() && !group->FilterCategories(_availableCategories).empty())
            _groups.push_back(group);
    std::shared_ptr<const ShopGroupConfig> group;
    if (selected)
        for (const auto& candidate : _groups)
            if (Contains(candidate->Categories(), selected->Id())) {
                group = candidate;
                break;
            }
    // Reached when no listed group holds the selected category. For example, with category X
    // selected and a first group holding Y and Z, the group is taken here and RefreshCategories
    // then replaces X with Y.
    if (!group && !_groups.empty()) group = _groups.front();
    _groupSelection->Set(group, false);
    RefreshCategories();
}

// Recomputes the selected group's categories and keeps the current category if it is still among
// them. Otherwise the first one is selected, which also refreshes the window; with an empty list
// the selection is left alone.
void InAppShopPopupViewModel::RefreshCategories() {
    const auto group = SelectedGroup();
    _categories = group ? group->FilterCategories(_availableCategories)
                        : std::vector<std::shared_ptr<const ShopCategoryConfig>>{};
    const auto selected = SelectedCategory();
    if (selected && Contains(_categories, selected)) return;
    if (!_categories.empty()) Select(_categories.front());
}

bool InAppShopPopupViewModel::IsPreviewCategory() const {
    const auto category = SelectedCategory();
    return category && category->CharacterPreview();
}

// Clears the product without raising its event; callers whose listeners must hear of it raise it
// themselves. The try-on is reset only while the selected category is a preview one, so call this
// before changing the category, or the character could keep wearing the tried piece.
void InAppShopPopupViewModel::DeselectProduct() {
    _products->Set(nullptr, false);
    if (IsPreviewCategory() && _customizationInfo) {
        _customizationInfo->SetPreviewEquipment(std::nullopt);
        _customizationInfo->SetPreviewEmote(std::nullopt);
    }
}

void InAppShopPopupViewModel::Select(std::shared_ptr<const ShopGroupConfig> group) {
    DeselectProduct();
    _promos->Set(nullptr, false);
    _equipmentCategories->Set(nullptr, false);
    // The category is cleared quietly so that RefreshCategories finds none and selects the new
    // group's first one. If a category shared by both groups stayed selected, RefreshCategories
    // would return early and no refresh would follow.
    _categorySelection->Set(nullptr, false);
    _groupSelection->Set(std::move(group), true);
    RefreshCategories();
}

// Also used to start afresh on the same category: OnBind passes in the current one, which drops
// any product, promo and equipment category and refreshes the window.
void InAppShopPopupViewModel::Select(std::shared_ptr<const ShopCategoryConfig> category) {
    DeselectProduct();
    _promos->Set(nullptr, false);
    _equipmentCategories->Set(nullptr, false);
    _categorySelection->Set(std::move(category), true);
    Refresh();
}

// The shop category stays as it is; this narrows which pieces the preview list shows. DrawPreview
// calls it too, when the current choice is not on offer.
void InAppShopPopupViewModel::Select(std::shared_ptr<EquipmentCategoryData> category) {
    DeselectProduct();
    _promos->Set(nullptr, false);
    _equipmentCategories->Set(std::move(category), true);
    Refresh();
}

// Both output pointers are optional and are written only when the result is true, so callers
// should initialise their variables. Without an equipment manager the answer is false.
bool InAppShopPopupViewModel::IsEquipmentPair(const Items::InventoryItemPair& pair,
                                              std::shared_ptr<EquipmentCategoryData>* category,
                                              bool* owned) const {
    const auto& equipment = _dependencies.equipment;
    const auto piece = equipment ? equipment->TryGetEquipmentFromItem(pair.Id()) : nullptr;
    if (!piece) return false;
    if (category) *category = piece->Category();
    // Ownership is asked by the piece's static id, not by the id of the inventory item that led to
    // it.
    if (owned) *owned = equipment->HasEquipment(piece->StaticId());
    return true;
}

// The emote counterpart of IsEquipmentPair. The configuration found by the lookup is dropped here,
// since callers need just the match and the ownership.
bool InAppShopPopupViewModel::IsEmotePair(const Items::InventoryItemPair& pair, bool* owned) const {
    const auto& emotes = _dependencies.emotes;
    std::shared_ptr<const Lobby::Emotes::EmoteVisualConfig> config;
    if (!emotes || !emotes->TryGetEmoteFromItem(pair, config)) return false;
    if (owned) *owned = emotes->HasEmote(pair.Id());
    return true;
}

void InAppShopPopupViewModel::Select(std::shared_ptr<const IProductConfig> product) {
    _promos->Set(nullptr, false);
    // Outside the preview mode a tap leads straight to the purchase popup. The same card can be
    // tapped again to reopen it, because the current selection is not compared here. A null
    // product clears the selection and opens nothing.
    if (!IsPreviewCategory()) {
        _products->Set(product, true);
        if (product) _dependencies.purchasing->ShowPurchasePopup(product, _buttonId, _windowId, nullptr);
        return;
    }
    // In the preview mode a second tap on the selected card takes the try-on off again.
    if (!product || product == SelectedProduct()) {
        DeselectProduct();
        // DeselectProduct is silent, so listeners of the product selection are told here that
        // nothing is selected.
        _products->OnSelect().Invoke(nullptr);
        Refresh();
        return;
    }
    // The first reward item alone decides what is tried on: for a reward of a hat followed by an
    // emote, the hat is shown and the emote is not looked up.
    const auto items = product->Reward().Items();
    std::shared_ptr<Equipment::EquipmentData> piece;
    std::shared_ptr<const Lobby::Emotes::EmoteVisualConfig> emote;
    if (!items.empty() && _dependencies.equipment)
        piece = _dependencies.equipment->TryGetEquipmentFromItem(items.front().Id());
    // The emote lookup runs only when the item is no equipment. The pointer is reset on a failed
    // lookup, so the branches below can rely on null meaning no match.
    if (!piece && !items.empty() && _dependencies.emotes &&
        !_dependencies.emotes->TryGetEmoteFromItem(items.front(), emote))
        emote = nullptr;
    if (piece) {
        _products->Set(product, true);
        if (_customizationInfo) _customizationInfo->SetPreviewEquipment(piece->CurrentIdLevel());
    } else if (emote) {
        _products->Set(product, true);
        if (_customizationInfo)
            _customizationInfo->SetPreviewEmote(
                Customization::EquipmentPreviewCustomizationInfo::PreviewEmoteLook{
                    static_cast<int>(emote->CharacterAnimationType()), emote->PreviewSounds()});
    } else {
        // A product that is neither equipment nor an emote cannot be tried on, so it ends with no
        // selection rather than leaving the previous one in place.
        DeselectProduct();
        _products->OnSelect().Invoke(nullptr);
    }
    Refresh();
}

// Opens what belongs to the promo: its link once it is completed, otherwise one of two popups. The
// selection keeps its own reference, so the local pointer can be moved into the popup call.
void InAppShopPopupViewModel::Select(std::shared_ptr<IPromoProduct> promo) {
    DeselectProduct();
    _promos->Set(promo, true);
    // Null is a valid argument and means deselecting; the event has already been raised with null
    // by then.
    if (!promo) return;
    auto& environment = *_dependencies.environment;
    // A completed promo returns from this block in either case, so a link that cannot be opened
    // leads to a warning and not to the join popup.
    if (promo->IsCompleted().Value()) {
        const auto url = environment.Url(promo->Config()->CompletedLink());
        if (IsWebAddress(url)) {
            environment.OpenUrl(url);
        } else {
            Engine::Debug::LogWarning("InAppShopPopupViewModel the completed link of " +
                                      promo->Config()->Id() + " is no https address: \"" + url +
                                      "\" is not opened");
        }
        return;
    }
    // The exchange type has its own popup; every other promo type gets the general one with the
    // join text.
    if (std::dynamic_pointer_cast<Shop::Promo::PromoExchangeProduct>(promo)) {
        environment.ShowPromoExchangePopup(std::move(promo));
    } else {
        environment.ShowPromoPopup(std::move(promo), PromoJoinText);
    }
}

// The IsAvailable overloads answer for the selections, which forward to them while the view-model
// lives. Null counts as unavailable, and a product must also be unlocked.
bool InAppShopPopupViewModel::IsAvailable(const std::shared_ptr<const IProductConfig>& product) const {
    return product && product->IsAvailable() && !product->IsLocked();
}

bool InAppShopPopupViewModel::IsAvailable(const std::shared_ptr<IPromoProduct>& promo) const {
    return promo && promo->Config()->IsAvailable();
}

bool InAppShopPopupViewModel::IsAvailable(const std::shared_ptr<const ShopCategoryConfig>& category) const {
    return category && category->IsAvailable();
}

bool InAppShopPopupViewModel::IsAvailable(const std::shared_ptr<const ShopGroupConfig>& group) const {
    return group && group->IsAvailable();
}

void InAppShopPopupViewModel::AfterShow() {
    BasePopupViewModel::AfterShow();
    if (_checkAvailableCategory) _dependencies.purchasing->ShowUnavailablePopupIfNeeded();
}

// Makes new models on each call but hands them the same two shared selections, so the selected
// card survives a redraw. Without a category the list is empty.
std::vector<DrawerTarget> InAppShopPopupViewModel::GetItems() {
    std::vector<DrawerTarget> items;
    const auto category = SelectedCategory();
    if (!category) return items;
    auto& purchasing = *_dependencies.purchasing;
    for (auto& product : purchasing.GetProductSelectors(*category))
        items.emplace_back(Model<const IProductConfig>(std::move(product), _products));
    for (auto& promo : purchasing.GetPromoProductSelectors(*category))
        items.emplace_back(Model<IPromoProduct>(std::move(promo), _promos));
    return items;
}

// ---- group, category and equipment category buttons ----

void InAppShopGroupDrawer::Draw(const std::shared_ptr<const ShopGroupConfig>& group) {
    if (auto* name = _name.Get(); name && group) name->SetTerm(group->Name());
}

void InAppShopCategoryDrawer::Draw(const std::shared_ptr<const ShopCategoryConfig>& category) {
    if (!category) return;
    if (auto* icon = _icon.Get()) icon->Bind(Items::View::NamedSprite(category->Icon()));
    for (const auto& title : _titles)
        if (auto* live = title.Get()) live->SetTerm(category->Name());
}

void EquipmentCategoryNameDrawer::Draw(const std::shared_ptr<EquipmentCategoryData>& category) {
    if (auto* name = _name.Get(); name && category) name->SetTerm(category->Config().Title);
}

// ---- the card list ----

std::string InAppShopItemsDrawer::PrefabIdForTarget(const DrawerTarget& target) const {
    // The type must match exactly. Packs and subscriptions are tried first because they bring
    // their own template; any other product goes through its reward's visual. A null product
    // passes both casts as null and ends in the exception with an empty id.
    if (target.Type() == typeid(SelectorModel<const IProductConfig>)) {
        const auto& product = target.As<SelectorModel<const IProductConfig>>()->target;
        if (const auto pack = std::dynamic_pointer_cast<const Shop::Configs::StarterPackConfig>(product))
            return pack->Prefab();
        if (const auto vip = std::dynamic_pointer_cast<const Shop::Configs::SubscriptionConfig>(product))
            return vip->_prefabReference;
        const auto visual = module && product ? module->GetRewardVisual(product->Reward().Visual()) : nullptr;
        if (!visual)
            throw std::runtime_error("InAppShopItemsDrawer no card template for the product " +
                                     (product ? product->Id() : std::string()));
        return useInventoryPrefabs ? visual->_prefabInventoryReference : visual->_prefabReference;
    }
    if (target.Type() == typeid(SelectorModel<IPromoProduct>)) {
        const auto& promo = target.As<SelectorModel<IPromoProduct>>()->target;
        if (std::dynamic_pointer_cast<Shop::Promo::PromoProduct>(promo)) return PromoCardId;
        if (std::dynamic_pointer_cast<Shop::Promo::PromoExchangeProduct>(promo)) return PromoExchangeCardId;
        throw std::runtime_error("InAppShopItemsDrawer no card template for IPromoProduct." +
                                 (promo ? promo->Config()->Id() : std::string()));
    }
    throw std::runtime_error("InAppShopItemsDrawer no card template for " + target.ToString());
}

::Core::UI::Drawers::UIDrawer<>* InAppShopItemsDrawer::TemplateForTarget(const DrawerTarget& target) {
    // The two promo ids lead to dedicated references; any other id is searched in cardTemplates,
    // where the first match wins. An id that is not listed throws.
    const auto id = PrefabIdForTarget(target);
    if (id == PromoCardId) return promoCardPrefab.Get();
    if (id == PromoExchangeCardId) return promoExchangeCardPrefab.Get();
    for (const auto& [templateId, drawer] : cardTemplates)
        if (templateId == id) return drawer.Get();
    throw std::runtime_error("InAppShopItemsDrawer no card template \"" + id + "\"");
}

// ---- the window ----

void InAppShopDrawer::OnBind(const std::shared_ptr<InAppShopPopupViewModel>& model) {
    // A new model must not inherit the scroll state of the old one, so this also happens when the
    // model is null.
    _currentCategory.reset();
    _isFirstDraw = true;
    _isFirstPreviewDraw = true;
    if (!model) return;
    using Services::Analytics::AnaliticParameterId;
    model->Services().environment->FireEvent(Services::Analytics::AnalyticEventId::WindowActiveShop,
                                             {{AnaliticParameterId::ButtonId, model->ButtonId()},
                                              {AnaliticParameterId::WindowId, model->WindowId()}});
    // Selecting the current category again clears leftover choices and asks for the refresh that
    // draws the window.
    model->Select(model->SelectedCategory());
}

// The handlers capture this drawer by raw pointer, so the subscriptions in _updates must be ended
// through Unsubscribe before it goes away. Changes to progress, inventory, equipment or emotes
// each redraw the window, which updates what counts as owned.
void InAppShopDrawer::Subscribe(const std::shared_ptr<InAppShopPopupViewModel>& model) {
    if (!model) return;
    const auto redraw = [this] { Redraw(); };
    const auto& services = model->Services();
    // This event carries data, so it needs its own handler; the data is ignored because Draw reads
    // everything from the model.
    _updates.push_back(services.playerInfo->OnPlayerProgressDtoInitialized.Subscribe(
        [this](const GameShared::User::Data::PlayerProgressDto&) { Redraw(); }));
    _updates.push_back(services.playerInfo->Inventory().OnInventoryUpdated.Subscribe(redraw));
    if (services.equipment) _updates.push_back(services.equipment->OnEquipmentUpdated.Subscribe(redraw));
    if (services.emotes) _updates.push_back(services.emotes->OnEmoteUpdated.Subscribe(redraw));
}

void InAppShopDrawer::Unsubscribe(const std::shared_ptr<InAppShopPopupViewModel>&) {
    for (auto& update : _updates) update.Unsubscribe();
    _updates.clear();
}

void InAppShopDrawer::OnClear() {
    _currentCategory.reset();
    _isFirstDraw = true;
    _isFirstPreviewDraw = true;
}

void InAppShopDrawer::OnHide() {
    ::Core::UI::Drawers::UIDrawer<InAppShopPopupViewModel>::OnHide();
    if (auto* viewer = characterUIViewer.Get()) viewer->Clean();
}

void InAppShopDrawer::Draw(const std::shared_ptr<InAppShopPopupViewModel>& model) {
    if (!model) return;
    const auto category = model->SelectedCategory();
    // Another category starts at the initial scroll position; a redraw of the same one keeps the
    // player's place. Both flags are reset since the new category may use either layout.
    if (category != _currentCategory) {
        _isFirstDraw = true;
        _isFirstPreviewDraw = true;
        _currentCategory = category;
    }
    _state = category && category->CharacterPreview() ? ShopState::Preview : ShopState::Base;
    for (auto& visual : _stateVisuals) visual.SetState(_state);

    if (auto* groups = groupsDrawer.Get()) {
        auto list = std::make_shared<::Core::UI::Drawers::ObjectList>();
        for (const auto& group : model->Groups())
            list->emplace_back(Model<const ShopGroupConfig>(group, model->GroupSelection()));
        groups->Bind(list);
    }
    if (auto* categories = categoriesDrawer.Get()) {
        auto list = std::make_shared<::Core::UI::Drawers::ObjectList>();
        for (const auto& entry : model->Categories())
            list->emplace_back(Model<const ShopCategoryConfig>(entry, model->CategorySelection()));
        categories->Bind(list);
    }
    if (const auto group = model->SelectedGroup())
        if (auto* text = title.Get()) text->SetTerm(group->Name());
    // With no category selected, the links and the description keep what they last showed.
    if (category) {
        if (auto* links = linksGroup.Get()) links->SetActive(category->InfoLinks());
        if (auto* text = description.Get()) text->SetTerm(category->Description());
        if (auto* group = descriptionGroup.Get()) group->SetActive(!category->Description().empty());
    }
    const auto items = model->GetItems();
    if (_state == ShopState::Base) {
        DrawBase(*model, items);
    } else {
        DrawPreview(*model, items);
    }
}

void InAppShopDrawer::DrawBase(InAppShopPopupViewModel& model, const std::vector<DrawerTarget>& items) {
    auto* content = scrollContent.Get();
    // The position is read before the list is cleared, because rebuilding the cards can move the
    // content.
    if (!_isFirstDraw && content) _savedScrollPosition = content->AnchoredPosition();
    if (auto* list = itemsDrawer.Get()) {
        // Must be set before Bind: the list asks PrefabIdForTarget for templates, and that finds
        // reward visuals through the module.
        list->module = model.Services().module;
        list->Clear();
        list->Bind(std::make_shared<::Core::UI::Drawers::ObjectList>(items));
    }
    if (content) {
        // Forces the layout now, so that the width read below already includes the new cards.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        if (_isFirstDraw) {
            // Puts the content at its starting position. With a view 1000 wide and content 3000
            // wide, x = -0.5 * (1000 - 3000) = 1000; if the content is anchored and pivoted at its
            // centre, this lines up the left edges. A missing view port counts as width 0.
            const float viewWidth = viewPort.Get() ? viewPort->GetRect().width : 0.0f;
            content->SetAnchoredPosition(
                {-0.5f * (viewWidth - content->GetRect().width), content->AnchoredPosition().y});
        } else {
            content->SetAnchoredPosition(_savedScrollPosition);
        }
    }
    _isFirstDraw = false;
    // The panel may still be showing from a preview category; in this mode the purchase popup does
    // the selling.
    if (auto* purchase = previewPurchase.Get()) purchase->GetGameObject()->SetActive(false);
}

// Sorts the products into owned and not owned, collects the equipment categories they cover and
// shows the pieces of the selected one. Promo products are skipped in this mode.
void InAppShopDrawer::DrawPreview(InAppShopPopupViewModel& model, const std::vector<DrawerTarget>& items) {
    if (auto* viewer = characterUIViewer.Get(); viewer && model.CustomizationInfo())
        viewer->Bind(model.CustomizationInfo());
    std::vector<std::shared_ptr<EquipmentCategoryData>> equipmentCategories;
    std::vector<DrawerTarget> notOwned;
    std::vector<DrawerTarget> owned;
    const auto selectedEquipment = model.SelectedEquipmentCategory();
    for (const auto& item : items) {
        if (item.Type() != typeid(SelectorModel<const IProductConfig>)) continue;
        const auto& product = item.As<SelectorModel<const IProductConfig>>()->target;
        if (!product) continue;
        for (const auto& pair : product->GetItems()) {
            bool has = false;
            std::shared_ptr<EquipmentCategoryData> equipmentCategory;
            if (model.IsEquipmentPair(pair, &equipmentCategory, &has)) {
                // Categories are gathered before the filter below, so the buttons of the other
                // categories stay visible. Each appears once, in the order in which the products
                // first mention it.
                if (equipmentCategory && !Contains(equipmentCategories, equipmentCategory))
                    equipmentCategories.push_back(equipmentCategory);
                // On a first draw no equipment category is selected, so pieces that have one are
                // skipped here while emotes pass. The selection made near the end of this method
                // then leads to a draw with the pieces.
                if (equipmentCategory != selectedEquipment) continue;
            } else if (!model.IsEmotePair(pair, &has)) {
                continue;
            }
            // Passed on with every draw, so the product follows a change of ownership as soon as
            // an update redraws the window.
            product->LockSelection(has);
            (has ? owned : notOwned).push_back(item);
        }
    }
    if (auto* categories = previewCategoriesDrawer.Get()) {
        auto list = std::make_shared<::Core::UI::Drawers::ObjectList>();
        for (const auto& entry : equipmentCategories)
            list->emplace_back(Model<EquipmentCategoryData>(entry, model.EquipmentCategories()));
        categories->Bind(list);
    }
    auto* content = previewScrollContent.Get();
    if (!_isFirstPreviewDraw && content) _savedPreviewScrollPosition = content->AnchoredPosition();
    if (auto* list = previewItemsDrawer.Get()) {
        // Goods the player can still buy come first and the owned ones follow, each part in the
        // shop's order.
        auto all = std::make_shared<::Core::UI::Drawers::ObjectList>(notOwned);
        all->insert(all->end(), owned.begin(), owned.end());
        list->Clear();
        list->Bind(all);
    }
    if (content) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        if (_isFirstPreviewDraw) {
            // The same formula as in DrawBase, applied to the height: a view 800 high with content
            // 2000 high gives y = 600, and x is kept.
            const float viewHeight = previewViewPort.Get() ? previewViewPort->GetRect().height : 0.0f;
            content->SetAnchoredPosition(
                {content->AnchoredPosition().x, -0.5f * (viewHeight - content->GetRect().height)});
        } else {
            content->SetAnchoredPosition(_savedPreviewScrollPosition);
        }
    }
    _isFirstPreviewDraw = false;
    // Makes sure the selected equipment category is one of those on offer. Select asks for another
    // draw, which then finds the choice in the list and does not come back here; the early return
    // leaves the purchase panel to that draw. A category with emotes alone has no equipment
    // categories and skips this.
    if (!equipmentCategories.empty() &&
        (!selectedEquipment || !Contains(equipmentCategories, selectedEquipment))) {
        model.Select(equipmentCategories.front());
        return;
    }
    if (auto* purchase = previewPurchase.Get()) {
        // The panel uses the same product selection as the cards, so both act on one selected
        // product. It is hidden while nothing is selected.
        const auto product = model.SelectedProduct();
        purchase->GetGameObject()->SetActive(product != nullptr);
        if (product) purchase->Bind(Model<const IProductConfig>(product, model.Products()));
    }
}

void InAppShopPopupView::OnBind(const std::shared_ptr<InAppShopPopupViewModel>& model) {
    BasePopupView::OnBind(model);
    if (auto* live = drawer.Get()) live->Bind(model);
}

// Uses Redraw and not Bind, since the drawer's OnBind reports the window to analytics and selects
// the category again, which would itself ask for a refresh.
void InAppShopPopupView::Draw(const std::shared_ptr<InAppShopPopupViewModel>&) {
    if (auto* live = drawer.Get()) live->Redraw();
}

// ---- the shop button ----

OpenShopButton::OpenShopButton(Opener opener) : _opener(std::move(opener)) {
    // Tests the member because the parameter has been moved from. Execute relies on this check and
    // calls the opener directly.
    if (!_opener) throw std::invalid_argument("OpenShopButton needs the shop's opener");
}

void OpenShopButton::Execute() {
    ShopWindowRequest request;
    request.buttonId = "OpenShopButton";
    // The name of the root UI element around the button becomes the window id, which later goes
    // into the analytics event and the purchase popup call.
    request.windowId = ::UI::uGUIManager::UIManager::RootUIElementName(GetTransform());
    request.defaultCategory = category;
    // An empty list has the same effect as leaving the flag off: the view-model then goes by each
    // category's own availability.
    if (useAllowedCategories) request.allowedCategories = allowedCategories;
    request.checkAvailableCategory = true;
    _opener(std::move(request));
}

}  // namespace Gameplay::ShopWindow
