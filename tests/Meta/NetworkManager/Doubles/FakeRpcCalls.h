#pragma once
// A call path whose socket call is scripted: each send records what went out and plays the next outcome
// (an empty outcome, or none left, answers with the response record as made by a default constructor).

#include <deque>
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Meta/NetworkManager/RpcCallPath.h"
#include "Tasks/Scheduler.h"

namespace NetworkTests {

struct SentRpc {
    std::string Name;
    std::type_index Request;
    std::type_index Response;
    double GameTime;  // scaled game time of the send
};

class FakeRpcCalls final : public Meta::NetworkManager::RpcCallPath<FakeRpcCalls> {
public:
    std::deque<std::function<void()>> Outcomes;
    std::vector<SentRpc> Sent;

    template <class TRequest, class TResponse>
    Tasks::Task<TResponse> SendRpc(std::string commandName, TRequest) {
        Sent.push_back({commandName, typeid(TRequest), typeid(TResponse), Tasks::Scheduler::Main().Now().time});
        std::function<void()> outcome;
        if (!Outcomes.empty()) {
            outcome = std::move(Outcomes.front());
            Outcomes.pop_front();
        }
        if (outcome) outcome();
        co_return TResponse{};
    }
};

}  // namespace NetworkTests
