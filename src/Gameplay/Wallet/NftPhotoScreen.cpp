#include "Gameplay/Wallet/NftPhotoScreen.h"

#include "Engine/PhotoCapture.h"
#include "Engine/Texture.h"
#include "Tasks/Waits.h"

namespace Gameplay::Wallet {

Tasks::Task<std::shared_ptr<Engine::Texture2D>> NftPhotoScreen::CapturePhoto(
    int size, bool useAlpha, std::shared_ptr<Player::ICustomizationInfo> /*customization*/) {
    auto token = DestroyCancellationToken();
    Show();
    // The camera renders at the end of the frame the screen was shown in.
    co_await Tasks::NextFrame(token);
    std::shared_ptr<Engine::Texture2D> photo;
    try {
        photo = Engine::CaptureSquarePhoto(size, useAlpha);
    } catch (...) {
        Hide();
        throw;
    }
    Hide();
    co_return photo;
}

}  // namespace Gameplay::Wallet
