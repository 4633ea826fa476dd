#pragma once

#include <memory>

#include "Gameplay/Lobby/Settings/ISettingsEnvironment.h"
#include "Gameplay/Lobby/Settings/SettingsPopupWindow.h"

namespace Gameplay::Location {
class LocationManager;
}

namespace Gameplay::Lobby::Settings {

// The settings popup's surroundings in the running app: App's audio manager, message bus, analytics, log
// service, screen manager and account manager at each call, and the play session's location manager
// (nothing to return to without one). Main thread.
class AppSettingsEnvironment final : public ISettingsEnvironment {
public:
    explicit AppSettingsEnvironment(std::weak_ptr<Location::LocationManager> locations);

    // The popup's set-up: App's settings and authentication managers and this environment.
    static SettingsPopupWindow::Dependencies MakeDependencies(
        std::weak_ptr<Location::LocationManager> locations);
    // The lobby's settings button: gets or makes "SettingsWindow", hands it its dependencies and shows it.
    static void ShowSettingsWindow(std::weak_ptr<Location::LocationManager> locations);

    float MusicVolume() override;
    void SetMusicVolume(float value) override;
    float SoundVolume() override;
    void SetSoundVolume(float value) override;
    void PlaySound(Core::Media::SoundId sound) override;
    void RequestPushToken() override;
    void ShowLanguageSelect() override;
    void ShowDialog(const std::string& viewId,
                    std::shared_ptr<UI::UIElements::Popups::DialogPopupViewModel> model) override;
    void ShowErrorReport() override;
    Tasks::Task<void> ReturnToLogin(bool deleteAccount) override;
    bool IsInLocation() override;
    Tasks::Task<void> ReturnPlayerToStartPosition() override;

private:
    std::weak_ptr<Location::LocationManager> _locations;
};

}  // namespace Gameplay::Lobby::Settings
