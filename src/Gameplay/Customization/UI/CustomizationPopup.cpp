/*
 * Drives the customization popup from the bound look to the screen. The view-model groups the
 * look's entity customizations into sorted sub-categories, remembers which were visited and totals
 * the prices. The views and drawers subscribe to it and redraw from its events. A change of the
 * look recomputes the price first, then reaches the views, which refresh the price labels and
 * open, keep or hide the colour and body-type pickers. The confirm action walks through the
 * unvisited sub-categories before it finishes. Entity pointers handed around here belong to the
 * look, so whoever keeps one must keep the look alive too.
 */
#include "Gameplay/Customization/UI/CustomizationPopup.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Sprite.h"
#include "Gameplay/Customization/Drawers/ClothesCarouselDrawers.h"
#include "Gameplay/Customization/Drawers/EntityCustomizationInfoCollectionDrawer.h"
#include "Gameplay/Customization/EntityCustomization.h"

namespace Gameplay::Customization::UI {

namespace {

using Core::UI::Drawers::DrawerTarget;
using SubCategoryController = Core::UI::Selector::ISelectController<CustomizationSubCategory>;

// The item id whose count DrawPrice shows; other items in a price do not reach the label.
constexpr const char* BloodDrop = "currency_blooddrop";

// Sub-categories are assets: the same id is the same sub-category, whichever load gave it.
bool Same(const std::shared_ptr<CustomizationSubCategory>& a,
          const std::shared_ptr<CustomizationSubCategory>& b) {
    // Two nulls are not the same sub-category, so a lookup with null matches nothing.
    return a && b && (a == b || a->Name() == b->Name());
}

}  // namespace

// ---- an entity customization and its cards ----

std::shared_ptr<Modifiers::ICustomizationModifier> EntityCustomizationInfoDrawer::Selected() const {
    // The selection lives in the bound customization, not in the drawer; with nothing bound it is
    // null.
    const auto target = Target();
    return target ? target->SelectedModifier() : nullptr;
}

// Ignores null or unavailable modifiers and does not raise _onSelect itself: the cards hear of the
// new selection through the OnModifierChanged subscription, the same way as for a change made
// elsewhere.
void EntityCustomizationInfoDrawer::Select(std::shared_ptr<Modifiers::ICustomizationModifier> value) {
    if (const auto target = Target(); target && IsAvailable(value)) target->Select(std::move(value));
}

bool EntityCustomizationInfoDrawer::IsAvailable(
    const std::shared_ptr<Modifiers::ICustomizationModifier>& value) const {
    return value && value->Available();
}

void EntityCustomizationInfoDrawer::OnBind(const std::shared_ptr<EntityCustomizationInfo>& customization) {
    for (const auto& listener : customizationListeners)
        if (auto* live = listener.Get()) live->Bind(customization);
}

// The view-model is held weakly and may not be set yet when a customization is bound. In that case
// only the modifier subscription is made, and Init subscribes again once it has the view-model.
void EntityCustomizationInfoDrawer::Subscribe(const std::shared_ptr<EntityCustomizationInfo>& customization) {
    if (const auto viewModel = _viewModel.lock()) {
        _subCategory = viewModel->OnSelect().Subscribe(
            [this](const std::shared_ptr<CustomizationSubCategory>&) { ShowSubCategoryName(); });
        // A sub-category may have been selected before this subscription, and that event will not
        // come again, so the name is filled in at once.
        ShowSubCategoryName();
    }
    if (customization)
        _modifierChanged = customization->OnModifierChanged.Subscribe(
            [this](const CustomizationChangeData&) { _onSelect.Invoke(Selected()); });
}

void EntityCustomizationInfoDrawer::Unsubscribe(const std::shared_ptr<EntityCustomizationInfo>&) {
    _subCategory.Unsubscribe();
    _modifierChanged.Unsubscribe();
}

void EntityCustomizationInfoDrawer::ShowSubCategoryName() {
    const auto viewModel = _viewModel.lock();
    // Reads the selection back from the view-model instead of using the event's argument, so the
    // event and the first fill share one path. Without a view-model or a selection the term
    // becomes empty.
    const auto current = viewModel ? viewModel->Selected() : nullptr;
    if (auto* text = nameText.Get()) text->SetTerm(current ? current->Name() : std::string());
}

void EntityCustomizationInfoDrawer::Draw(const std::shared_ptr<EntityCustomizationInfo>& customization) {
    if (auto* drawer = icon.Get()) {
        // A missing customization and one without an icon name end the same way: null is bound,
        // which keeps the icon of the previous customization from staying on.
        const std::string name = customization ? customization->Customization().icon : std::string();
        drawer->Bind(name.empty()
                         ? nullptr
                         : std::make_shared<Engine::Sprite>(name, Engine::Rect{}, Engine::Vector2{}));
    }
    auto* list = modifiers.Get();
    if (!list) return;
    if (!customization) {
        // Without this the cards of the previously bound customization would stay and still call
        // this drawer.
        list->Clear();
        return;
    }
    const auto viewModel = _viewModel.lock();
    Drawers::CustomizationPriceContext context;
    // Without a view-model the context keeps its defaults and the cards show no prices, even when
    // _isPriceVisible is set.
    if (viewModel) {
        context.isRecustomize = viewModel->IsRecustomize();
        context.statics = viewModel->Environment() ? viewModel->Environment()->Statics() : nullptr;
    }
    // The cards made from here on get the values as the collection places them.
    list->Init(context, customization.get(), viewModel && _isPriceVisible);
    // This drawer lives as long as its cards (they are its children): they hold it without owning it.
    const std::shared_ptr<Drawers::ModifierController> controller(std::shared_ptr<void>(), this);
    // Null and hidden modifiers get no card, so a card's position in the list is not the
    // modifier's index in the customization.
    auto entries = std::make_shared<std::vector<std::shared_ptr<Drawers::ModifierSelectorModel>>>();
    for (const auto& modifier : customization->Customization().Modifiers())
        if (modifier && !modifier->Hidden())
            entries->push_back(std::make_shared<Drawers::ModifierSelectorModel>(modifier, controller));
    list->Bind(entries);
}

void EntityCustomizationInfoDrawer::Init(const std::shared_ptr<CustomizationPopupViewModel>& viewModel,
                                         bool isPriceVisible) {
    // Stored before anything below, because Subscribe and Draw both lock this pointer to reach the
    // view-model.
    _viewModel = viewModel;
    _isPriceVisible = isPriceVisible;
    for (const auto& listener : customizationListeners)
        if (auto* live = listener.Get()) live->Init(viewModel, isPriceVisible);
    // Needed when a customization is already bound, as its subscriptions and cards were made with
    // the earlier view-model. With nothing bound the values are just kept for the next bind.
    if (const auto target = Target()) {
        // The view-model's sub-category events follow the new popup.
        Unsubscribe(target);
        Subscribe(target);
        Redraw();
    }
}

void CustomizationSubCategoryDrawer::Draw(const std::shared_ptr<CustomizationSubCategory>& subCategory) {
    if (auto* text = nameText.Get()) text->SetTerm(subCategory ? subCategory->Name() : std::string());
    const std::string name = subCategory ? subCategory->Icon() : std::string();
    const auto sprite =
        name.empty() ? nullptr : std::make_shared<Engine::Sprite>(name, Engine::Rect{}, Engine::Vector2{});
    // Both states share one sprite object; either drawer may be absent.
    for (auto* drawer : {icon.Get(), iconActive.Get()})
        if (drawer) drawer->Bind(sprite);
}

// Switches the two groups of objects against each other. A count of 0 turns freeState on and
// paidState off; a count of 30 does the reverse and puts 30 into PriceFormat.
void CustomizationSubCategoryDrawer::DrawPrice(const std::vector<Items::InventoryItemPair>& price) {
    const auto count = Items::InventoryItemPairArrayExtensions::TotalCount(price, BloodDrop);
    if (auto* text = priceText.Get()) text->SetText(Engine::Format(PriceFormat, count));
    for (const auto& object : freeState)
        if (auto* live = object.Get()) live->SetActive(count < 1);
    for (const auto& object : paidState)
        if (auto* live = object.Get()) live->SetActive(count > 0);
}

// ---- view-model ----

CustomizationPopupViewModel::CustomizationPopupViewModel(
    std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
    std::shared_ptr<CustomizationCategory> category, bool confirmTransition, Callback nextCallback,
    Callback finishCallback, Callback closeCallback, bool isRecustomize,
    std::shared_ptr<ICustomizationScreensEnvironment> environment)
    : BasePopupViewModel(std::move(closeCallback)),
      _customizationInfo(std::dynamic_pointer_cast<CustomizationInfo>(customizationInfo)),
      _category(std::move(category)),
      _environment(std::move(environment)),
      _confirmTransition(confirmTransition),
      _isRecustomize(isRecustomize),
      _nextCallback(std::move(nextCallback)),
      _finishCallback(std::move(finishCallback)) {
    // The cast in the initializer list gives null both for a missing look and for another
    // implementation of the interface, so this check rejects the two cases alike.
    if (!_customizationInfo) throw std::invalid_argument("CustomizationPopupViewModel: the look is required");
    if (!_category) throw std::invalid_argument("CustomizationPopupViewModel: the category is required");
    // Several entity customizations can point to one sub-category, so each is kept once by Same.
    // Those of another category, or with no available customization, are left out.
    for (const auto& entity : _customizationInfo->Customizations()) {
        auto sub = entity->Customization().SubCategory();
        if (!sub || sub->CategoryId() != _category->Name() || !IsAvailable(sub)) continue;
        if (std::none_of(_subCategories.begin(), _subCategories.end(),
                         [&](const auto& held) { return Same(held, sub); }))
            _subCategories.push_back(std::move(sub));
    }
    // The order fixes what an index, next and previous mean, so it must be settled before Select
    // below stores an index.
    std::stable_sort(_subCategories.begin(), _subCategories.end(),
                     [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
    const auto first = std::find_if(_subCategories.begin(), _subCategories.end(),
                                    [this](const auto& sub) { return IsAvailable(sub); });
    // The first selection happens here, before any view can subscribe; views therefore read the
    // current sub-category when they draw. With no available sub-category nothing is selected.
    if (first != _subCategories.end()) Select(*first);
    _lookChanged = _customizationInfo->CustomizationChanged.Subscribe(
        [this](const CustomizationChangeData& change) { OnLookChanged(change); });
    // Sets the starting total over the whole look, since OnLookChanged updates it only on later
    // changes.
    _price = CalculateSelectedModifiersPrice(nullptr);
}

CustomizationPopupViewModel::~CustomizationPopupViewModel() = default;

// Compares by Same, so a sub-category loaded again under the same name still counts as visited.
bool CustomizationPopupViewModel::Visited(
    const std::shared_ptr<CustomizationSubCategory>& subCategory) const {
    return std::any_of(_visited.begin(), _visited.end(),
                       [&](const auto& held) { return Same(held, subCategory); });
}

// The pointers are borrowed from the look and stay usable only as long as it keeps those entities.
// Null gives an empty list.
std::vector<EntityCustomizationInfo*> CustomizationPopupViewModel::SubCategoryCustomizations(
    const std::shared_ptr<CustomizationSubCategory>& subCategory) const {
    std::vector<EntityCustomizationInfo*> found;
    if (!subCategory) return found;
    for (const auto& entity : _customizationInfo->Customizations())
        if (Same(entity->Customization().SubCategory(), subCategory)) found.push_back(entity.get());
    return found;
}

// One available customization is enough: with two in the sub-category and one of them unavailable,
// it can still be selected.
bool CustomizationPopupViewModel::IsAvailable(const std::shared_ptr<CustomizationSubCategory>& value) const {
    if (!value) return false;
    const auto customizations = SubCategoryCustomizations(value);
    return std::any_of(customizations.begin(), customizations.end(),
                       [](const auto* entity) { return entity->Customization().Available(); });
}

// The only place that marks a sub-category visited. An unavailable value leaves the selection, the
// visits and the listeners untouched.
void CustomizationPopupViewModel::Select(std::shared_ptr<CustomizationSubCategory> value) {
    if (!IsAvailable(value)) return;
    if (!Visited(value)) _visited.push_back(value);
    _current = value;
    const auto at = std::find_if(_subCategories.begin(), _subCategories.end(),
                                 [&](const auto& held) { return Same(held, value); });
    // The index is -1 for an available sub-category that is not in the list, for example one of
    // another category.
    _currentIndex = at == _subCategories.end() ? -1 : static_cast<int>(at - _subCategories.begin());
    // Current and index are both set before the events go out, because listeners ask the
    // view-model back for its selection instead of relying on the argument.
    _onSelect.Invoke(_current);
    OnCurrentCategoryIndexChanged.Invoke(_currentIndex);
    Refresh();
}

void CustomizationPopupViewModel::SelectNext() {
    // With an empty list the upper bound below would be -1, under the lower bound 0, which
    // std::clamp does not allow.
    if (_subCategories.empty()) return;
    // Stops at the end without wrapping: with 3 sub-categories, index 2 gives 3, clamped to 2, and
    // the last one is selected again. From -1 it goes to 0.
    const int index = std::clamp(_currentIndex + 1, 0, static_cast<int>(_subCategories.size()) - 1);
    Select(_subCategories[static_cast<std::size_t>(index)]);
}

void CustomizationPopupViewModel::SelectPrevious() {
    if (_subCategories.empty()) return;
    // The mirror of SelectNext: from index 0 it gives -1, clamped to 0, so the first one is
    // selected again.
    const int index = std::clamp(_currentIndex - 1, 0, static_cast<int>(_subCategories.size()) - 1);
    Select(_subCategories[static_cast<std::size_t>(index)]);
}

// Goes in list order, not from the current position, so a sub-category skipped earlier comes
// before later ones. Null means that every available one has been visited.
std::shared_ptr<CustomizationSubCategory> CustomizationPopupViewModel::GetNextCustomization() const {
    for (const auto& sub : _subCategories)
        if (IsAvailable(sub) && !Visited(sub)) return sub;
    return nullptr;
}

// Null prices the whole look; otherwise only the entities of that sub-category count.
std::vector<Items::InventoryItemPair> CustomizationPopupViewModel::CalculateSelectedModifiersPrice(
    const std::shared_ptr<CustomizationSubCategory>& subCategory) {
    // The member is a work buffer reused by each call. Callers get a copy, so the next call does
    // not change a price already handed out.
    _pricesCalculator.clear();
    const auto stored = _environment ? _environment->StoredCustomizations()
                                     : std::vector<GameShared::User::Data::CustomizationData>{};
    const auto* statics = _environment ? _environment->Statics() : nullptr;
    for (const auto& entity : _customizationInfo->Customizations()) {
        if (subCategory && !Same(entity->Customization().SubCategory(), subCategory)) continue;
        // Entities that need no payment are skipped before their price is asked for.
        if (!entity->HaveToPaid(_isRecustomize, stored, _category.get())) continue;
        for (const auto& pair : entity->GetCustomizationPrice(_isRecustomize, statics)) {
            // Keeps one entry per item id: two entities costing 10 and 15 of the same item give a
            // single entry of 25.
            const auto same = std::find_if(_pricesCalculator.begin(), _pricesCalculator.end(),
                                           [&](const auto& held) { return held.Id() == pair.Id(); });
            if (same != _pricesCalculator.end()) {
                same->SetCount(same->Count() + pair.Count());
            } else {
                _pricesCalculator.emplace_back(pair.Id(), pair.Count());
            }
        }
    }
    return _pricesCalculator;
}

void CustomizationPopupViewModel::ProcessRandomCustomization(const std::string& categoryId) {
    _customizationInfo->SetRandomCustomization(categoryId);
}

void CustomizationPopupViewModel::OnLookChanged(const CustomizationChangeData& change) {
    // The total must be new before onRefreshPrice goes out, so that listeners do not read the
    // price of the previous look. The change itself comes last, when the price is settled.
    _price = CalculateSelectedModifiersPrice(nullptr);
    onRefreshPrice.Invoke();
    OnCustomizationChanged.Invoke(change);
}

// Lets the payment start only after each available sub-category was seen. With A, B and C and only
// A visited, the first call selects B, the second selects C, both returning false, and the third
// returns true.
bool CustomizationPopupViewModel::TryStartPaidAction() {
    if (auto next = GetNextCustomization()) {
        Select(std::move(next));
        return false;
    }
    return true;
}

void CustomizationPopupViewModel::PaidAction() {
    using namespace Services::Analytics;
    if (_environment) {
        // Reports the chosen modifier of each entity in the listed sub-categories; entities with
        // nothing selected send no event.
        for (const auto& sub : _subCategories)
            for (auto* entity : SubCategoryCustomizations(sub))
                if (const auto& modifier = entity->SelectedModifier())
                    _environment->FireEvent(
                        AnalyticEventId::CustomizationSelect,
                        {{AnaliticParameterId::CustomizationId, entity->Customization().Id()},
                         {AnaliticParameterId::ModifierId, modifier->Id()}});
    }
    // Taken out first, because ClearCallbacks empties the member and the continuation would be
    // lost.
    auto next = std::move(_nextCallback);
    ClearCallbacks();
    if (auto* view = View()) view->Hide();
    // Runs last and from a local, after the view was told to hide; no member is touched after it,
    // so the callback may let go of this view-model.
    if (next) next();
}

void CustomizationPopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    _nextCallback = nullptr;
    // From here on, changes of the look no longer update the price or reach the views.
    _lookChanged.Unsubscribe();
}

// ---- views ----

void CustomizationPopupView::Subscribe(const std::shared_ptr<CustomizationPopupViewModel>& model) {
    BasePopupView::Subscribe(model);
    if (!model) return;
    // These callbacks capture the view itself, so Unsubscribe has to drop each one before the view
    // goes or takes another model.
    _selectSubCategory = model->OnSelect().Subscribe(
        [this](const std::shared_ptr<CustomizationSubCategory>& sub) { DrawSubCategory(sub); });
    _refreshPrice = model->onRefreshPrice.Subscribe([this] { DrawPrices(); });
    _changed = model->OnCustomizationChanged.Subscribe(
        [this](const CustomizationChangeData& change) { OnChange(change); });
    // Covers a bind that comes after OnShow. If the popup is not shown yet, the flag is still
    // unset and this does nothing; OnShow then makes the announcement.
    AnnounceShow();
}

void CustomizationPopupView::Unsubscribe(const std::shared_ptr<CustomizationPopupViewModel>& model) {
    _selectSubCategory.Unsubscribe();
    _refreshPrice.Unsubscribe();
    _changed.Unsubscribe();
    BasePopupView::Unsubscribe(model);
}

void CustomizationPopupView::Draw(const std::shared_ptr<CustomizationPopupViewModel>& model) {
    if (!model) return;
    if (auto* container = closeButtonContainer.Get()) container->SetActive(model->IsRecustomize());
    if (auto* viewer = characterUIViewer.Get()) viewer->Bind(model->Look());
    // A redraw starts with both pickers closed and the player's colour forgotten, so that nothing
    // from the earlier state carries over.
    if (auto* picker = colorPickerDialog.Get()) {
        picker->Hide();
        picker->Reset();
    }
    if (auto* picker = bodyTypePickerDialog.Get()) picker->Hide();
    if (auto* drawer = currentSubCategory.Get()) drawer->Bind(model->CurrentSelectedSubCategory());
    if (auto* list = customizationSubCategories.Get()) {
        auto entries = std::make_shared<std::vector<std::shared_ptr<SubCategorySelector::Model>>>();
        // The view-model acts as the select controller of each entry, so a choice in the list goes
        // through its Select. The entries share ownership of it.
        const std::shared_ptr<SubCategoryController> controller = model;
        for (const auto& sub : model->CustomizationSubCategories())
            entries->push_back(std::make_shared<SubCategorySelector::Model>(sub, controller));
        list->Bind(entries);
    }
    if (auto* button = confirmButton.Get()) {
        if (model->Environment()) button->Initialize(model->Environment()->PriceButton());
        button->Bind(std::static_pointer_cast<IButtonWithPriceController>(model));
        // Uses the same test as TryStartPaidAction, so the label says whether a press moves on to
        // an unvisited sub-category or confirms.
        button->SetTerm(model->GetNextCustomization() ? Button_Text_Next : Button_Text_Confirm);
    }
    // Called directly because the first selection was made in the view-model's constructor, before
    // this view subscribed.
    DrawSubCategory(model->CurrentSelectedSubCategory());
    // Has to follow the binding of the list, since it writes the prices into the items the list
    // has placed.
    DrawPrices();
}

void CustomizationPopupView::DrawSubCategory(const std::shared_ptr<CustomizationSubCategory>& subCategory) {
    auto* viewer = characterUIViewer.Get();
    // Without a sub-category the camera keeps its present zoom and position.
    if (!viewer || !subCategory) return;
    viewer->SetDefaultZoomType(subCategory->GetZoomType(), true);
    viewer->SetZoomType(subCategory->GetZoomType());
    viewer->ResetCamera();
}

// The source of the items DrawPrices walks over; the clothes popup replaces it to price its
// carousel.
std::vector<Core::UI::Drawers::UIDrawer<>*> CustomizationPopupView::SubCategoryItems() const {
    auto* list = customizationSubCategories.Get();
    return list ? list->Items() : std::vector<Core::UI::Drawers::UIDrawer<>*>{};
}

void CustomizationPopupView::DrawPrices() {
    auto model = Target();
    if (!model) return;
    for (auto* item : SubCategoryItems()) {
        // The price label sits two steps down: the item must be a selector, and the selector's
        // inner drawer the one with the label. An item that fails either test is logged and
        // skipped, and the others still get their price.
        auto* selector = dynamic_cast<SubCategorySelector*>(item);
        if (!selector) {
            Engine::Debug::LogError(
                "Drawer is not a UISelector<CustomizationSubCategory, "
                "ISelectController<CustomizationSubCategory>> " +
                (item ? item->GetGameObject()->Name() : std::string("null")));
            continue;
        }
        auto* drawer = dynamic_cast<CustomizationSubCategoryDrawer*>(selector->Drawer());
        if (!drawer) {
            Engine::Debug::LogError("Drawer is not a CustomizationSubCategoryDrawer " +
                                    selector->GetGameObject()->Name());
            continue;
        }
        auto entry = selector->Target();
        drawer->DrawPrice(model->CalculateSelectedModifiersPrice(entry ? entry->target : nullptr));
    }
}

void CustomizationPopupView::HidePickers() {
    // Hide is called just for a picker that is visible, so the many changes that need no picker do
    // not start a hide again.
    if (auto* picker = colorPickerDialog.Get(); picker && picker->IsVisible()) picker->Hide();
    if (auto* picker = bodyTypePickerDialog.Get(); picker && picker->IsVisible()) picker->Hide();
}

// The kind of the changed modifier decides which picker is open. The two are never meant to show
// together, so opening one hides the other, and any other kind hides both.
void CustomizationPopupView::OnChange(const CustomizationChangeData& change) {
    auto* colorPicker = colorPickerDialog.Get();
    auto* bodyPicker = bodyTypePickerDialog.Get();
    if (std::dynamic_pointer_cast<Modifiers::CustomizationModifierCustomColor>(change.modifier)) {
        auto options =
            std::dynamic_pointer_cast<Modifiers::CustomizationModifierCustomColorOptions>(change.options);
        if (!colorPicker) return;
        if (colorPicker->IsVisible()) {
            auto bound = colorPicker->Target();
            // A change carrying the options the open picker already edits stops here. Going on
            // would hide, reset and rebind the dialog for each step of a drag.
            if (bound && bound->options == options) return;
            colorPicker->Hide();
        }
        if (bodyPicker) bodyPicker->Hide();
        // Comes before the bind, so the draw begins with the start colour of the new options and
        // not with the colour picked for the previous ones.
        colorPicker->Reset();
        colorPicker->Show();
        // The callback holds the options it was opened for, so a late colour goes to those and not
        // to whichever are bound next. Neither an apply nor a close callback is given.
        colorPicker->Bind(std::make_shared<ColorPickerDialogModel>(
            options,
            [options](Engine::Color color) {
                if (options) options->SetColor(color);
            },
            nullptr, nullptr));
        return;
    }
    if (std::dynamic_pointer_cast<Modifiers::CustomizationModifierCustomBlendShape>(change.modifier)) {
        auto options = std::dynamic_pointer_cast<Modifiers::CustomizationModifierCustomBlendShapeOptions>(
            change.options);
        if (!bodyPicker) return;
        if (bodyPicker->IsVisible()) {
            auto bound = bodyPicker->Target();
            // As with the colour picker, the same options leave the open dialog and its pointer
            // alone.
            if (bound && bound->options == options) return;
            bodyPicker->Hide();
        }
        if (colorPicker) colorPicker->Hide();
        auto model = Target();
        // The camera stays null when there is no model or environment; the picker is opened all
        // the same.
        const auto* camera = model && model->Environment() ? model->Environment()->UICamera() : nullptr;
        bodyPicker->Show();
        bodyPicker->Bind(std::make_shared<BodyTypePickerDialogModel>(
            options, camera,
            [options](float muscle, float fat) {
                if (options) options->SetBlend(muscle, fat);
            },
            nullptr, nullptr));
        return;
    }
    HidePickers();
}

void CustomizationPopupView::OnShow() {
    BasePopupView::OnShow();
    if (auto* button = randomButton.Get()) button->OnClick().AddListener(_random);
    // The screen manager binds the model right after the show: the notice waits for it then.
    _showUnannounced = true;
    AnnounceShow();
}

void CustomizationPopupView::AnnounceShow() {
    auto model = Target();
    // OnShow and Subscribe both call this, and whichever comes second finds the flag and the model
    // together. Clearing the flag makes it one notice per show, even if another model is bound
    // later.
    if (!_showUnannounced || !model) return;
    _showUnannounced = false;
    if (model->Environment()) model->Environment()->SendColorCustomizationShown(false);
}

// The second notice, sent with true once the show is over; the one from AnnounceShow carries
// false.
void CustomizationPopupView::AfterShow() {
    BasePopupView::AfterShow();
    if (auto model = Target(); model && model->Environment())
        model->Environment()->SendColorCustomizationShown(true);
}

void CustomizationPopupView::OnHide() {
    BasePopupView::OnHide();
    // A show that never got a model must not be announced by a bind that comes after the hide.
    _showUnannounced = false;
    if (auto* viewer = characterUIViewer.Get()) viewer->Clean();
    // Pairs with the AddListener in OnShow; otherwise each new show would add the listener once
    // more.
    if (auto* button = randomButton.Get()) button->OnClick().RemoveListener(_random);
}

void BodyCustomizationPopupView::Draw(const std::shared_ptr<CustomizationPopupViewModel>& model) {
    CustomizationPopupView::Draw(model);
    // The base also returns early on null, but only from its own function, so the check is needed
    // again here.
    if (!model) return;
    if (auto* list = customizations.Get()) {
        auto entries = std::make_shared<std::vector<std::shared_ptr<EntityCustomizationInfo>>>();
        // The pointers are borrowed, so each is wrapped in a shared pointer that shares ownership
        // of the look: while the list holds an entry, the entity's owner stays alive.
        for (auto* entity : model->CurrentCustomizations())
            entries->push_back(std::shared_ptr<EntityCustomizationInfo>(model->Look(), entity));
        // Every placed drawer gets the popup (the last one the prices) as the list places it.
        list->Init(model);
        list->Bind(entries);
    }
    // Gives the arrows the position and the count, for example index 0 of 3, taken from the same
    // sorted list that SelectNext and SelectPrevious move through.
    if (auto* controls = customizationSubcategoryControls.Get())
        controls->Initialize(model->CurrentSubCategoryIndex(),
                             static_cast<int>(model->CustomizationSubCategories().size()));
}

void BodyCustomizationPopupView::OnSubscribe() {
    CustomizationPopupView::OnSubscribe();
    auto* controls = customizationSubcategoryControls.Get();
    if (!controls) return;
    // The model is looked up at the click and not captured, so the arrows act on whichever model
    // is bound then, or do nothing without one.
    _next = controls->onNextClicked.Subscribe([this] {
        if (auto model = Target()) model->SelectNext();
    });
    _previous = controls->onPreviousClicked.Subscribe([this] {
        if (auto model = Target()) model->SelectPrevious();
    });
}

void BodyCustomizationPopupView::OnUnsubscribe() {
    _next.Unsubscribe();
    _previous.Unsubscribe();
    CustomizationPopupView::OnUnsubscribe();
}

// Without a carousel of the expected type the prices go to the ordinary sub-category list.
std::vector<Core::UI::Drawers::UIDrawer<>*> ClothesCustomizationPopupView::SubCategoryItems() const {
    auto* carousel =
        dynamic_cast<Drawers::ClothesCustomizationSubCategoriesCarousel*>(subCategoriesCarousel.Get());
    return carousel ? carousel->Items() : CustomizationPopupView::SubCategoryItems();
}

void ClothesCustomizationPopupView::Draw(const std::shared_ptr<CustomizationPopupViewModel>& model) {
    // The carousel first: the base draws the prices of its items.
    if (auto* carousel = subCategoriesCarousel.Get()) carousel->Bind(model);
    CustomizationPopupView::Draw(model);
    auto* drawer = customizationInfoDrawer.Get();
    if (!model || !drawer) return;
    // The only entity customization shown: it shows the prices.
    drawer->Init(model, true);
    // Only the first entity of the sub-category is shown; an empty sub-category binds null, which
    // clears the drawer's icon and cards. The pointer shares ownership of the look, as in the body
    // popup.
    const auto current = model->CurrentCustomizations();
    drawer->Bind(current.empty() ? nullptr
                                 : std::shared_ptr<EntityCustomizationInfo>(model->Look(), current.front()));
}

}  // namespace Gameplay::Customization::UI
