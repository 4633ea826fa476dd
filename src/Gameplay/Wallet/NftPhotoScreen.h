#pragma once

#include <memory>

#include "Core/UI/UIElement.h"
#include "Tasks/Task.h"

namespace Engine {
class Texture2D;
}
namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Gameplay::Wallet {

// The screen that photographs a character ("PortraitPhotoScreen", "NftPhotoScreen"). Implemented by the
// play-to-earn subsystem; the image manager drives it. Main thread.
class NftPhotoScreen : public Core::UI::UIElement {
public:
    // Shows the character with the look (nullptr: the player's own), renders a square photo of size x size
    // pixels (with an alpha channel when useAlpha is set), hides again and returns the photo, which the
    // caller owns. Fails with the screen's error.
    virtual Tasks::Task<std::shared_ptr<Engine::Texture2D>> CapturePhoto(
        int size, bool useAlpha, std::shared_ptr<Player::ICustomizationInfo> customization) = 0;
};

}  // namespace Gameplay::Wallet
