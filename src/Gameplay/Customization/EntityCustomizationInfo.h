#pragma once

// The state of one entity customization inside a look: the selected modifier, its options (owned), the
// modifier selected before it, and the prices of changing it. Main thread.

#include <memory>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Customization/EntityCustomization.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/User/Data/RivuruvCustomization.h"

namespace GameShared::Static {
class Statics;
}

namespace Gameplay::Customization {

class EntityCustomizationInfo;
class CustomizationCategory;
struct CustomizationVisuals;

// What a change notice carries; all empty announces a change of the whole look.
struct CustomizationChangeData {
    EntityCustomizationInfo* entityCustomization = nullptr;
    std::shared_ptr<Modifiers::ICustomizationModifier> modifier;
    std::shared_ptr<Modifiers::ICustomizationModifier> oldModifier;
    std::shared_ptr<Modifiers::IModifierOptions> options;
    std::shared_ptr<Modifiers::IModifierOptions> oldOptions;

    bool IsWholeLook() const {
        return !entityCustomization && !modifier && !oldModifier && !options && !oldOptions;
    }
};

class EntityCustomizationInfo {
public:
    // Starts on the customization's default modifier with its default options.
    explicit EntityCustomizationInfo(std::shared_ptr<const EntityCustomization> customization);
    EntityCustomizationInfo(const EntityCustomizationInfo&) = delete;
    EntityCustomizationInfo& operator=(const EntityCustomizationInfo&) = delete;

    Engine::Event<const CustomizationChangeData&> OnModifierChanged;

    const EntityCustomization& Customization() const { return *_customization; }
    const std::shared_ptr<Modifiers::ICustomizationModifier>& SelectedModifier() const {
        return _selectedModifier;
    }
    const std::shared_ptr<Modifiers::IModifierOptions>& ModifierOptions() const { return _modifierOptions; }

    // With the modifier's fresh default options, migrated from the previous choice; nothing for an
    // unavailable modifier. Selecting the selected modifier again still renews its options.
    void Select(std::shared_ptr<Modifiers::ICustomizationModifier> modifier);
    void Select(std::shared_ptr<Modifiers::ICustomizationModifier> modifier,
                std::shared_ptr<Modifiers::IModifierOptions> options, bool migrate);
    void SelectDefaultModifier() { Select(_defaultModifier); }

    // Resets what the previous modifier changed, then applies the selected one, both with the current
    // options and the customization's visualization data (nothing without it).
    void ApplyCustomization(const CustomizationVisuals& customizationVisuals) const;

    // The price of the customization's record in the static data, read once; empty (with the error
    // "EntityCustomizationInfo static by Id <id> not found ") without a record.
    const std::vector<Items::InventoryItemPair>& GetCustomizationPrice(
        bool isRecustomize, const GameShared::Static::Statics* statics);
    // Whether the choice costs its price against the look the server stores: during creation only a paid
    // modifier (of the category, when one is given) that differs; when re-customizing any difference.
    bool HaveToPaid(bool isRecustomize,
                    const std::vector<GameShared::User::Data::CustomizationData>& serverCustomizations,
                    const CustomizationCategory* category) const;
    bool IsDataEquals(const GameShared::User::Data::CustomizationData& customizationData) const;

private:
    std::shared_ptr<const EntityCustomization> _customization;
    std::shared_ptr<Modifiers::ICustomizationModifier> _selectedModifier;
    std::shared_ptr<Modifiers::IModifierOptions> _modifierOptions;
    std::shared_ptr<Modifiers::ICustomizationModifier> _defaultModifier;
    std::shared_ptr<Modifiers::ICustomizationModifier> _lastSelectedModifier;
    Engine::Subscription _optionsChanged;
    bool _isPricesCached = false;
    std::vector<Items::InventoryItemPair> _price;
    std::vector<Items::InventoryItemPair> _recustomizePrice;
};

}  // namespace Gameplay::Customization
