#pragma once

#include <vector>

namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Gameplay::Customization {

class CustomizableCharacterView;
class BackgroundGraphicsChanger;

// What a look's modifiers may change: the character model's customizable view and the preview
// background's changers. Either may be absent; a modifier that needs an absent one does nothing.
struct CustomizationVisuals {
    ::Gameplay::Customization::CustomizableCharacterView* CustomizableCharacterView = nullptr;
    const std::vector<::Gameplay::Customization::BackgroundGraphicsChanger*>* BackgroundGraphicsChangers =
        nullptr;

    // The equipment (with a live view), then every entity customization of the look in its order, then
    // (with a live view) the attachments of the look's level and its sect sign.
    void ApplyCustomization(Player::ICustomizationInfo& customizationInfo) const;
};

}  // namespace Gameplay::Customization
