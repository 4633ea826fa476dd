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

// The screen that photographs a character ("PortraitPhotoScreen", "NftPhotoScreen"); the image manager
// drives it. There is no character model to pose, so the screen shows itself for one frame and takes the
// photo through the camera stack's NFT camera, which is on only meanwhile (blank, headless). Main thread.
class NftPhotoScreen : public Core::UI::UIElement {
public:
    // Shows the character with the look (nullptr: the player's own), renders a square photo of size x size
    // pixels (with an alpha channel when useAlpha is set) after a frame, hides again and returns the photo,
    // which the caller owns. Fails with the screen's error (std::invalid_argument for a size below 1,
    // std::logic_error without the app's NFT camera); a destroyed screen ends it with
    // OperationCanceledException.
    virtual Tasks::Task<std::shared_ptr<Engine::Texture2D>> CapturePhoto(
        int size, bool useAlpha, std::shared_ptr<Player::ICustomizationInfo> customization);
};

}  // namespace Gameplay::Wallet
