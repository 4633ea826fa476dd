#pragma once
// The one way every server call goes: log it, send it, and on failure send it again as its resend type
// says, with growing waits on the frame loop. Mixed into the network manager (and test doubles) by CRTP:
// Derived provides SendRpc<TRequest, TResponse>(std::string commandName, TRequest request) ->
// Task<TResponse>.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Debug.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/RpcErrorCode.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Network/RpcCommands/CommandOptions.h"
#include "Network/RpcCommands/RpcCommand.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Meta::NetworkManager {

template <class Derived>
class RpcCallPath {
public:
    using ResendRPCType = Network::RpcCommands::ResendRPCType;
    using IgnoreList = std::span<const GameShared::RpcErrorCode>;

    // The wire names that write no information lines, in table order.
    const std::vector<std::string>& CommandsToDisableLogs() const { return _commandsToDisableLogs; }

    // A command object goes out under its class name. Plain call: resend type Exception, no ignore list.
    template <class TCommand>
    Tasks::Task<typename TCommand::Response> Execute(const TCommand& command,
                                                     typename TCommand::Request request) {
        return Execute(command, std::move(request), ResendRPCType::Exception, IgnoreList{});
    }
    template <class TCommand>
    Tasks::Task<typename TCommand::Response> Execute(const TCommand& command,
                                                     typename TCommand::Request request,
                                                     IgnoreList ignoreLogExceptionCodes) {
        return Execute(command, std::move(request), ResendRPCType::Exception, ignoreLogExceptionCodes);
    }
    template <class TCommand>
    Tasks::Task<typename TCommand::Response> Execute(const TCommand& command,
                                                     typename TCommand::Request request,
                                                     ResendRPCType resendType) {
        return Execute(command, std::move(request), resendType, IgnoreList{});
    }
    template <class TCommand>
    Tasks::Task<typename TCommand::Response> Execute(const TCommand&, typename TCommand::Request request,
                                                     ResendRPCType resendType,
                                                     IgnoreList ignoreLogExceptionCodes) {
        return Execute<typename TCommand::Request, typename TCommand::Response>(
            std::string(TCommand::WireName), std::move(request), resendType, ignoreLogExceptionCodes);
    }

    // A new command of the given class, sent with the options its handler gives it.
    template <class TCommand>
    Tasks::Task<typename TCommand::Response> Send(typename TCommand::Request request) {
        constexpr Network::RpcCommands::CommandOptions options =
            Network::RpcCommands::OptionsOf(TCommand::WireName);
        return Execute(TCommand{}, std::move(request), options.Resend, options.Ignore);
    }

    // The resend loop over a wire name. No timeout, no cancellation: it ends with an answer or with a
    // failure its resend type lets through.
    template <class TRequest, class TResponse>
    Tasks::Task<TResponse> Execute(std::string command, TRequest request, ResendRPCType resendType,
                                   IgnoreList ignoreLogExceptionCodes) {
        const bool writeLogs = std::find(_commandsToDisableLogs.begin(), _commandsToDisableLogs.end(),
                                         command) == _commandsToDisableLogs.end();
        std::int32_t awaitDelay = 100;
        while (true) {
            if (writeLogs) Engine::Debug::Log("NetworkManager Sending RPC Command: " + command);
            try {
                TResponse response = co_await Self().template SendRpc<TRequest, TResponse>(command, request);
                if (writeLogs) Engine::Debug::Log("NetworkManager Got RPC Response Command: " + command);
                co_return response;
            } catch (const GameShared::ExceptionWithCode& error) {
                if (std::find(ignoreLogExceptionCodes.begin(), ignoreLogExceptionCodes.end(), error.Code) ==
                    ignoreLogExceptionCodes.end())
                    Engine::Debug::LogError(command + ": " + error.what() + " (" +
                                            GameShared::ToString(error.Code) + ")");
                if (resendType != ResendRPCType::ExceptionWithCode) throw;
            } catch (const Wire::WireDecodeException& error) {
                // The answer arrived and cannot be read: the server already acted on the call, and
                // sending it again would repeat the action and the same unreadable answer.
                Engine::Debug::LogError(command + " catch exception " + error.what());
                throw;
            } catch (const Tasks::OperationCanceledException&) {
                // The transport is shutting down; nothing would ever answer.
                throw;
            } catch (const std::exception& error) {
                Engine::Debug::LogError(command + " catch exception " + error.what());
                if (resendType == ResendRPCType::None) throw;
            }
            if (writeLogs) Engine::Debug::Log(command + " resend");
            co_await Tasks::Delay(std::chrono::milliseconds(awaitDelay), Tasks::DelayType::DeltaTime);
            awaitDelay += 500;
        }
    }

protected:
    RpcCallPath() {
        for (const auto& options : Network::RpcCommands::CommandOptionsTable)
            if (options.NoLog) _commandsToDisableLogs.emplace_back(options.WireName);
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }

    std::vector<std::string> _commandsToDisableLogs;
};

}  // namespace Meta::NetworkManager
