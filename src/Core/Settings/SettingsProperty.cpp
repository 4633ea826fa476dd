/*
 * Ties an observable value to its stored preference, saving each change before announcing it.
 */
#include "Core/Settings/SettingsProperty.h"

namespace Core::Settings {

SettingsProperty::SettingsProperty(const std::string& paramName, float defaultValue)
    : _settingPref(paramName, defaultValue), value(paramName, _settingPref.Value(), false) {
    _changed = value.OnValueChanged.Subscribe([this](const float& v) { OnSettingChanged(v); });
    // Nobody can have subscribed to OnValueChanged yet, so this call only writes the loaded value
    // back.
    OnSettingChanged(value.Value());
}

void SettingsProperty::OnSettingChanged(float v) {
    _settingPref.SetValue(v);
    OnValueChanged.Invoke(v);
}

void SettingsProperty::Dispose() {
    _changed.Unsubscribe();
}

}  // namespace Core::Settings
