#pragma once
// A call path whose socket call is scripted: each send records what went out and plays the next outcome
// (an outcome may throw); it then answers with the next record queued in Answers under the command's wire
// name, or, with none queued, with the response record as made by a default constructor.

#include <any>
#include <deque>
#include <functional>
#include <map>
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
    double GameTime;        // scaled game time of the send
    std::any RequestValue;  // the request record as sent
};

class FakeRpcCalls final : public Meta::NetworkManager::RpcCallPath<FakeRpcCalls> {
public:
    std::deque<std::function<void()>> Outcomes;
    std::vector<SentRpc> Sent;
    std::map<std::string, std::deque<std::any>> Answers;

    // The request of the index-th send (throws std::bad_any_cast for another record type).
    template <class TRequest>
    const TRequest& RequestAt(std::size_t index) const {
        return std::any_cast<const TRequest&>(Sent.at(index).RequestValue);
    }

    template <class TRequest, class TResponse>
    Tasks::Task<TResponse> SendRpc(std::string commandName, TRequest request) {
        Sent.push_back({commandName, typeid(TRequest), typeid(TResponse), Tasks::Scheduler::Main().Now().time,
                        std::any(std::move(request))});
        std::function<void()> outcome;
        if (!Outcomes.empty()) {
            outcome = std::move(Outcomes.front());
            Outcomes.pop_front();
        }
        if (outcome) outcome();
        auto queued = Answers.find(commandName);
        if (queued != Answers.end() && !queued->second.empty()) {
            std::any answer = std::move(queued->second.front());
            queued->second.pop_front();
            co_return std::any_cast<TResponse>(std::move(answer));
        }
        co_return TResponse{};
    }
};

}  // namespace NetworkTests
