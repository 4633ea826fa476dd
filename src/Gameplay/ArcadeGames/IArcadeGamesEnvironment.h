#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Media/MusicId.h"
#include "Engine/Event.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/ClientEnums/SoundId.h"
#include "Network/GameShared/User/Data/ArcadeGameType.h"
#include "Network/GameShared/User/Rpc/SetArcadeGameResultResponse.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Gameplay::ArcadeGames::FlappyBat::UI {
class FlappyBatStartPopupViewModel;
class FlappyBatGamePlayPopupViewModel;
class FlappyBatGameOverPopupViewModel;
class FlappyBatLeaderboardPopupViewModel;
}  // namespace Gameplay::ArcadeGames::FlappyBat::UI

namespace Gameplay::ArcadeGames {

// A shown screen of a mini-game, handed back to hide it.
class IArcadeGameScreen {
public:
    virtual ~IArcadeGameScreen() = default;
};

// What the arcade mini-games reach outside their subsystem: the server clock and result call, the app's
// message bus, the HUD panels and screens, the camera stack, the alliances' popup blocker, the rooms' state
// and the connection-error popup. AppArcadeGamesEnvironment is the running app's. Main thread.
class IArcadeGamesEnvironment {
public:
    virtual ~IArcadeGamesEnvironment() = default;

    virtual Wire::DateTime ServerNow() const = 0;

    virtual void PlaySound(Core::Media::SoundId soundId, Engine::Transform* sender) = 0;
    virtual void PlayMusic(Core::Media::MusicId musicId, Core::Media::MusicChanelId channel) = 0;
    virtual void StopMusic(Core::Media::MusicChanelId channel) = 0;

    virtual void ClearHiddenUI() = 0;
    // The cached HUD element of id only (none is created); nothing when there is none.
    virtual void SetUiElementShown(const std::string& id, bool shown) = 0;

    virtual void DisableGameplayCamera(bool uiCamAudioListener) = 0;
    virtual void EnableCameraAsBase(Engine::Camera* camera, bool camAudioListener) = 0;
    virtual void EnableGameplayCamera() = 0;

    // Registers or removes the service's token that holds the alliance popups back.
    virtual void SetUnionPopupsBlocked(bool blocked) = 0;

    virtual std::string Translate(const std::string& term) const = 0;
    // The standard information popup with the Info header, width 1000, closed by a background tap.
    virtual void ShowInfoPopup(const std::string& title, const std::string& text,
                               const std::string& button) = 0;

    // The rooms service's state changes, as (old, new).
    virtual Engine::Subscription SubscribeRoomsStateChanged(std::function<void(int, int)> handler) = 0;
    virtual Engine::Subscription SubscribeInternetErrorShown(std::function<void(bool)> handler) = 0;

    virtual Tasks::Task<GameShared::User::Rpc::SetArcadeGameResultResponse> GetArcadeGameResult(
        GameShared::User::Data::ArcadeGameType gameType, std::uint32_t score) = 0;
    // Grants the items with the reward notice (not awaited).
    virtual void GiveReward(std::vector<Items::InventoryItemPair> items) = 0;

    // The flying mini-game's screens under their asset ids; nullptr when one cannot be shown.
    virtual std::shared_ptr<IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FlappyBat::UI::FlappyBatStartPopupViewModel> viewModel) = 0;
    virtual std::shared_ptr<IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FlappyBat::UI::FlappyBatGamePlayPopupViewModel> viewModel) = 0;
    virtual std::shared_ptr<IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FlappyBat::UI::FlappyBatGameOverPopupViewModel> viewModel) = 0;
    virtual std::shared_ptr<IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FlappyBat::UI::FlappyBatLeaderboardPopupViewModel> viewModel) = 0;
    // Hides it when it still exists.
    virtual void HideScreen(const std::shared_ptr<IArcadeGameScreen>& screen) = 0;
};

}  // namespace Gameplay::ArcadeGames
