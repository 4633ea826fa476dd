/*
 * Redraws a small widget, its blood price and a side panel from an entity customization's
 * modifiers and its current choice. Init supplies the view model, Subscribe ties Redraw to
 * modifier changes, and Draw passes the outcome to SetPanelActive. The subclasses decide through
 * Qualifies which modifiers count, and one of them also redraws or closes on sub-category
 * selection. The view model is held weakly, so it is locked at each use.
 */
#include "Gameplay/Customization/UI/CustomizationListeners.h"

#include <string>

#include "Gameplay/Customization/UI/CustomizationPickers.h"
#include "Gameplay/Customization/UI/CustomizationPopup.h"

namespace Gameplay::Customization::UI {

void CustomizationListener::Init(const std::shared_ptr<CustomizationPopupViewModel>& viewModel,
                                 bool isPriceVisible) {
    // Both fields are set before the redraw because Draw reads them to decide on the price.
    _viewModel = viewModel;
    _isPriceVisible = isPriceVisible;
    if (Target()) Redraw();
}

void CustomizationListener::Subscribe(const std::shared_ptr<EntityCustomizationInfo>& target) {
    // The callback captures this, so Unsubscribe has to drop it before the listener goes away.
    if (target)
        _modifierChanged =
            target->OnModifierChanged.Subscribe([this](const CustomizationChangeData&) { Redraw(); });
}

void CustomizationListener::Unsubscribe(const std::shared_ptr<EntityCustomizationInfo>&) {
    _modifierChanged.Unsubscribe();
}

// Two separate questions are answered: whether some modifier qualifies, which shows the widget,
// and whether the selected one does, which opens the panel. With a texture on offer but a plain
// colour selected, the texture listener shows its widget and keeps its panel closed.
void CustomizationListener::Draw(const std::shared_ptr<EntityCustomizationInfo>& target) {
    if (!target) return;
    bool any = false;
    for (const auto& modifier : target->Customization().Modifiers())
        if (modifier && Qualifies(*modifier)) {
            any = true;
            break;
        }
    auto* widget = Widget();
    if (widget) widget->GetGameObject()->SetActive(any);
    if (auto* live = transition.Get()) live->GetGameObject()->SetActive(any);
    if (!any) return;

    const auto viewModel = _viewModel.lock();
    // An expired view model counts as no price, so the block below can use the pointer unchecked.
    const bool visible = _isPriceVisible && viewModel && !viewModel->IsRecustomize();
    for (const auto& group : priceGroups)
        if (auto* live = group.Get()) live->SetActive(visible);
    if (visible) {
        const auto* statics = viewModel->Environment() ? viewModel->Environment()->Statics() : nullptr;
        const auto text = std::to_string(Drawers::BloodPriceOf(*target, statics));
        for (const auto& price : priceTexts)
            if (auto* live = price.Get()) live->SetText(text);
    }
    const auto& selected = target->SelectedModifier();
    const bool active = selected && Qualifies(*selected);
    SetPanelActive(active);
    if (widget) widget->UpdateVisuals(active);
}

void CustomizationListener::SetPanelActive(bool isActive) {
    if (auto* panel = Panel()) {
        panel->SetInteractable(isActive);
        panel->SetBlocksRaycasts(isActive);
    }
    auto* live = transition.Get();
    if (!isActive) {
        if (live) live->Hide();
        return;
    }
    if (live) live->Show();
    if (auto* picker = colorPickerDialog.Get(); picker && picker->IsVisible()) picker->Hide();
}

void CustomizationListener::OnEnable() {
    UIDrawer::OnEnable();
    if (auto* widget = Widget()) {
        // The widget stays unselected and inactive until a Draw finds a qualifying modifier.
        widget->UpdateVisuals(false);
        widget->GetGameObject()->SetActive(false);
    }
    if (auto* button = WidgetButton()) button->OnClick().AddListener(_open);
}

void CustomizationListener::OnDisable() {
    // Removes the same _open object that OnEnable added, so repeated enabling does not stack
    // handlers.
    if (auto* button = WidgetButton()) button->OnClick().RemoveListener(_open);
    UIDrawer::OnDisable();
}

bool CustomizationTextureListener::Qualifies(const Modifiers::ICustomizationModifier& modifier) const {
    return !modifier.Hidden() && dynamic_cast<const Modifiers::CustomizationModifierTexture*>(&modifier);
}

void CustomizationTextureListener::OnDisable() {
    CustomizationListener::OnDisable();
    if (auto* live = transition.Get()) live->Hide();
}

bool CustomizationPremiumBackgroundColorListener::Qualifies(
    const Modifiers::ICustomizationModifier& modifier) const {
    // The cast yields null for other kinds of modifier, which then do not qualify.
    return modifier.IsPaid() && dynamic_cast<const Modifiers::CustomizationModifierBackground*>(&modifier);
}

void CustomizationPremiumBackgroundColorListener::OnEnable() {
    CustomizationListener::OnEnable();
    SetPanelActive(false);
}

void CustomizationPremiumBackgroundColorListener::Subscribe(
    const std::shared_ptr<EntityCustomizationInfo>& target) {
    CustomizationListener::Subscribe(target);
    // Init must have stored the view model by now for sub-category changes to be followed.
    if (const auto viewModel = _viewModel.lock())
        _subCategory =
            viewModel->OnSelect().Subscribe([this](const std::shared_ptr<CustomizationSubCategory>& sub) {
                // Returning to the background redraws instead of opening outright, so the panel
                // shows only if a paid background is selected. A null sub-category closes it.
                if (sub && sub->Name() == BackgroundSubCategoryName)
                    Redraw();
                else
                    ClosePanel();
            });
}

void CustomizationPremiumBackgroundColorListener::Unsubscribe(
    const std::shared_ptr<EntityCustomizationInfo>& target) {
    _subCategory.Unsubscribe();
    CustomizationListener::Unsubscribe(target);
}

}  // namespace Gameplay::Customization::UI
