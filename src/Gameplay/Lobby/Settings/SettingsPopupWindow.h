#pragma once

// The settings popup ("SettingsWindow") that the lobby's settings button shows: the audio volumes, the
// user settings of the settings manager, the language, the sign-in methods, log-out, account deletion, an
// error report and, inside a 3D location, the way back to the location's start. It blocks the game's
// input while visible. Its opener hands it its dependencies (Initialize) before showing it; its controls
// are wired once when it starts and unwired when it is destroyed. Main thread.

#include <memory>
#include <vector>

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Gameplay/Lobby/Settings/ISettingsEnvironment.h"
#include "Gameplay/Lobby/Settings/LoginMethodDrawer.h"
#include "Gameplay/Lobby/Settings/SettingsToggle.h"

namespace Core::Settings {
class SettingsManager;
}
namespace Meta::Authentication {
class IAuthenticationManager;
}

namespace Gameplay::Lobby::Settings {

class SettingsPopupWindow : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    static constexpr const char* ViewId = "SettingsWindow";
    static constexpr const char* LogoutDialogId = "LogoutDialogPopupView";
    static constexpr const char* DeleteAccountDialogId = "DeleteAccountDialogPopupView";
    static constexpr const char* GoHomeDialogId = "GenericDialog";

    struct Dependencies {
        std::shared_ptr<Core::Settings::SettingsManager> settings;
        std::shared_ptr<ISettingsEnvironment> environment;
        std::shared_ptr<Meta::Authentication::IAuthenticationManager> authentication;
    };

    // Editor data.
    std::vector<Engine::Ref<Engine::Button>> closeButtons;
    Engine::Ref<Engine::Slider> musicSlider;
    Engine::Ref<Engine::Image> musicSliderImage;
    Engine::Ref<Engine::Slider> soundSlider;
    Engine::Ref<Engine::Image> soundSliderImage;
    std::shared_ptr<Engine::Sprite> sliderEnabledSprite;
    std::shared_ptr<Engine::Sprite> sliderDisabledSprite;
    Engine::Ref<Engine::Button> languagesButton;
    Engine::Ref<Engine::Button> logoutButton;
    Engine::Ref<Engine::Button> deleteAccountButton;
    Engine::Ref<SettingsToggle> notificationsToggle;
    Engine::Ref<SettingsToggle> joystickToggle;
    Engine::Ref<Engine::Slider> sensitivityXSlider;
    Engine::Ref<Engine::Slider> sensitivityYSlider;
    Engine::Ref<Engine::Slider> framerateSlider;
    Engine::Ref<SettingsToggle> dynamicResolutionToggle;
    Engine::Ref<Engine::GameObject> goHomeGroup;
    Engine::Ref<Engine::Button> goHomeButton;
    Engine::Ref<Engine::Button> errorReportButton;
    std::vector<Engine::Ref<LoginStateDrawer>> loginDrawers;

    // The frame-rate slider's linear scale: FPS_MIN at its minimum, FPS_MAX at its maximum.
    static float FramerateToSlider(float framerate, float minimum, float maximum);
    static float FramerateFromSlider(float value, float minimum, float maximum);

    // std::invalid_argument without the settings or the environment; the sign-in rows get the
    // authentication manager (they stay empty without one).
    void Initialize(Dependencies dependencies);
    bool Initialized() const { return _dependencies.environment != nullptr; }

    bool IsBlock() const override { return IsVisible(); }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Wire();
    void Unwire();
    void OnMusicChanged(float value);
    void OnSoundChanged(float value);
    void ShowAccountDialog(const char* viewId, bool deleteAccount);
    void ShowGoHomeDialog();

    Dependencies _dependencies;
    std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::Action<>>> _buttonListeners;
    std::vector<std::pair<Engine::Ref<Engine::Slider>, Engine::Action<float>>> _sliderListeners;
    std::vector<Engine::Subscription> _toggleListeners;
};

}  // namespace Gameplay::Lobby::Settings
