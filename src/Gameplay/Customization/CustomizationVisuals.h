#pragma once

#include <vector>

namespace Gameplay::Customization {

class CustomizableCharacterView;
class BackgroundGraphicsChanger;

// What a look's modifiers may change: the character model's customizable view and the preview
// background's changers. Either may be absent; a modifier that needs an absent one does nothing.
struct CustomizationVisuals {
    ::Gameplay::Customization::CustomizableCharacterView* CustomizableCharacterView = nullptr;
    const std::vector<::Gameplay::Customization::BackgroundGraphicsChanger*>* BackgroundGraphicsChangers =
        nullptr;
};

}  // namespace Gameplay::Customization
