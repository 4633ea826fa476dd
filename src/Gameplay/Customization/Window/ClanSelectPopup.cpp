/*
 * Lets the player choose a clan and its entity, holds paid clans back until the product's items
 * are owned, and stores the choice on the server. The choice itself lives in the player's look:
 * Select and SelectEntity write its observables, and the change comes back through OnClanChanged
 * or OnEntityChanged, which renew the cached pair and signal the view. Apply buttons and shop
 * events meet in ApplySelectedClan, so the ownership test and the single running request hold for
 * both.
 */
#include "Gameplay/Customization/Window/ClanSelectPopup.h"

#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/UI/InAppButton.h"

namespace Gameplay::Customization::Window {

ClanSelectPopupViewModel::ClanSelectPopupViewModel(
    std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
    std::shared_ptr<const Shop::Configs::IProductConfig> paidClanProduct,
    std::shared_ptr<IClanSelectEnvironment> environment, Callback nextCallback, Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      CustomizationInfo(std::move(customizationInfo)),
      PaidClanProduct(std::move(paidClanProduct)),
      _environment(std::move(environment)),
      _look(_environment ? _environment->PlayerLook() : nullptr),
      _nextCallback(std::move(nextCallback)) {
    // A null environment also gives a null look, so this one test covers both. _look is read
    // through _environment, which therefore has to be initialized before it.
    if (!_look) throw std::invalid_argument("ClanSelectPopupViewModel without the player's look");
    _clanChanged = _look->ClanIdObservable.OnValueChanged.Subscribe([this](const int&) { OnClanChanged(); });
    _entityChanged =
        _look->EntityIdObservable.OnValueChanged.Subscribe([this](const int&) { OnEntityChanged(); });
    // The subscriptions report later changes only, so the pair for the clan already chosen is
    // filled in here. IsAvailableApply reads that pair, not the look.
    RefreshEntity();
}

ClanSelectPopupViewModel::~ClanSelectPopupViewModel() = default;

// Both handlers capture a raw this, so they must be gone from the look's observables before the
// model is.
void ClanSelectPopupViewModel::Dispose() {
    BasePopupViewModel::Dispose();
    _clanChanged.Unsubscribe();
    _entityChanged.Unsubscribe();
}

void ClanSelectPopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    _nextCallback = nullptr;
}

std::shared_ptr<ClanConfig> ClanSelectPopupViewModel::Selected() const {
    return _look->SelectedClan();
}

// Only writes the id; the cached pair and the view follow through the subscription. A null clan
// keeps the current choice.
void ClanSelectPopupViewModel::Select(std::shared_ptr<ClanConfig> value) {
    if (value) _look->ClanIdObservable.SetValue(value->id);
}

bool ClanSelectPopupViewModel::IsAvailable(const std::shared_ptr<ClanConfig>& value) const {
    return value && value->Available();
}

void ClanSelectPopupViewModel::SelectEntity(const ClanEntityConfig& entity) {
    _look->EntityIdObservable.SetValue(entity.id);
}

void ClanSelectPopupViewModel::RefreshEntity() {
    _selectedClanEntity = {_look->SelectedEntity(), _look->SelectedClan()};
    onSelectEntity.Invoke(_selectedClanEntity);
}

// The pair is renewed before onSelectClan is raised, because the view answers by asking
// IsAvailableApply, which would otherwise still judge the previous clan.
void ClanSelectPopupViewModel::OnClanChanged() {
    RefreshEntity();
    onSelectClan.Invoke(_look->SelectedClan());
    Refresh();
}

void ClanSelectPopupViewModel::OnEntityChanged() {
    RefreshEntity();
    Refresh();
}

// A free clan, or none at all, passes. A paid clan needs both a configured product and its items
// in the player's possession, so without a shop configuration it cannot be applied.
bool ClanSelectPopupViewModel::IsAvailableApply() const {
    const auto& clan = _selectedClanEntity.Clan;
    if (!clan || !clan->PaidClan()) return true;
    if (!PaidClanProduct) return false;
    return _environment->HoldsItems(PaidClanProduct->GetItems());
}

void ClanSelectPopupViewModel::ApplySelectedClan() {
    // Tested here as well as in the view's choice of buttons, because shop events also lead here
    // without a button press.
    if (!IsAvailableApply()) return;
    SelectClan().Forget();
}

Tasks::Task<void> ClanSelectPopupViewModel::SelectClan() {
    // One request at a time: a second press while the server answers does nothing.
    if (_selecting) co_return;
    _selecting = true;
    std::weak_ptr<bool> alive = _alive;
    // Kept in the coroutine's frame, so the overlay can be taken down even if the model is gone
    // when the server answers.
    auto environment = _environment;
    environment->FireClanSelect(_look->ClanId(), _look->EntityId());
    auto loading = environment->ShowLoading(LoadingKey, false);
    bool stored = false;
    try {
        // Named before the co_await: GCC 12 destroys the temporaries of a co_await operand twice.
        auto call = environment->SetClanAndGender();
        co_await std::move(call);
        stored = true;
    } catch (const std::exception& error) {
        // The popup stays open: the player may apply again.
        Engine::Debug::LogError(std::string("ClanSelectPopupViewModel SetClanAndGenderAsync ") +
                                error.what());
    }
    // Comes before the token test, or the overlay would stay up after the popup was dropped during
    // the call.
    environment->HideLoading(loading);
    if (!alive.lock()) co_return;
    // Cleared after a failure too. A refused request thus ends with the overlay down, the popup
    // open and the callbacks intact, ready for another press.
    _selecting = false;
    if (!stored) co_return;
    // Moved out first, since ClearCallbacks sets _nextCallback to null. The local copy is called
    // last, after the final use of a member, because moving on may drop this model.
    auto next = std::move(_nextCallback);
    ClearCallbacks();
    if (auto* view = View()) view->Hide();
    if (next) next();
}

void ClanSelectPopupViewModel::ProcessClickInfo() {
    if (auto clan = Selected()) _environment->ShowClanInfo(std::move(clan));
}

// Follows the clan in the look; without one the list is empty, not null.
std::vector<std::shared_ptr<Equipment::EquipmentData>> ClanSelectPopupViewModel::GetClanEquipment() const {
    const auto clan = Selected();
    return clan ? _environment->ClanStartingEquipment(clan->id)
                : std::vector<std::shared_ptr<Equipment::EquipmentData>>{};
}

void ClanSelectPopupViewModel::ProcessClickEquipment(
    const std::shared_ptr<Equipment::EquipmentData>& equipment) {
    if (equipment) _environment->ShowEquipmentInfo(equipment);
}

void ClanSelectPopupViewModel::OnProductAlreadyBought() {
    const auto& clan = _selectedClanEntity.Clan;
    // A purchase applies the clan by itself only if a paid clan is still selected and its items
    // are held. If the player has switched to a free clan meanwhile, nothing is applied until a
    // button is pressed.
    if (clan && clan->PaidClan() && IsAvailableApply()) ApplySelectedClan();
}

void ClanSelectPopupViewModel::OnConsumeProduct() {
    OnProductAlreadyBought();
}

void ClanSelectPopupView::RefreshButtons() {
    auto model = Target();
    if (!model) return;
    const auto& clanOf = model->SelectedEntity().Clan;
    const bool paid = clanOf && clanOf->PaidClan();
    const bool available = model->IsAvailableApply();
    auto show = [](Engine::Component* part, bool shown) {
        if (part) part->GetGameObject()->SetActive(shown);
    };
    // At most one of the three shows: a free clan gives the plain apply button, a paid clan with
    // its items held the premium one, and a paid clan without them the buy button. No clan counts
    // as free.
    show(applySelectionButton.Get(), !paid);
    show(applyPremiumButton.Get(), paid && available);
    show(buyButton.Get(), paid && !available);
}

void ClanSelectPopupView::Draw(const std::shared_ptr<ClanSelectPopupViewModel>& model) {
    if (!model) return;
    // Each part is optional: an unassigned reference is passed over and the rest is still drawn.
    if (auto* button = buyIapButton.Get()) button->SetProduct(model->PaidClanProduct);
    if (auto* card = productCard.Get()) card->Bind(model->PaidClanProduct);
    if (auto* viewer = characterUIViewer.Get()) viewer->Bind(model->CustomizationInfo);
    if (auto* drawer = clan.Get()) drawer->Bind(model->Selected());
    if (auto* carousel = clanCarousel.Get()) carousel->Bind(model);
    DrawEquipment(*model);
    RefreshButtons();
}

void ClanSelectPopupView::DrawEquipment(const ClanSelectPopupViewModel& model) {
    auto* list = equipmentCollectionDrawer.Get();
    if (!list) return;
    list->Bind(
        std::make_shared<std::vector<std::shared_ptr<Equipment::EquipmentData>>>(model.GetClanEquipment()));
    const auto selected = model.Selected();
    const bool paid = selected && selected->PaidClan();
    // Runs after Bind, so that it reaches the items made for the new list. Items of another type
    // get no click handler.
    for (auto* item : list->Items())
        if (auto* button = dynamic_cast<CustomizationEquipmentButton*>(item))
            button->Init(paid, [this](const std::shared_ptr<Equipment::EquipmentData>& equipment) {
                if (auto m = Target()) m->ProcessClickEquipment(equipment);
            });
}

void CustomizationEquipmentButton::Init(
    bool isPaid, std::function<void(const std::shared_ptr<Equipment::EquipmentData>&)> onClicked) {
    for (const auto& object : paidObjects)
        if (auto* live = object.Get()) live->SetActive(isPaid);
    // DrawEquipment calls this again on each redraw, so the handler is replaced rather than added
    // to the earlier one.
    _onClicked = std::move(onClicked);
}

void CustomizationEquipmentButton::Draw(const std::shared_ptr<Equipment::EquipmentData>& equipment) {
    if (auto* card = _equipmentCardDrawer.Get()) card->Bind(equipment);
}

// Paired with OnDisable: both pass the same _click member, so the listener added here is the one
// taken off there and repeated enabling does not stack listeners.
void CustomizationEquipmentButton::OnEnable() {
    UIDrawer::OnEnable();
    if (auto* button = _button.Get()) button->OnClick().AddListener(_click);
}

void CustomizationEquipmentButton::OnDisable() {
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(_click);
    UIDrawer::OnDisable();
}

// Both signals lead here, and a clan change raises both, so it runs twice for one change. Nothing
// added here may count on running once.
void ClanSelectPopupView::OnSelectionChanged() {
    if (auto* viewer = characterUIViewer.Get()) viewer->ResetCamera();
    // Another clan starts with other equipment.
    if (auto model = Target()) DrawEquipment(*model);
    RefreshButtons();
}

void ClanSelectPopupView::Subscribe(const std::shared_ptr<ClanSelectPopupViewModel>& model) {
    BasePopupView::Subscribe(model);
    if (!model) return;
    _clan =
        model->onSelectClan.Subscribe([this](const std::shared_ptr<ClanConfig>&) { OnSelectionChanged(); });
    _entity = model->onSelectEntity.Subscribe([this](const ClanEntityData&) { OnSelectionChanged(); });
}

void ClanSelectPopupView::Unsubscribe(const std::shared_ptr<ClanSelectPopupViewModel>& model) {
    _clan.Unsubscribe();
    _entity.Unsubscribe();
    BasePopupView::Unsubscribe(model);
}

void ClanSelectPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    auto model = Target();
    if (!model) return;
    // The target is looked up at each press instead of being captured, so a button neither keeps
    // an old model alive nor acts on one that has been replaced.
    auto live = [this] { return Target(); };
    SubscribeButton(infoButton.Get(), [live] {
        if (auto m = live()) m->ProcessClickInfo();
    });
    // Both apply buttons do the same thing; they differ only in when RefreshButtons shows them.
    for (auto* apply : {applySelectionButton.Get(), applyPremiumButton.Get()})
        SubscribeButton(apply, [live] {
            if (auto m = live()) m->ApplySelectedClan();
        });
    _consumed = model->Environment()->OnConsumeProduct().Subscribe(
        [this](const std::shared_ptr<const Shop::Configs::IProductConfig>& product) {
            Engine::Debug::Log("InAppPurchasePopupView ClanSelectPopupView OnConsumeProduct");
            auto m = Target();
            // The event may concern another product, so it is matched against this popup's own.
            // The comparison is by pointer: an equal configuration held in a different object does
            // not match.
            if (!product || !m || !m->PaidClanProduct || product != m->PaidClanProduct) return;
            RefreshButtons();
            m->OnConsumeProduct();
        });
    _alreadyBought = model->Environment()->OnProductAlreadyBought().Subscribe(
        [this](const std::shared_ptr<const Engine::StoreProduct>& product) {
            Engine::Debug::Log("InAppPurchasePopupView ClanSelectPopupView OnProductAlreadyBought");
            auto m = Target();
            // This event carries the store's product, so it is compared with the one inside the
            // configuration. The null test matters, since an empty event would otherwise match a
            // configuration whose Product is null.
            if (!product || !m || !m->PaidClanProduct || product != m->PaidClanProduct->Product()) return;
            // The buttons are renewed even when nothing gets applied, so a purchase made while a
            // paid clan is selected turns the buy button into the premium one once the items are
            // held.
            RefreshButtons();
            m->OnProductAlreadyBought();
        });
}

// Drops the two shop subscriptions, whose handlers capture this view and would otherwise keep
// answering purchases after it stops listening.
void ClanSelectPopupView::OnUnsubscribe() {
    _consumed.Unsubscribe();
    _alreadyBought.Unsubscribe();
    BasePopupView::OnUnsubscribe();
}

void ClanSelectPopupView::OnHide() {
    BasePopupView::OnHide();
    if (auto* viewer = characterUIViewer.Get()) viewer->Clean();
}

}  // namespace Gameplay::Customization::Window
