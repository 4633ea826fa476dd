#include "Gameplay/Wallet/NftPhotoScreen.h"

#include <stdexcept>

#include "Core/App.h"
#include "Engine/Camera.h"
#include "Engine/PhotoCapture.h"
#include "Engine/Ref.h"
#include "Engine/Texture.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Tasks/Waits.h"

namespace Gameplay::Wallet {

Tasks::Task<std::shared_ptr<Engine::Texture2D>> NftPhotoScreen::CapturePhoto(
    int size, bool useAlpha, std::shared_ptr<Player::ICustomizationInfo> /*customization*/) {
    auto token = DestroyCancellationToken();
    auto* cameras = Core::App::CameraManager();
    const Engine::Ref<Engine::Camera> camera(cameras ? cameras->NFTCamera() : nullptr);
    if (!camera) throw std::logic_error("NftPhotoScreen CapturePhoto: the camera stack has no NFT camera");
    Show();
    // The photo camera is on only while it takes the photo.
    camera->SetEnabled(true);
    std::shared_ptr<Engine::Texture2D> photo;
    try {
        co_await Tasks::NextFrame(token);
        if (!camera) throw std::logic_error("NftPhotoScreen CapturePhoto: the NFT camera is gone");
        photo = Engine::CaptureSquarePhoto(*camera, size, useAlpha);
    } catch (...) {
        if (camera) camera->SetEnabled(false);
        Hide();
        throw;
    }
    camera->SetEnabled(false);
    Hide();
    co_return photo;
}

}  // namespace Gameplay::Wallet
