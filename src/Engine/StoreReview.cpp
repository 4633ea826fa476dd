/*
 * Creates review clients from the installed factory, or a headless one when there is none. The
 * factory and the headless launch count share one state without a lock, so calls belong on one
 * thread. A caller requests a flow, waits until it is done, then launches with its info.
 */
#include "Engine/StoreReview.h"

#include <utility>

#include "Engine/Debug.h"

namespace Engine {

namespace {

struct State {
    StoreReview::ClientFactory factory;
    int headlessLaunches = 0;
};

State& TheState() {
    static State state;
    return state;
}

// Completes each operation before returning it, so a polling caller finds it done at the first
// check.
class HeadlessStoreReviewClient final : public IStoreReviewClient {
public:
    std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() override {
        auto request = std::make_shared<ReviewFlowRequest>();
        request->info.flowId = "headless";
        request->Complete(ReviewErrorCode::NoError);
        return request;
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override {
        Debug::Log("[StoreReview] would open the in-app review (flow " + info.flowId + ")");
        // Counted in the shared state, not in the client, because CreateClient makes a new
        // headless client at each call.
        ++TheState().headlessLaunches;
        auto launch = std::make_shared<ReviewOperation>();
        launch->Complete(ReviewErrorCode::NoError);
        return launch;
    }
};

}  // namespace

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::StoreNotFound:
            return "StoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
        case ReviewErrorCode::NetworkError:
            return "NetworkError";
    }
    // Reached only by a value cast from outside the enum, since each enumerator returns above.
    return "Unknown";
}

void StoreReview::SetClientFactory(ClientFactory factory) {
    TheState().factory = std::move(factory);
}

std::shared_ptr<IStoreReviewClient> StoreReview::CreateClient() {
    if (auto& factory = TheState().factory) return factory();
    return std::make_shared<HeadlessStoreReviewClient>();
}

int StoreReview::HeadlessLaunches() {
    return TheState().headlessLaunches;
}

void StoreReview::Reset() {
    // Drops the installed factory along with the count, so the next client is headless again.
    TheState() = State{};
}

}  // namespace Engine
