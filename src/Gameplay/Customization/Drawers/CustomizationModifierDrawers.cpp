/*
 * Fills the modifier cards and decides which template and container each modifier gets. The
 * collection stores the price context, the customization and the visibility flag, and passes them
 * through the selector wrapper to the inner card, which then redraws its price. Init sends them to
 * the drawers already placed and OnDrawerCreate to each new one, so either may come first.
 * Templates and containers are found by the modifier's class name, and container providers are
 * asked before the settings.
 */
#include "Gameplay/Customization/Drawers/CustomizationModifierDrawers.h"

#include <string>

#include "Engine/Debug.h"
#include "Engine/Sprite.h"
#include "Engine/TypeName.h"
#include "Gameplay/Customization/BackgroundCustomizationSettings.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"

namespace Gameplay::Customization::Drawers {

namespace {
constexpr const char* BloodDrop = "currency_blooddrop";

// Accepts both forms a target can take, a selector model wrapping the modifier or the bare
// modifier. Anything else gives null, which sends the template and container lookups to the base
// class unless a setting matches the empty key.
std::shared_ptr<ICustomizationModifier> ModifierOf(const Core::UI::Drawers::DrawerTarget& target) {
    if (target.Type() == typeid(ModifierSelectorModel)) {
        const auto model = target.As<ModifierSelectorModel>();
        return model ? model->target : nullptr;
    }
    if (target.Type() == typeid(ICustomizationModifier)) return target.As<ICustomizationModifier>();
    return nullptr;
}
// A sprite known by its name (none for an empty one); the asset system resolves the picture.
std::shared_ptr<Engine::Sprite> SpriteNamed(const std::string& name) {
    return name.empty() ? nullptr : std::make_shared<Engine::Sprite>(name, Engine::Rect{}, Engine::Vector2{});
}
}  // namespace

int BloodPriceOf(EntityCustomizationInfo& customization, const GameShared::Static::Statics* statics) {
    long long blood = 0;
    // Matching entries are added up and other currencies ignored: blood drop entries of 100 and 50
    // beside another currency's 7 give 150. The sum is kept in a wider type, but the total must
    // fit an int when it is returned.
    for (const auto& pair : customization.GetCustomizationPrice(false, statics))
        if (pair.Id() == BloodDrop) blood += pair.Count();
    return static_cast<int>(blood);
}

void CustomizationModifierBaseDrawer::Init(CustomizationPriceContext context,
                                           EntityCustomizationInfo* entityCustomizationInfo,
                                           bool isPriceVisible) {
    _context = context;
    // A plain pointer that the card does not own: the customization has to outlive every later
    // RedrawPrice.
    _entityCustomizationInfo = entityCustomizationInfo;
    _isPriceVisible = isPriceVisible;
    // The redraw reads all three fields, so it comes after they are stored.
    RedrawPrice();
}

void CustomizationModifierBaseDrawer::RedrawPrice() {
    // The null test also protects the dereference further down, which is reached only when the
    // price is visible.
    const bool visible = _isPriceVisible && !_context.isRecustomize && _entityCustomizationInfo != nullptr;
    if (auto* group = priceGroup.Get()) group->SetActive(visible);
    if (!visible) return;
    // The price belongs to the customization: every card of it shows the same number.
    if (auto* text = price.Get())
        text->SetText(std::to_string(BloodPriceOf(*_entityCustomizationInfo, _context.statics)));
}

void CustomizationModifierBackgroundDrawer::Draw(const std::shared_ptr<ICustomizationModifier>& target) {
    // The cast gives null for an empty target or another kind of modifier, and the icon then keeps
    // its present colour.
    const auto* background = dynamic_cast<const Modifiers::CustomizationModifierBackground*>(target.get());
    const auto settings = background ? background->BackgroundCustomizationSettings() : nullptr;
    if (auto* icon = _icon.Get(); icon && settings) icon->SetColor(settings->ViewColor());
}

void CustomizationModifierBlendShapeDrawer::Draw(const std::shared_ptr<ICustomizationModifier>& target) {
    const auto* shape = dynamic_cast<const Modifiers::CustomizationModifierBlendShape*>(target.get());
    // Unlike the tinted cards, this one does not skip a modifier of another kind: it binds a null
    // sprite, as it does for an empty sprite name.
    if (auto* icon = _icon.Get()) icon->Bind(SpriteNamed(shape ? shape->Config().sprite : std::string()));
}

void CustomizationModifierTextureWidget::UpdateVisuals(bool isSelected) {
    for (const auto& object : selectedObjects)
        if (auto* live = object.Get()) live->SetActive(isSelected);
}

void CustomizationModifierColorDrawer::Draw(const std::shared_ptr<ICustomizationModifier>& target) {
    const auto* color = dynamic_cast<const Modifiers::CustomizationModifierColor*>(target.get());
    if (auto* icon = _icon.Get(); icon && color) icon->SetColor(color->Color());
}

void CustomizationModifierTextureDrawer::Draw(const std::shared_ptr<ICustomizationModifier>& target) {
    const auto* texture = dynamic_cast<const Modifiers::CustomizationModifierTexture*>(target.get());
    if (auto* icon = _icon.Get()) icon->Bind(SpriteNamed(texture ? texture->Config().sprite : std::string()));
    // The title changes only for a texture; otherwise the earlier term stays, while the icon has
    // already been given a null sprite.
    if (auto* text = title.Get(); text && texture) text->SetTerm(texture->Config().title);
}

void BaseCustomizationModifierSelectorDrawer::Init(CustomizationPriceContext context,
                                                   EntityCustomizationInfo* entityCustomizationInfo,
                                                   bool isPriceVisible) {
    // When the inner drawer is missing or is not a card, the cast gives null and the values are
    // dropped without an error.
    if (auto* card = dynamic_cast<CustomizationModifierBaseDrawer*>(Drawer()))
        card->Init(context, entityCustomizationInfo, isPriceVisible);
}

bool CustomizationPremiumBackgroundColorContainerProvider::TryGetTransformForModifier(
    const ICustomizationModifier& modifier, Engine::Transform*& container) {
    container = nullptr;
    // Both conditions must hold: a free background, or a paid modifier of another kind, is
    // declined and left to the next provider or the settings.
    if (!modifier.IsPaid() ||
        dynamic_cast<const Modifiers::CustomizationModifierBackground*>(&modifier) == nullptr)
        return false;
    container = _container.Get();
    return true;
}

std::string CustomizationModifierCollectionDrawer::KeyOf(const ICustomizationModifier& modifier) {
    // Applied to a reference, typeid gives the object's concrete class, not the interface. The ids
    // in the settings must match that name, so renaming a modifier class means updating them too.
    return Engine::TypeName(typeid(modifier));
}

void CustomizationModifierCollectionDrawer::Init(CustomizationPriceContext context,
                                                 EntityCustomizationInfo* entityCustomizationInfo,
                                                 bool isPriceVisible) {
    _context = context;
    _entityCustomizationInfo = entityCustomizationInfo;
    _isPriceVisible = isPriceVisible;
    // Drawers placed before this call hold older values, so each is given the new ones.
    for (auto* drawer : Items()) InitDrawer(drawer);
}

void CustomizationModifierCollectionDrawer::InitDrawer(Core::UI::Drawers::UIDrawer<>* drawer) {
    if (auto* selector = dynamic_cast<BaseCustomizationModifierSelectorDrawer*>(drawer)) {
        selector->Init(_context, _entityCustomizationInfo, _isPriceVisible);
        return;
    }
    // The name is read only through a non-null drawer and object; without them the message ends in
    // an empty name.
    Engine::Debug::LogError(
        "Drawer is not a BaseCustomizationModifierSelectorDrawer " +
        (drawer && drawer->GetGameObject() ? drawer->GetGameObject()->Name() : std::string()));
}

void CustomizationModifierCollectionDrawer::OnDrawerCreate(Core::UI::Drawers::UIDrawer<>* drawer, int index,
                                                           int total) {
    // The base class finishes its own setup first, then the stored values are passed on. Before
    // the collection's Init these are the defaults, which keep the price hidden.
    UICollectionDrawer::OnDrawerCreate(drawer, index, total);
    InitDrawer(drawer);
}

Core::UI::Drawers::UIDrawer<>* CustomizationModifierCollectionDrawer::TemplateForTarget(
    const Core::UI::Drawers::DrawerTarget& target) {
    const auto modifier = ModifierOf(target);
    const std::string key = modifier ? KeyOf(*modifier) : std::string();
    for (const auto& setting : settings)
        if (setting.id == key && setting.prefab.Get() != nullptr) return setting.prefab.Get();
    Engine::Debug::LogError("No customization modifier found for " + key);
    return UICollectionDrawer::TemplateForTarget(target);
}

Engine::Transform* CustomizationModifierCollectionDrawer::ContainerForTarget(
    const Core::UI::Drawers::DrawerTarget& target) {
    const auto modifier = ModifierOf(target);
    if (modifier) {
        // Providers are asked in list order and the first to return true wins. Its container is
        // returned as it stands, without consulting the settings.
        for (const auto& provider : containerProviders) {
            Engine::Transform* container = nullptr;
            if (auto* held = provider.Get(); held && held->TryGetTransformForModifier(*modifier, container))
                return container;
        }
        const std::string key = KeyOf(*modifier);
        for (const auto& setting : settings)
            if (setting.id == key && setting.container.Get() != nullptr) return setting.container.Get();
    }
    return UICollectionDrawer::ContainerForTarget(target);
}

}  // namespace Gameplay::Customization::Drawers
