#pragma once

// What the account store on the device hands to the rest of the running app. Main thread.

namespace Core {
class App;
}

namespace Meta::AccountManager {

// Until the app is destroyed: a refreshed progress (AccountPrefsManager::RefreshPlayerProgressDtoAsync)
// goes into the gameplay services' player model, the removal of the account (RemoveCurrent) removes the
// player's local save, and referral links are read with the base address of the app's account module
// configuration.
void JoinAccountPrefsToApp(Core::App& app);

}  // namespace Meta::AccountManager
