#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Meta/ImageManager/IImageManager.h"
#include "Tasks/TaskCompletionSource.h"

namespace Core {
class MainThreadActionExecutor;
}
namespace Meta::NetworkManager {
class WebRequestHandler;
}

namespace Meta::ImageManager {

// Player pictures (App::ImageManager()): sprites cached in memory for the service's life, PNG files
// "image_<hash>.png" in the persistent data folder, downloads from "/file/png/<hash>", photo captures on a
// capture screen, and signed uploads. Make with std::make_shared: the queue workers keep the service alive
// while they run. Main thread.
class ImageManager final : public IImageManager, public std::enable_shared_from_this<ImageManager> {
public:
    static constexpr const char* PlayerAvatarSmall = "avatar_small";
    static constexpr const char* PlayerAvatarBig = "avatar_big";
    static constexpr const char* ImageFileFormat = "image_{0}.png";
    static constexpr std::size_t MaxImageHashLength = 64;

    // Where the images are downloaded from and uploaded to, resolved for each transfer.
    struct ImageServer {
        std::shared_ptr<NetworkManager::WebRequestHandler> webRequests;
        std::string hostUrl;          // "https://" + the selected host
        std::shared_ptr<void> owner;  // kept alive for the transfer (the network manager)
    };
    struct Dependencies {
        // Empty: App::NetworkManager()'s HTTPS client and host (std::logic_error without one).
        std::function<ImageServer()> server;
        // Empty: App::MainThreadActionExecutor().
        std::function<Core::MainThreadActionExecutor*()> executor;
    };

    ImageManager();
    explicit ImageManager(Dependencies dependencies);
    ~ImageManager() override;

    Tasks::Task<NetworkManager::WebRequestResult> UploadImageAsync(std::vector<std::uint8_t> pngBytes,
                                                                   std::string path) override;
    bool HasImage(const std::string& imageHash) const override;
    void RemoveImage(const std::string& imageHash) override;
    void SaveImage(const std::string& imageHash, const Engine::Texture2D& texture) override;
    Tasks::Task<std::shared_ptr<Engine::Sprite>> RequestImageAsync(std::string imageHash) override;
    void RequestImage(std::string imageHash, ImageCallback callback, Tasks::CancellationToken token) override;
    Tasks::Task<std::shared_ptr<Engine::Texture2D>> CapturePhoto(
        std::string screen, int size, bool useAlpha,
        std::shared_ptr<Gameplay::Player::ICustomizationInfo> customization) override;
    void RemovePlayerAvatar(bool silent) override;
    // Stops both workers after their current item; queued captures end cancelled, queued requests are
    // dropped unanswered. Direct calls keep working.
    void Dispose() override;

    // The file of a hash in the persistent data folder.
    static std::filesystem::path ImagePath(const std::string& imageHash);
    // 1 to MaxImageHashLength characters, each a letter, a digit, '-' or '_'.
    static bool IsSafeImageHash(std::string_view imageHash);
    // URL-safe Base64 without padding (RFC 4648 section 5).
    static std::string Base64UrlEncode(std::span<const std::uint8_t> bytes);

private:
    struct RequestImageData {
        std::string imageHash;
        ImageCallback callback;
        Tasks::CancellationToken token;
    };
    struct CapturePhotoData {
        std::string screen;
        int size = 0;
        bool useAlpha = false;
        std::shared_ptr<Gameplay::Player::ICustomizationInfo> customization;
        Tasks::TaskCompletionSource<std::shared_ptr<Engine::Texture2D>> waiter;
    };

    bool IsDisposed() const { return _cancellationTokenSource.IsCancellationRequested(); }
    ImageServer Server() const;
    std::shared_ptr<Engine::Texture2D> LoadImage(const std::string& imageHash) const;
    std::shared_ptr<Engine::Sprite> CachTexture(const std::string& imageHash,
                                                std::shared_ptr<Engine::Texture2D> texture);
    void RemoveImageFromCache(const std::string& imageHash);
    Tasks::Task<std::shared_ptr<Engine::Texture2D>> RequestImageAsyncFromServer(std::string imageHash);
    static Tasks::Task<void> ProcessRequestingImages(std::shared_ptr<ImageManager> self);
    static Tasks::Task<void> ProcessCapturingPhotos(std::shared_ptr<ImageManager> self);

    Dependencies _dependencies;
    std::map<std::string, std::shared_ptr<Engine::Sprite>> _cachedSprites;
    std::deque<RequestImageData> _imageRequestsQueue;
    bool _isRequestingImages = false;
    std::deque<CapturePhotoData> _capturingPhotosQueue;
    bool _isCapturingPhotos = false;
    Tasks::CancellationTokenSource _cancellationTokenSource;
};

}  // namespace Meta::ImageManager
