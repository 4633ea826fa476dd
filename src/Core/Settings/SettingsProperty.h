#pragma once

// One user setting: an observable float whose every change is written to the preferences store and saved
// before OnValueChanged announces it. Main thread.

#include <string>

#include "Core/IDisposable.h"
#include "Core/UserPrefs/UserPrefs.h"
#include "Engine/Event.h"
#include "Utils/ObservableVars/Observable.h"

namespace Core::Settings {

class SettingsProperty : public IDisposable {
    // First member: it writes a missing default before value reads the store.
    UserPrefs::UserPrefFloat _settingPref;

public:
    // The default is written only when the store has no value under paramName (a 0 default never).
    SettingsProperty(const std::string& paramName, float defaultValue);
    ~SettingsProperty() override = default;

    // Raised after each change has been saved.
    Engine::Event<float> OnValueChanged;
    // The current value; its id is the key. Set its value to change the setting.
    Utils::ObservableVars::Observable<float> value;

    // Later changes of value are neither saved nor announced.
    void Dispose() override;

private:
    void OnSettingChanged(float v);

    Engine::Subscription _changed;
};

}  // namespace Core::Settings
