/*
 * Lets the progress handler run without a server, wallet or screen. The handler is instantiated
 * with ProgressOwner as its owner type, and its requests end in that owner's SendRpc, which passes
 * them to the FakeRpcCalls that tests script and inspect. Tests set the owner's public fields
 * before a call and read them afterwards.
 */
#pragma once
// The progress handler over the scripted call path, with an owner that signs with a set signature, turns
// ready when told, records socket closes, and an environment that records what it was asked to show.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Meta/NetworkManager/Handlers/HandlerWireFixture.h"
#include "Meta/NetworkManager/Handlers/PlayerProgressHandler.h"
#include "Meta/NetworkManager/Handlers/RecordingProgressEnvironment.h"
#include "Meta/NetworkManager/ServerTime.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace NetworkTests {

class ProgressOwner final : public Meta::NetworkManager::RpcCallPath<ProgressOwner> {
public:
    explicit ProgressOwner(FakeRpcCalls& calls) : _calls(calls) {}

    template <class TRequest, class TResponse>
    Tasks::Task<TResponse> SendRpc(std::string commandName, TRequest request) {
        return _calls.SendRpc<TRequest, TResponse>(std::move(commandName), std::move(request));
    }
    Meta::NetworkManager::ServerTime& ServerTime() { return serverTime; }
    // The wallet service and account are ignored, so tests may pass a null account. The message is
    // recorded even when the signature is set empty.
    Tasks::Task<std::string> Sign(Services::Wallets::WalletService,
                                  std::shared_ptr<const Network::Ethereum::EthereumAccount>,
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
    // Dereferences the environment's pointer, so screens must be set before the handler asks for
    // it.
    Core::UI::IScreenOperations& Screens() { return *environment.screens; }

    Meta::NetworkManager::ServerTime serverTime;
    RecordingProgressEnvironment environment;
    std::string signature = "0xsigned";
    std::vector<std::string> signedMessages;
    bool ready = true;
    std::vector<bool> closes;

private:
    // Held by reference, so the calls must outlive the owner.
    FakeRpcCalls& _calls;
};

class PlayerProgressHandlerFixture : public HandlerWireFixture {
protected:
    using Handler = Meta::NetworkManager::PlayerProgressHandler<ProgressOwner>;
    using Code = GameShared::RpcErrorCode;

    // Returns a function instead of throwing, so the exception is raised when the scripted call
    // plays it.
    static std::function<void()> Refusal(Code code, std::string message = "refused") {
        return [code, message] { throw GameShared::ExceptionWithCode(code, message); };
    }

    // Members are built in declaration order: the handler takes the owner, so the owner must stay
    // first.
    ProgressOwner owner{calls};
    Handler handler{owner};
};

}  // namespace NetworkTests
