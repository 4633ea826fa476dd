#pragma once

// The referral popups' environment in the running app: the game network manager, the common static
// record, translations, the clipboard, the share sheet, the screens and the asset service.

#include "Gameplay/Lobby/Referral/IReferralProgramEnvironment.h"

namespace Gameplay::Lobby::Referral {

class AppReferralProgramEnvironment final : public IReferralProgramEnvironment {
public:
    // Without a game network manager it fails with std::logic_error.
    Tasks::Task<std::string> ResolveReferralLinkAsync() override;
    // 0 without static data or a common record.
    std::uint32_t RewardPerReferral() override;
    std::string Translate(const std::string& key) override;
    std::string CopiedText() override;
    void CopyToClipboard(const std::string& text) override;
    void Share(const std::string& header, const std::string& text) override;
    void ShowFAQ(std::shared_ptr<ReferralProgramFAQPopupViewModel> viewModel) override;
    void CleanAssets() override;
};

}  // namespace Gameplay::Lobby::Referral
