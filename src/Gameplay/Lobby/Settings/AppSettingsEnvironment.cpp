/*
 * Carries out what the settings popup asks for by handing each request to one of App's managers,
 * fetched anew at every call. ShowSettingsWindow is the way in: it gets the window, gives it its
 * dependencies, a new instance of this class among them, and shows it. A sound without a message
 * bus and a return to the start position without a location manager do nothing; the other actions
 * go through App's Require getters.
 */
#include "Gameplay/Lobby/Settings/AppSettingsEnvironment.h"

#include <utility>

#include "Core/App.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Settings/SettingsManager.h"
#include "Engine/Debug.h"
#include "Gameplay/Location/LocationManager.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/UIComponents/SelectLanguage/LanguageSelectPopup.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Logger/ILogManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Settings {

namespace Language = Meta::AccountManager::UIComponents::SelectLanguage;

// Held weakly, so an open settings window doesn't keep the play session's location manager alive.
AppSettingsEnvironment::AppSettingsEnvironment(std::weak_ptr<Location::LocationManager> locations)
    : _locations(std::move(locations)) {}

SettingsPopupWindow::Dependencies AppSettingsEnvironment::MakeDependencies(
    std::weak_ptr<Location::LocationManager> locations) {
    SettingsPopupWindow::Dependencies dependencies;
    dependencies.settings = Core::App::RequireSettingsManager();
    dependencies.environment = std::make_shared<AppSettingsEnvironment>(std::move(locations));
    // Taken without a Require getter; LoginStateDrawer accepts a null manager and then neither
    // subscribes nor refreshes.
    dependencies.authentication = Core::App::AuthenticationManager();
    return dependencies;
}

void AppSettingsEnvironment::ShowSettingsWindow(std::weak_ptr<Location::LocationManager> locations) {
    auto* window = Core::App::RequireUIManager()->GetUiElement<SettingsPopupWindow>(
        SettingsPopupWindow::ViewId, true, nullptr, -1);
    // Without a window the method logs and leaves, since the steps below dereference it.
    if (!window) {
        Engine::Debug::LogError("AppSettingsEnvironment: no \"SettingsWindow\" to show");
        return;
    }
    // Initialize comes before Show so that the window has its settings and environment by the time
    // it appears.
    window->Initialize(MakeDependencies(std::move(locations)));
    window->Show();
}

float AppSettingsEnvironment::MusicVolume() {
    return Core::App::RequireAudioManager()->MusicVolume.Value();
}

void AppSettingsEnvironment::SetMusicVolume(float value) {
    Core::App::RequireAudioManager()->MusicVolume.SetValue(value);
}

float AppSettingsEnvironment::SoundVolume() {
    return Core::App::RequireAudioManager()->SoundVolume.Value();
}

void AppSettingsEnvironment::SetSoundVolume(float value) {
    Core::App::RequireAudioManager()->SoundVolume.SetValue(value);
}

void AppSettingsEnvironment::PlaySound(Core::Media::SoundId sound) {
    // Playing a sound is only a message on the bus, so without a bus the click stays silent and
    // the caller carries on.
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Core::Media::PlaySoundMessage(sound, nullptr));
}

void AppSettingsEnvironment::RequestPushToken() {
    Core::App::RequireAnalyticManager()->RequestToken();
}

void AppSettingsEnvironment::ShowLanguageSelect() {
    Core::App::RequireUIManager()
        ->ViewShow<Language::LanguageSelectPopupView, Language::LanguageSelectPopupViewModel>(
            "LanguageSelectPopup", std::make_shared<Language::LanguageSelectPopupViewModel>());
}

void AppSettingsEnvironment::ShowDialog(const std::string& viewId,
                                        std::shared_ptr<UI::UIElements::Popups::DialogPopupViewModel> model) {
    // The screen id comes from the caller, so one pair of dialog classes can serve several dialog
    // screens.
    Core::App::RequireUIManager()
        ->ViewShow<UI::UIElements::Popups::DialogPopupView, UI::UIElements::Popups::DialogPopupViewModel>(
            viewId, std::move(model));
}

void AppSettingsEnvironment::ShowErrorReport() {
    Core::App::RequireLogManager()->ShowSendFeedback(true, std::nullopt, nullptr);
}

Tasks::Task<void> AppSettingsEnvironment::ReturnToLogin(bool deleteAccount) {
    auto account = Core::App::RequireAccountManager();  // kept alive while it signs out
    co_await account->ReturnToLogin(deleteAccount);
}

bool AppSettingsEnvironment::IsInLocation() {
    // The lock holds the manager for both tests. A manager that has no current location also gives
    // false.
    const auto locations = _locations.lock();
    return locations && locations->CurrentLocation() != nullptr;
}

Tasks::Task<void> AppSettingsEnvironment::ReturnPlayerToStartPosition() {
    // The locked pointer lives in the coroutine until the await is over, so the manager can't be
    // destroyed halfway through the return.
    if (const auto locations = _locations.lock()) co_await locations->ReturnPlayerToStartPosition();
}

}  // namespace Gameplay::Lobby::Settings
