#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Customization/Modifiers/CustomizationModifiers.h"

namespace Gameplay::Customization {

class CustomizationSubCategory;
class VisualizationData;

// One customizable part of a clan entity (body shape, a colour, clothes, an attachment, the weapon ...):
// its modifiers and where the screens and the model find it. Configuration; shared by every look.
struct EntityCustomization {
    // The wire's customization id and the key of its price record.
    std::string id;
    std::string name;
    std::string icon;
    std::string subCategory;
    bool available = true;
    std::string visualizationData;
    std::vector<std::shared_ptr<::Gameplay::Customization::Modifiers::ICustomizationModifier>> modifiers;

    const std::string& Id() const { return id; }
    bool Available() const { return available; }
    const std::vector<std::shared_ptr<::Gameplay::Customization::Modifiers::ICustomizationModifier>>&
    Modifiers() const {
        return modifiers;
    }
    // Looked up in the app's item storages at each call; nullptr without them or for an unknown id.
    std::shared_ptr<CustomizationSubCategory> SubCategory() const;
    std::shared_ptr<::Gameplay::Customization::VisualizationData> VisualizationData() const;

    // The first available modifier, or nullptr.
    std::shared_ptr<::Gameplay::Customization::Modifiers::ICustomizationModifier> GetDefaultModifier() const;
    std::shared_ptr<::Gameplay::Customization::Modifiers::ICustomizationModifier> ModifierById(
        const std::string& modifierId) const;
    // A free modifier picked by random(count) (an index below count, uniform); the default modifier when
    // none is free.
    std::shared_ptr<::Gameplay::Customization::Modifiers::ICustomizationModifier> GetFreeRandomModifier(
        const std::function<int(int)>& random) const;
};

}  // namespace Gameplay::Customization
