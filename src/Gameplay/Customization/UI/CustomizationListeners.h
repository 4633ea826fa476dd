#pragma once

// Small drawers of one entity customization in the customization popup that follow its choice: the
// texture listener opens the textures' panel while a texture is chosen, the premium background-colour
// listener the paid background colours' panel (and closes it when another sub-category than the
// background's is chosen); both show the choice's blood price. Main thread.

#include <memory>
#include <vector>

#include "Core/Transition/MonoTransition.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/Drawers/CustomizationModifierDrawers.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Gameplay/Customization/UI/CustomizationPickers.h"

namespace Gameplay::Customization::UI {

class CustomizationPopupViewModel;

class CustomizationListener : public Core::UI::Drawers::UIDrawer<EntityCustomizationInfo> {
public:
    // Editor data.
    Engine::Ref<Core::Transition::MonoTransition> transition;
    std::vector<Engine::Ref<Engine::GameObject>> priceGroups;
    std::vector<Engine::Ref<Engine::Text>> priceTexts;
    Engine::Ref<ColorPickerDialog> colorPickerDialog;

    // Redraws a bound target.
    virtual void Init(const std::shared_ptr<CustomizationPopupViewModel>& viewModel, bool isPriceVisible);
    // The panel takes touches exactly while active; showing it hides an open colour picker.
    void SetPanelActive(bool isActive);

protected:
    // The kind's widget, its button and the panel's canvas group.
    virtual Drawers::CustomizationModifierTextureWidget* Widget() const = 0;
    virtual Engine::Button* WidgetButton() const = 0;
    virtual Engine::CanvasGroup* Panel() const = 0;
    // Whether the kind's panel belongs to a modifier.
    virtual bool Qualifies(const Modifiers::ICustomizationModifier& modifier) const = 0;

    void Subscribe(const std::shared_ptr<EntityCustomizationInfo>& target) override;
    void Unsubscribe(const std::shared_ptr<EntityCustomizationInfo>& target) override;
    void Draw(const std::shared_ptr<EntityCustomizationInfo>& target) override;
    void OnEnable() override;
    void OnDisable() override;

    std::weak_ptr<CustomizationPopupViewModel> _viewModel;
    bool _isPriceVisible = false;

private:
    Engine::Subscription _modifierChanged;
    Engine::Action<> _open{[this] { SetPanelActive(true); }};
};

// The textures' panel: open while a texture that is not hidden is the choice.
class CustomizationTextureListener final : public CustomizationListener {
public:
    Engine::Ref<Drawers::CustomizationModifierTextureWidget> textureWidget;
    Engine::Ref<Engine::Button> textureWidgetButton;
    Engine::Ref<Engine::CanvasGroup> texturesCanvasGroup;

protected:
    Drawers::CustomizationModifierTextureWidget* Widget() const override { return textureWidget.Get(); }
    Engine::Button* WidgetButton() const override { return textureWidgetButton.Get(); }
    Engine::CanvasGroup* Panel() const override { return texturesCanvasGroup.Get(); }
    bool Qualifies(const Modifiers::ICustomizationModifier& modifier) const override;
    void OnDisable() override;
};

// The paid background colours' panel: open while a paid background is the choice, closed by any other
// sub-category than the background's.
class CustomizationPremiumBackgroundColorListener final : public CustomizationListener {
public:
    static constexpr const char* BackgroundSubCategoryName = "Clothes_Background";

    Engine::Ref<Drawers::CustomizationModifierTextureWidget> premiumColorWidget;
    Engine::Ref<Engine::Button> premiumColorWidgetButton;
    Engine::Ref<Engine::CanvasGroup> colorsCanvasGroup;

    void ClosePanel() { SetPanelActive(false); }

protected:
    Drawers::CustomizationModifierTextureWidget* Widget() const override { return premiumColorWidget.Get(); }
    Engine::Button* WidgetButton() const override { return premiumColorWidgetButton.Get(); }
    Engine::CanvasGroup* Panel() const override { return colorsCanvasGroup.Get(); }
    bool Qualifies(const Modifiers::ICustomizationModifier& modifier) const override;
    void Subscribe(const std::shared_ptr<EntityCustomizationInfo>& target) override;
    void Unsubscribe(const std::shared_ptr<EntityCustomizationInfo>& target) override;
    void OnEnable() override;

private:
    Engine::Subscription _subCategory;
};

}  // namespace Gameplay::Customization::UI
