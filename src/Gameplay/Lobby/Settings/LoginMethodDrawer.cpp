/*
 * Keeps the login controls of the settings in step with the authentication manager.
 * LoginStateDrawer listens for login changes while it is enabled and calls Refresh on each;
 * LoginMethodDrawer uses that to set the buttons and texts of one login method, and
 * LoginMethodGuestDrawer to show or hide the guest mark. Bind and enabling may come in either
 * order, and listening starts once both have happened.
 */
#include "Gameplay/Lobby/Settings/LoginMethodDrawer.h"

#include <string>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Meta/Authentication/IAuthenticationManager.h"

namespace Gameplay::Lobby::Settings {

using Meta::AccountManager::LoginMethod;

void LoginStateDrawer::Bind(std::shared_ptr<Meta::Authentication::IAuthenticationManager> authentication) {
    // Dropped before the manager is replaced, so changes in the old one no longer reach this
    // drawer.
    _loginStateChanged.Unsubscribe();
    _authentication = std::move(authentication);
    // An inactive drawer only stores the manager; its OnEnable starts the listening later.
    if (IsActiveAndEnabled()) Listen();
}

void LoginStateDrawer::OnEnable() {
    Listen();
}

void LoginStateDrawer::OnDisable() {
    _loginStateChanged.Unsubscribe();
}

void LoginStateDrawer::Listen() {
    if (!_authentication) return;
    // Listen can run again while a subscription exists, for example when enabling follows Bind;
    // dropping the old one keeps a single Refresh per change.
    _loginStateChanged.Unsubscribe();
    _loginStateChanged = _authentication->OnLoginStateChanged.Subscribe([this] { Refresh(); });
    // Drawn at once, because changes that happened while the drawer was disabled or unbound were
    // not heard.
    Refresh();
}

void LoginMethodDrawer::OnEnable() {
    LoginStateDrawer::OnEnable();
    if (auto* login = loginButton.Get()) login->OnClick().AddListener(_loginClicked);
    if (auto* logout = logoutButton.Get()) logout->OnClick().AddListener(_logoutClicked);
}

// Undoes OnEnable in reverse order, removing the same handler objects that were added there.
void LoginMethodDrawer::OnDisable() {
    if (auto* login = loginButton.Get()) login->OnClick().RemoveListener(_loginClicked);
    if (auto* logout = logoutButton.Get()) logout->OnClick().RemoveListener(_logoutClicked);
    LoginStateDrawer::OnDisable();
}

void LoginMethodDrawer::Refresh() {
    const auto& authentication = Authentication();
    if (!authentication) return;
    const bool available = authentication->IsLoginAvailable(_loginMethod);
    const bool removable = authentication->IsLogoutAvailable(_loginMethod);
    const bool logged = authentication->IsLogined(_loginMethod);
    if (auto* login = loginButton.Get()) {
        login->SetInteractable(available);
        // The login and logout buttons exclude each other: being logged in decides which one is
        // active.
        login->GetGameObject()->SetActive(!logged);
    }
    if (auto* label = loginLabel.Get()) label->SetTerm(available ? TermLoginAvailable : TermLoginUnavailable);
    if (auto* logout = logoutButton.Get()) logout->GetGameObject()->SetActive(logged);
    if (auto* label = logoutLabel.Get())
        label->SetTerm(removable ? TermLogoutAvailable : TermLogoutUnavailable);
    // A method that is available and logged in but not removable shows the texts and hides the
    // buttons. If it is available and not logged in, the texts are hidden and the buttons shown,
    // with login the active one.
    if (auto* texts = textsTransition.Get()) texts->SetVisible(available && logged, false, nullptr);
    if (auto* buttons = buttonsTransition.Get())
        buttons->SetVisible(logged ? removable : available, false, nullptr);
}

// Both ask their own confirmations and report their own errors; the drawer only starts them.
void LoginMethodDrawer::Link() {
    // The token ties the request to this drawer, so destroying the drawer cancels it.
    if (auto authentication = Authentication())
        authentication->LinkLoginMethod(_loginMethod, DestroyCancellationToken()).Forget();
}

void LoginMethodDrawer::Unlink() {
    if (auto authentication = Authentication())
        authentication->RemoveLoginMethod(_loginMethod, DestroyCancellationToken()).Forget();
}

// Needs a manager, which Refresh checks before calling. A method that is logged in but not
// available counts as false.
bool LoginMethodGuestDrawer::IsAvailableLogined(LoginMethod method) const {
    const auto& authentication = Authentication();
    const bool available = authentication->IsLoginAvailable(method);
    const bool logined = authentication->IsLogined(method);
    Engine::Debug::Log(Engine::Format("IsAvailableLogined: {0} is available: {1}; is logined: {2}",
                                      std::string(Meta::AccountManager::LoginMethodName(method)),
                                      available ? "True" : "False", logined ? "True" : "False"));
    return available && logined;
}

void LoginMethodGuestDrawer::Refresh() {
    if (!Authentication()) return;
    auto* indicator = guestIndicator.Get();
    // The first match settles it: with Google logged in and Apple not, the mark is hidden at the
    // second step, and Facebook and the wallet are not asked.
    for (const auto method :
         {LoginMethod::SocialApple, LoginMethod::SocialGoogle, LoginMethod::SocialFacebook}) {
        if (IsAvailableLogined(method)) {
            if (indicator) indicator->SetActive(false);
            return;
        }
    }
    const bool wallet = IsAvailableLogined(LoginMethod::WalletConnect);
    // Reached only when no social login matched, so the mark shows exactly when the wallet doesn't
    // match either.
    if (indicator) indicator->SetActive(!wallet);
}

}  // namespace Gameplay::Lobby::Settings
