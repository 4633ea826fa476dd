/*
 * Photographs a character by showing it on this screen and rendering the NFT camera into a
 * texture. CapturePhoto drives the whole sequence: Initialize prepares the viewer and camera and
 * waits, TakePhoto captures, and Deinitialize undoes the setup on success and failure alike. The
 * camera is shared through the app's camera manager, so its enabled flag is state that outlives
 * this screen.
 */
#include "Gameplay/Wallet/NftPhotoScreen.h"

#include <exception>
#include <stdexcept>

#include "Core/App.h"
#include "Engine/Camera.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/PhotoCapture.h"
#include "Engine/Ref.h"
#include "Engine/Texture.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Tasks/Waits.h"

namespace Gameplay::Wallet {

Engine::Camera& NftPhotoScreen::NftCamera() {
    auto* cameras = Core::App::CameraManager();
    auto* camera = cameras ? cameras->NFTCamera() : nullptr;
    if (!camera) throw std::logic_error("NftPhotoScreen: the camera stack has no NFT camera");
    return *camera;
}

Tasks::Task<std::shared_ptr<Engine::Texture2D>> NftPhotoScreen::CapturePhoto(
    int size, bool useAlpha, std::shared_ptr<Player::ICustomizationInfo> customization) {
    Engine::Debug::Log(
        Engine::Format("{0} CapturePhoto size: {1} useAlpha: {2}", GetGameObject()->Name(), size, useAlpha));
    // The screen can be destroyed during the wait, and this reference then tests false, so the
    // cleanup below is skipped and no member is touched.
    const Engine::Ref<NftPhotoScreen> self(this);
    std::shared_ptr<Engine::Texture2D> photo;
    std::exception_ptr failure;
    try {
        auto initialize = Initialize(std::move(customization));
        co_await initialize;
        photo = TakePhoto(size, useAlpha);
    } catch (...) {
        // The exception is held back so that one cleanup serves both outcomes; it is rethrown once
        // the screen is hidden and the camera is off.
        failure = std::current_exception();
    }
    if (self) Deinitialize();
    if (failure) std::rethrow_exception(failure);
    co_return photo;
}

Tasks::Task<void> NftPhotoScreen::Initialize(std::shared_ptr<Player::ICustomizationInfo> customization) {
    auto token = DestroyCancellationToken();
    Engine::Debug::Log(Engine::Format("{0} Initialize", GetGameObject()->Name()));
    // Fetched before Show, so a missing camera throws before the screen appears.
    auto& camera = NftCamera();
    Show();
    if (!customization)
        if (const auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>())
            customization = player->TryCustomizationInfo();
    // With no look given and no player to take one from, the viewer is left unbound and the
    // sequence still goes on to the photo.
    if (auto* viewer = characterUIViewer.Get(); viewer && customization) {
        viewer->Bind(std::move(customization));
        auto* preview = viewer->Preview();
        auto* creator = preview ? preview->Creator() : nullptr;
        _animator = creator ? creator->CharacterAnimator() : nullptr;
        if (auto* animator = _animator.Get())
            animator->SetCullingMode(Engine::AnimatorCullingMode::AlwaysAnimate);
    }
    // The photo camera is on only while a photo is taken.
    camera.SetEnabled(true);
    // The token belongs to this screen and ends the waits when it is destroyed.
    co_await Tasks::NextFrame(token);
    co_await Tasks::NextFrame(token);
}

void NftPhotoScreen::Deinitialize() {
    Engine::Debug::Log(Engine::Format("{0} Deinitialize", GetGameObject()->Name()));
    Hide();
    if (auto* viewer = characterUIViewer.Get()) viewer->Clean();
    auto* cameras = Core::App::CameraManager();
    // A missing camera is tolerated here, unlike in NftCamera, because this also runs after
    // Initialize has failed for that reason; throwing would replace the first error.
    if (auto* camera = cameras ? cameras->NFTCamera() : nullptr) camera->SetEnabled(false);
}

std::shared_ptr<Engine::Texture2D> NftPhotoScreen::TakePhoto(int size, bool useAlpha) {
    return TakePhoto(NftCamera(), size, size, useAlpha);
}

std::shared_ptr<Engine::Texture2D> NftPhotoScreen::TakePhoto(Engine::Camera& camera, int width, int height,
                                                             bool useAlpha) {
    // The capture takes a single side length, so 400 by 300 is refused instead of silently
    // becoming 400 by 400.
    if (width != height) throw std::invalid_argument("NftPhotoScreen TakePhoto: the photo is square");
    return Engine::CaptureSquarePhoto(camera, width, useAlpha);
}

}  // namespace Gameplay::Wallet
