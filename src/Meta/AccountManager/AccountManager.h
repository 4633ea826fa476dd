#pragma once

#include <memory>
#include <string>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager {

// What the network-error popup shows: a localization term (IsTextLocalized false) or final text.
class NetworkErrorPopupViewModel : public Core::UI::ViewModel::BaseViewModel {
public:
    NetworkErrorPopupViewModel(std::string text, bool isTextLocalized)
        : Text(std::move(text)), IsTextLocalized(isTextLocalized) {}
    std::string Text;
    bool IsTextLocalized;
};
using NetworkErrorPopupView = Core::UI::ViewModel::BaseView<NetworkErrorPopupViewModel>;

// The account service (App::AccountManager()). The account subsystem builds it out; the members here
// are what the server connection uses. Main thread.
class AccountManager {
public:
    static constexpr const char* ConnectionErrorPopupId = "ConnectionErrorPopup";

    virtual ~AccountManager() = default;

    bool IsInternetErrorShown() const { return _isInternetErrorShown; }
    // Raised with true when the network-error popup is shown, false when it is hidden.
    Engine::Event<bool> OnInternetErrorShown;

    // Sets IsInternetErrorShown, raises OnInternetErrorShown(true) and shows "ConnectionErrorPopup" with
    // `key` as its localization term through App::UIManager(). Throws what the screen manager throws
    // (no screen manager, no such screen).
    virtual void ShowNetworkErrorPopup(const std::string& key);
    // When shown: clears the flag, hides "ConnectionErrorPopup" and raises OnInternetErrorShown(false).
    virtual void HideNetworkErrorPopup();
    // Whether the installed version is still allowed by the server's minimum version (false: the update
    // popup is up). Ends early, with OperationCanceledException, when token is cancelled.
    virtual Tasks::Task<bool> CheckAppMinVersionAsync(Tasks::CancellationToken token) = 0;

private:
    bool _isInternetErrorShown = false;
};

}  // namespace Meta::AccountManager
