/*
 * Lets tests drive the settings popup without a running game: they set the values it reads and
 * look at the calls it made. Volumes are plain fields, so a value written by the popup is what it
 * reads back next, while the other requests are counted or listed. Login queries are answered from
 * a table keyed by login method. Linking and unlinking pass through the same setter a test can
 * call directly, which updates the table and then raises the login event.
 */
#pragma once

// The settings popup's surroundings as tests set them: the environment records what the popup asks of
// it, the authentication manager answers each method as the test says.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Lobby/Settings/ISettingsEnvironment.h"
#include "Meta/AccountManager/LoginMethod.h"
#include "Support/AuthenticationManagerDoubleBase.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace SettingsTests {

using Meta::AccountManager::LoginMethod;
using UI::UIElements::Popups::DialogPopupViewModel;

class SettingsEnvironmentDouble final : public Gameplay::Lobby::Settings::ISettingsEnvironment {
public:
    float music = 1.0f;
    float sound = 1.0f;
    std::vector<Core::Media::SoundId> sounds;
    int tokenRequests = 0;
    int languagePopups = 0;
    int errorReports = 0;
    // The view id and model of each requested dialog, in order. The shared pointer keeps the model
    // alive, so a test can answer the dialog later.
    std::vector<std::pair<std::string, std::shared_ptr<DialogPopupViewModel>>> dialogs;
    std::vector<bool> returns;  // the deleteAccount of each return to the login
    bool inLocation = false;
    int startPositions = 0;

    float MusicVolume() override { return music; }
    void SetMusicVolume(float value) override { music = value; }
    float SoundVolume() override { return sound; }
    void SetSoundVolume(float value) override { sound = value; }
    void PlaySound(Core::Media::SoundId id) override { sounds.push_back(id); }
    void RequestPushToken() override { ++tokenRequests; }
    void ShowLanguageSelect() override { ++languagePopups; }
    void ShowDialog(const std::string& viewId, std::shared_ptr<DialogPopupViewModel> model) override {
        dialogs.emplace_back(viewId, std::move(model));
    }
    void ShowErrorReport() override { ++errorReports; }
    Tasks::Task<void> ReturnToLogin(bool deleteAccount) override {
        returns.push_back(deleteAccount);
        co_return;
    }
    bool IsInLocation() override { return inLocation; }
    Tasks::Task<void> ReturnPlayerToStartPosition() override {
        ++startPositions;
        co_return;
    }
};

// Each method's answers, set by the test; linking and unlinking are recorded and answered with success.
class AuthenticationDouble final : public TestSupport::AuthenticationManagerDoubleBase {
public:
    // The three flags are independent. Linking a method changes only logged, so a test that
    // expects it to become removable must set that flag itself.
    struct State {
        bool available = false;
        bool removable = false;
        bool logged = false;
    };
    std::map<LoginMethod, State> states;
    std::vector<std::pair<std::string, LoginMethod>> calls;
    // With false, linking and unlinking still record the call, but change no state, raise no event
    // and return false.
    bool answer = true;

    void Dispose() override {}
    Tasks::Task<Meta::AccountManager::LoginResponse> Login(LoginMethod) override {
        co_return Meta::AccountManager::LoginResponse::Failure();
    }
    bool IsLogined(LoginMethod method) const override { return Of(method).logged; }
    bool IsLoginAvailable(LoginMethod method) const override { return Of(method).available; }
    bool IsLogoutAvailable(LoginMethod method) const override { return Of(method).removable; }
    Tasks::Task<bool> LinkLoginMethod(LoginMethod method, Tasks::CancellationToken) override {
        calls.emplace_back("link", method);
        if (answer) SetLogged(method, true);
        co_return answer;
    }
    Tasks::Task<bool> RemoveLoginMethod(LoginMethod method, Tasks::CancellationToken) override {
        calls.emplace_back("unlink", method);
        if (answer) SetLogged(method, false);
        co_return answer;
    }
    // The state is written before the event is raised, so a listener that asks IsLogined from its
    // handler gets the new value. A method not yet in the table is added with its other two flags
    // false.
    void SetLogged(LoginMethod method, bool logged) {
        states[method].logged = logged;
        OnLoginStateChanged.Invoke();
    }

private:
    // Looks up without inserting: a method the test never set answers false to all three queries
    // and does not appear in the table.
    State Of(LoginMethod method) const {
        const auto it = states.find(method);
        return it == states.end() ? State{} : it->second;
    }
};

}  // namespace SettingsTests
