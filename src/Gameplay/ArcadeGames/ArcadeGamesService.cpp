/*
 * Runs at most one arcade game at a time and switches the app between normal play and that game.
 * StartGame creates the game, hides the main panels and starts it; StopActiveGame undoes this and
 * ends the game, and is also called when the player leaves the room. _currentGame is the shared
 * state: the camera, pause and room handlers all act through it and cope with its being null.
 * Separately, the service works out from the player's record of rewarded games whether another
 * reward is due, or how long remains.
 */
#include "Gameplay/ArcadeGames/ArcadeGamesService.h"

#include <cstdio>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Random.h"
#include "Gameplay/ArcadeGames/IArcadeGameController.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace Gameplay::ArcadeGames {

namespace {

using GameShared::User::Data::ArcadeGameType;

const char* TypeName(ArcadeGameType type) {
    switch (type) {
        case ArcadeGameType::None:
            return "None";
        case ArcadeGameType::FlappyBat:
            return "FlappyBat";
        case ArcadeGameType::Dino:
            return "Dino";
    }
    // Reached by a value outside the enumerators, which an enum cast from a number can hold.
    return "Unknown";
}

// Localization keys. The translation of TextTerm is used as a format string that receives the
// remaining time.
constexpr const char* TitleTerm = "arcade_games/general_confirm_play_without_rewards_title";
constexpr const char* TextTerm = "arcade_games/general_confirm_play_without_rewards_text";
constexpr const char* ButtonTerm = "arcade_games/general_confirm_play_without_rewards_button";

}  // namespace

// Gives hh:mm:ss with leading zeros, fractions of a second dropped: 3725 seconds become 1 hour, 2
// minutes and 5 seconds, so "01:02:05".
std::string FormatRestTime(Wire::TimeSpan restTime) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(restTime).count();
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600 % 24),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// Hiding and showing both walk this one list, so a panel hidden for a game is also shown again
// after it. The ids must match those the UI manager knows; others are skipped.
const std::vector<std::string>& ArcadeGamesService::MainGameplayPanels() {
    static const std::vector<std::string> panels{
        "EncounterPanel", "CharacterControllerPanel", "PlayerInfoPanel", "MissionsPanel", "InteractPanel",
        "ChatPanel",      "NavigationPanel"};
    return panels;
}

ArcadeGamesService::ArcadeGamesService(Dependencies dependencies)
    : _arcadeGamesStatic(std::move(dependencies.arcadeGamesStatic)),
      _arcadeGamesModuleConfig(std::move(dependencies.arcadeGamesModuleConfig)),
      _environment(std::move(dependencies.environment)),
      _playerInfo(std::move(dependencies.playerInfo)),
      _assetsManager(dependencies.assetsManager),
      _flappyBatClientConfig(std::move(dependencies.flappyBatClientConfig)),
      _random(dependencies.random) {
    // All checks come before the subscriptions, so a constructor that throws here leaves no
    // handler behind.
    if (!_arcadeGamesStatic)
        throw std::invalid_argument("ArcadeGamesService needs the arcade games static record");
    if (!_playerInfo) throw std::invalid_argument("ArcadeGamesService needs the player");
    if (!_environment) throw std::invalid_argument("ArcadeGamesService needs its environment");
    // Both handlers capture this, so they must be detached before the object dies; Dispose does
    // that, and the destructor calls it.
    _roomsStateSubscription = _environment->SubscribeRoomsStateChanged(
        [this](int oldState, int newState) { OnlineRoomsStateChanged(oldState, newState); });
    _internetErrorSubscription =
        _environment->SubscribeInternetErrorShown([this](bool isShown) { OnInternetErrorShown(isShown); });
}

ArcadeGamesService::~ArcadeGamesService() {
    Dispose();
}

// The source function is asked on each call, so a changed configuration reaches the next caller.
// Without a source the record's defaults are returned.
GameShared::Static::Core::FlappyBatClientConfig ArcadeGamesService::FlappyBatClientConfig() const {
    return _flappyBatClientConfig ? _flappyBatClientConfig()
                                  : GameShared::Static::Core::FlappyBatClientConfig{};
}

Engine::RandomSource& ArcadeGamesService::Random() const {
    return _random ? *_random : Engine::Random::Default();
}

void ArcadeGamesService::StartGame(ArcadeGameType gameType) {
    if (gameType == ArcadeGameType::None) return;
    if (_currentGame) {
        Engine::Debug::Log(Engine::Format("Cannot start game {0}. Another game ({1}) is already active",
                                          TypeName(gameType), TypeName(_currentGame->GameType())));
        return;
    }
    // On failure _currentGame stays null, so a later StartGame is not refused as if a game were
    // active.
    _currentGame = _arcadeGamesFactory.CreateGame(gameType, *_arcadeGamesStatic, *this);
    if (!_currentGame) {
        Engine::Debug::LogError(Engine::Format("Failed to create game for type: {0}", TypeName(gameType)));
        return;
    }
    // A game may have no controller. The transform is stored because StopActiveGame plays the
    // closing sound from the same place.
    auto* controller = _currentGame->ArcadeGameController();
    _controllerTransform = controller ? controller->ControllerTransform() : nullptr;
    _environment->PlaySound(Core::Media::SoundId::ArcadeGames_Open, _controllerTransform);
    HideMainGameplayUI();
    // This second reference keeps the game alive through Start, since a game that ends during it
    // makes StopActiveGame drop _currentGame.
    const auto game = _currentGame;
    game->Start();
    // A game that already ended while starting has nothing left to hold the alliance popups for.
    if (_currentGame == game) _environment->SetUnionPopupsBlocked(true);
}

// Without an active game nothing happens, so a repeated stop plays no second sound. The sound
// comes first because it needs _controllerTransform, which is cleared below.
void ArcadeGamesService::StopActiveGame() {
    if (!_currentGame) return;
    _environment->PlaySound(Core::Media::SoundId::ArcadeGames_Close, _controllerTransform);
    ShowMainGameplayUI();
    SwitchToStandartCameras();
    // The game's completion may start another game; this one is taken out first.
    auto game = std::move(_currentGame);
    _currentGame = nullptr;
    _controllerTransform = nullptr;
    game->Stop();
    game->Dispose();
    _environment->SetUnionPopupsBlocked(false);
}

// A reward is due when fewer than n are on record, or when one of the last n is at least a period
// old. With n = 3, a 24-hour period and ages of 20, 10 and 2 hours, none is old enough and the
// shortest wait, 24 - 20 = 4 hours, is returned.
std::pair<bool, Wire::TimeSpan> ArcadeGamesService::CheckRewardsAvailability() {
    const auto now = _environment->ServerNow();
    const auto& list = _playerInfo->ArcadeGamesLastPlayedWithReward();
    const auto n = static_cast<std::int32_t>(_arcadeGamesStatic->MaxRewardsPerPeriod);
    if (static_cast<std::int64_t>(list.size()) < n) {
        // The popup flag is set again only when a reward is available; the refusal at the end
        // leaves it as it was, so one shown popup keeps it cleared until then.
        _canShowRewardsAvailabilityPopup = true;
        return {true, Wire::TimeSpan::zero()};
    }
    auto rest = Wire::TimeSpan::max();
    const auto period = _arcadeGamesStatic->RewardPeriod;
    // Only the last n entries count: with 5 entries and n = 3 the loop covers indexes 2 to 4. The
    // max keeps a negative n from becoming a huge unsigned number.
    for (std::size_t i = list.size() - static_cast<std::size_t>(std::max(n, 0)); i < list.size(); ++i) {
        const auto elapsed = now - list[i];
        if (elapsed >= period) {
            _canShowRewardsAvailabilityPopup = true;
            return {true, Wire::TimeSpan::zero()};
        }
        rest = std::min(rest, period - elapsed);
    }
    return {false, rest};
}

void ArcadeGamesService::ShowRewardsUnavailablePopup(Wire::TimeSpan restTime) {
    _canShowRewardsAvailabilityPopup = false;
    const auto title = _environment->Translate(TitleTerm);
    // The remaining time is put into the text after translation, so each language can place it
    // where it needs to.
    const auto text = Engine::Format(_environment->Translate(TextTerm), FormatRestTime(restTime));
    const auto button = _environment->Translate(ButtonTerm);
    _environment->ShowInfoPopup(title, text, button);
}

// Uses the same ServerNow as CheckRewardsAvailability, which later subtracts this time from its
// own now.
void ArcadeGamesService::UpdateLastRewardTimeFromCurrent() {
    _playerInfo->AddArcadeGamesLastPlayedWithReward(_environment->ServerNow());
}

// The flags ask for the audio listener on the UI camera and not on the game's camera. The game
// must already be in _currentGame, because its camera is read from there.
void ArcadeGamesService::SwitchToArcadeGameCameras() {
    _environment->DisableGameplayCamera(true);
    auto* controller = _currentGame ? _currentGame->ArcadeGameController() : nullptr;
    _environment->EnableCameraAsBase(controller ? controller->ArcadeGameCameraData() : nullptr, false);
}

void ArcadeGamesService::SwitchToStandartCameras() {
    _environment->EnableGameplayCamera();
}

// ShowMainGameplayUI mirrors this order: the hidden UI is cleared before the panels are hidden
// here, and after they are shown there.
void ArcadeGamesService::HideMainGameplayUI() {
    _environment->ClearHiddenUI();
    for (const auto& id : MainGameplayPanels()) _environment->SetUiElementShown(id, false);
}

void ArcadeGamesService::ShowMainGameplayUI() {
    for (const auto& id : MainGameplayPanels()) _environment->SetUiElementShown(id, true);
    _environment->ClearHiddenUI();
}

// Hiding the error does not call SetPaused(false); the controller is only notified and handles the
// pause itself. Without a game or controller the event is ignored.
void ArcadeGamesService::OnInternetErrorShown(bool isShown) {
    auto* controller = _currentGame ? _currentGame->ArcadeGameController() : nullptr;
    if (!controller) return;
    if (isShown)
        controller->SetPaused(true);
    else
        controller->NotifyPauseActive();
}

// Only entering LeavingRoomState matters, whatever the state before it was.
void ArcadeGamesService::OnlineRoomsStateChanged(int /*oldState*/, int newState) {
    if (newState == LeavingRoomState && _currentGame) StopActiveGame();
}

// Handlers are detached first, so no room or connection event can reach the game during teardown.
// The destructor calls this again after an explicit Dispose; _currentGame is null by then, so the
// game is not disposed twice. Panels and cameras are not restored here.
void ArcadeGamesService::Dispose() {
    _roomsStateSubscription.Unsubscribe();
    _internetErrorSubscription.Unsubscribe();
    // Disposed without stopping: no completion is raised while the session goes down.
    if (auto game = std::move(_currentGame)) {
        _currentGame = nullptr;
        game->Dispose();
        if (_environment) _environment->SetUnionPopupsBlocked(false);
    }
}

}  // namespace Gameplay::ArcadeGames
