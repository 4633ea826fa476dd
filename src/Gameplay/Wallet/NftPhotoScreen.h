#pragma once

#include <memory>

#include "Core/UI/UIElement.h"
#include "Engine/Animator.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Tasks/Task.h"

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine
namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Gameplay::Wallet {

// The screen that photographs a character ("PortraitPhotoScreen", "NftPhotoScreen"); the image manager
// drives it, one photo at a time. It shows the look in its character viewer (animated even unseen), waits
// two frames and takes the photo through the camera stack's NFT camera, which is on only meanwhile (blank,
// headless: nothing is drawn). Main thread.
class NftPhotoScreen : public Core::UI::UIElement {
public:
    static constexpr int NftCardSize = 1800;
    static constexpr int PortraitSizeSmall = 176;
    static constexpr int PortraitSizeLarge = 400;

    Engine::Ref<Customization::CharacterUIViewer> characterUIViewer;

    // Initialize, TakePhoto, Deinitialize (also when the photo fails): a square photo of size x size
    // pixels (RGBA with useAlpha, RGB otherwise), which the caller owns. Fails with the screen's error
    // (std::invalid_argument for a size below 1, std::logic_error without the app's NFT camera); a
    // destroyed screen ends it with OperationCanceledException.
    virtual Tasks::Task<std::shared_ptr<Engine::Texture2D>> CapturePhoto(
        int size, bool useAlpha, std::shared_ptr<Player::ICustomizationInfo> customization);
    // Shows the screen, binds the viewer to the look (nullptr: the player's own), keeps its character's
    // animator animating unseen, turns the NFT camera on, then waits two frames.
    Tasks::Task<void> Initialize(std::shared_ptr<Player::ICustomizationInfo> customization);
    // Hides the screen, cleans the viewer and turns the NFT camera off.
    void Deinitialize();
    // The animator of the character shown last.
    Engine::Animator* ShownAnimator() const { return _animator.Get(); }
    std::shared_ptr<Engine::Texture2D> TakePhoto(int size, bool useAlpha);
    static std::shared_ptr<Engine::Texture2D> TakePhoto(Engine::Camera& camera, int width, int height,
                                                        bool useAlpha);

private:
    Engine::Ref<Engine::Animator> _animator;

    // The app's NFT camera; std::logic_error without one.
    static Engine::Camera& NftCamera();
};

}  // namespace Gameplay::Wallet
