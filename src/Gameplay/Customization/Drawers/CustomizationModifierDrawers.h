#pragma once

// The cards of an entity customization's modifiers in the customization screens: a card drawer per
// modifier kind that shows its colour, icon or title and the customization's blood price, and the
// collection that lists them, picking each card's template and container by the modifier's class name
// (container providers first). Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/Modifiers/CustomizationModifiers.h"

namespace GameShared::Static {
class Statics;
}

namespace Gameplay::Customization {
class EntityCustomizationInfo;
}

namespace Gameplay::Customization::Drawers {

using Modifiers::ICustomizationModifier;
using ModifierController = Core::UI::Selector::ISelectController<ICustomizationModifier>;
using ModifierSelectorModel = Core::UI::Selector::UISelectorModel<ICustomizationModifier, ModifierController>;

// What a card needs of the screen to show the price: whether it re-customizes (then no card shows one)
// and the static data the price records come from.
struct CustomizationPriceContext {
    bool isRecustomize = false;
    const GameShared::Static::Statics* statics = nullptr;
};

// The count of "currency_blooddrop" in the customization's price for a first customization.
int BloodPriceOf(EntityCustomizationInfo& customization, const GameShared::Static::Statics* statics);

class CustomizationModifierBaseDrawer : public Core::UI::Drawers::UIDrawer<ICustomizationModifier> {
public:
    // Editor data.
    Engine::Ref<Engine::Text> price;
    Engine::Ref<Engine::GameObject> priceGroup;

    void Init(CustomizationPriceContext context, EntityCustomizationInfo* entityCustomizationInfo,
              bool isPriceVisible);
    // The group shown exactly when the price is visible (the flag, not re-customizing, a customization).
    void RedrawPrice();

protected:
    void Draw(const std::shared_ptr<ICustomizationModifier>&) override {}

    CustomizationPriceContext _context;
    EntityCustomizationInfo* _entityCustomizationInfo = nullptr;
    bool _isPriceVisible = false;
};

// Preview background: the icon tinted with the background settings' view colour.
class CustomizationModifierBackgroundDrawer : public CustomizationModifierBaseDrawer {
public:
    Engine::Ref<Engine::Image> _icon;

protected:
    void Draw(const std::shared_ptr<ICustomizationModifier>& target) override;
};

// Preset body shape: its sprite.
class CustomizationModifierBlendShapeDrawer : public CustomizationModifierBaseDrawer {
public:
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> _icon;

protected:
    void Draw(const std::shared_ptr<ICustomizationModifier>& target) override;
};

// Preset colour: the icon tinted with the colour.
class CustomizationModifierColorDrawer : public CustomizationModifierBaseDrawer {
public:
    Engine::Ref<Engine::Image> _icon;

protected:
    void Draw(const std::shared_ptr<ICustomizationModifier>& target) override;
};

// The free body shape, the free colour and a model: the price only (the template holds the rest).
class CustomizationModifierCustomBlendShapeDrawer : public CustomizationModifierBaseDrawer {};
class CustomizationModifierCustomColorDrawer : public CustomizationModifierBaseDrawer {};
class CustomizationModifierModelDrawer : public CustomizationModifierBaseDrawer {};

// Preset texture: its sprite and its title term.
class CustomizationModifierTextureDrawer : public CustomizationModifierBaseDrawer {
public:
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> _icon;
    Engine::Ref<Engine::Localize> title;

protected:
    void Draw(const std::shared_ptr<ICustomizationModifier>& target) override;
};

// The button of a texture-like panel (textures, paid background colours): its objects show while the
// panel's modifier is the selected one.
class CustomizationModifierTextureWidget : public CustomizationModifierBaseDrawer {
public:
    std::vector<Engine::Ref<Engine::GameObject>> selectedObjects;

    void UpdateVisuals(bool isSelected);
};

// The selectable wrapper of a card.
class BaseCustomizationModifierSelectorDrawer
    : public Core::UI::Selector::UISelector<ICustomizationModifier, ModifierController> {
public:
    // Passes the values on when the inner drawer is a card.
    void Init(CustomizationPriceContext context, EntityCustomizationInfo* entityCustomizationInfo,
              bool isPriceVisible);
};

// One wrapper per card kind, with nothing of its own.
class CustomizationModifierBackgroundSelectorDrawer : public BaseCustomizationModifierSelectorDrawer {};
class CustomizationModifierBlendShapeSelectorDrawer : public BaseCustomizationModifierSelectorDrawer {};
class CustomizationModifierColorSelectorDrawer : public BaseCustomizationModifierSelectorDrawer {};
class CustomizationModifierCustomBlendShapeSelectorDrawer : public BaseCustomizationModifierSelectorDrawer {};
class CustomizationModifierCustomColorSelectorDrawer : public BaseCustomizationModifierSelectorDrawer {};
class CustomizationModifierModelSelectorDrawer : public BaseCustomizationModifierSelectorDrawer {};
class CustomizationModifierTextureSelectorDrawer : public BaseCustomizationModifierSelectorDrawer {};

class CustomizationModifierContainerProvider : public Engine::Component {
public:
    virtual bool TryGetTransformForModifier(const ICustomizationModifier& modifier,
                                            Engine::Transform*& container) = 0;
};

// The paid background colours go into the premium panel.
class CustomizationPremiumBackgroundColorContainerProvider : public CustomizationModifierContainerProvider {
public:
    Engine::Ref<Engine::Transform> _container;
    bool TryGetTransformForModifier(const ICustomizationModifier& modifier,
                                    Engine::Transform*& container) override;
};

struct ModifierDrawerSetting {
    std::string id;  // a modifier's class name
    Engine::Ref<Core::UI::Drawers::UIDrawer<>> prefab;
    Engine::Ref<Engine::Transform> container;
};

class CustomizationModifierCollectionDrawer : public Core::UI::Drawers::UICollectionDrawer {
public:
    // Editor data.
    std::vector<Engine::Ref<CustomizationModifierContainerProvider>> containerProviders;
    std::vector<ModifierDrawerSetting> settings;

    void Init(CustomizationPriceContext context, EntityCustomizationInfo* entityCustomizationInfo,
              bool isPriceVisible);
    // The modifier's class name without namespace ("CustomizationModifierTexture").
    static std::string KeyOf(const ICustomizationModifier& modifier);

    Core::UI::Drawers::UIDrawer<>* TemplateFor(const Core::UI::Drawers::DrawerTarget& target) {
        return TemplateForTarget(target);
    }
    Engine::Transform* ContainerFor(const Core::UI::Drawers::DrawerTarget& target) {
        return ContainerForTarget(target);
    }

protected:
    Core::UI::Drawers::UIDrawer<>* TemplateForTarget(const Core::UI::Drawers::DrawerTarget& target) override;
    Engine::Transform* ContainerForTarget(const Core::UI::Drawers::DrawerTarget& target) override;
    void OnDrawerCreate(Core::UI::Drawers::UIDrawer<>* drawer, int index, int total) override;

private:
    void InitDrawer(Core::UI::Drawers::UIDrawer<>* drawer);

    CustomizationPriceContext _context;
    EntityCustomizationInfo* _entityCustomizationInfo = nullptr;
    bool _isPriceVisible = false;
};

}  // namespace Gameplay::Customization::Drawers
