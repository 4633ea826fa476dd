#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Meta/NetworkManager/WebRequestResult.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Engine {
class Sprite;
class Texture2D;
}  // namespace Engine
namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Meta::ImageManager {

// Player pictures: download, cache, capture and upload; fourth of the six app services. Implemented by the
// image manager subsystem (ImageManager). Main thread.
//
// An image hash names a file and a server address, so only the safe form is used: 1 to 64 letters,
// digits, '-' and '_'. Any other hash counts as a missing image.
class IImageManager : public Core::IDisposable {
public:
    using ImageCallback = std::function<void(std::shared_ptr<Engine::Sprite>)>;

    // Posts the PNG as URL-safe Base64 text, with its content hash and signature, to "/image/" + path of the
    // selected game-server host (up to 5 attempts of 30 s). The last attempt's result; never throws for
    // HTTP failures.
    virtual Tasks::Task<NetworkManager::WebRequestResult> UploadImageAsync(std::vector<std::uint8_t> pngBytes,
                                                                           std::string path) = 0;
    // Whether the image file of the hash exists.
    virtual bool HasImage(const std::string& imageHash) const = 0;
    // Drops the cached sprite and deletes the file, if any.
    virtual void RemoveImage(const std::string& imageHash) = 0;
    // Writes the texture as the hash's PNG file (replacing it) and drops the cached sprite.
    // std::invalid_argument for a hash that is not in the safe form; write failures throw.
    virtual void SaveImage(const std::string& imageHash, const Engine::Texture2D& texture) = 0;
    // From memory, else from the file, else from the server (then stored in both). nullptr for an empty
    // or unsafe hash and for a failed download. File and decoding errors reach the caller.
    virtual Tasks::Task<std::shared_ptr<Engine::Sprite>> RequestImageAsync(std::string imageHash) = 0;
    // Queued; served one at a time in order. The callback gets the sprite (or nullptr) on a later pass of
    // the main-thread executor, unless token was cancelled by then.
    virtual void RequestImage(std::string imageHash, ImageCallback callback,
                              Tasks::CancellationToken token) = 0;
    // Queued; captures run one at a time in order on the capture screen of that id. The photo is the
    // caller's. A capture still queued when the service is disposed ends with OperationCanceledException;
    // a screen's failure reaches its caller.
    virtual Tasks::Task<std::shared_ptr<Engine::Texture2D>> CapturePhoto(
        std::string screen, int size, bool useAlpha,
        std::shared_ptr<Gameplay::Player::ICustomizationInfo> customization) = 0;
    // Removes "avatar_small" and "avatar_big"; unless silent, then sends AvatarRefreshedMessage.
    virtual void RemovePlayerAvatar(bool silent) = 0;
};

}  // namespace Meta::ImageManager
