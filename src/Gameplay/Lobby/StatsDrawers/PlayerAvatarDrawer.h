#pragma once

// The player's portrait photo. The photo is captured once per size on the "PortraitPhotoScreen" and kept by
// the image manager under "avatar_big" (400 px) or "avatar_small" (176 px); captures of all avatar widgets
// run one at a time. Main thread.

#include <memory>
#include <string>

#include "Core/MessageSystem/IMessageListener.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Meta/Messages/AvatarRefreshedMessage.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::ImageManager {
class IImageManager;
}

namespace Gameplay::Lobby::StatsDrawers {

// Shows the photo (or the default picture before there is a character); updates it when enabled and on
// each AvatarRefreshedMessage while enabled.
class PlayerAvatarDrawer
    : public Engine::Component,
      public Core::MessageSystem::IMessageListener<Meta::Messages::AvatarRefreshedMessage> {
public:
    static constexpr const char* PortraitScreen = "PortraitPhotoScreen";
    static constexpr const char* BigAvatarId = "avatar_big";
    static constexpr const char* SmallAvatarId = "avatar_small";
    static constexpr int BigAvatarSize = 400;
    static constexpr int SmallAvatarSize = 176;
    static constexpr int PhotoWaitMilliseconds = 100;

    Engine::Ref<Engine::GameObject> defaultPhoto;
    Engine::Ref<Engine::Image> playerPhoto;
    bool drawBigSize = false;

    const char* AvatarId() const { return drawBigSize ? BigAvatarId : SmallAvatarId; }
    int AvatarSize() const { return drawBigSize ? BigAvatarSize : SmallAvatarSize; }

    // Set while any avatar widget captures a photo.
    static bool IsPhotoInProgress() { return _isPhotoInProgress; }

    void OnMessage(const Meta::Messages::AvatarRefreshedMessage& message) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Tasks::Task<void> UpdatePhotoAsync(Tasks::CancellationToken token, bool retakeBadFile);
    Tasks::Task<void> ShowPhotoAsync(std::shared_ptr<Meta::ImageManager::IImageManager> images,
                                     std::string avatarId, bool retakeBadFile,
                                     Tasks::CancellationToken token);
    void StartPhotoUpdate();
    void Unsubscribe();

    static inline bool _isPhotoInProgress = false;
    Tasks::CancellationToken _destroyToken;
};

// A developer widget that captures a new portrait or card photo at a button's press and shows it.
class DebugAvatarDrawer : public Engine::Component {
public:
    static constexpr const char* PortraitScreen = "PortraitPhotoScreen";
    static constexpr const char* CardScreen = "NftPhotoScreen";
    static constexpr int PortraitSize = 400;
    static constexpr int CardSize = 1800;

    Engine::Ref<Engine::Image> playerPhoto;

    // Set while any debug avatar widget captures a photo.
    static bool IsPhotoInProgress() { return isPhotoInProgress; }

    Tasks::Task<void> ForceSetPhoto();
    Tasks::Task<void> ForceSetCard();

private:
    Tasks::Task<void> CaptureAndShow(const char* screen, int size, bool useAlpha);

    static inline bool isPhotoInProgress = false;
};

}  // namespace Gameplay::Lobby::StatsDrawers
