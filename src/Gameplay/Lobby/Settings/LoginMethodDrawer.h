#pragma once

// The settings popup's sign-in rows: one drawer per sign-in method (link and unlink it) and the guest
// indicator, shown while no social method and no connected wallet signs the player in. Both redraw when
// enabled and on every login state change while enabled. Main thread.

#include <memory>

#include "Core/Transition/TransitionsGroup.h"
#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Meta/AccountManager/LoginMethod.h"

namespace Meta::Authentication {
class IAuthenticationManager;
}

namespace Gameplay::Lobby::Settings {

// Listens to the authentication manager while it has one and is enabled.
class LoginStateDrawer : public Engine::Component {
public:
    // Hands the manager over (nullptr unbinds) and redraws when enabled.
    void Bind(std::shared_ptr<Meta::Authentication::IAuthenticationManager> authentication);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Refresh() = 0;
    const std::shared_ptr<Meta::Authentication::IAuthenticationManager>& Authentication() const {
        return _authentication;
    }

private:
    void Listen();

    std::shared_ptr<Meta::Authentication::IAuthenticationManager> _authentication;
    Engine::Subscription _loginStateChanged;
};

class LoginMethodDrawer final : public LoginStateDrawer {
public:
    static constexpr const char* TermLoginAvailable = "menu/settings_login_connect";
    static constexpr const char* TermLoginUnavailable = "menu/settings_login_connect";
    static constexpr const char* TermLogoutAvailable = "menu/settings_login_log_out";
    static constexpr const char* TermLogoutUnavailable = "menu/settings_login_connected";

    // Editor data.
    Meta::AccountManager::LoginMethod _loginMethod = Meta::AccountManager::LoginMethod::None;
    Engine::Ref<Engine::Button> loginButton;
    Engine::Ref<Engine::Localize> loginLabel;
    Engine::Ref<Engine::Button> logoutButton;
    Engine::Ref<Engine::Localize> logoutLabel;
    Engine::Ref<Core::Transition::TransitionsGroup> textsTransition;
    Engine::Ref<Core::Transition::TransitionsGroup> buttonsTransition;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh() override;

private:
    void Link();
    void Unlink();

    Engine::Action<> _loginClicked{[this] { Link(); }};
    Engine::Action<> _logoutClicked{[this] { Unlink(); }};
};

class LoginMethodGuestDrawer final : public LoginStateDrawer {
public:
    Engine::Ref<Engine::GameObject> guestIndicator;

protected:
    void Refresh() override;

private:
    bool IsAvailableLogined(Meta::AccountManager::LoginMethod method) const;
};

}  // namespace Gameplay::Lobby::Settings
