#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Gameplay/Lobby/Profile/OnlineStatus.h"
#include "Network/GameShared/User/Data/OtherRivuruvDto.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Engine {
class Sprite;
}
namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Gameplay::Lobby::Profile {

class RivuruvProfilePopupViewModel;

// What the vampire profiles read and do outside themselves: the server's profile record, the online rooms'
// status, analytics, the screens, translations, the clipboard's toast and the avatar images.
// AppRivuruvProfileEnvironment is the running app's; tests give their own. Main thread.
class IRivuruvProfileEnvironment {
public:
    virtual ~IRivuruvProfileEnvironment() = default;

    // The server's full profile record (GetOtherRivuruvCommand) under the "loading" overlay with a
    // transparent background. A refusal fails with GameShared::ExceptionWithCode.
    virtual Tasks::Task<GameShared::User::Data::OtherRivuruvDto> LoadOtherRivuruvAsync(
        std::int64_t rivuruvId) = 0;
    virtual OnlineStatus GetPlayerOnlineStatus(std::int64_t rivuruvId) = 0;
    virtual void FireEvent(Services::Analytics::AnalyticEventId eventId,
                           const Services::Analytics::AnalyticParameters& parameters) = 0;
    // Shows "RivuruvProfilePopupView" with the model.
    virtual void ShowProfilePopup(std::shared_ptr<RivuruvProfilePopupViewModel> viewModel) = 0;
    // The look's display name (AccountUtils::GetLocalizedName).
    virtual std::string LocalizedName(Player::ICustomizationInfo& look) = 0;
    // "text_copied" translated, a format of one placeholder.
    virtual std::string CopiedText() = 0;
    // Puts the text on the system clipboard.
    virtual void CopyToClipboard(const std::string& text) = 0;
    // The avatar image of that hash through the image manager (nullptr when missing or malformed); the
    // callback is dropped once token is cancelled.
    virtual void RequestImage(std::string imageHash,
                              std::function<void(std::shared_ptr<Engine::Sprite>)> callback,
                              Tasks::CancellationToken token) = 0;
};

}  // namespace Gameplay::Lobby::Profile
