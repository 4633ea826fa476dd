/*
 * Stands in for the player model and the image service, so that a test can set what the handler
 * reads and check afterwards what it did. The player double returns plain fields that a test
 * changes directly. The image double adds one text line per recorded call to a shared list, so a
 * single comparison checks both the arguments and the order of captures, saves, removals and
 * uploads. Upload bytes and times go into parallel lists, where one index means the same upload in
 * both.
 */
#pragma once
// The neighbours of the character customization handler: a player model with a set look, and an image
// service that records what it is asked in order and answers uploads from a script.

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Texture.h"
#include "Gameplay/Player/IPlayerInfo.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Tasks/Scheduler.h"

namespace NetworkTests {

class PlayerLookDouble final : public Gameplay::Player::IPlayerInfo,
                               public Gameplay::Player::IPlayerCustomizationInfo {
public:
    void Dispose() override {}
    int Level() const override { return level; }
    // The same object plays both roles, so a field set by a test is seen through either interface.
    Gameplay::Player::IPlayerCustomizationInfo& CustomizationInfo() override { return *this; }
    int ClanId() const override { return clanId; }
    int EntityId() const override { return entityId; }
    std::vector<GameShared::User::Data::CustomizationData> GetCustomizationData() const override {
        return data;
    }
    GameShared::User::Data::RivuruvSect RivuruvSect() const override { return sect; }
    // One above the numeric value of sect: a sect with value 2 gives 3.
    int SectId() const override { return static_cast<int>(sect) + 1; }

    int level = 1;
    int clanId = 0;
    int entityId = 0;
    std::vector<GameShared::User::Data::CustomizationData> data;
    GameShared::User::Data::RivuruvSect sect{};
};

class RecordingImages final : public Meta::ImageManager::IImageManager {
public:
    void Dispose() override {}
    Tasks::Task<Meta::NetworkManager::WebRequestResult> UploadImageAsync(std::vector<std::uint8_t> pngBytes,
                                                                         std::string path) override {
        calls.push_back("upload " + path);
        uploads.push_back(std::move(pngBytes));
        uploadTimes.push_back(Tasks::Scheduler::Main().Now().unscaledTime);
        Meta::NetworkManager::WebRequestResult result;
        if (!uploadResults.empty()) {
            // Copied out before the queue is shortened, and the last entry is not popped. With
            // results 500 and 200 the first upload gets 500, the second 200, and so does a third.
            result = uploadResults.front();
            if (uploadResults.size() > 1) uploadResults.pop_front();
        } else {
            result.success = true;
            result.responseCode = 200;
        }
        co_return result;
    }
    // Knows just the most recently saved hash. RemoveImage records its call and leaves savedHash
    // as it is.
    bool HasImage(const std::string& hash) const override { return hash == savedHash; }
    void RemoveImage(const std::string& hash) override { calls.push_back("remove " + hash); }
    void SaveImage(const std::string& hash, const Engine::Texture2D& texture) override {
        calls.push_back("save " + hash + " " + std::to_string(texture.Width()));
        savedHash = hash;
    }
    Tasks::Task<std::shared_ptr<Engine::Sprite>> RequestImageAsync(std::string) override {
        throw std::logic_error("not used by the handler");
    }
    void RequestImage(std::string, ImageCallback, Tasks::CancellationToken) override {
        throw std::logic_error("not used by the handler");
    }
    Tasks::Task<std::shared_ptr<Engine::Texture2D>> CapturePhoto(
        std::string screen, int size, bool useAlpha,
        std::shared_ptr<Gameplay::Player::ICustomizationInfo> look) override {
        calls.push_back("capture " + screen + " " + std::to_string(size) + (useAlpha ? " alpha" : " opaque") +
                        (look ? " look" : " own"));
        // Thrown after the call is recorded, so a failed capture still appears in calls. This is a
        // coroutine, so the exception ends up in the returned task and not at the call.
        if (failCapture) throw std::runtime_error("camera broke");
        auto photo = std::make_shared<Engine::Texture2D>(size, size);
        lastPhoto = photo;
        co_return photo;
    }
    void RemovePlayerAvatar(bool silent) override {
        calls.push_back(silent ? "remove avatar silent" : "remove avatar");
    }

    std::vector<std::string> calls;
    std::vector<std::vector<std::uint8_t>> uploads;
    // The scheduler's unscaled time of each upload.
    std::vector<double> uploadTimes;
    // Played in order, the last one repeating; none: success with 200.
    std::deque<Meta::NetworkManager::WebRequestResult> uploadResults;
    bool failCapture = false;
    std::string savedHash;
    // Weak, so the double does not keep the photo alive and a test can see through expired()
    // whether its last owner has let go.
    std::weak_ptr<Engine::Texture2D> lastPhoto;
};

inline Meta::NetworkManager::WebRequestResult UploadResult(bool success, int code) {
    Meta::NetworkManager::WebRequestResult result;
    result.success = success;
    result.responseCode = code;
    return result;
}

}  // namespace NetworkTests
