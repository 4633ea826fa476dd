#pragma once

// A double of what the referral popups reach outside themselves: the link request answers through a
// completion source the test completes (each request gets a fresh one), and every other call is recorded.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Lobby/Referral/IReferralProgramEnvironment.h"
#include "Gameplay/Lobby/Referral/ReferralProgramPopup.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/TaskCompletionSource.h"

namespace ReferralTests {

class ReferralEnvironmentDouble final : public Gameplay::Lobby::Referral::IReferralProgramEnvironment {
public:
    std::uint32_t reward = 0;
    int requests = 0;
    std::shared_ptr<Tasks::TaskCompletionSource<std::string>> answer;
    std::vector<std::string> clipboard;
    std::vector<std::pair<std::string, std::string>> shares;
    std::vector<std::shared_ptr<Gameplay::Lobby::Referral::ReferralProgramFAQPopupViewModel>> faqs;
    int cleans = 0;

    Tasks::Task<std::string> ResolveReferralLinkAsync() override {
        ++requests;
        answer = std::make_shared<Tasks::TaskCompletionSource<std::string>>();
        return answer->Task();
    }
    std::uint32_t RewardPerReferral() override { return reward; }
    std::string Translate(const std::string& key) override { return "tr:" + key; }
    std::string CopiedText() override { return "Copied {0}"; }
    void CopyToClipboard(const std::string& text) override { clipboard.push_back(text); }
    void Share(const std::string& header, const std::string& text) override {
        shares.emplace_back(header, text);
    }
    void ShowFAQ(
        std::shared_ptr<Gameplay::Lobby::Referral::ReferralProgramFAQPopupViewModel> model) override {
        faqs.push_back(std::move(model));
    }
    void CleanAssets() override { ++cleans; }
};

}  // namespace ReferralTests
