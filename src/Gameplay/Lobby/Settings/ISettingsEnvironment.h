#pragma once

#include <memory>
#include <string>

#include "Network/ClientEnums/SoundId.h"
#include "Tasks/Task.h"

namespace UI::UIElements::Popups {
class DialogPopupViewModel;
}

namespace Gameplay::Lobby::Settings {

// What the settings popup reaches outside itself: the audio volumes, sounds, the push-message token, the
// screens it opens, the account's return to the login and the 3D location. The app's:
// AppSettingsEnvironment. Main thread.
class ISettingsEnvironment {
public:
    virtual ~ISettingsEnvironment() = default;
    virtual float MusicVolume() = 0;
    virtual void SetMusicVolume(float value) = 0;
    virtual float SoundVolume() = 0;
    virtual void SetSoundVolume(float value) = 0;
    virtual void PlaySound(Core::Media::SoundId sound) = 0;
    // Every analytics sink asks for its push-message token.
    virtual void RequestPushToken() = 0;
    virtual void ShowLanguageSelect() = 0;
    // A yes/no dialog under its screen id.
    virtual void ShowDialog(const std::string& viewId,
                            std::shared_ptr<UI::UIElements::Popups::DialogPopupViewModel> model) = 0;
    // The feedback form as an error report: no rating, no callback.
    virtual void ShowErrorReport() = 0;
    // Signs out (and deletes the account on the server when asked) and goes back to the login.
    virtual Tasks::Task<void> ReturnToLogin(bool deleteAccount) = 0;
    // Whether a 3D location is loaded behind the lobby.
    virtual bool IsInLocation() = 0;
    virtual Tasks::Task<void> ReturnPlayerToStartPosition() = 0;
};

}  // namespace Gameplay::Lobby::Settings
