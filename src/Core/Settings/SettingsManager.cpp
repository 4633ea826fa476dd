/*
 * Builds the six settings from the FirstRunSettings table and disposes of them together.
 */
#include "Core/Settings/SettingsManager.h"

namespace Core::Settings {

// Rows are matched to fields by index, so the table and this list must change together: row 1
// gives sensivityX its key and default 8.
SettingsManager::SettingsManager()
    : joystickEnabled(FirstRunSettings[0].key, FirstRunSettings[0].defaultValue),
      sensivityX(FirstRunSettings[1].key, FirstRunSettings[1].defaultValue),
      sensivityY(FirstRunSettings[2].key, FirstRunSettings[2].defaultValue),
      targetFramerate(FirstRunSettings[3].key, FirstRunSettings[3].defaultValue),
      dynamicResolution(FirstRunSettings[4].key, FirstRunSettings[4].defaultValue),
      notificationsGame(FirstRunSettings[5].key, FirstRunSettings[5].defaultValue) {}

void SettingsManager::Dispose() {
    for (SettingsProperty* property : {&joystickEnabled, &sensivityX, &sensivityY, &targetFramerate,
                                       &dynamicResolution, &notificationsGame})
        property->Dispose();
}

}  // namespace Core::Settings
