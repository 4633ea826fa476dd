/*
 * Runs the equipment screens built around EquipmentCardDrawer: the category popup, the info popup,
 * the searchable list and the slots that open the category popup. In the category and info popups
 * the view binds its drawers to the view model, then initializes the cards with handlers that lead
 * back through the view model to IEquipmentManager. Slots watch the manager and their category's
 * unlock from OnEnable to OnDisable and redraw on either. Scrolling to the selected category and
 * the worn piece waits one frame in PendingSnap, where a newer request, a hide or the owner's
 * destruction can cancel it.
 */
#include "Gameplay/Equipment/UI/EquipmentPopups.h"

#include <exception>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/Debug.h"
#include "Engine/Transform.h"
#include "Gameplay/Battle/Skills/SkillsUtils.h"
#include "Gameplay/Equipment/EquipmentCategoryData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/View/AssetSprite.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Progression/UnlockConditions.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/InfoTooltipPopup.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Equipment::UI {

namespace {

void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

// Looks a category up by id, passing over null entries; the first match wins. An unknown id falls
// back to the first entry, and an empty list gives null, so callers must be ready for no category.
CategoryConfigPtr FindCategory(const std::vector<CategoryConfigPtr>& categories, const std::string& id) {
    for (const auto& category : categories)
        if (category && category->Id == id) return category;
    return categories.empty() ? nullptr : categories.front();
}

}  // namespace

// The owner argument is the name of the drawing type at the calls made here; iconId names the
// picture.
std::shared_ptr<Engine::Sprite> EquipmentIconSprite(const std::string& owner, const std::string& iconId) {
    return Items::View::AssetSprite(owner, iconId);
}

// Moves the content so that the item lands where the content's own position was, measured in the
// scroll area's local space. With the content at x 50 and the item at x 350, the new anchored x is
// 50 - 350 = -300. The other axis is set to 0, not kept.
void SnapContentTo(Engine::ScrollRect& scroll, Engine::RectTransform& content, Engine::Transform& item,
                   bool horizontal) {
    auto* area = scroll.GetTransform();
    // Both points go through the same inverse transform, so their difference is free of the area's
    // own position and scale.
    const auto contentLocal = area->InverseTransformPoint(content.Position());
    const auto itemLocal = area->InverseTransformPoint(item.Position());
    content.SetAnchoredPosition(horizontal ? Engine::Vector2{contentLocal.x - itemLocal.x, 0.0f}
                                           : Engine::Vector2{0.0f, contentLocal.y - itemLocal.y});
}

// Cancels the current source before letting go of it; a Run still waiting holds its own token and
// sees the cancellation.
void PendingSnap::Stop() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource = nullptr;
}

// Waits a frame and then calls snap, unless cancelled meanwhile. The function is taken by value,
// so it lives in the coroutine across the wait, and the code after the wait uses only the local
// token and snap, not this object.
Tasks::Task<void> PendingSnap::Run(Engine::Component& owner, std::function<void()> snap) {
    // Ends an earlier request first, so when two come within one frame only the later one snaps.
    Stop();
    // Linked to the owner's destroy token, so either Stop or the owner's destruction cancels the
    // wait.
    auto source = std::make_shared<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(owner.DestroyCancellationToken()));
    _cancellationTokenSource = source;
    const auto token = source->Token();
    try {
        co_await Tasks::NextFrame(token);
    } catch (const Tasks::OperationCanceledException&) {
        co_return;
    }
    // The owner may be gone with the token: nothing of it is read before the check.
    if (!token.IsCancellationRequested() && snap) snap();
}

// Calls onChanged when the category's unlock state changes, for as long as the caller keeps the
// returned token. The handler holds only a weak pointer to it, so dropping the token is what ends
// the watch.
std::shared_ptr<void> WatchCategoryUnlock(EquipmentCategoryData& category, std::function<void()> onChanged) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> alive = token;
    auto& conditions = category.UnlockConditions();
    try {
        // Reading the handler first subscribes the conditions to their sources.
        auto previous = conditions.OnStateChanged();
        conditions.SetOnStateChanged(
            [previous = std::move(previous), alive, onChanged = std::move(onChanged)] {
                // The handler that was there before runs first, and still runs after this watch
                // has ended, so putting a new handler in its place does not cut off the earlier
                // listener.
                if (previous) previous();
                if (!alive.expired() && onChanged) onChanged();
            });
    } catch (const std::exception& error) {
        // Without the session's progress sources the slot still draws, only not on an unlock.
        Engine::Debug::LogWarning("Equipment category " + category.Id() +
                                  " unlock not watched: " + error.what());
    }
    // Returned after a failure too, so the caller stores and drops it in the same way in both
    // cases.
    return token;
}

void ShowSlotTooltip(const Engine::Vector3& point, const std::string& key) {
    using ::UI::UIElements::Popups::InfoTooltipPopupView;
    using ::UI::UIElements::Popups::InfoTooltipPopupViewModel;
    Core::App::RequireUIManager()->ViewShow<InfoTooltipPopupView, InfoTooltipPopupViewModel>(
        "InfoTooltipPopupView",
        std::make_shared<InfoTooltipPopupViewModel>(point, key, Utils::TimeSpan::zero()));
}

// ---- equipment popup ----

EquipmentPopupViewModel::EquipmentPopupViewModel(const std::string& category,
                                                 std::shared_ptr<IEquipmentManager> equipmentManager)
    : BasePopupViewModel(nullptr),
      EquipmentCategories(equipmentManager->Categories()),
      Equipments(equipmentManager->EquipmentInventory()),
      _equipmentManager(std::move(equipmentManager)) {
    // Going through Select lets the first choice follow the same path as a later tab press; it can
    // be null when there are no categories.
    Select(FindCategory(EquipmentCategories, category));
}

// Compares pointers, so choosing the current category again raises no event and no refresh. The
// field is set before the event so that listeners reading the selection already find the new one.
void EquipmentPopupViewModel::Select(CategoryConfigPtr value) {
    if (value == _selected) return;
    _selected = value;
    OnSelectEvent.Invoke(value);
    Refresh();
}

// Matches a piece's static Slot against the selected category's Id and keeps the order of
// Equipments. No selection gives an empty list.
std::vector<EquipmentPtr> EquipmentPopupViewModel::SelectedCategoryEquipments() const {
    std::vector<EquipmentPtr> found;
    if (!_selected) return found;
    for (const auto& equipment : Equipments)
        if (equipment && equipment->Static().Slot == _selected->Id) found.push_back(equipment);
    return found;
}

// Acts as a toggle: a worn piece is asked to come off, any other to be put on. The change is not
// awaited; the popup hears of it through OnEquipmentUpdated.
void EquipmentPopupViewModel::ProcessUseClicked(const EquipmentPtr& equipmentData) {
    if (equipmentData)
        _equipmentManager->ChangeEquipmentStatus(equipmentData, !equipmentData->IsActive.Value()).Forget();
}

void EquipmentPopupViewModel::ProcessUpgradeClicked(const EquipmentPtr& equipmentData) {
    _equipmentManager->TryOpenEquipmentUpgradePopup(equipmentData);
}

void EquipmentCategoryClientConfigDrawer::Draw(const CategoryConfigPtr& target) {
    if (auto* icon = iconDrawer.Get())
        icon->Bind(target ? EquipmentIconSprite("EquipmentCategoryClientConfigDrawer", target->Icon)
                          : nullptr);
}

void EquipmentCategoryDataDrawer::Draw(const std::shared_ptr<EquipmentCategoryData>& target) {
    if (auto* icon = iconDrawer.Get())
        icon->Bind(target ? EquipmentIconSprite("EquipmentCategoryDataDrawer", target->Config().Icon)
                          : nullptr);
}

void EquipmentPopupView::Draw(const std::shared_ptr<EquipmentPopupViewModel>& viewModel) {
    if (!viewModel) return;
    using Tab = Core::UI::Selector::UISelectorModel<CategoryConfig,
                                                    Core::UI::Selector::ISelectController<CategoryConfig>>;
    // Each tab gets its category together with the view model, which serves as the select
    // controller for all of them.
    if (auto* tabs = draftCategoriesDrawer.Get()) {
        auto models = std::make_shared<std::vector<std::shared_ptr<Tab>>>();
        for (const auto& category : viewModel->EquipmentCategories)
            models->push_back(std::make_shared<Tab>(category, viewModel));
        tabs->Bind(models);
    }
    // With nothing selected the title keeps its former term.
    if (auto* title = titleText.Get(); title && viewModel->Selected())
        title->SetTerm(viewModel->Selected()->Title);
    DrawCategoriesCards();
}

void EquipmentPopupView::DrawCategoriesCards() {
    auto viewModel = Target();
    auto* cards = draftCardsCollectionDrawer.Get();
    if (!viewModel || cards == nullptr) return;
    // Bind must come before the loop, because Items is read for the cards that show the new list,
    // and Initialize belongs after a card's Bind. The two false flags are the developer ones; the
    // last argument makes the cards interactable.
    cards->Bind(std::make_shared<std::vector<EquipmentPtr>>(viewModel->SelectedCategoryEquipments()));
    for (auto* item : cards->Items())
        if (auto* card = dynamic_cast<EquipmentCardDrawer*>(item))
            card->Initialize([this](const EquipmentPtr& equipment) { OnUseClicked(equipment); },
                             [this](const EquipmentPtr& equipment) { OnUpgradeClicked(equipment); }, false,
                             false, true);
}

void EquipmentPopupView::OnUseClicked(const EquipmentPtr& equipment) {
    if (auto viewModel = Target()) viewModel->ProcessUseClicked(equipment);
}

void EquipmentPopupView::OnUpgradeClicked(const EquipmentPtr& equipment) {
    if (auto viewModel = Target()) viewModel->ProcessUpgradeClicked(equipment);
}

void EquipmentPopupView::OnShow() {
    BasePopupView::OnShow();
    SnapToSelected().Forget();
}

void EquipmentPopupView::OnHide() {
    // A snap still waiting is cancelled first, so it cannot move the content of a popup that is
    // already hidden.
    StopSnapToSelected();
    BasePopupView::OnHide();
}

void EquipmentPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto viewModel = Target())
        _equipmentUpdated =
            viewModel->EquipmentManager()->OnEquipmentUpdated.Subscribe([this] { OnEquipmentUpdated(); });
}

void EquipmentPopupView::OnUnsubscribe() {
    _equipmentUpdated.Unsubscribe();
    BasePopupView::OnUnsubscribe();
}

void EquipmentPopupView::StopSnapToSelected() {
    _cancellationTokenSource.Stop();
}

Tasks::Task<void> EquipmentPopupView::SnapToSelected() {
    return _cancellationTokenSource.Run(*this, [this] {
        // The target is checked when the snap runs, not when it is asked for, since it may have
        // been unbound during the frame between.
        if (!Target()) return;
        SnapToSelectedCategory();
        SnapToSelectedEquipment();
    });
}

// Finds the tab of the selected category and scrolls to it vertically. A missing selection or tab
// is logged and leaves the scroll position alone.
void EquipmentPopupView::SnapToSelectedCategory() {
    auto viewModel = Target();
    const auto selected = viewModel ? viewModel->Selected() : nullptr;
    if (!selected) {
        Engine::Debug::LogError("Failed to find selected category");
        return;
    }
    using Tab = EquipmentCategoryUISelector;
    Engine::Transform* found = nullptr;
    // The comparison is by pointer and works because the tabs were built from the same
    // EquipmentCategories entries that the selection comes from.
    if (auto* tabs = draftCategoriesDrawer.Get())
        for (auto* item : tabs->Items())
            if (auto* tab = dynamic_cast<Tab*>(item);
                tab && tab->Target() && tab->Target()->target == selected) {
                found = tab->GetTransform();
                break;
            }
    if (found == nullptr) {
        Engine::Debug::LogError("Failed to find drawer for category " + selected->Id + ". Can't snap!");
        return;
    }
    auto* scroll = categoriesScrollRect.Get();
    auto* content = categoriesContent.Get();
    if (scroll && content) SnapContentTo(*scroll, *content, *found, false);
}

// Scrolls horizontally to the first worn piece among the cards on show, which are those of the
// selected category. If none is worn, the content goes back to its zero position so that an
// earlier offset does not remain.
void EquipmentPopupView::SnapToSelectedEquipment() {
    auto* scroll = equipmentScrollRect.Get();
    auto* content = equipmentContent.Get();
    if (!scroll || !content) return;
    if (auto* cards = draftCardsCollectionDrawer.Get())
        for (auto* item : cards->Items())
            if (auto* card = dynamic_cast<EquipmentCardDrawer*>(item);
                card && card->Target() && card->Target()->IsActive.Value()) {
                SnapContentTo(*scroll, *content, *card->GetTransform(), true);
                return;
            }
    content->SetAnchoredPosition({0.0f, 0.0f});
}

// The id is default built, so FindCategory opens the popup on the first category unless one
// carries that same id.
std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> DefaultEquipmentPopupViewModelProvider::ViewModel() {
    return std::make_shared<EquipmentPopupViewModel>(std::string(), _equipmentManager);
}

// ---- info popup ----

EquipmentInfoPopupViewModel::EquipmentInfoPopupViewModel(EquipmentPtr equipmentData, bool interactable,
                                                         std::shared_ptr<IEquipmentManager> equipmentManager)
    : BasePopupViewModel(nullptr),
      EquipmentData(std::move(equipmentData)),
      Interactable(interactable),
      _equipmentManager(std::move(equipmentManager)) {}

void EquipmentInfoPopupViewModel::ProcessClickUpgrade(const EquipmentPtr& equipment) {
    if (_equipmentManager) _equipmentManager->TryOpenEquipmentUpgradePopup(equipment);
}

void EquipmentInfoPopupView::Draw(const std::shared_ptr<EquipmentInfoPopupViewModel>& viewModel) {
    if (!viewModel || !viewModel->EquipmentData) return;
    const auto& equipment = *viewModel->EquipmentData;
    const auto skill = equipment.EquipmentSkill();
    // The whole group is hidden for a piece without a skill, so the drawer and text inside it can
    // be left unfilled.
    if (auto* group = skillGroup.Get()) group->SetActive(skill != nullptr);
    if (skill) {
        if (auto* drawer = skillDataDrawer.Get()) drawer->Bind(skill);
        if (auto* text = technicalInfoLocalization.Get())
            text->SetText(Battle::Skills::SkillsUtils::GetSkillTranslatedFormattedDescription(*skill, true));
    }
    if (auto* name = nameLocalization.Get()) name->SetTerm(equipment.Config().Name);
    if (auto* narrative = narrativeLocalizations.Get())
        narrative->SetTerm(equipment.Config().NarrativeDescription);
    if (auto* category = categoryDrawer.Get())
        category->Bind(equipment.Category() ? EquipmentIconSprite("EquipmentInfoPopupView",
                                                                  equipment.Category()->Config().Icon)
                                            : nullptr);
    // Bind comes first, then Initialize. The use handler is empty, and the card tests for that, so
    // a use press does nothing here; upgrading depends on the view model's Interactable.
    if (auto* card = equipmentCardDrawer.Get()) {
        card->Bind(viewModel->EquipmentData);
        card->Initialize(
            nullptr, [this](const EquipmentPtr& piece) { OnUpgradeClicked(piece); }, false, false,
            viewModel->Interactable);
    }
}

void EquipmentInfoPopupView::OnUpgradeClicked(const EquipmentPtr& equipment) {
    if (auto viewModel = Target()) viewModel->ProcessClickUpgrade(equipment);
}

void EquipmentInfoPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // An upgrade made while the popup is open redraws all of it, including the skill description.
    if (auto viewModel = Target(); viewModel && viewModel->EquipmentData)
        _levelChanged = viewModel->EquipmentData->Level.OnValueChanged.Subscribe(
            [this](const std::int32_t&) { Redraw(); });
}

void EquipmentInfoPopupView::OnUnsubscribe() {
    // Own subscriptions end before the base class unsubscribes, the reverse of the order in
    // OnSubscribe.
    _levelChanged.Unsubscribe();
    BasePopupView::OnUnsubscribe();
}

// ---- database popup ----

EquipmentDatabasePopupViewModel::EquipmentDatabasePopupViewModel(std::vector<EquipmentPtr> equipments)
    : BasePopupViewModel(nullptr), Equipments(std::move(equipments)) {}

// Keeps the pieces whose StaticId contains the text, with case counting: "ring" finds "fire_ring"
// but not "Ring_1". An empty text returns the list unchanged, while a search also leaves out null
// entries.
std::vector<EquipmentPtr> EquipmentDatabasePopupViewModel::Filter(const std::string& text) const {
    if (text.empty()) return Equipments;
    std::vector<EquipmentPtr> found;
    for (const auto& equipment : Equipments)
        if (equipment && equipment->StaticId().find(text) != std::string::npos) found.push_back(equipment);
    return found;
}

void EquipmentDatabasePopupView::OnInputValueChanged(const std::string& inputValue) {
    auto viewModel = Target();
    auto* list = equipmentsDrawer.Get();
    if (!viewModel || list == nullptr) return;
    // The old cards are cleared before the filtered list is bound, and the cards are then
    // initialized anew, since each change of the text can bring a different set.
    list->Clear();
    list->Bind(std::make_shared<std::vector<EquipmentPtr>>(viewModel->Filter(inputValue)));
    for (auto* item : list->Items())
        if (auto* card = dynamic_cast<EquipmentCardDrawer*>(item))
            card->Initialize([this](const EquipmentPtr& equipment) { OnEquipmentUseClicked(equipment); },
                             nullptr, false, false, false);
}

void EquipmentDatabasePopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* input = inputField.Get()) input->OnValueChanged().AddListener(_inputChanged);
}

void EquipmentDatabasePopupView::OnUnsubscribe() {
    if (auto* input = inputField.Get()) input->OnValueChanged().RemoveListener(_inputChanged);
    BasePopupView::OnUnsubscribe();
}

// ---- slot ----

void CategorySlot::StartWatching(IEquipmentManager& equipmentManager, std::function<void()> onUnlock,
                                 std::function<void()> onClick) {
    // The category may be missing; then there is no unlock watch and no icon is loaded, but the
    // button still gets its click action.
    _category = equipmentManager.GetEquipmentCategory(equipmentCategory);
    if (_category) {
        _unlockWatch = WatchCategoryUnlock(*_category, std::move(onUnlock));
        _categoryIcon = EquipmentIconSprite("CategorySlot", _category->Config().Icon);
    }
    // StopWatching removes the listener through this same member, so a running watch has to be
    // stopped before _click is replaced.
    _click = Engine::Action<>(std::move(onClick));
    if (auto* live = button.Get()) live->OnClick().AddListener(_click);
}

void CategorySlot::StopWatching() {
    // This was the only strong reference to the watch token, so from here on an unlock no longer
    // calls the slot.
    _unlockWatch = nullptr;
    if (auto* live = button.Get()) live->OnClick().RemoveListener(_click);
}

// Chooses between three looks: locked gives lockedColor and the category icon, available but empty
// gives availableColor and the category icon, available and worn gives equippedColor and the
// piece's icon. A locked slot ignores worn. The lock objects are switched even when there is no
// icon image.
void CategorySlot::DrawLook(bool available, const std::shared_ptr<Engine::Sprite>& wornIcon, bool worn) {
    SetAllActive(lockObjects, !available);
    auto* icon = iconImage.Get();
    if (icon == nullptr) return;
    icon->SetColor(available ? availableColor : lockedColor);
    icon->SetSprite(_categoryIcon);
    if (available && worn) {
        icon->SetColor(equippedColor);
        icon->SetSprite(wornIcon);
    }
}

void CategorySlot::ShowInfo(const std::string& key) {
    ShowSlotTooltip(GetTransform()->Position(), key);
}

void EquipmentSlot::OnEnable() {
    _equipmentManager = GameplayFlow::TryGameplayService<IEquipmentManager>();
    if (!_equipmentManager) return;
    _equipmentUpdated = _equipmentManager->OnEquipmentUpdated.Subscribe([this] { Redraw(); });
    StartWatching(
        *_equipmentManager, [this] { Redraw(); }, [this] { OnSlotClicked(); });
    // Drawn last, because StartWatching has to load the category icon that DrawLook shows for an
    // empty or locked slot.
    Redraw();
}

void EquipmentSlot::OnDisable() {
    _equipmentUpdated.Unsubscribe();
    StopWatching();
}

void EquipmentSlot::Redraw() {
    if (!_equipmentManager) return;
    const bool available = _equipmentManager->IsAvailableEquipment(equipmentCategory);
    // The worn piece is asked for only when the category is available; otherwise the slot draws as
    // locked with no piece.
    const auto active = available ? _equipmentManager->ActiveEquipmentByCategory(equipmentCategory) : nullptr;
    DrawLook(available, active ? EquipmentIconSprite("EquipmentSlot", active->Icon()) : nullptr,
             active != nullptr);
}

// The checks run from the most basic one on: a locked category shows lockedKey, an open one
// without pieces shows notFoundKey, and only a category with something to choose opens the popup.
// The state is asked anew on each press instead of being taken from the last draw.
void EquipmentSlot::OnSlotClicked() {
    if (!_equipmentManager) return;
    if (!_equipmentManager->IsAvailableEquipment(equipmentCategory))
        ShowInfo(lockedKey);
    else if (!_equipmentManager->HasEquipmentForCategory(equipmentCategory))
        ShowInfo(notFoundKey);
    else
        _equipmentManager->OpenEquipmentPopupView(equipmentCategory).Forget();
}

}  // namespace Gameplay::Equipment::UI
