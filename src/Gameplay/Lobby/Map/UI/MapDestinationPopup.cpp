/*
 * Gathers what a map destination has to show when its popup opens and writes that into the popup's
 * widgets. The view-model fills its lists once in the constructor, and the view's Draw copies them
 * into drawers and switches the groups on or off. Taps travel the other way, from the view to the
 * view-model, which visits the destination or walks through the purchase: offered, affordable,
 * confirmed, paid, refreshed. The destination pointer is shared state for all of this. Dispose
 * clears it, and the click handlers and late callbacks treat a null destination as a closed popup.
 */
#include "Gameplay/Lobby/Map/UI/MapDestinationPopup.h"

#include <cmath>
#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Items/View/AssetSprite.h"
#include "Gameplay/Lobby/Map/IMapDestination.h"
#include "Gameplay/Lobby/Map/MapItem.h"

namespace Gameplay::Lobby::Map::UI {

namespace {

using Configuration::Actors::ActorConfigType;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

// The drawer gets its own copy of the vector, so it doesn't depend on the caller's list staying
// alive. With pointer elements only the pointers are copied, and the items themselves stay shared
// with the view-model.
template <class T>
void BindList(const Engine::Ref<Core::UI::Drawers::UICollectionDrawer>& drawer, const std::vector<T>& items) {
    auto* live = drawer.Get();
    if (live == nullptr) return;
    live->Clear();
    live->Bind(std::make_shared<std::vector<T>>(items));
}

std::vector<std::shared_ptr<MapItem>> ItemsOf(
    const std::vector<std::shared_ptr<const MapItemConfig>>& configs) {
    std::vector<std::shared_ptr<MapItem>> items;
    items.reserve(configs.size());
    for (const auto& config : configs) items.push_back(std::make_shared<MapItem>(config, false));
    return items;
}

// Adds up the blood entries and skips other items: blood 30, blood 20 and one key give 50. Only
// the button text uses this sum; affordability is checked against the whole price.
std::int32_t BloodDrops(const std::vector<Items::InventoryItemPair>& price) {
    std::int32_t drops = 0;
    for (const auto& item : price)
        if (item.Id() == Items::ItemID::CurrencyBlood) drops += item.Count();
    return drops;
}

}  // namespace

// ---- view-model ----

MapDestinationPopupViewModel::MapDestinationPopupViewModel(
    std::shared_ptr<IMapDestination> destination_,
    std::shared_ptr<IMapDestinationPopupEnvironment> environment)
    : BasePopupViewModel(nullptr, nullptr, -1),
      destination(std::move(destination_)),
      _environment(std::move(environment)) {
    if (!destination) throw std::invalid_argument("MapDestinationPopupViewModel needs a destination");
    if (!_environment) throw std::invalid_argument("MapDestinationPopupViewModel needs its environment");
    const std::string location = destination->LocationSceneKey();
    _enemies = _environment->GetMapActors(location, ActorConfigType::Enemy);
    _victims = _environment->GetMapActors(location, ActorConfigType::Victim);
    _blueprints = _environment->GetMapActors(location, ActorConfigType::LocationItem);
    SetQuests();
    // Has to follow the three actor lists, because it marks the items already in them. The sects
    // and clans built below are not marked.
    SetUnknownInfoState();
    if (destination->DrawSects()) _sects = ItemsOf(_environment->MapSects());
    if (destination->DrawClans()) _clans = ItemsOf(_environment->MapClans());
    _buildings = destination->DrawBuildings();
}

// Splits the quests into main and side lists. Main is tested first, so a quest flagged as both
// lands only among the main ones, and one with neither flag is dropped.
void MapDestinationPopupViewModel::SetQuests() {
    for (auto& quest : _environment->VisibleLocationQuests(destination->LocationSceneKey())) {
        if (!quest.IsVisible || !quest.IsQuest) continue;
        if (quest.IsMain)
            _mainQuests.push_back(std::move(quest));
        else if (quest.IsSide)
            _sideQuests.push_back(std::move(quest));
    }
}

// Writes the flag into the shared MapItem objects in place, so lists handed out earlier see the
// change too. It runs at construction and again after a purchase; null entries are skipped.
void MapDestinationPopupViewModel::SetUnknownInfoState() {
    const bool unknown = !destination->IsFullInfoAvailable();
    for (const auto* list : {&_enemies, &_victims, &_blueprints})
        for (const auto& item : *list)
            if (item) item->SetUnknown(unknown);
}

// The early return avoids dividing zero by zero. Two completed quests out of three give about
// 0.667, which the view prints as 67%.
float MapDestinationPopupViewModel::Progress() const {
    if (_mainQuests.empty()) return 0.0f;
    std::size_t completed = 0;
    for (const auto& quest : _mainQuests)
        if (quest.Completed) ++completed;
    return static_cast<float>(completed) / static_cast<float>(_mainQuests.size());
}

// The trip is started without being awaited, so the popup closes at once and does not wait for its
// outcome. After Dispose a late tap does nothing.
void MapDestinationPopupViewModel::ProcessClickVisit() {
    if (!destination) return;
    if (destination->LocationSceneKey() == _environment->CurrentLocationId())
        _environment->ShowNoLobbyScreen();
    else
        destination->Visit().Forget();
    ProcessClickClose();
}

// The checks run from cheapest to most final: is the purchase offered, is the price held, does the
// player confirm. Sending the player to the blood shop ends this attempt, and a new tap is needed
// afterwards.
void MapDestinationPopupViewModel::ProcessClickPurchase() {
    if (!TryStartPaidAction()) return;
    const auto price = Price();
    if (!_environment->HoldsItems(price)) {
        _environment->OfferBloodShop();
        return;
    }
    // The price is not taken here: the destination takes it once the server accepted the purchase.
    _environment->ConfirmPayment(price, [weak = weak_from_this()] {
        // A weak pointer keeps an open confirmation from holding the view-model alive; if it is
        // gone by the time the player confirms, nothing is bought. This needs the view-model to be
        // owned by a shared_ptr.
        if (auto self = weak.lock()) self->PaidAction();
    });
}

std::vector<Items::InventoryItemPair> MapDestinationPopupViewModel::Price() const {
    return destination ? destination->FullInfoPrice() : std::vector<Items::InventoryItemPair>{};
}

// Only answers whether the purchase is offered; it starts and reserves nothing, so asking
// repeatedly is harmless.
bool MapDestinationPopupViewModel::TryStartPaidAction() {
    return destination && destination->IsPurchaseFullInfoAvailable();
}

// Runs after the confirmation, during which the popup may have been disposed, so the destination
// is tested again.
void MapDestinationPopupViewModel::PaidAction() {
    if (!destination) return;
    destination->PurchaseFullInfo([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->OnPurchaseInfo();
    });
}

// The identities are updated first, so the price listeners and the refresh that follow already
// work with the revealed items.
void MapDestinationPopupViewModel::OnPurchaseInfo() {
    if (!destination) return;
    SetUnknownInfoState();
    InvokeRefreshPrice();
    Refresh();
}

// Dropping the destination is what turns later taps, purchase callbacks and Draw into no-ops.
void MapDestinationPopupViewModel::Dispose() {
    BasePopupViewModel::Dispose();
    destination.reset();
}

// ---- enemies ----

Core::UI::Drawers::UIDrawer<>* MapDestinationEnemiesDrawer::TemplateForTarget(
    const Core::UI::Drawers::DrawerTarget& target) {
    // The type must be exactly MapItem; other targets take the base drawer's choice. An empty item
    // pointer counts as a regular enemy.
    if (target.Type() == typeid(MapItem)) {
        const auto item = target.As<MapItem>();
        return item && item->IsUnique() ? bossTemplate.Get() : regularEnemyTemplate.Get();
    }
    return UICollectionDrawer::TemplateForTarget(target);
}

Engine::Transform* MapDestinationEnemiesDrawer::ContainerForTarget(
    const Core::UI::Drawers::DrawerTarget& target) {
    // Has to split the targets by the same test as TemplateForTarget, or a boss row would end up
    // among the regular enemies.
    if (target.Type() == typeid(MapItem)) {
        const auto item = target.As<MapItem>();
        return item && item->IsUnique() ? bossContainer.Get() : regularEnemiesContainer.Get();
    }
    return UICollectionDrawer::ContainerForTarget(target);
}

// ---- view ----

std::string MapDestinationPopupView::PercentText(float progress) {
    // The default floating-point rounding of nearbyint sends a half to the even neighbour.
    const auto percent = static_cast<long long>(std::nearbyint(static_cast<double>(progress) * 100.0));
    // One quest of eight is 12.5 and prints 12%, while three of eight is 37.5 and prints 38%.
    return Engine::Format("{0}%", percent);
}

void MapDestinationPopupView::Draw(const std::shared_ptr<MapDestinationPopupViewModel>& viewModel) {
    // A disposed view-model has no destination; the widgets then keep what they last showed.
    // RefreshPriceButton relies on this check.
    if (!viewModel || !viewModel->Destination()) return;
    const auto& destination = *viewModel->Destination();
    if (auto* live = title.Get()) live->SetTerm(destination.SubName());
    if (auto* live = image.Get())
        live->SetSprite(Items::View::AssetSprite("MapDestinationPopup", destination.Icon()));

    // The same clear-then-bind steps as BindList, written out for the derived drawer that
    // separates bosses.
    if (auto* live = enemies.Get()) {
        live->Clear();
        live->Bind(std::make_shared<std::vector<std::shared_ptr<MapItem>>>(viewModel->Enemies()));
    }
    SetActive(enemiesGroup, !viewModel->Enemies().empty());
    BindList(victims, viewModel->Victims());
    SetActive(victimsGroup, !viewModel->Victims().empty());
    BindList(blueprints, viewModel->Blueprints());
    SetActive(blueprintsGroup, false);

    BindList(alliances, viewModel->Sects());
    SetActive(alliancesGroup, !viewModel->Sects().empty());
    BindList(battles, viewModel->Clans());
    SetActive(battlesGroup, !viewModel->Clans().empty());
    SetActive(buildingsGroup, viewModel->Buildings());

    // Each quest is copied into an object of its own, so the drawers hold no pointers into the
    // view-model's vectors.
    auto quests = [](const std::vector<Location::LocationQuestInfo>& list) {
        std::vector<std::shared_ptr<Location::LocationQuestInfo>> shared;
        for (const auto& quest : list) shared.push_back(std::make_shared<Location::LocationQuestInfo>(quest));
        return shared;
    };
    BindList(sideQuests, quests(viewModel->SideQuests()));
    SetActive(sideQuestsGroup, !viewModel->SideQuests().empty());
    // Main quests have no group to hide: with an empty list their block stays, at 0%.
    BindList(mainQuests, quests(viewModel->MainQuests()));

    // The text gets the rounded percentage, while the fill images take the unrounded fraction from
    // 0 to 1.
    const float progress = viewModel->Progress();
    if (auto* live = percentProgressText.Get()) live->SetText(PercentText(progress));
    for (const auto& fill : progressFillImages)
        if (auto* live = fill.Get()) live->SetFillAmount(progress);

    RefreshPriceButton(*viewModel);
}

// Needs a view-model whose destination is still set. The amount is written even when nothing is
// offered, since the groups around it are then hidden; a price of 50 blood reads "-50".
void MapDestinationPopupView::RefreshPriceButton(const MapDestinationPopupViewModel& viewModel) {
    const bool offered = viewModel.Destination()->IsPurchaseFullInfoAvailable();
    if (auto* live = infoPurchasePriceText.Get())
        live->SetText(Engine::Format("-{0}", BloodDrops(viewModel.Price())));
    SetActive(infoPurchaseGroup, offered);
    SetActive(currencyGroup, offered);
}

void MapDestinationPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // The handlers ask for Target() at the tap and don't capture a view-model, so they serve
    // whichever one is bound by then.
    SubscribeButton(visitButton.Get(), [this] {
        if (auto model = Target()) model->ProcessClickVisit();
    });
    SubscribeButton(infoPurchaseButton.Get(), [this] {
        if (auto model = Target()) model->ProcessClickPurchase();
    });
}

void MapDestinationPopupView::AfterHide() {
    BasePopupView::AfterHide();
    // The hidden view lets go of the destination's picture; the next Draw sets a new one.
    if (auto* live = image.Get()) live->SetSprite(nullptr);
}

}  // namespace Gameplay::Lobby::Map::UI
