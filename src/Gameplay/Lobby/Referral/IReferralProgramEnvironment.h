#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Tasks/Task.h"

namespace Gameplay::Lobby::Referral {

class ReferralProgramFAQPopupViewModel;

// What the referral popups reach outside themselves: the server's link, the referral reward of the static
// game data, translations, the clipboard's toast, the share sheet, the help popup and the asset clean-up.
// AppReferralProgramEnvironment is the running app's; tests give their own. Main thread.
class IReferralProgramEnvironment {
public:
    virtual ~IReferralProgramEnvironment() = default;

    // The player's link (ResolveReferralLinkCommand), resent by the network layer on a server error
    // (ResendRPCType::ExceptionWithCode); fails once those resends are spent.
    virtual Tasks::Task<std::string> ResolveReferralLinkAsync() = 0;
    // The count of the first item of the common static record's referral reward; 0 without an item.
    virtual std::uint32_t RewardPerReferral() = 0;
    virtual std::string Translate(const std::string& key) = 0;
    // "text_copied" translated, a format of one placeholder.
    virtual std::string CopiedText() = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    // The system share sheet with that chooser title and text.
    virtual void Share(const std::string& header, const std::string& text) = 0;
    // Shows "ReferralProgramFAQPopup" with the model.
    virtual void ShowFAQ(std::shared_ptr<ReferralProgramFAQPopupViewModel> viewModel) = 0;
    // Releases the assets nothing references any more.
    virtual void CleanAssets() = 0;
};

}  // namespace Gameplay::Lobby::Referral
