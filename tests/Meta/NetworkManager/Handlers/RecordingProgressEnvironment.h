#pragma once
// An environment for the progress calls that records what it was asked to show and keeps the referrer,
// with the screen operations the calls are given beside it.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Meta/NetworkManager/Handlers/IPlayerProgressEnvironment.h"
#include "Support/RecordingScreenOperations.h"

namespace NetworkTests {

// Records "analytics <login method>" (the GetProgress event), "toast <term> <seconds>",
// "popup <title> <text> <button>", "wallet banned"; any other event as "event <wire name>".
class RecordingProgressEnvironment final : public Meta::NetworkManager::IPlayerProgressEnvironment {
public:
    RecordingProgressEnvironment() {
        screens->onEvent = [this](auto id, const auto& parameters) {
            using namespace Services::Analytics;
            if (id == AnalyticEventId::GetProgress && parameters.size() == 1 &&
                parameters[0].first == AnaliticParameterId::LoginMethod)
                events.push_back("analytics " + std::get<std::string>(parameters[0].second));
            else
                events.push_back("event " + GetEventName(id));
        };
        screens->onToast = [this](const auto& toast) {
            events.push_back("toast " + toast.text + " " +
                             std::to_string(static_cast<int>(toast.seconds * 1000)) + "ms" +
                             (toast.term ? "" : " (as given)") + (toast.queued ? " (queued)" : ""));
        };
        screens->onInfoPopup = [this](const auto& popup) {
            events.push_back("popup " + popup.title + " " + popup.text + " " + popup.button);
        };
    }

    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    std::string AccountReferrer() override { return referrer; }
    void SetAccountReferrer(const std::string& value) override { referrer = value; }
    void ProcessOnWalletBanned() override { events.push_back("wallet banned"); }

    std::string referrer;
    std::vector<std::string> events;
};

}  // namespace NetworkTests
