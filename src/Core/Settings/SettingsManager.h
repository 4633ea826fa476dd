#pragma once

// The six user settings (App::SettingsManager()), made in this order with their first-run defaults. Flag
// settings count as on when greater than 0. Main thread.

#include <array>

#include "Core/IDisposable.h"
#include "Core/Settings/SettingsProperty.h"

namespace Core::Settings {

class SettingsManager : public IDisposable {
public:
    // The lowest and highest target frame rate that the settings screen offers.
    static constexpr float FPS_MIN = 30.0f;
    static constexpr float FPS_MAX = 60.0f;

    static constexpr const char* joystickEnabledParameterName = "joystick_enabled";
    static constexpr const char* sensivityXParameterName = "sensivity_x";
    static constexpr const char* sensivityYParameterName = "sensivity_y";
    static constexpr const char* targetFramerateParameterName = "target_framerate";
    static constexpr const char* dynamicResolutionParameterName = "dynamic_resolution";
    static constexpr const char* notificationsGameParameterName = "notifications_game";

    struct FirstRunSetting {
        const char* key;
        float defaultValue;
    };
    // The settings in the order the fields are made, with the values a first run stores.
    static constexpr std::array<FirstRunSetting, 6> FirstRunSettings{{
        {joystickEnabledParameterName, 1.0f},
        {sensivityXParameterName, 8.0f},
        {sensivityYParameterName, 4.0f},
        {targetFramerateParameterName, 30.0f},
        {dynamicResolutionParameterName, 1.0f},
        {notificationsGameParameterName, 1.0f},
    }};

    SettingsManager();
    ~SettingsManager() override = default;

    SettingsProperty joystickEnabled;
    SettingsProperty sensivityX;
    SettingsProperty sensivityY;
    SettingsProperty targetFramerate;
    SettingsProperty dynamicResolution;
    SettingsProperty notificationsGame;

    void Dispose() override;
};

}  // namespace Core::Settings
