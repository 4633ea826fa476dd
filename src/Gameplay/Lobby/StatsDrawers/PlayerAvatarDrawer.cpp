/*
 * Shows the player's portrait, taking a photo when none is stored for the avatar id. Enabling the
 * widget or receiving a refresh message starts UpdatePhotoAsync, which waits for a running
 * capture, captures and saves if needed, then starts ShowPhotoAsync to load the sprite. A stored
 * photo that fails to load is removed and sends control back to UpdatePhotoAsync for one retake.
 * The debug widget captures straight into the image without saving. After each wait for an image
 * or a capture the destroy token is checked before the widget is touched.
 */
#include "Gameplay/Lobby/StatsDrawers/PlayerAvatarDrawer.h"

#include <chrono>
#include <exception>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Object.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Tasks/Waits.h"

namespace Gameplay::Lobby::StatsDrawers {

namespace {

// Sets the flag for the span of one capture and clears it on every way out, a failure included: a flag
// left set would hold every avatar widget in its wait for ever.
class PhotoInProgress {
public:
    // The guard does not test the flag; callers first wait until it is false.
    explicit PhotoInProgress(bool& flag) : _flag(flag) { _flag = true; }
    ~PhotoInProgress() { _flag = false; }
    // A copy would clear the flag in its own destructor while the capture was still running.
    PhotoInProgress(const PhotoInProgress&) = delete;
    PhotoInProgress& operator=(const PhotoInProgress&) = delete;

private:
    bool& _flag;
};

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

void SetActive(const Engine::Ref<Engine::Image>& image, bool active) {
    // This switches the image's whole game object, not just the image component.
    if (auto* live = image.Get()) live->GetGameObject()->SetActive(active);
}

}  // namespace

void PlayerAvatarDrawer::Awake() {
    _destroyToken = DestroyCancellationToken();
}

void PlayerAvatarDrawer::OnEnable() {
    auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    auto customization = GameplayFlow::TryGameplayService<Customization::CustomizationController>();
    // A photo is attempted only once the character exists; until then the default picture stands
    // in, and a refresh message can start the update later.
    if (player && customization && player->CharacterCreated()) {
        StartPhotoUpdate();
    } else {
        SetActive(defaultPhoto, true);
        SetActive(playerPhoto, false);
    }
    if (auto bus = ::Core::App::MessageBus()) bus->Subscribe(this);
}

void PlayerAvatarDrawer::OnDisable() {
    Unsubscribe();
}

void PlayerAvatarDrawer::OnDestroy() {
    Unsubscribe();
}

void PlayerAvatarDrawer::Unsubscribe() {
    if (auto bus = ::Core::App::MessageBus()) bus->Unsubscribe(this);
}

void PlayerAvatarDrawer::OnMessage(const Meta::Messages::AvatarRefreshedMessage& /*message*/) {
    StartPhotoUpdate();
}

void PlayerAvatarDrawer::StartPhotoUpdate() {
    // Nothing awaits the task. It carries the destroy token, so disabling the widget does not
    // cancel an update already under way.
    UpdatePhotoAsync(_destroyToken, true).Forget();
}

// A stored photo that cannot be read (damaged, not a file, too large) is removed and taken anew, once: a
// photo that fails again right after its capture is left to the next update.
Tasks::Task<void> PlayerAvatarDrawer::ShowPhotoAsync(
    std::shared_ptr<Meta::ImageManager::IImageManager> images, std::string avatarId, bool retakeBadFile,
    Tasks::CancellationToken token) {
    // The coroutine's parameters are taken by value because its caller does not wait for it: they
    // must live on in its frame after the caller has returned.
    std::shared_ptr<Engine::Sprite> sprite;
    std::string failure;
    try {
        sprite = co_await images->RequestImageAsync(avatarId);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // The check precedes the failure handling too, so a destroyed widget neither removes the
    // stored photo nor starts a retake.
    if (token.IsCancellationRequested()) co_return;
    if (!failure.empty()) {
        try {
            images->RemoveImage(avatarId);
        } catch (const std::exception& error) {
            Engine::Debug::LogError("PlayerAvatarDrawer the stored photo " + avatarId + " cannot be read (" +
                                    failure + ") nor removed (" + error.what() + ")");
            // With the bad file still stored, a retake would find it through HasImage and load it
            // again, so the attempt ends here.
            co_return;
        }
        Engine::Debug::LogWarning("PlayerAvatarDrawer the stored photo " + avatarId + " cannot be read (" +
                                  failure + "); it is removed" + (retakeBadFile ? " and taken again" : ""));
        // Since the file is gone, the new update finds no image and captures one. Passing false
        // means a second failure still removes the file but ends there.
        if (retakeBadFile) UpdatePhotoAsync(token, false).Forget();
        co_return;
    }
    if (!sprite) co_return;
    if (auto* image = playerPhoto.Get()) image->SetSprite(std::move(sprite));
}

Tasks::Task<void> PlayerAvatarDrawer::UpdatePhotoAsync(Tasks::CancellationToken token, bool retakeBadFile) {
    // The flag is tested again after each delay, because another waiting widget may have begun its
    // own capture in the meantime.
    while (_isPhotoInProgress)
        co_await Tasks::Delay(std::chrono::milliseconds(PhotoWaitMilliseconds), Tasks::DelayType::DeltaTime,
                              token);
    if (token.IsCancellationRequested()) co_return;
    auto images = ::Core::App::ImageManager();
    if (!images) co_return;
    const std::string avatarId = AvatarId();
    // Asking only after the wait lets a widget use a photo that was stored under its id while it
    // waited.
    if (!images->HasImage(avatarId)) {
        std::shared_ptr<Engine::Texture2D> photo;
        {
            // The inner scope ends the guard as soon as the capture is over, so saving and loading
            // do not hold up other captures.
            PhotoInProgress inProgress(_isPhotoInProgress);
            photo = co_await images->CapturePhoto(PortraitScreen, AvatarSize(), true, nullptr);
        }
        if (token.IsCancellationRequested()) co_return;
        if (photo) images->SaveImage(avatarId, *photo);
    }
    // Loading runs on its own, so the objects below are switched without waiting for the sprite.
    ShowPhotoAsync(std::move(images), avatarId, retakeBadFile, token).Forget();
    SetActive(defaultPhoto, false);
    SetActive(playerPhoto, true);
}

// ---- debug ----

Tasks::Task<void> DebugAvatarDrawer::ForceSetPhoto() {
    co_await CaptureAndShow(PortraitScreen, PortraitSize, true);
}

Tasks::Task<void> DebugAvatarDrawer::ForceSetCard() {
    co_await CaptureAndShow(CardScreen, CardSize, false);
}

Tasks::Task<void> DebugAvatarDrawer::CaptureAndShow(const char* screen, int size, bool useAlpha) {
    auto token = DestroyCancellationToken();
    while (isPhotoInProgress) co_await Tasks::NextFrame(token);
    if (auto* image = playerPhoto.Get()) {
        if (auto old = image->GetSprite()) {
            // The old photo's sprite and texture go at once; the assets manager frees what is now unused.
            image->SetSprite(nullptr);
            // The local reference must go before Clean, or it would still hold the old sprite in
            // use.
            old.reset();
            ::Core::Data::AssetsManager::AssetsManager::Clean();
        }
    }
    auto images = ::Core::App::ImageManager();
    if (!images) co_return;
    std::shared_ptr<Engine::Texture2D> photo;
    {
        PhotoInProgress inProgress(isPhotoInProgress);
        photo = co_await images->CapturePhoto(screen, size, useAlpha, nullptr);
    }
    // The old sprite is already off the image here, so a capture without a result leaves it
    // without one.
    if (token.IsCancellationRequested() || !photo) co_return;
    // The reference is resolved again, because the image may have gone away during the capture.
    auto* image = playerPhoto.Get();
    if (image == nullptr) co_return;
    // The size is read beforehand because the call below moves the photo into the sprite; the
    // rectangle covers the whole texture.
    const auto width = static_cast<float>(photo->Width());
    const auto height = static_cast<float>(photo->Height());
    image->SetSprite(std::make_shared<Engine::Sprite>("photo", Engine::Rect{0.0f, 0.0f, width, height},
                                                      Engine::Vector2{0.0f, 0.0f}, 100.0f, std::move(photo)));
    image->GetGameObject()->SetActive(true);
}

}  // namespace Gameplay::Lobby::StatsDrawers
