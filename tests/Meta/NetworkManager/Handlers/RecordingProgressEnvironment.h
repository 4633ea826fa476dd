#pragma once
// An environment for the progress calls that records what it was asked to show and keeps the referrer.

#include <cstdint>
#include <string>
#include <vector>

#include "Meta/NetworkManager/Handlers/IPlayerProgressEnvironment.h"

namespace NetworkTests {

// Records "analytics get", "toast <term> <seconds>", "popup <title> <text> <button> <width> <background>",
// "wallet banned".
class RecordingProgressEnvironment final : public Meta::NetworkManager::IPlayerProgressEnvironment {
public:
    void FireGetProgress(const std::string& loginMethod) override {
        events.push_back("analytics " + loginMethod);
    }
    std::string AccountReferrer() override { return referrer; }
    void SetAccountReferrer(const std::string& value) override { referrer = value; }
    void ShowToast(const std::string& term, float seconds) override {
        events.push_back("toast " + term + " " + std::to_string(static_cast<int>(seconds * 1000)) + "ms");
    }
    void ShowInfoPopup(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey,
                       std::int32_t width, bool closeOnBackground) override {
        events.push_back("popup " + titleKey + " " + textKey + " " + buttonKey + " " + std::to_string(width) +
                         (closeOnBackground ? " background" : " button"));
    }

    void ProcessOnWalletBanned() override { events.push_back("wallet banned"); }

    std::string referrer;
    std::vector<std::string> events;
};

}  // namespace NetworkTests
