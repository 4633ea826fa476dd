#pragma once

#include <functional>
#include <memory>

#include "Gameplay/ArcadeGames/IArcadeGamesEnvironment.h"

namespace Gameplay::Items {
class RewardController;
}

namespace Gameplay::ArcadeGames {

// The arcade mini-games in the running app: the game network's server clock and result call, App's message
// bus, UI manager, camera manager, localization and screen operations, the account's connection-error
// event, the session's reward grant, and, from the gameplay services table, the alliances' blocker and
// the rooms' state changes (a floor above this subsystem).
class AppArcadeGamesEnvironment final : public IArcadeGamesEnvironment {
public:
    struct Neighbours {
        std::shared_ptr<Items::RewardController> rewards;
        // Holds (true) or releases (false) the alliance popups.
        std::function<void(bool)> setUnionPopupsBlocked;
        std::function<Engine::Subscription(std::function<void(int, int)>)> subscribeRoomsStateChanged;
    };

    explicit AppArcadeGamesEnvironment(Neighbours neighbours);

    // The device's UTC time without a game network.
    Wire::DateTime ServerNow() const override;
    void PlaySound(Core::Media::SoundId soundId, Engine::Transform* sender) override;
    void PlayMusic(Core::Media::MusicId musicId, Core::Media::MusicChanelId channel) override;
    void StopMusic(Core::Media::MusicChanelId channel) override;
    void ClearHiddenUI() override;
    void SetUiElementShown(const std::string& id, bool shown) override;
    void DisableGameplayCamera(bool uiCamAudioListener) override;
    void EnableCameraAsBase(Engine::Camera* camera, bool camAudioListener) override;
    void EnableGameplayCamera() override;
    void SetUnionPopupsBlocked(bool blocked) override;
    std::string Translate(const std::string& term) const override;
    void ShowInfoPopup(const std::string& title, const std::string& text, const std::string& button) override;
    Engine::Subscription SubscribeRoomsStateChanged(std::function<void(int, int)> handler) override;
    Engine::Subscription SubscribeInternetErrorShown(std::function<void(bool)> handler) override;
    // std::logic_error without the game network.
    Tasks::Task<GameShared::User::Rpc::SetArcadeGameResultResponse> GetArcadeGameResult(
        GameShared::User::Data::ArcadeGameType gameType, std::uint32_t score) override;
    void GiveReward(std::vector<Items::InventoryItemPair> items) override;
    std::shared_ptr<IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FlappyBat::UI::FlappyBatStartPopupViewModel> viewModel) override;
    std::shared_ptr<IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FlappyBat::UI::FlappyBatGamePlayPopupViewModel> viewModel) override;
    std::shared_ptr<IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FlappyBat::UI::FlappyBatGameOverPopupViewModel> viewModel) override;
    std::shared_ptr<IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FlappyBat::UI::FlappyBatLeaderboardPopupViewModel> viewModel) override;
    void HideScreen(const std::shared_ptr<IArcadeGameScreen>& screen) override;

private:
    std::weak_ptr<Items::RewardController> _rewards;
    std::function<void(bool)> _setUnionPopupsBlocked;
    std::function<Engine::Subscription(std::function<void(int, int)>)> _subscribeRoomsStateChanged;
};

}  // namespace Gameplay::ArcadeGames
