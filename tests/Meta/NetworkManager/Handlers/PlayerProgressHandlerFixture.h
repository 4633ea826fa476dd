#pragma once
// The progress handler over the scripted call path, with an owner that signs with a set signature, turns
// ready when told, records socket closes, and an environment that records what it was asked to show.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Meta/NetworkManager/Handlers/HandlerCallFixture.h"
#include "Meta/NetworkManager/Handlers/IPlayerProgressEnvironment.h"
#include "Meta/NetworkManager/Handlers/PlayerProgressHandler.h"
#include "Meta/NetworkManager/ServerTime.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace NetworkTests {

// Records "analytics get", "toast <term> <seconds>", "popup <title> <text> <button> <width> <background>".
class RecordingProgressEnvironment final : public Meta::NetworkManager::IPlayerProgressEnvironment {
public:
    void FireGetProgress(const std::string& loginMethod) override { events.push_back("analytics " + loginMethod); }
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

    std::string referrer;
    std::vector<std::string> events;
};

class ProgressOwner final : public Meta::NetworkManager::RpcCallPath<ProgressOwner> {
public:
    explicit ProgressOwner(FakeRpcCalls& calls) : _calls(calls) {}

    template <class TRequest, class TResponse>
    Tasks::Task<TResponse> SendRpc(std::string commandName, TRequest request) {
        return _calls.SendRpc<TRequest, TResponse>(std::move(commandName), std::move(request));
    }
    Meta::NetworkManager::ServerTime& ServerTime() { return serverTime; }
    Tasks::Task<std::string> Sign(Services::Wallets::WalletService, std::shared_ptr<const Network::Ethereum::EthereumAccount>,
                                  std::string message) {
        signedMessages.push_back(message);
        co_return signature;
    }
    bool IsReady() const { return ready; }
    Tasks::Task<void> CloseSocketAsync(bool dispose) {
        closes.push_back(dispose);
        co_return;
    }
    Meta::NetworkManager::IPlayerProgressEnvironment& ProgressEnvironment() { return environment; }

    Meta::NetworkManager::ServerTime serverTime;
    RecordingProgressEnvironment environment;
    std::string signature = "0xsigned";
    std::vector<std::string> signedMessages;
    bool ready = true;
    std::vector<bool> closes;

private:
    FakeRpcCalls& _calls;
};

class PlayerProgressHandlerFixture : public HandlerCallFixture {
protected:
    using Handler = Meta::NetworkManager::PlayerProgressHandler<ProgressOwner>;
    using Code = GameShared::RpcErrorCode;

    static std::function<void()> Refusal(Code code, std::string message = "refused") {
        return [code, message] { throw GameShared::ExceptionWithCode(code, message); };
    }

    ProgressOwner owner{calls};
    Handler handler{owner};
};

}  // namespace NetworkTests
