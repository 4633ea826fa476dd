/*
 * Finds a player picture by hash in the first place that has it: the sprite map, then a PNG file,
 * then the game server, filling the earlier places on the way back. RequestImageAsync walks that
 * path directly. RequestImage and CapturePhoto fill two queues, each drained in order by one
 * worker coroutine behind a running flag; there are no locks, so it relies on running on the main
 * thread. Uploads touch neither cache nor files. Disposal is a cancelled token source, which the
 * workers test between items.
 */
#include "Meta/ImageManager/ImageManager.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/MainThreadActionExecutor.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Png.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "Gameplay/Wallet/NftPhotoScreen.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/INetworkDataProvider.h"
#include "Meta/ImageManager/ImageDigest.h"
#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Meta/Messages/AvatarRefreshedMessage.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/WebRequestHandler.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::ImageManager {

namespace {

using Engine::Debug;
namespace fs = std::filesystem;

constexpr int Attempts = 5;
constexpr int TimeoutSeconds = 30;
// A stored image file longer than this is refused unread: the pictures the game keeps (portraits of 176
// and 400 pixels, other players' pictures) are far smaller.
constexpr std::uintmax_t MaxImageFileBytes = 32u << 20;

// A view, not a copy: text must outlive the span. A temporary argument lasts until the end of the
// full expression, long enough for a digest taken in the same statement.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Asked again for each transfer, so a change of host takes effect with the next one. The manager
// itself goes along as owner, to outlive the caller's wait.
ImageManager::ImageServer AppImageServer() {
    auto manager = Core::App::RequireGameNetwork();
    return {manager->GetWebRequestHandler().shared_from_this(), manager->NetworkDataProvider().HostUrl(),
            manager};
}

void LogUnsafeHash() {
    Debug::LogWarning("ImageManager ignores an image hash that is not in the safe form");
}

// Clears a worker's running flag however the worker ends.
struct RunningFlag {
    explicit RunningFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~RunningFlag() { _flag = false; }
    // A copy would clear the flag when it is destroyed, while the worker is still running, and let
    // a second worker in.
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& _flag;
};

}  // namespace

ImageManager::ImageManager() : ImageManager(Dependencies{}) {}

ImageManager::ImageManager(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    // Filled here so that later calls need no test for an empty function. The defaults look the
    // app's services up only when called, so the manager can be built before those exist.
    if (!_dependencies.server) _dependencies.server = AppImageServer;
    if (!_dependencies.executor)
        _dependencies.executor = [] { return Core::App::MainThreadActionExecutor(); };
}

ImageManager::~ImageManager() {
    // A running worker holds a shared pointer to the manager, so none is left at this point. After
    // an earlier Dispose this finds both queues empty.
    Dispose();
}

// Keeps separators and dots out of file names and URLs: "a-b_1" passes, "a/b" fails at the slash,
// 64 characters pass and 65 fail. The explicit ranges do not depend on the locale.
bool ImageManager::IsSafeImageHash(std::string_view imageHash) {
    if (imageHash.empty() || imageHash.size() > MaxImageHashLength) return false;
    for (const char c : imageHash) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_';
        if (!safe) return false;
    }
    return true;
}

std::string ImageManager::Base64UrlEncode(std::span<const std::uint8_t> bytes) {
    return Base64Url(bytes);
}

// "avatar_small" becomes "image_avatar_small.png". The hash is not checked here; the members that
// touch the disk check it first.
fs::path ImageManager::ImagePath(const std::string& imageHash) {
    return fs::path(Engine::Application::PersistentDataPath()) / Engine::Format(ImageFileFormat, imageHash);
}

ImageManager::ImageServer ImageManager::Server() const {
    ImageServer server = _dependencies.server();
    // Tested before the result is used, so both transfers may dereference webRequests without a
    // test of their own.
    if (!server.webRequests) throw std::logic_error("ImageManager has no HTTPS client");
    return server;
}

// With the error code a failed lookup counts as a missing image instead of throwing. A folder of
// that name counts as present, which LoadImage and RemoveImage both deal with.
bool ImageManager::HasImage(const std::string& imageHash) const {
    std::error_code error;
    return IsSafeImageHash(imageHash) && fs::exists(ImagePath(imageHash), error);
}

// nullptr means there is no image, the one answer that sends RequestImageAsync on to the server. A
// file that is there but cannot be read or decoded throws instead.
std::shared_ptr<Engine::Texture2D> ImageManager::LoadImage(const std::string& imageHash) const {
    if (!HasImage(imageHash)) return nullptr;
    const fs::path path = ImagePath(imageHash);
    // Sized before it is read: a stray huge file must not be pulled into memory whole.
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        throw Engine::PngDecodeException("ImageManager " + path.string() + " is not a file");
    const auto size = fs::file_size(path, error);
    if (error) throw std::runtime_error("ImageManager cannot read " + path.string() + ": " + error.message());
    // The limit is 32 * 1,048,576 = 33,554,432 bytes; a file of exactly that size is still read.
    if (size > MaxImageFileBytes)
        throw Engine::PngDecodeException("ImageManager " + path.string() + " is " + std::to_string(size) +
                                         " bytes long, more than " + std::to_string(MaxImageFileBytes));
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("ImageManager cannot read " + path.string());
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return Engine::DecodePng(bytes);
}

std::shared_ptr<Engine::Sprite> ImageManager::CachTexture(const std::string& imageHash,
                                                          std::shared_ptr<Engine::Texture2D> texture) {
    // The sprite covers the whole texture: 176 by 176 pixels give the rect (0, 0, 176, 176). The
    // size is read before the texture is moved away, and texture must not be null.
    const Engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->Width()),
                            static_cast<float>(texture->Height()));
    auto sprite = std::make_shared<Engine::Sprite>(imageHash, rect, Engine::Vector2(0.0f, 0.0f), 100.0f,
                                                   std::move(texture));
    _cachedSprites[imageHash] = sprite;
    return sprite;
}

void ImageManager::RemoveImageFromCache(const std::string& imageHash) {
    const auto found = _cachedSprites.find(imageHash);
    // Leaves before the Clean call when nothing is cached, so storing a new picture does not set
    // it off.
    if (found == _cachedSprites.end() || !found->second) return;
    // The cache held the only reference meant to last; holders of the sprite keep their copy.
    _cachedSprites.erase(found);
    Core::Data::AssetsManager::AssetsManager::Clean();
}

void ImageManager::SaveImage(const std::string& imageHash, const Engine::Texture2D& texture) {
    if (!IsSafeImageHash(imageHash)) throw std::invalid_argument("ImageManager SaveImage: unsafe image hash");
    const fs::path path = ImagePath(imageHash);
    Debug::Log("ImageManager SaveImage " + path.string());
    // Encoded before the disk is touched: if this throws, the old file and the cached sprite both
    // stay.
    const std::vector<std::uint8_t> png = Engine::EncodeToPNG(texture);
    fs::create_directories(path.parent_path());
    // Written beside the file and moved over it, so that a failed write never leaves a broken image.
    const fs::path partial = path.string() + ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // One test covers opening, writing and flushing, because a stream that failed earlier
        // stays failed.
        if (!file.flush()) {
            // A failed clean-up is swallowed so that the caller gets the write error below.
            std::error_code ignored;
            fs::remove(partial, ignored);
            throw std::runtime_error("ImageManager cannot write " + path.string());
        }
    }
    // Runs after the block above has closed the stream. It throws on failure, before the cache is
    // touched, so the old sprite still matches the old file.
    fs::rename(partial, path);
    RemoveImageFromCache(imageHash);
}

void ImageManager::RemoveImage(const std::string& imageHash) {
    // Dropped first and regardless of the disk, so a sprite whose file is already gone leaves
    // memory too.
    RemoveImageFromCache(imageHash);
    if (!HasImage(imageHash)) return;
    const fs::path path = ImagePath(imageHash);
    Debug::Log("ImageManager RemoveImage " + path.string());
    // A folder in the image's place (never written by this manager) goes as well, so it can be written.
    fs::remove_all(path);
}

void ImageManager::RemovePlayerAvatar(bool silent) {
    RemoveImage(PlayerAvatarSmall);
    RemoveImage(PlayerAvatarBig);
    if (silent) return;
    // Sent after both pictures are gone, so a listener that asks for them again cannot get the old
    // ones.
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Messages::AvatarRefreshedMessage{});
}

Tasks::Task<std::shared_ptr<Engine::Sprite>> ImageManager::RequestImageAsync(std::string imageHash) {
    // An empty hash ends quietly, while a malformed one is also logged.
    if (imageHash.empty()) co_return nullptr;
    if (!IsSafeImageHash(imageHash)) {
        LogUnsafeHash();
        co_return nullptr;
    }
    if (const auto cached = _cachedSprites.find(imageHash); cached != _cachedSprites.end() && cached->second)
        co_return cached->second;
    if (auto texture = LoadImage(imageHash)) co_return CachTexture(imageHash, std::move(texture));
    auto download = RequestImageAsyncFromServer(imageHash);
    std::shared_ptr<Engine::Texture2D> texture = co_await download;
    if (!texture) co_return nullptr;
    // Must come before CachTexture: SaveImage drops the cached sprite of this hash, so the other
    // order would throw away the one just made. If saving fails, nothing is cached.
    SaveImage(imageHash, *texture);
    co_return CachTexture(imageHash, std::move(texture));
}

Tasks::Task<std::shared_ptr<Engine::Texture2D>> ImageManager::RequestImageAsyncFromServer(
    std::string imageHash) {
    Debug::Log("ImageController RequestImageAsync " + imageHash);
    // Kept in a local so that the client and its owner live across the co_await below.
    ImageServer server = Server();
    const std::string url = server.hostUrl + "/file/png/" + imageHash;
    // The lambda builds a new request for each attempt and holds its own copy of the URL.
    auto send = server.webRequests->TrySendWebRequestWithAttempts(
        [url] { return Engine::Net::WebRequest::Get(url); }, Attempts, std::nullopt, true, TimeoutSeconds);
    const NetworkManager::WebRequestResult result = co_await send;
    // A failed transfer becomes nullptr, but a body that is not a PNG throws from the decoder.
    if (!result.success || !result.request) co_return nullptr;
    const std::string& body = result.request->DownloadedData();
    co_return Engine::DecodePng(BytesOf(body));
}

Tasks::Task<NetworkManager::WebRequestResult> ImageManager::UploadImageAsync(
    std::vector<std::uint8_t> pngBytes, std::string path) {
    // 20 digest bytes make 28 Base64 characters, 27 without the padding. The alphabet needs no
    // escaping in the query string.
    const std::string hash = Base64UrlEncode(Sha1(pngBytes));
    // Signs the Base64 text of the hash followed by the secret, not the raw digest bytes.
    const std::string signature = Base64UrlEncode(Sha1(BytesOf(hash + ImageUploadSettings::SigningSecret())));
    const std::string encodedPng = Base64UrlEncode(pngBytes);
    ImageServer server = Server();
    const std::string url = server.hostUrl + "/image/" + path + "?hash=" + hash + "&signature=" + signature;
    // Read once before the first attempt, so every attempt sends the same token. Without a stored
    // token the value is empty.
    const std::string cookie =
        ".AspNetCore.Access=" + AccountManager::AccountPrefsManager::AccessToken().value_or("");
    auto send = server.webRequests->TrySendWebRequestWithAttempts(
        [url, encodedPng, cookie] {
            auto request = Engine::Net::WebRequest::Post(url, encodedPng, "text/plain");
            request->SetRequestHeader("Cookie", cookie);
            return request;
        },
        Attempts, std::nullopt, true, TimeoutSeconds);
    co_return co_await send;
}

void ImageManager::RequestImage(std::string imageHash, ImageCallback callback,
                                Tasks::CancellationToken token) {
    if (IsSafeImageHash(imageHash))
        Debug::Log("Requesting image " + imageHash);
    else
        LogUnsafeHash();
    // A malformed hash is queued as well: RequestImageAsync turns it into nullptr, so its callback
    // is still answered in its turn.
    _imageRequestsQueue.push_back({std::move(imageHash), std::move(callback), std::move(token)});
    // If a worker is already running, this call ends at once and that worker reaches the new item
    // later. shared_from_this needs a manager owned by a shared pointer.
    ProcessRequestingImages(shared_from_this()).Forget();
}

Tasks::Task<void> ImageManager::ProcessRequestingImages(std::shared_ptr<ImageManager> self) {
    // Nothing suspends between this test and setting the flag, so two workers cannot both get past
    // it.
    if (self->_isRequestingImages) co_return;
    RunningFlag running(self->_isRequestingImages);
    while (!self->IsDisposed() && !self->_imageRequestsQueue.empty()) {
        // Taken off the queue before the co_await, since RequestImage may add to the queue and
        // Dispose may clear it while this waits.
        RequestImageData request = std::move(self->_imageRequestsQueue.front());
        self->_imageRequestsQueue.pop_front();
        std::shared_ptr<Engine::Sprite> sprite;
        try {
            auto fetch = self->RequestImageAsync(request.imageHash);
            sprite = co_await fetch;
        } catch (const std::exception& error) {
            // One broken image must not hold up the queue: its caller gets none.
            Debug::LogError(std::string("ImageManager RequestImage catch exception ") + error.what());
        }
        // Cancelling spares only the callback; a picture fetched by now stays in the cache and on
        // disk.
        if (request.token.IsCancellationRequested()) continue;
        auto* executor = self->_dependencies.executor();
        if (!executor) {
            Debug::LogError("ImageManager RequestImage has no main-thread executor");
            continue;
        }
        // The callback runs from the executor, not inside this loop, and the captured pointer
        // keeps the sprite alive until then.
        executor->Add("ImageResponse", [callback = std::move(request.callback), sprite] {
            if (callback) callback(sprite);
        });
    }
}

Tasks::Task<std::shared_ptr<Engine::Texture2D>> ImageManager::CapturePhoto(
    std::string screen, int size, bool useAlpha,
    std::shared_ptr<Gameplay::Player::ICustomizationInfo> customization) {
    Debug::Log(Engine::Format("Capture photo {0} {1}", screen, size));
    // The worker serves nothing after Dispose, so a capture queued then would wait for ever.
    if (IsDisposed()) throw Tasks::OperationCanceledException();
    Tasks::TaskCompletionSource<std::shared_ptr<Engine::Texture2D>> waiter;
    auto photo = waiter.Task();
    // The queue gets its own copy of the waiter; completing that copy ends the photo task awaited
    // below.
    _capturingPhotosQueue.push_back({std::move(screen), size, useAlpha, std::move(customization), waiter});
    ProcessCapturingPhotos(shared_from_this()).Forget();
    co_return co_await photo;
}

Tasks::Task<void> ImageManager::ProcessCapturingPhotos(std::shared_ptr<ImageManager> self) {
    if (self->_isCapturingPhotos) co_return;
    RunningFlag running(self->_isCapturingPhotos);
    while (!self->IsDisposed() && !self->_capturingPhotosQueue.empty()) {
        CapturePhotoData capture = std::move(self->_capturingPhotosQueue.front());
        // Once off the queue, a capture is out of Dispose's reach: it runs to its end and still
        // delivers its photo.
        self->_capturingPhotosQueue.pop_front();
        try {
            // Looked up inside the try for each capture, so a missing screen manager fails that
            // capture alone.
            auto ui = Core::App::UIManager();
            if (!ui) throw std::logic_error("ImageManager CapturePhoto needs the screen manager");
            auto* photoScreen =
                ui->GetUiElement<Gameplay::Wallet::NftPhotoScreen>(capture.screen, true, nullptr, -1);
            if (!photoScreen)
                throw std::runtime_error("ImageManager CapturePhoto has no screen " + capture.screen);
            auto shot = photoScreen->CapturePhoto(capture.size, capture.useAlpha, capture.customization);
            std::shared_ptr<Engine::Texture2D> photo = co_await shot;
            capture.waiter.TrySetResult(std::move(photo));
        } catch (...) {
            // The failure belongs to this capture's caller; the next capture still runs.
            capture.waiter.TrySetException(std::current_exception());
        }
    }
}

void ImageManager::Dispose() {
    // Comes first, so that code resumed by the cancellations below already sees the manager as
    // disposed.
    _cancellationTokenSource.Cancel();
    _imageRequestsQueue.clear();
    // Moved to a local so that the loop below does not walk the member, which a resumed caller
    // could reach. The clear that follows is needed because a moved-from deque has no specified
    // content.
    auto captures = std::move(_capturingPhotosQueue);
    _capturingPhotosQueue.clear();
    for (auto& capture : captures) capture.waiter.TrySetCanceled();
}

}  // namespace Meta::ImageManager
