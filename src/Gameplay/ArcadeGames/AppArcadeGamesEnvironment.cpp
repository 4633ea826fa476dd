/*
 * Answers the arcade games' requests by passing each one to the app service it concerns. Most
 * methods look that service up in Core::App on the spot, so an absent service turns the call into
 * a no-op or a fallback value; GetArcadeGameResult is the one that requires its service. The
 * reward controller, the alliance popup blocker and the rooms subscription come in through
 * Neighbours and are kept as members. A screen leaves through ShowScreen as an opaque
 * IArcadeGameScreen and comes back to HideScreen, which unwraps it to find the view.
 */
#include "Gameplay/ArcadeGames/AppArcadeGamesEnvironment.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Media/MusicMessages.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/UI/UIElement.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Gameplay/ArcadeGames/FlappyBat/UI/FlappyBatPopups.h"
#include "Gameplay/Items/RewardController.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Services/Localization/ILocalizationService.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::ArcadeGames {

namespace {

namespace FUI = FlappyBat::UI;

// A shown screen: the view while it exists.
class AppScreen final : public IArcadeGameScreen {
public:
    explicit AppScreen(Core::UI::UIElement* view) : view(view) {}
    // A Ref, not a raw pointer: the view can go away while a game still holds the handle, and
    // HideScreen then gets null from Get().
    Engine::Ref<Core::UI::UIElement> view;
};

// Callers name only TView; TViewModel is deduced from the argument. The result is null both
// without a UI manager and when ViewShow gives no view, so a non-null handle means that a view was
// shown.
template <class TView, class TViewModel>
std::shared_ptr<IArcadeGameScreen> Show(const char* id, std::shared_ptr<TViewModel> viewModel) {
    auto ui = Core::App::UIManager();
    if (!ui) return nullptr;
    auto* view = ui->ViewShow<TView, TViewModel>(id, std::move(viewModel));
    return view ? std::make_shared<AppScreen>(view) : nullptr;
}

}  // namespace

// The rewards pointer is kept weakly, so this object does not prolong the controller's life and
// GiveReward must lock it on each call. Either function may be empty; the methods that use them
// check first.
AppArcadeGamesEnvironment::AppArcadeGamesEnvironment(Neighbours neighbours)
    : _rewards(std::move(neighbours.rewards)),
      _setUnionPopupsBlocked(std::move(neighbours.setUnionPopupsBlocked)),
      _subscribeRoomsStateChanged(std::move(neighbours.subscribeRoomsStateChanged)) {}

// The fallback is cast to the wire's tick length, which drops any finer part of the device clock.
// Times taken with and without a network come from different clocks, so differences between them
// carry the device's error.
Wire::DateTime AppArcadeGamesEnvironment::ServerNow() const {
    if (auto network = Core::App::NetworkManager()) return network->ServerTime().CurrentServerTime();
    return std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow());
}

// The sender is passed on unchecked and may be null: ArcadeGamesService sends null for a game
// without a controller.
void AppArcadeGamesEnvironment::PlaySound(Core::Media::SoundId soundId, Engine::Transform* sender) {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Core::Media::PlaySoundMessage(soundId, sender));
}

void AppArcadeGamesEnvironment::PlayMusic(Core::Media::MusicId musicId, Core::Media::MusicChanelId channel) {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Core::Media::PlayMusicMessage(musicId, channel));
}

void AppArcadeGamesEnvironment::StopMusic(Core::Media::MusicChanelId channel) {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Core::Media::StopMusicMessage(channel));
}

void AppArcadeGamesEnvironment::ClearHiddenUI() {
    if (auto ui = Core::App::UIManager()) ui->ClearHiddenUI();
}

// An id without an element is skipped silently, so a caller can run through a fixed list of panels
// even when some of them do not exist.
void AppArcadeGamesEnvironment::SetUiElementShown(const std::string& id, bool shown) {
    auto ui = Core::App::UIManager();
    auto* element = ui ? ui->GetUiElement<Core::UI::UIElement>(id, false) : nullptr;
    if (!element) return;
    if (shown)
        element->Show();
    else
        element->Hide();
}

void AppArcadeGamesEnvironment::DisableGameplayCamera(bool uiCamAudioListener) {
    if (auto* cameras = Core::App::CameraManager()) cameras->DisableGameplayCamera(uiCamAudioListener);
}

// ArcadeGamesService passes a null camera when the game has no controller; the check makes that a
// no-op.
void AppArcadeGamesEnvironment::EnableCameraAsBase(Engine::Camera* camera, bool camAudioListener) {
    auto* cameras = Core::App::CameraManager();
    if (cameras && camera) cameras->EnableCameraAsBase(camera, camAudioListener);
}

void AppArcadeGamesEnvironment::EnableGameplayCamera() {
    if (auto* cameras = Core::App::CameraManager()) cameras->EnableGameplayCamera();
}

void AppArcadeGamesEnvironment::SetUnionPopupsBlocked(bool blocked) {
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    if (_setUnionPopupsBlocked) _setUnionPopupsBlocked(blocked);
}

// A term without a translation is returned unchanged, so the player sees the key itself rather
// than an empty text.
std::string AppArcadeGamesEnvironment::Translate(const std::string& term) const {
    auto localization = Core::App::LocalizationService();
    return localization ? localization->GetTranslation(term).value_or(term) : term;
}

// The shown view is not handed back, so the popup cannot be closed through HideScreen.
void AppArcadeGamesEnvironment::ShowInfoPopup(const std::string& title, const std::string& text,
                                              const std::string& button) {
    auto ui = Core::App::UIManager();
    if (!ui) return;
    // The three texts come translated; the popup shows them as they are.
    namespace Popups = ::UI::UIElements::Popups;
    ui->ViewShow<Popups::InfoPopupView, Popups::InfoPopupViewModel>(
        "InfoPopup",
        std::make_shared<Popups::InfoPopupViewModel>(
            title, text, nullptr, button, Popups::PopupHeaderIconType::Info, true, true, true, 1000, true));
}

// Without a rooms source the caller still gets a Subscription object, an empty one, which it can
// store like a real one.
Engine::Subscription AppArcadeGamesEnvironment::SubscribeRoomsStateChanged(
    std::function<void(int, int)> handler) {
    return _subscribeRoomsStateChanged ? _subscribeRoomsStateChanged(std::move(handler))
                                       : Engine::Subscription{};
}

Engine::Subscription AppArcadeGamesEnvironment::SubscribeInternetErrorShown(
    std::function<void(bool)> handler) {
    // The account manager is looked up once, here. If there is none at this moment the handler
    // stays unattached, even if a manager appears later.
    auto account = Core::App::AccountManager();
    return account ? account->OnInternetErrorShown.Subscribe(std::move(handler)) : Engine::Subscription{};
}

Tasks::Task<GameShared::User::Rpc::SetArcadeGameResultResponse>
AppArcadeGamesEnvironment::GetArcadeGameResult(GameShared::User::Data::ArcadeGameType gameType,
                                               std::uint32_t score) {
    // This runs inside the coroutine body, so the exception for a missing network goes to the
    // task's promise and not straight out of the call.
    auto network = Core::App::RequireGameNetwork();
    co_return co_await network->GetArcadeGameResult(gameType, score);
}

void AppArcadeGamesEnvironment::GiveReward(std::vector<Items::InventoryItemPair> items) {
    // The lock keeps the controller alive for the length of this call only.
    const auto rewards = _rewards.lock();
    if (!rewards) {
        Engine::Debug::LogError("ArcadeGamesService no reward controller to grant the reward");
        return;
    }
    // The grant is not awaited: this method returns without waiting for its end, and its outcome
    // is not reported to the caller.
    rewards->GiveReward(std::move(items), true, false, false).Forget();
}

// The view model's type selects the overload, and each overload ties that type to its view class
// and screen id. A new screen needs its own overload with all three matching.
std::shared_ptr<IArcadeGameScreen> AppArcadeGamesEnvironment::ShowScreen(
    std::shared_ptr<FUI::FlappyBatStartPopupViewModel> viewModel) {
    return Show<FUI::FlappyBatStartPopupView>(FUI::FlappyBatScreenIds::Start, std::move(viewModel));
}

std::shared_ptr<IArcadeGameScreen> AppArcadeGamesEnvironment::ShowScreen(
    std::shared_ptr<FUI::FlappyBatGamePlayPopupViewModel> viewModel) {
    return Show<FUI::FlappyBatGamePlayPopupView>(FUI::FlappyBatScreenIds::GamePlay, std::move(viewModel));
}

std::shared_ptr<IArcadeGameScreen> AppArcadeGamesEnvironment::ShowScreen(
    std::shared_ptr<FUI::FlappyBatGameOverPopupViewModel> viewModel) {
    return Show<FUI::FlappyBatGameOverPopupView>(FUI::FlappyBatScreenIds::GameOver, std::move(viewModel));
}

std::shared_ptr<IArcadeGameScreen> AppArcadeGamesEnvironment::ShowScreen(
    std::shared_ptr<FUI::FlappyBatLeaderboardPopupViewModel> viewModel) {
    return Show<FUI::FlappyBatLeaderboardPopupView>(FUI::FlappyBatScreenIds::Leaderboard,
                                                    std::move(viewModel));
}

void AppArcadeGamesEnvironment::HideScreen(const std::shared_ptr<IArcadeGameScreen>& screen) {
    // dynamic_cast of a null pointer gives null, so an empty handle, as ShowScreen returns on
    // failure, is ignored here just like a handle of another class.
    const auto* shown = dynamic_cast<const AppScreen*>(screen.get());
    auto ui = Core::App::UIManager();
    if (!shown || !ui) return;
    if (auto* view = shown->view.Get()) ui->ViewHide(view);
}

}  // namespace Gameplay::ArcadeGames
